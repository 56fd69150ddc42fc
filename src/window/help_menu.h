#pragma once

// The window's help: a Help menu (Keys, Rules on F1, About) whose pages come from the core, shown
// in a dialog a keyboard and a screen reader can read, and a tooltip on every machine button.

#include "midend/help.h"

class QDialog;
class QMainWindow;
class QMenu;
class QWidget;

namespace vilkara::qt {

// Adds the Help menu at the end of the window's menu bar and the buttons' tooltips; call it once
// the machine's buttons exist. Returns the menu, so a menu added later can go before it.
QMenu* installHelp(QMainWindow* window);

// Opens a help page in a window-modal dialog over `parent`; Escape closes it.
QDialog* showHelp(QWidget* parent, HelpTopic topic);

}  // namespace vilkara::qt
