#pragma once

#include <array>
#include <optional>

#include "frmvl.h"
#include "ui/card_seats.h"

namespace vilkara {

// The seat (1..5) of a card picture on show there, for a click on the card; empty for any other
// control or a picture that is hidden.
std::optional<int> seatOf(const frmvl& machine, ControlId picture);

// The code of the card on show at a seat, or 0 when the seat is empty.
int cardAtSeat(const frmvl& machine, int seat);

}  // namespace vilkara
