#pragma once

// A deal's draws counted, as one line of integers, for the page: its worker counts them with the
// tables it holds and its main module takes them, to value and analyse the deal as the window
// does with its own tables. The counts must not pass through JavaScript's numbers, and the main
// module reads them without carrying a JSON parser in its download.

#include <optional>
#include <string>
#include <string_view>

#include "strategy/engine.h"

namespace vilkara::strategy {

// For each mask 0..31, the count of each category 0..8 (DrawTables::holdOutcomes), single spaces
// between them.
std::string outcomesText(const HoldOutcomes& outcomes);

// The counts read back, or nothing unless the text is exactly that shape: integers that fit, none
// negative, and every hold with at least one draw.
std::optional<HoldOutcomes> readOutcomesText(std::string_view text);

}  // namespace vilkara::strategy
