#pragma once

// What a screen reader says for the controls: the front ends give these as accessible names, so
// a player who cannot see the window hears the hand, the money and the clock in words.

#include <optional>
#include <string>
#include <string_view>

#include "frmvl.h"

namespace vilkara {

// A caption as it is said: access-key markers gone ("&&" is one "&"), runs of blanks as one.
std::string spokenCaption(std::string_view caption);

// The accessible name of a button or label. Beyond its caption: a lock button says its seat and
// card ("Lock 2: queen of spades"), an amount its heading and unit ("Credits: 0.80 euros"), the
// clock's minutes the whole clock ("Time left 14 minutes 7 seconds", its colon and seconds say
// nothing of their own), and a pay-table row's name the whole row ("Three of a kind: 0.40
// euros", its amount and "Eur" say nothing of their own), the lit row that it is the winning hand.
std::string spokenName(const frmvl& machine, ControlId id);

// For a lock button, whether its card is held (its LOCKED label shows); empty for other controls.
std::optional<bool> heldState(const frmvl& machine, ControlId id);

}  // namespace vilkara
