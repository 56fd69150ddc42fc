/*
 * Turns draw counts into money worths as exact int64 fractions, using 128-bit cross-products so
 * that comparisons never round. A win is valued either as collected or as its best doubling below
 * a ceiling. payoffs puts every category's pay over one common denominator, `scale`, so a hold's
 * worth becomes a single Int128 sum over its number of draws. worthOf ranks every hold under both
 * policies at a ladder stake, and the evaluate overloads differ only in where the hold outcomes
 * come from.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "rules/pay_table.h"
#include "strategy/engine.h"

namespace vilkara::strategy {

// Euclid's algorithm on magnitudes; gcd128(0, 0) is 0, which reduced turns into 0/1.
Int128 gcd128(Int128 a, Int128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const Int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

namespace {

// Uses the 64-bit std::gcd only when both parts are non-negative and fit in 64 bits, and falls
// back to gcd128 otherwise.
Fraction reduced(Int128 num, Int128 den) {
    // The worths of holds fit in 64 bits, where the gcd is quicker.
    constexpr Int128 kMax = INT64_MAX;
    if (num >= 0 && num <= kMax && den > 0 && den <= kMax) {
        const auto n = static_cast<std::int64_t>(num), d = static_cast<std::int64_t>(den);
        const std::int64_t g = std::gcd(n, d);
        return {n / g, d / g};
    }
    const Int128 g = gcd128(num, den);
    if (g == 0) return {0, 1};
    return {static_cast<std::int64_t>(num / g), static_cast<std::int64_t>(den / g)};
}

// Cross-multiplies in 128 bits, so the order holds only while both denominators are positive.
bool greater(const Fraction& a, const Fraction& b) {
    return static_cast<Int128>(a.num) * b.den > static_cast<Int128>(b.num) * a.den;
}

}  // namespace

// After reducing, halves both parts until they fit in 64 bits, which gives up exactness; the
// denominator is raised to at least 1 so halving cannot leave it at zero.
Fraction fraction(Int128 num, Int128 den) {
    const Int128 g = gcd128(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    while (num > INT64_MAX || den > INT64_MAX) {
        num /= 2;
        den /= 2;
    }
    return {static_cast<std::int64_t>(num),
            std::max<std::int64_t>(1, static_cast<std::int64_t>(den))};
}

// a/b + c/d = (ad + cb)/bd, reduced and fitted by fraction.
Fraction plus(const Fraction& a, const Fraction& b) {
    return fraction(static_cast<Int128>(a.num) * b.den + static_cast<Int128>(b.num) * a.den,
                    static_cast<Int128>(a.den) * b.den);
}

Fraction minus(const Fraction& a, const Fraction& b) {
    return fraction(static_cast<Int128>(a.num) * b.den - static_cast<Int128>(b.num) * a.den,
                    static_cast<Int128>(a.den) * b.den);
}

bool lessThan(const Fraction& a, const Fraction& b) {
    return static_cast<Int128>(a.num) * b.den < static_cast<Int128>(b.num) * a.den;
}

namespace {

// The best doubling of a waiting win of `amount`, when a win of `ceiling` or more is credited
// at once: worth(W) = max(W, 28/52 worth(2W)) below the ceiling, since a call wins on 28 of the
// 52 cards whichever way it is made (the seven wins both ways).
Fraction bestDoubling(std::int64_t amount, std::int64_t ceiling) {
    // A non-positive win is worth nothing, and a win at or above the ceiling is credited at once,
    // so no doubling is weighed for it.
    if (amount <= 0) return {0, 1};
    if (amount >= ceiling) return {amount, 1};
    // Recurses on twice the amount until the ceiling is reached. Example with ceiling 100:
    // worth(60) = max(60, 28/52 × 120) = 840/13 ≈ 64.6, then worth(30) = max(30, 28/52 × 840/13) ≈
    // 34.8, so doubling 30 pays.
    const Fraction next = bestDoubling(2 * amount, ceiling);
    const Fraction gamble =
        reduced(static_cast<Int128>(next.num) * 28, static_cast<Int128>(next.den) * 52);
    const Fraction keep{amount, 1};
    return greater(gamble, keep) ? gamble : keep;
}

// The index found here also selects kStakeCents and the prebuilt pays, so the ladder and
// kStakeCents must line up.
std::size_t stakeIndex(Currency stake) {
    for (std::size_t s = 0; s < kStakeLadder.size(); ++s) {
        if (kStakeLadder[s] == stake) return s;
    }
    throw std::invalid_argument("not a stake of the ladder");
}

}  // namespace

std::string categoryName(int category) {
    std::string name(kHandNames.at(static_cast<std::size_t>(category)));
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

const char* policyName(Policy policy) {
    return policy == Policy::Collect ? "collect" : "double";
}

Fraction doubledValue(std::int64_t cents) {
    return bestDoubling(cents, kImmediateCents);
}

// Uses a strict comparison, so a tie between doubling and keeping means collecting.
bool shouldDouble(std::int64_t cents) {
    return cents > 0 && cents < kImmediateCents && greater(doubledValue(cents), {cents, 1});
}

Payoffs payoffs(Policy policy, int stakeCents) {
    Payoffs pay;
    pay.policy = policy;
    pay.stakeCents = stakeCents;
    std::array<Fraction, kCategories> v{};
    // Category 0 is skipped and keeps a pay of 0. `scale` becomes the running lcm of the worths'
    // denominators.
    for (int c = 1; c < kCategories; ++c) {
        const std::int64_t win = static_cast<std::int64_t>(stakeCents) * kMultiplier[c];
        v[c] = policy == Policy::Collect ? Fraction{win, 1} : doubledValue(win);
        pay.scale = pay.scale / std::gcd(pay.scale, v[c].den) * v[c].den;
    }
    // Each pay is scaled by the common denominator. Example: worths 5/1 and 840/13 give scale 13
    // and pays 65 and 840.
    for (int c = 1; c < kCategories; ++c) pay.value[c] = v[c].num * (pay.scale / v[c].den);
    return pay;
}

// ---- Holds --------------------------------------------------------------------------------------

long double HoldValue::perStake(const Payoffs& pay) const {
    // Expected pay per cent staked, computed in floating point for display rather than for
    // comparison.
    return static_cast<long double>(num) /
           (static_cast<long double>(den) * pay.scale * pay.stakeCents);
}

Fraction HoldValue::cents(const Payoffs& pay) const {
    // num / (den × scale) is the mean worth of the hold in cents.
    return reduced(num, static_cast<Int128>(den) * pay.scale);
}

HoldValue holdValue(const CategoryCounts& outcomes, int mask, const Payoffs& pay) {
    HoldValue h;
    h.mask = mask;
    h.den = 0;
    // num sums each category's count times its scaled pay, and den counts every draw; a hold with
    // no draws would have no mean, hence the throw.
    for (int c = 0; c < kCategories; ++c) {
        h.num += static_cast<Int128>(outcomes[c]) * pay.value[c];
        h.den += outcomes[c];
    }
    if (h.den == 0) throw std::invalid_argument("a hold with no draws");
    return h;
}

// Orders holds by higher worth, then by more held cards, then by lower mask. This gives every hold
// a distinct place, so sorting and bestHold agree on ties.
bool better(const HoldValue& a, const HoldValue& b) {
    const Int128 l = a.num * b.den;
    const Int128 r = b.num * a.den;
    if (l != r) return l > r;
    if (heldCount(a.mask) != heldCount(b.mask)) return heldCount(a.mask) > heldCount(b.mask);
    return a.mask < b.mask;
}

std::array<HoldValue, kHolds> rankHolds(const HoldOutcomes& outcomes, const Payoffs& pay) {
    std::array<HoldValue, kHolds> holds;
    for (int m = 0; m < kHolds; ++m) holds[m] = holdValue(outcomes[m], m, pay);
    std::sort(holds.begin(), holds.end(), better);
    return holds;
}

// A single scan with the same ordering, giving rankHolds' first mask without sorting.
int bestHold(const HoldOutcomes& outcomes, const Payoffs& pay) {
    HoldValue best = holdValue(outcomes[0], 0, pay);
    for (int m = 1; m < kHolds; ++m) {
        const HoldValue h = holdValue(outcomes[m], m, pay);
        if (better(h, best)) best = h;
    }
    return best.mask;
}

// ---- For the front ends ------------------------------------------------------------------------

namespace {

// The pays of every stake and policy, worked out once.
const Payoffs& ladderPayoffs(std::size_t stake, Policy policy) {
    // A static local is built on the first call, and C++ makes that initialisation run once even
    // when several threads call it.
    static const auto table = [] {
        std::array<std::array<Payoffs, 2>, kStakeCents.size()> t;
        for (std::size_t s = 0; s < t.size(); ++s) {
            t[s] = {payoffs(Policy::Collect, kStakeCents[s]),
                    payoffs(Policy::Double, kStakeCents[s])};
        }
        return t;
    }();
    return table[stake][policy == Policy::Collect ? 0 : 1];
}

// w.holds is indexed by mask and gets each policy's worth in cents. collectOrder and doubleOrder
// list the masks from best to worst.
DealWorth worthOf(const HoldOutcomes& outcomes, const Deal& deal, std::size_t stake) {
    DealWorth w;
    w.deal = deal;
    w.stakeCents = kStakeCents[stake];
    for (Policy policy : {Policy::Collect, Policy::Double}) {
        const Payoffs& pay = ladderPayoffs(stake, policy);
        std::array<HoldValue, kHolds> holds;
        for (int m = 0; m < kHolds; ++m) {
            holds[m] = holdValue(outcomes[m], m, pay);
            w.holds[m].mask = m;
            (policy == Policy::Collect ? w.holds[m].collect : w.holds[m].doubled) =
                holds[m].cents(pay);
        }
        std::sort(holds.begin(), holds.end(), better);
        auto& order = policy == Policy::Collect ? w.collectOrder : w.doubleOrder;
        for (int i = 0; i < kHolds; ++i) order[i] = holds[i].mask;
    }
    return w;
}

}  // namespace

DealWorth evaluate(const DrawTables& tables, const Deal& deal, Currency stake) {
    const std::size_t s = stakeIndex(stake);
    return worthOf(tables.holdOutcomes(deal), deal, s);
}

DealWorth evaluate(const DrawTables& tables, const Deal& deal, Currency stake, const Slots& slots) {
    const std::size_t s = stakeIndex(stake);
    return worthOf(tables.holdOutcomes(deal, slots), deal, s);
}

DealWorth evaluate(const HoldOutcomes& outcomes, const Deal& deal, Currency stake) {
    return worthOf(outcomes, deal, stakeIndex(stake));
}

// Runs the doubling recursion in the machine's own unit against kDoubleUpCeiling. The worth and
// the gain (worth minus win) are then divided down to cents, and doubling is advised only for a
// strictly positive gain.
DoubleAdvice adviseDouble(Currency win) {
    DoubleAdvice a;
    if (win.units <= 0) return a;
    // In ten-thousandths of a euro, the machine's own unit, then in cents.
    const Fraction units = bestDoubling(win.units, kDoubleUpCeiling.units);
    const std::int64_t perCent = Currency::kPerEuro / 100;
    a.worth = reduced(units.num, static_cast<Int128>(units.den) * perCent);
    a.gain = reduced(static_cast<Int128>(units.num) - static_cast<Int128>(win.units) * units.den,
                     static_cast<Int128>(units.den) * perCent);
    a.doubleIt = a.gain.num > 0;
    return a;
}

}  // namespace vilkara::strategy
