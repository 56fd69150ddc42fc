#pragma once

// The menu bar both front ends build: File, Trainer and Help, each command with its id, caption
// (its access key marked with '&'), shortcut, check mark and whether it needs the trainer on,
// and what it does. A front end makes the widgets or elements, hands a chosen command to
// runMenuItem and shows what comes back; it decides nothing of its own.

#include <optional>
#include <string>
#include <vector>

#include "midend/hand_history.h"
#include "midend/help.h"
#include "rules/controls.h"
#include "rules/currency.h"
#include "strategy/drills.h"
#include "strategy/engine.h"

namespace vilkara {

class Midend;

enum class MenuCommand : std::uint8_t {
    Control,  // one of the machine's own menu commands (File's), clicked as the machine has it
    TrainerOn,
    Hint,
    TopHolds,
    Warn,
    Values,  // values with the best doubling, or taking each win at once
    Record,
    StrategyTable,
    Practice,  // opens practice: deals like the player's mistakes, judged at once
    Analyse,   // opens the hand analyser
    Help,      // opens a help page; last, as the page's binding checks the commands up to it
};

// Where a checkable command's mark is read from; DoublingOn last, as the page's binding checks
// the marks up to it.
enum class MenuCheck : std::uint8_t { None, TrainerOn, WarnOn, DoublingOn };

struct MenuItem {
    std::string id;        // the widget's object name, the element's id
    std::string caption;   // "&Hint"; File's commands take theirs from the machine's reports
    std::string shortcut;  // "F2", "H"; empty for none
    MenuCommand command = MenuCommand::Control;
    std::optional<ControlId> control;  // MenuCommand::Control
    std::optional<HelpTopic> topic;    // MenuCommand::Help
    MenuCheck check = MenuCheck::None;
    bool needsTrainer = false;
    bool separatorBefore = false;
};

struct Menu {
    std::string id;      // the title's id: "menufile", "menutrainer", "menuhelp"
    std::string listId;  // the page's list of commands: "menu", "trainermenu", "helpmenu"
    std::string title;   // with its access key marked, as the window shows it
    std::vector<MenuItem> items;
};

// The bar, left to right.
const std::vector<Menu>& menuBar();
// The menu whose title has this id, or null.
const Menu* findMenu(std::string_view id);

// How many holds the Top holds list shows.
inline constexpr int kTopHolds = 8;

// Whether a command can be chosen now and whether its mark is set, as the midend has them.
// File's commands follow their controls' reports instead.
bool menuItemEnabled(const Midend& midend, const MenuItem& item);
bool menuItemChecked(const Midend& midend, const MenuItem& item);

// What a command leaves for the front end to show: lines in a dialog titled with the command's
// caption, a help page, or nothing beyond what the midend's next changes say.
// Where the hand analyser starts: the deal the trainer has just judged (as dealt) at its stake,
// else the cards on show (none outside a hand) at the stake set; ranked for the trainer's values.
struct AnalyserStart {
    std::vector<int> cards;
    Currency stake;
    strategy::Policy policy = strategy::Policy::Double;  // the trainer's values
};

struct MenuOutcome {
    std::string title;
    std::optional<std::vector<std::string>> lines;
    std::optional<HelpTopic> help;
    std::optional<AnalyserStart> analyser;
    // Practice opens, from these lines at this stake (the machine's, or the lowest off the
    // ladder), valued as the trainer values holds now.
    struct PracticeStart {
        std::vector<strategy::TableLine> lines;
        Currency stake;
        strategy::Policy policy = strategy::Policy::Double;
    };
    std::optional<PracticeStart> practice;
    // The Record's chart of the credits, drawn above its lines once a hand has been drawn.
    std::optional<HandChart> chart;
    bool taken = false;
};
MenuOutcome runMenuItem(Midend& midend, const MenuItem& item);

namespace testing {
// Appends a command to a menu of the bar, for a test that every front end builds it from here;
// call it before any front end is built.
void appendMenuItem(std::string_view menuId, MenuItem item);
// Takes it off again.
void removeMenuItem(std::string_view menuId, std::string_view itemId);
}  // namespace testing

}  // namespace vilkara
