#pragma once

// The strategy engine's referee, shared by its tests and by check_engine: every draw of every
// hold counted one by one, and the worths done in exact fractions of its own, so that nothing
// of the engine's arithmetic checks itself.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/pay_table.h"
#include "strategy/engine.h"

namespace vilkara::strategy::brute_force {

struct Ratio {
    Int128 num = 0;
    Int128 den = 1;
};

inline Int128 gcd(Int128 a, Int128 b) {
    if (a < 0) a = -a;
    while (b != 0) {
        const Int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

inline Ratio normal(Ratio r) {
    const Int128 g = gcd(r.num, r.den);
    return g == 0 ? Ratio{0, 1} : Ratio{r.num / g, r.den / g};
}

inline Ratio operator+(Ratio a, Ratio b) {
    return normal({a.num * b.den + b.num * a.den, a.den * b.den});
}

inline Ratio operator*(Ratio a, Int128 k) {
    return normal({a.num * k, a.den});
}

inline bool operator==(Ratio a, const Fraction& f) {
    return a.num * f.den == static_cast<Int128>(f.num) * a.den;
}

inline bool greater(Ratio a, Ratio b) {
    return a.num * b.den > b.num * a.den;
}

inline std::string show(Ratio r) {
    return std::to_string(static_cast<long double>(r.num) / static_cast<long double>(r.den));
}

// A win of `cents` with the best play of the double-up: a call is right on 28 of the 52 cards
// (small ace to seven, big seven to king), and a win of 10 euros or more is credited at once.
inline Ratio bestDoubling(std::int64_t cents) {
    if (cents <= 0 || cents >= 1000) return {cents, 1};
    const Ratio next = bestDoubling(2 * cents);
    const Ratio gamble = normal({next.num * 28, next.den * 52});
    return gamble.num > cents * gamble.den ? gamble : Ratio{cents, 1};
}

// What the draws `counts` are worth on average, in cents, at `stakeCents`.
inline Ratio average(const CategoryCounts& counts, std::int64_t stakeCents, Policy policy) {
    Ratio sum;
    std::int64_t draws = 0;
    for (int c = 0; c < kCategories; ++c) {
        draws += counts[c];
        if (c == 0 || counts[c] == 0) continue;
        const std::int64_t win = stakeCents * kMultiplier[static_cast<std::size_t>(c)];
        const Ratio one = policy == Policy::Collect ? Ratio{win, 1} : bestDoubling(win);
        sum = sum + one * counts[c];
    }
    return normal({sum.num, sum.den * draws});
}

// Every hold's draws from the 48 codes not dealt, each set of replacements once, judged by
// `classify` (a hand's pay table row, 0 for none).
template <class Classify>
std::array<CategoryCounts, kHolds> everyDraw(const Deal& deal, const Classify& classify) {
    std::vector<int> rest;
    for (int code = 1; code <= kPackSize; ++code) {
        if (std::find(deal.begin(), deal.end(), code) == deal.end()) rest.push_back(code);
    }
    std::array<CategoryCounts, kHolds> counts{};
    for (int mask = 0; mask < kHolds; ++mask) {
        std::vector<int> open;
        for (int p = 0; p < 5; ++p) {
            if (!(mask & (1 << p))) open.push_back(p);
        }
        Deal hand = deal;
        auto fill = [&](auto&& self, std::size_t depth, std::size_t from) -> void {
            if (depth == open.size()) {
                ++counts[mask][classify(hand)];
                return;
            }
            for (std::size_t i = from; i < rest.size(); ++i) {
                hand[open[depth]] = rest[i];
                self(self, depth + 1, i + 1);
            }
        };
        fill(fill, 0, 0);
    }
    return counts;
}

}  // namespace vilkara::strategy::brute_force
