#pragma once

// The help a player can open from either front end: the keys, the rules and About, as plain
// headed lines that a window, a page and a screen reader all render. The numbers in it come from
// the machine's own tables (the pay table, the stakes, the controls' access keys and shortcuts),
// so the help changes when they do.

#include <string>
#include <vector>

#include "rules/controls.h"
#include "rules/currency.h"

namespace vilkara {

struct HelpSection {
    std::string heading;
    std::vector<std::string> lines;
};

struct HelpPage {
    std::string title;     // the Help menu's command, also the dialog's heading
    std::string shortcut;  // a key that opens it, e.g. "F1"; empty for none
    std::vector<HelpSection> sections;
};

enum class HelpTopic { Keys, Rules, About };

HelpPage helpPage(HelpTopic topic);
// The three pages in the Help menu's order.
std::vector<HelpPage> helpPages();

// One line of the key list: the keys as pressed ("F2", "E", "1"), what they do, and the buttons
// they press (their access keys are the keys), if any.
struct KeyHelp {
    std::vector<std::string> keys;
    std::string does;
    std::vector<ControlId> buttons;
};
std::vector<KeyHelp> keyList();

// What one pay-table row pays, at every stake, in words ("Three of a kind pays 2 times the
// stake: 0.40 euros at 0.20, ..."); `row` is 1 (five of a kind) to 8 (two pairs).
std::string payTableLine(int row);

// A button's tooltip: what it does and its key ("Deal: deals five cards at the stake (D)").
// Empty for a control that is not a button.
std::string toolTip(ControlId id);

// The program's version, as `--version` gives it.
std::string programVersion();

}  // namespace vilkara
