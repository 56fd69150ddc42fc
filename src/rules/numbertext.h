#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/currency.h"

namespace vilkara {

// The one rule by which amounts and the clock's numbers become label text: a leading space
// (or "-"), no leading zero before the point, "." whatever the locale, no trailing zeros.
std::string numbertext(Currency amount);
std::string numbertext(std::int64_t whole);
// The clock's minutes before the first New Game are empty; shown as 0.
std::string numbertext(const std::optional<std::int64_t>& whole);

// An amount with exactly two decimals after `point`: "0,40" or "0.40". Spoken and status texts
// use it; the labels keep numbertext.
std::string twoDecimals(Currency amount, char point);

// The amount a label written by numbertext shows; empty for any other text. Game over leaves the
// player's total only on show, so what is said about it is read back from there.
std::optional<Currency> amountShown(std::string_view text);

}  // namespace vilkara
