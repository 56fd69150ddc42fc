#pragma once

// The exact return of the machine: every first deal, every hold, every draw, counted rather than
// sampled. The categories come from the core's own classification and multipliers.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "state/stakes.h"

namespace vilkara::odds {

__extension__ typedef __int128 Int128;

inline constexpr int kPackSize = 53;
inline constexpr int kCategories = 9;  // 0 no win, 1..8 the pay-table rows
inline constexpr int kHolds = 32;      // bit p set: position p (0..4) is locked
// The machine's stake ladder and double-up ceiling, in whole cents.
inline constexpr std::array<int, 5> kStakeCents = [] {
    std::array<int, 5> cents{};
    for (std::size_t s = 0; s < cents.size(); ++s)
        cents[s] = static_cast<int>(kStakeLadder[s].units / (Currency::kPerEuro / 100));
    return cents;
}();
inline constexpr std::int64_t kImmediateCents = kDoubleUpCeiling.units / (Currency::kPerEuro / 100);

// Five card codes (1..53) in dealing order.
using Deal = std::array<int, 5>;
using CategoryCounts = std::array<std::int64_t, kCategories>;
using HoldOutcomes = std::array<CategoryCounts, kHolds>;

std::int64_t choose(int n, int k);
int heldCount(int mask);
// Plain English name of a category ("no win" for 0).
// The pay table's name of a category in lower case ("no win", "two pairs").
std::string categoryName(int category);

// Every five-card hand of the pack classified once by the core, and for every smaller set of
// cards the categories of all the five-card hands that contain it. Draw counts for a hold then
// follow by inclusion-exclusion over the dealt cards that are thrown away.
class DrawTables {
  public:
    explicit DrawTables(int threads);
    ~DrawTables();
    DrawTables(const DrawTables&) = delete;
    DrawTables& operator=(const DrawTables&) = delete;

    int category(const Deal& hand) const;
    // Categories of the five-card hands containing `cards` (0..5 distinct codes, any order).
    CategoryCounts containing(std::span<const int> cards) const;
    // For each hold, the categories of every draw of the unlocked positions from the 48 codes
    // not dealt; the counts of hold `mask` add up to choose(48, 5 - heldCount(mask)).
    HoldOutcomes holdOutcomes(const Deal& deal) const;

  private:
    struct Storage;
    std::unique_ptr<Storage> s_;
};

// A non-negative fraction.
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
    long double value() const { return static_cast<long double>(num) / den; }
};

enum class Policy { Collect, Double };
const char* policyName(Policy policy);

// What a finished hand of each category is worth at one stake under one policy: value[c] / scale
// cents. With Double, a win below 10 euros is doubled while that pays more on average.
struct Payoffs {
    Policy policy = Policy::Collect;
    int stakeCents = 20;
    std::array<std::int64_t, kCategories> value{};
    std::int64_t scale = 1;
    Fraction cents(int category) const { return {value[category], scale}; }
};

// The best doubling of a win of `cents`: the expected amount finally collected.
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
};
HoldValue holdValue(const CategoryCounts& outcomes, int mask, const Payoffs& pay);
// The 32 holds best first: higher value, then more cards held, then the lower mask.
std::array<HoldValue, kHolds> rankHolds(const HoldOutcomes& outcomes, const Payoffs& pay);
int bestHold(const HoldOutcomes& outcomes, const Payoffs& pay);

// An exact ratio of big integers, with its decimal rendering.
struct BigRatio {
    Int128 num = 0;
    Int128 den = 1;
    long double value() const {
        return static_cast<long double>(num) / static_cast<long double>(den);
    }
    std::string fraction() const;  // reduced "num/den"
    // The value times `factor`, rounded half up to `decimals` places.
    std::string decimal(int factor, int decimals) const;
};
std::string toString(Int128 v);

// The figures of the best strategy under one policy at one stake.
struct StrategyFigures {
    Payoffs pay;
    BigRatio ret;                                  // expected amount collected / stake
    std::array<BigRatio, kCategories> categories;  // probability of each final category
    std::array<BigRatio, 6> held;                  // share of deals where 0..5 cards are locked
};

struct Analysis {
    std::int64_t deals = 0;          // first deals counted (2,869,685)
    std::int64_t dealsExamined = 0;  // deals actually evaluated (fewer with the suit symmetry)
    std::vector<StrategyFigures> figures;  // for each stake: Collect then Double
    const StrategyFigures& at(Policy policy, int stakeCents) const;
};

// Every first deal, each evaluated once per suit-permutation class unless `useSymmetry` is off.
// `only`, if given, keeps the deals it accepts; it must not tell suits apart when the symmetry
// is on. The figures are then shares of the deals kept.
Analysis analyse(const DrawTables& tables, int threads, bool useSymmetry = true,
                 const std::function<bool(const Deal&)>& only = {});

}  // namespace vilkara::odds
