#pragma once

// What every hold of a deal is worth, exactly: every draw of the unlocked positions counted with
// the machine's own classification and pay table, for a player who takes each win at once and
// for one who plays the double-up as well as it can be played. No toolkit, no threads: the front
// ends build the tables once (off their interface thread or in a worker) and share them.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "rules/currency.h"
#include "rules/stakes.h"

namespace vilkara::strategy {

__extension__ typedef __int128 Int128;

inline constexpr int kPackSize = 53;
inline constexpr int kCategories = 9;  // 0 no win, 1..8 the pay-table rows
inline constexpr int kHolds = 32;      // bit p set: position p (0..4, left to right) is locked
// The machine's stake ladder and double-up ceiling, in whole cents.
inline constexpr std::array<int, 5> kStakeCents = [] {
    std::array<int, 5> cents{};
    for (std::size_t s = 0; s < cents.size(); ++s)
        cents[s] = static_cast<int>(kStakeLadder[s].units / (Currency::kPerEuro / 100));
    return cents;
}();
inline constexpr std::int64_t kImmediateCents = kDoubleUpCeiling.units / (Currency::kPerEuro / 100);

// Five card codes (1..53) in seat order, left to right.
using Deal = std::array<int, 5>;
using CategoryCounts = std::array<std::int64_t, kCategories>;
// For each hold, the categories of its draws, each weighted alike within the hold: the counts of
// one hold add up to its number of equally likely draws.
using HoldOutcomes = std::array<CategoryCounts, kHolds>;
// What the machine keeps in its replacement slot of each position from earlier draws (0: none).
using Slots = std::array<int, 5>;

std::int64_t choose(int n, int k);
Int128 gcd128(Int128 a, Int128 b);
int heldCount(int mask);
// The pay table's name of a category in lower case ("no win", "two pairs").
std::string categoryName(int category);
// True for five distinct codes 1..53.
bool validDeal(const Deal& deal);

// Every five-card hand of the pack classified once by the core, and for every smaller set of
// cards the categories of all the five-card hands that contain it. Draw counts for a hold then
// follow by inclusion-exclusion over the dealt cards that are thrown away.
class DrawTables {
  public:
    DrawTables();
    ~DrawTables();
    DrawTables(const DrawTables&) = delete;
    DrawTables& operator=(const DrawTables&) = delete;

    // Bytes the tables keep once built.
    std::size_t memoryBytes() const;

    int category(const Deal& hand) const;
    // Categories of the five-card hands containing `cards` (0..5 distinct codes, any order).
    CategoryCounts containing(std::span<const int> cards) const;
    // For each hold, the categories of every draw of the unlocked positions from the 48 codes
    // not dealt; the counts of hold `mask` add up to choose(48, 5 - heldCount(mask)).
    HoldOutcomes holdOutcomes(const Deal& deal) const;
    // The same as the machine draws, when its slots keep `slots` from earlier hands: a
    // replacement may not equal the kept slot of a locked position further right.
    HoldOutcomes holdOutcomes(const Deal& deal, const Slots& slots) const;

  private:
    struct Storage;
    std::unique_ptr<Storage> s_;
};

// The kept slots a draw of hold `mask` must avoid, per position (0 = none): those of locked
// positions with an unlocked one to their left, unless the code is dealt anyway.
using StaleSlots = std::array<int, 5>;
StaleSlots staleExclusions(const Deal& deal, int mask, const Slots& slots);

// The exact categories of the draw of hold `mask` when position p's replacement must also avoid
// `excluded[p]`; each category is weighted by the number of ordered draws that give it.
CategoryCounts drawWithExclusions(const DrawTables& tables, const Deal& deal, int mask,
                                  const StaleSlots& excluded);

// A non-negative fraction.
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
    long double value() const { return static_cast<long double>(num) / den; }
    bool operator==(const Fraction&) const = default;
};

