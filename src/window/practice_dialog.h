#pragma once

// Practice in the window: a dialog of its own over the machine, which takes no key while it is
// open and is left as it was. Five small cards with their locks (keys 1 to 5 or clicks), Judge
// (Enter), Next deal (N), the core's verdict and why in a panel, and one line that a screen
// reader hears after each step. Escape leaves.

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "midend/menus.h"
#include "strategy/practice.h"

class QPushButton;
class QToolButton;

namespace vilkara::qt {

class PanelView;
class StatusMessage;

class PracticeDialog final : public QDialog {
  public:
    // `tables` may be null while they are still being built: practice starts once they are given.
    PracticeDialog(QWidget* parent, const MenuOutcome::PracticeStart& start, std::uint64_t seed,
                   const strategy::DrawTables* tables);
    ~PracticeDialog() override;
    void setTables(const strategy::DrawTables* tables);

    const strategy::Practice* practice() const { return practice_.get(); }
    QToolButton* lock(int seat) const { return locks_[static_cast<std::size_t>(seat)]; }
    QPushButton* judgeButton() const { return judge_; }
    QPushButton* nextButton() const { return next_; }
    PanelView* panel() const { return panel_; }
    StatusMessage* line() const { return line_; }

  private:
    void toggle(int seat);
    void judge();
    void next();
    // Shows the practice as it stands now.
    void refresh();

    MenuOutcome::PracticeStart start_;
    std::uint64_t seed_;
    std::unique_ptr<strategy::Practice> practice_;
    std::array<QToolButton*, 5> locks_{};
    QPushButton* judge_ = nullptr;
    QPushButton* next_ = nullptr;
    PanelView* panel_ = nullptr;
    StatusMessage* line_ = nullptr;
};

}  // namespace vilkara::qt
