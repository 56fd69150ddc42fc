#pragma once

// A deal's worth as one line of integers, for the page: its worker works the worth out and its
// main module takes it. The amounts are 64-bit fractions that must not pass through JavaScript's
// numbers, and the main module reads them without carrying a JSON parser in its download.

#include <optional>
#include <string>
#include <string_view>

#include "strategy/engine.h"

namespace vilkara::strategy {

// The stake in cents; for each mask 0..31, taking the win at once and with the best doubling,
// each as numerator and denominator; then the masks best first for each (32 and 32). Single
// spaces between them; the deal itself is not written.
std::string worthText(const DealWorth& worth);

// The worth of `deal` read back, or nothing unless the text is exactly that shape: integers that
// fit, positive denominators, and each order every mask once.
std::optional<DealWorth> readWorthText(std::string_view text, const Deal& deal);

}  // namespace vilkara::strategy
