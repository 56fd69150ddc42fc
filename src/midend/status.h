#pragma once

// The status line: what just happened, where the player stands and what they can do next, read
// from the named readings and the midend's record of the last step, so every front end shows
// the same words.
//
// One scheme everywhere: sentences joined by ". " with no full stop at the end; the last one
// says where the player stands, then after ": " what can be done next ("No win. Credits
// 1,60 €: Deal plays a hand at 0,20 €, Bet changes the stake"); money is written as euroText.

#include <optional>
#include <string>

#include "midend/events.h"
#include "midend/readings.h"
#include "midend/shown.h"
#include "rules/currency.h"

namespace vilkara {

// `machine` says only which buttons take a click now.
std::string statusLine(const Shown& machine, const Readings& readings, const EventRecord& record);

// Why F12 does nothing now, by the rules that turn Pause on and off.
std::string pauseRefused(const Shown& machine, const Readings& readings);

// Why a click on a button, or on the Pause command, does nothing now; empty when it acts, and
// for every other control. Put before where the player stands, which says what to do instead.
std::string clickRefused(const Shown& machine, const Readings& readings, ControlId id);

// The button a refused access key speaks for, among the buttons that have it; empty when none
// has it.
std::optional<ControlId> refusedKeyOwner(const Shown& machine, const Readings& readings, char key);

// Why Space or Enter does nothing: no button has the focus.
std::string pressRefused(const Shown& machine, const Readings& readings);

// Everything at once, for the player who asks where they stand: the money, the time left and
// the cards on show.
std::string whereYouStand(const Readings& readings);

// Money as the pay table writes it, with two decimals and the sign: "0,40 €".
std::string euroText(Currency amount);

}  // namespace vilkara
