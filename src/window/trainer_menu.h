#pragma once

// The Trainer menu of the window: its commands handed to the midend, the strategy tables built
// on a thread of their own the first time the trainer goes on, the hint drawn as a frame around
// the marked cards, and the trainer's lists in dialogs a keyboard and a screen reader reach.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "midend/menus.h"
#include "midend/midend.h"

class QAction;
class QDialog;
class QDockWidget;
class QMenu;
class QMenuBar;
class QWidget;

namespace vilkara::qt {

class PanelView;
class StatusMessage;

class TrainerMenu final : public QObject {
  public:
    // `act` runs a step of input as the window runs every other (clock caught up before, what
    // changed shown after); `widgetFor` gives a control's widget.
    TrainerMenu(QWidget* window, QMenuBar* bar, QWidget* client, Midend& midend,
                std::function<void(const std::function<void()>&)> act,
                std::function<QWidget*(ControlId)> widgetFor);
    ~TrainerMenu() override;

    QMenu* menu() const { return menu_; }
    QAction* action(const char* name) const;
    // Frames these card pictures, the midend's hint.
    void markCards(const std::vector<ControlId>& pictures);
    // The dialog on show, if any: top holds, record (with its chart, "recordChart"), strategy
    // table, practice or the analyser.
    QDialog* dialog() const { return dialog_; }
    // Practice's deals from this seed rather than a random one, for a test.
    void setPracticeSeed(std::uint64_t seed) { practiceSeed_ = seed; }

    // The trainer's panel under the machine: shown with the trainer on, its newest words said as
    // they change. `panel` empty hides it.
    void showPanel(const strategy::Panel& panel);
    // F6: the keyboard to the panel's lines, or back to the machine (returns false when there is
    // no panel to move to or from).
    bool panelHasFocus() const;
    void focusPanel();
    QDockWidget* panelDock() const { return dock_; }
    PanelView* panelView() const { return panel_; }
    StatusMessage* panelHeadline() const { return headline_; }
    // The panel's lines as on screen, the headline first; none while it is hidden.
    QStringList panelLines() const;

  private:
    void run(const MenuItem& item);
    void refresh();
    // `chart`, when given, is drawn above the lines.
    void showLines(const QString& title, const std::vector<std::string>& lines,
                   const HandChart* chart = nullptr);
    void showAnalyser(const QString& title, const AnalyserStart& start);
    void buildTables();
    void showPractice(const QString& title, const MenuOutcome::PracticeStart& start);

    QWidget* window_;
    Midend& midend_;
    std::function<void(const std::function<void()>&)> act_;
    std::function<QWidget*(ControlId)> widgetFor_;
    QMenu* menu_ = nullptr;
    std::vector<std::pair<const MenuItem*, QAction*>> items_;
    std::array<QWidget*, 5> frames_{};
    QPointer<QDialog> dialog_;
    std::optional<std::uint64_t> practiceSeed_;
    QDockWidget* dock_ = nullptr;
    StatusMessage* headline_ = nullptr;
    PanelView* panel_ = nullptr;

    std::thread builder_;
    // Written by the builder thread; read on the window's thread once it has said it is done.
    std::unique_ptr<strategy::DrawTables> tables_;
};

}  // namespace vilkara::qt
