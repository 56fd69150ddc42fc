#pragma once

#include <array>
#include <optional>
#include <vector>

#include "reference/frmvl.h"
#include "rules/card_seats.h"

namespace vilkara {

// The seat (1..5) of a card picture on show there, for a click on the card; empty for any other
// control or a picture that is hidden.
std::optional<int> seatOf(const frmvl& machine, ControlId picture);

// The code of the card on show at a seat, or 0 when the seat is empty.
int cardAtSeat(const frmvl& machine, int seat);

// The card pictures on show at the seats in `mask` (bit p: seat p + 1), left to right: the cards
// a hint marks.
std::vector<ControlId> picturesAtSeats(const frmvl& machine, int mask);

}  // namespace vilkara
