#pragma once

// The hand analyser in the window: a grid of the pack to pick five cards from (the arrow keys
// move, Space picks or unpicks), a stake, every hold ranked and the chosen hold's why, all as
// strategy::HandAnalyser has them; the dialog only draws and passes the player's moves on.

#include <QDialog>
#include <array>

#include "midend/menus.h"
#include "strategy/analyser.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vilkara::qt {

class PanelView;
class StatusMessage;

class AnalyserDialog final : public QDialog {
  public:
    AnalyserDialog(QWidget* parent, const QString& title, const AnalyserStart& start,
                   const strategy::DrawTables* tables);
    // The engine's tables, once they are built.
    void setTables(const strategy::DrawTables* tables);
    // The keyboard to the grid's card that holds its place in the Tab order.
    void focusPicker();

    QPushButton* cardButton(int code) const { return cards_.at(static_cast<std::size_t>(code)); }
    QComboBox* stake() const { return stake_; }
    PanelView* holds() const { return holds_; }
    PanelView* why() const { return why_; }
    // The last thing said: what a pick, a stake or a chosen hold did.
    StatusMessage* said() const { return said_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void toggle(int code);
    void refresh(const std::string& said);
    // Moves the grid's one place in the Tab order, and the focus with it.
    void moveTo(int row, int column);
    // The grid's card, the stake, the holds and the why, in that order for Tab.
    void chainTabOrder();

    strategy::HandAnalyser analyser_;
    std::array<QPushButton*, strategy::kPackSize + 1> cards_{};  // by code; [0] unused
    int row_ = 0, column_ = 0;
    QComboBox* stake_ = nullptr;
    QLabel* heading_ = nullptr;
    StatusMessage* said_ = nullptr;
    PanelView* holds_ = nullptr;
    PanelView* why_ = nullptr;
};

}  // namespace vilkara::qt
