#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/currency.h"

namespace vilkara {

// The one rule by which amounts and the clock's numbers become label text: a leading space
// (or "-"), no leading zero before the point, "." whatever the locale, no trailing zeros.
std::string numbertext(Currency amount);
std::string numbertext(std::int64_t whole);
// The clock's minutes before the first New Game are empty; shown as 0.
std::string numbertext(const std::optional<std::int64_t>& whole);

}  // namespace vilkara