// Exact sums and differences of amounts, for totals kept over many hands. A result past 64 bits
// is halved down to fit, which moves it by far less than any decimal shown.
Fraction fraction(Int128 num, Int128 den);
Fraction plus(const Fraction& a, const Fraction& b);
// a - b, for a not less than b.
Fraction minus(const Fraction& a, const Fraction& b);
bool lessThan(const Fraction& a, const Fraction& b);

enum class Policy { Collect, Double };
const char* policyName(Policy policy);

// What a finished hand of each category is worth at one stake under one policy: value[c] / scale
// cents. With Double, a win below the ceiling is doubled while that pays more on average.
struct Payoffs {
    Policy policy = Policy::Collect;
    int stakeCents = 20;
    std::array<std::int64_t, kCategories> value{};
    std::int64_t scale = 1;
    Fraction cents(int category) const { return {value[category], scale}; }
};

// The best doubling of a waiting win of `cents`: the expected amount finally collected.
Fraction doubledValue(std::int64_t cents);
// Whether the best play is to double a waiting win of `cents` rather than collect it.
bool shouldDouble(std::int64_t cents);
Payoffs payoffs(Policy policy, int stakeCents);

// The expected amount of one hold, kept exact: num / den units of the payoffs' scale.
struct HoldValue {
    int mask = 0;
    Int128 num = 0;
    std::int64_t den = 1;
    // Expected amount collected as a multiple of the stake.
    long double perStake(const Payoffs& pay) const;
    // The same in cents, reduced.
    Fraction cents(const Payoffs& pay) const;
};
HoldValue holdValue(const CategoryCounts& outcomes, int mask, const Payoffs& pay);
// Higher value first; between equal values, more cards held, then the lower mask.
bool better(const HoldValue& a, const HoldValue& b);
// The 32 holds best first.
std::array<HoldValue, kHolds> rankHolds(const HoldOutcomes& outcomes, const Payoffs& pay);
int bestHold(const HoldOutcomes& outcomes, const Payoffs& pay);

// ---- For the front ends ------------------------------------------------------------------------

// One hold of a deal at one stake: the expected amount collected, in cents, exact and for show.
struct HoldWorth {
    int mask = 0;
    Fraction collect;  // taking the win at once
    Fraction doubled;  // with the best doubling
    double collectEuros() const { return static_cast<double>(collect.value() / 100); }
    double doubledEuros() const { return static_cast<double>(doubled.value() / 100); }
    const Fraction& worth(Policy policy) const {
        return policy == Policy::Collect ? collect : doubled;
    }
};

struct DealWorth {
    Deal deal{};
    int stakeCents = 0;
    std::array<HoldWorth, kHolds> holds{};   // by mask
    std::array<int, kHolds> collectOrder{};  // masks, best first
    std::array<int, kHolds> doubleOrder{};
    const std::array<int, kHolds>& order(Policy policy) const {
        return policy == Policy::Collect ? collectOrder : doubleOrder;
    }
    int best(Policy policy) const { return order(policy).front(); }
};

// Every hold of `deal` at `stake` (one of the ladder's), drawing from the 48 codes not dealt.
// Throws std::invalid_argument for a deal that is not five distinct codes or a stake off the
// ladder.
DealWorth evaluate(const DrawTables& tables, const Deal& deal, Currency stake);
// The same as the machine draws with the replacement slots it keeps from earlier hands.
DealWorth evaluate(const DrawTables& tables, const Deal& deal, Currency stake, const Slots& slots);
// The same from the draws already counted (DrawTables::holdOutcomes of `deal`).
DealWorth evaluate(const HoldOutcomes& outcomes, const Deal& deal, Currency stake);

// A win waiting to be collected or doubled. The machine credits a win of the ceiling or more at
// once, so such a win is never offered for doubling: worth its amount, gain 0.
struct DoubleAdvice {
    bool doubleIt = false;  // doubling (then playing on as well as possible) pays more
    Fraction worth;         // cents expected with the best doubling from here
    Fraction gain;          // worth minus the amount, cents
    double gainEuros() const { return static_cast<double>(gain.value() / 100); }
};
DoubleAdvice adviseDouble(Currency win);

}  // namespace vilkara::strategy
