#pragma once

#include <compare>
#include <cstdint>

namespace vilkara {

// Money as a count of ten-thousandths of a euro, so sums and comparisons with amounts such as
// 0.20 are exact; no floating point ever touches money.
struct Currency {
    std::int64_t units = 0;

    static constexpr std::int64_t kPerEuro = 10000;

    static constexpr Currency euros(std::int64_t e) { return Currency{e * kPerEuro}; }
    static constexpr Currency cents(std::int64_t c) { return Currency{c * (kPerEuro / 100)}; }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr Currency operator+(Currency o) const { return Currency{units + o.units}; }
    constexpr Currency operator-(Currency o) const { return Currency{units - o.units}; }
    constexpr Currency operator*(std::int64_t k) const { return Currency{units * k}; }
    constexpr Currency& operator+=(Currency o) { return units += o.units, *this; }
    constexpr Currency& operator-=(Currency o) { return units -= o.units, *this; }
};

}  // namespace vilkara
