#pragma once

// What a screen reader has learned about the machine's controls, kept true as they come and go.
//
// A screen reader's accessibility library caches each object's states the first time it asks,
// and afterwards updates only the states that change events name. When a widget is shown the
// toolkit announces "showing" but never "visible", so a control that was hidden when the reader
// first looked (the amounts, the clock, the coins, the pay table, the cards, the second Deal)
// stays "not visible" in its cache and is left out of its review of the window. This announces
// "visible" too, on the accessibility bus, whenever a control is shown or hidden.

class QWidget;

namespace vilkara::qt {

// Watches every child widget of `client` from now on.
void announceShownStates(QWidget* client);

}  // namespace vilkara::qt
