#pragma once

// The machine's window: one widget per control, input handed to the midend, the machine's clock
// driven from the wall clock, and what the midend says changed applied to the widgets.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "midend/midend.h"

class QAction;
class QLabel;

namespace vilkara::qt {
class StatusMessage;
class TrainerMenu;
}  // namespace vilkara::qt

namespace vilkara::qt {

class MachineWindow final : public QMainWindow {
  public:
    // Wall: the machine's clock follows the wall clock from construction. Manual: nothing
    // moves it but advance(), so a test plays minutes of game in no time.
    enum class Clock { Wall, Manual };

    explicit MachineWindow(game::Generator random = {}, Clock clock = Clock::Wall);

    Midend& midend() { return midend_; }
    const Midend& midend() const { return midend_; }
    QWidget* widgetFor(ControlId id) const { return widgets_[index(id)]; }
    QAction* actionFor(ControlId id) const { return actions_[index(id)]; }
    // The status line's sentence, under the machine.
    QLabel* statusMessage() const;
    TrainerMenu* trainer() const { return trainer_; }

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
    static std::size_t index(ControlId id) { return static_cast<std::size_t>(id); }

    void buildMenu();
    void buildControls();
    void buildStatusLine();
    void input(ControlId id);
    void catchUp();
    void settle();
    void tick();
    void mirror();
    void apply(const ControlChange& change);
    void placeFocus(std::optional<ControlId> focus, bool fromPanel = false);
    void focusMoved(QWidget* now);
    // The key of an event as the machine names it: a letter or digit for an access key, with or
    // without Alt; 0 for any other key.
    char accessKeyOf(const QKeyEvent* e) const;
    std::optional<Key> machineKey(const QKeyEvent* e) const;
    void openFileMenu();
    void arm();

    Midend midend_;
    Clock clock_;
    QElapsedTimer wall_;
    QTimer* wakeUp_;  // single-shot, precise; armed for the machine's next due time
    std::optional<std::int64_t> armedFor_;
    std::array<QWidget*, kControlCount> widgets_{};
    std::array<QAction*, kControlCount> actions_{};
    // The focus the midend last asked for; set while the window applies changes, when the
    // toolkit's own moves of the focus are not the player's.
    std::optional<ControlId> focus_;
    bool applying_ = false;
    StatusMessage* status_ = nullptr;
    TrainerMenu* trainer_ = nullptr;
};

}  // namespace vilkara::qt
