#pragma once

// The machine's window: one widget per control, input turned into the machine's clicks, the
// machine's clock driven from the wall clock, and the controls mirrored onto the widgets.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "frmvl.h"

class QAction;
class QLabel;

namespace vilkara::qt {
class StatusMessage;
}

namespace vilkara::qt {

class MachineWindow final : public QMainWindow {
  public:
    // Wall: the machine's clock follows the wall clock from construction. Manual: nothing
    // moves it but advance(), so a test plays minutes of game in no time.
    enum class Clock { Wall, Manual };

    explicit MachineWindow(std::unique_ptr<RandomSource> random = std::make_unique<MachineRandom>(),
                           Clock clock = Clock::Wall);

    frmvl& machine() { return core_; }
    const frmvl& machine() const { return core_; }
    QWidget* widgetFor(ControlId id) const { return widgets_[index(id)]; }
    QAction* actionFor(ControlId id) const { return actions_[index(id)]; }
    // The status line's sentence, under the machine.
    QLabel* statusMessage() const;

    // Runs the machine's clock `ms` on and mirrors; for the manual clock.
    void advance(std::int64_t ms);
    // The machine time the wake-up timer is set for; empty while nothing is due.
    std::optional<std::int64_t> armedFor() const { return armedFor_; }

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // What was last copied onto a widget, so only changes are applied.
    struct Applied {
        bool known = false;
        bool visible = false, enabled = false;
        std::string caption;
        std::string spoken;  // the accessible name
        bool checked = false;
        Rgb back;
        int left = 0;
    };
    static std::size_t index(ControlId id) { return static_cast<std::size_t>(id); }

    void buildMenu();
    void buildControls();
    void buildStatusLine();
    void input(ControlId id);
    void accessKeyPressed(QChar key);
    void catchUp();
    void settle();
    void tick();
    void mirror();
    void apply(ControlId id, const Control& c, Applied& a);
    void keepFocusInPlace(QWidget* focusedBefore);
    void showStatus();
    void openFileMenu();
    void arm();

    frmvl core_;
    Clock clock_;
    QElapsedTimer wall_;
    QTimer* wakeUp_;  // single-shot, precise; armed for the machine's next due time
    std::optional<std::int64_t> armedFor_;
    std::array<QWidget*, kControlCount> widgets_{};
    std::array<QAction*, kControlCount> actions_{};
    std::array<Applied, kControlCount> applied_{};
    // A button that took the focused button's place while it could not take the focus yet.
    QWidget* focusPlace_ = nullptr;
    StatusMessage* status_ = nullptr;
};

}  // namespace vilkara::qt
