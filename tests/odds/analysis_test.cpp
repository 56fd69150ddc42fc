// The exact analysis against the core's classification: whole-pack counts, brute-force draws,
// the doubling values and the suit symmetry.

#include "analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "card_codes.h"
#include "rules/card.h"
#include "rules/classify.h"
#include "rules/pay_table.h"
#include "tables.h"

namespace vilkara::odds {
namespace {

using testing::exactFigures;
using testing::tables;
using vilkara::testing::C, vilkara::testing::D, vilkara::testing::H, vilkara::testing::S;
using vilkara::testing::Jo;

// Converts an exact ratio to a double, losing precision, so it is used only inside EXPECT_NEAR
// checks with a tolerance of 1e-12.
double value(const BigRatio& r) {
    return static_cast<double>(r.value());
}

// Visits each five-card set exactly once, because the codes a < b < c < d < e strictly increase.
// The deal count is therefore choose(kPackSize, 5), which is 2869685 for a pack of 53 codes.
TEST(PackCounts, EveryDealClassifiedByTheCoreGivesTheKnownCountsAndTheTablesAgree) {
    std::array<std::int64_t, kCategories> counts{};
    std::int64_t deals = 0;
    for (int a = 1; a <= kPackSize; ++a)
        for (int b = a + 1; b <= kPackSize; ++b)
            for (int c = b + 1; c <= kPackSize; ++c)
                for (int d = c + 1; d <= kPackSize; ++d)
                    for (int e = d + 1; e <= kPackSize; ++e) {
                        // classifyCodes returns the category as an index into counts, so it must
                        // lie in [0, kCategories).
                        ++counts[classifyCodes({a, b, c, d, e})];
                        ++deals;
                    }
    EXPECT_EQ(deals, 2869685);
    // The first entry is not listed on its own: it is the whole census minus the eight named
    // counts, leaving the deals that fall in category 0, which pays nothing.
    const std::array<std::int64_t, kCategories> known = {
        2869685 - (13 + 204 + 3120 + 6552 + 7804 + 20532 + 137280 + 123552),
        13,
        204,
        3120,
        6552,
        7804,
        20532,
        137280,
        123552};
    EXPECT_EQ(counts, known);
    // The tables' count for the empty set is the same census, taken from their own layers.
    EXPECT_EQ(tables().containing({}), known);
}

// Draws of the unlocked positions, counted one by one with the core's classification.
CategoryCounts bruteForce(const Deal& deal, int mask) {
    // With five distinct dealt codes, the rest of the pack holds 48 codes, the pool every draw
    // comes from.
    std::vector<int> rest;
    for (int code = 1; code <= kPackSize; ++code) {
        if (std::find(deal.begin(), deal.end(), code) == deal.end()) rest.push_back(code);
    }
    std::vector<int> open;
    // A set bit p in mask holds position p, so the clear bits are the positions that draw.
    for (int p = 0; p < 5; ++p) {
        if (!(mask & (1 << p))) open.push_back(p);
    }
    CategoryCounts counts{};
    // Every set of replacements once: increasing indices into `rest`.
    std::vector<std::size_t> pick(open.size());
    // Picks strictly increasing indices into rest, one per open position, and writes them into the
    // open positions in order. Each unordered set of replacements is therefore classified once;
    // two open positions give choose(48, 2) = 1128 hands.
    auto recurse = [&](auto&& self, std::size_t depth, std::size_t from) -> void {
        if (depth == open.size()) {
            Deal hand = deal;
            for (std::size_t i = 0; i < open.size(); ++i) hand[open[i]] = rest[pick[i]];
            ++counts[classifyCodes(hand)];
            return;
        }
        for (std::size_t i = from; i < rest.size(); ++i) {
            pick[depth] = i;
            // Starting the next depth at i + 1 rules out picking a card twice and counting the
            // same set in another order.
            self(self, depth + 1, i + 1);
        }
    };
    // A lambda cannot name itself, so the generic lambda is passed itself as self to recurse.
    recurse(recurse, 0, 0);
    return counts;
}

struct DrawCase {
    const char* what;
    Deal deal;
    int mask;
};

class DrawCounts : public ::testing::TestWithParam<DrawCase> {};

// The tables' counts for this hold must match the one-by-one count. holdValue must then give the
// summed pay as num and the number of draws as den, and the test compares both unreduced.
TEST_P(DrawCounts, EqualTheDrawsCountedOneByOne) {
    const DrawCase& c = GetParam();
    const HoldOutcomes outcomes = tables().holdOutcomes(c.deal);
    EXPECT_EQ(outcomes[c.mask], bruteForce(c.deal, c.mask));
    // The value is the average pay over the same draws.
    for (int stake : kStakeCents) {
        const Payoffs pay = payoffs(Policy::Collect, stake);
        // bruteForce does not depend on the stake; it is recounted for each stake all the same.
        const CategoryCounts brute = bruteForce(c.deal, c.mask);
        std::int64_t total = 0, draws = 0;
        for (int k = 0; k < kCategories; ++k) {
            // kMultiplier[k] is the pay for category k in stakes, so a win here is its count times
            // stake cents times the multiplier.
            total += brute[k] * stake * kMultiplier[k];
            draws += brute[k];
        }
        const HoldValue h = holdValue(outcomes[c.mask], c.mask, pay);
        EXPECT_EQ(h.den, draws);
        EXPECT_EQ(h.num, total);
    }
}

// Positions count from the left: mask bit 0 is the first card.
INSTANTIATE_TEST_SUITE_P(
    OneOrTwoCardsDrawn, DrawCounts,
    ::testing::Values(
        DrawCase{
            "four to a straight flush with the joker", {Jo, H(9), H(10), S(2), H(12)}, 0b10111},
        DrawCase{"two pairs, the odd card drawn", {H(5), D(5), C(9), S(9), D(13)}, 0b01111},
        DrawCase{"four of a kind, the kicker drawn", {H(1), D(1), C(1), S(1), D(7)}, 0b01111},
        DrawCase{"four to an outside straight", {H(3), D(4), C(5), S(6), D(12)}, 0b01111},
        DrawCase{"four to an ace-high straight", {H(10), D(11), C(12), S(1), D(3)}, 0b01111},
        DrawCase{
            "four to a flush, the first card drawn", {S(2), D(4), D(8), D(11), D(13)}, 0b11110},
        DrawCase{"three of a kind, two drawn", {H(8), D(8), S(8), C(2), D(12)}, 0b00111},
        DrawCase{"the joker and a pair, two drawn", {Jo, C(4), S(4), H(11), D(2)}, 0b00111}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// Every hold mask, from 0 to kHolds - 1, is checked on a deal with the joker and on a suited run.
// For example, holding three cards leaves choose(48, 2) = 1128 draws, and holding none leaves
// choose(48, 5) = 1712304.
TEST(DrawCounts, AddUpToEveryDrawFromTheFortyEight) {
    for (const Deal& deal :
         {Deal{Jo, H(1), D(7), C(12), S(3)}, Deal{H(2), H(3), H(4), H(5), H(6)}}) {
        const HoldOutcomes outcomes = tables().holdOutcomes(deal);
        for (int mask = 0; mask < kHolds; ++mask) {
            std::int64_t draws = 0;
            for (auto n : outcomes[mask]) {
                // A negative count could hide inside a correct total, so each count is checked on
                // its own.
                EXPECT_GE(n, 0);
                draws += n;
            }
            EXPECT_EQ(draws, choose(48, 5 - heldCount(mask))) << "hold " << mask;
        }
    }
}

// The last mask, kHolds - 1, holds all five cards, so the only outcome is the dealt hand's own
// category, with a count of 1.
TEST(Holds, HoldingAllFiveIsWorthThePayOfTheHand) {
    for (const Deal& deal :
         {Deal{H(2), D(2), C(9), S(9), D(13)}, Deal{Jo, H(9), H(10), H(11), H(12)},
          Deal{H(1), D(5), C(9), S(11), D(13)}, Deal{Jo, S(6), D(6), C(6), H(6)}}) {
        const HoldOutcomes outcomes = tables().holdOutcomes(deal);
        const int category = classifyCodes(deal);
        CategoryCounts only{};
        only[category] = 1;
        EXPECT_EQ(outcomes[kHolds - 1], only);
        for (int stake : kStakeCents) {
            for (Policy policy : {Policy::Collect, Policy::Double}) {
                const Payoffs pay = payoffs(policy, stake);
                const HoldValue h = holdValue(outcomes[kHolds - 1], kHolds - 1, pay);
                // With one outcome, the value is that category's pay over 1, under both policies
                // and at every stake.
                EXPECT_EQ(h.num, pay.value[category]);
                EXPECT_EQ(h.den, 1);
            }
        }
    }
}

// The joker is placed first in one deal and second in the other, so the check does not depend on
// where the joker lies.
TEST(Holds, ADealtFiveOfAKindIsHeldWholeAtEveryStakeAndPolicy) {
    for (const Deal& deal :
         {Deal{Jo, H(1), D(1), C(1), S(1)}, Deal{S(13), Jo, D(13), H(13), C(13)}}) {
        const HoldOutcomes outcomes = tables().holdOutcomes(deal);
        for (int stake : kStakeCents) {
            for (Policy policy : {Policy::Collect, Policy::Double}) {
                EXPECT_EQ(bestHold(outcomes, payoffs(policy, stake)), kHolds - 1);
                EXPECT_EQ(rankHolds(outcomes, payoffs(policy, stake)).front().mask, kHolds - 1);
            }
        }
    }
}

// The ranking must be sorted by perStake, largest first, and its head must be the same hold that
// bestHold picks.
TEST(Holds, RankedBestFirstWithTheBestHoldOnTop) {
    const Deal deal = {H(4), Jo, D(4), C(10), S(11)};
    const HoldOutcomes outcomes = tables().holdOutcomes(deal);
    const Payoffs pay = payoffs(Policy::Double, 40);
    const auto ranked = rankHolds(outcomes, pay);
    EXPECT_EQ(ranked.front().mask, bestHold(outcomes, pay));
    for (std::size_t i = 1; i < ranked.size(); ++i) {
        EXPECT_GE(ranked[i - 1].perStake(pay), ranked[i].perStake(pay));
    }
    // Three of a kind made with the joker is kept, never broken up for the straight.
    EXPECT_EQ(ranked.front().mask, 0b00111);
}

TEST(Doubling, ValuesFollowTheBestPlayOfTheDoubleUp) {
    struct Case {
        std::int64_t cents;
        Fraction value;
        bool doubled;
    };
    // Each call wins 28 times in 52 (7 in 13); a win of 10 euros or more is credited at once.
    const Case cases[] = {
        {1000, {1000, 1}, false},      {2000, {2000, 1}, false},
        {600, {1200 * 7, 13}, true},   {500, {1000 * 7, 13}, true},
        {400, {1600 * 49, 169}, true}, {40, {1280 * 16807, 371293}, true},
        {990, {1980 * 7, 13}, true},
    };
    for (const Case& c : cases) {
        const Fraction v = doubledValue(c.cents);
        // Comparing by cross-multiplication in Int128 lets unreduced fractions match and keeps the
        // products from overflowing.
        EXPECT_EQ(static_cast<Int128>(v.num) * c.value.den,
                  static_cast<Int128>(c.value.num) * v.den)
            << c.cents << " cents";
        // 990 cents is still doubled but 1000 is not, so the cut-off falls exactly at 1000 cents.
        EXPECT_EQ(shouldDouble(c.cents), c.doubled) << c.cents << " cents";
    }
}

// Each Payoffs carries a scale, a common factor that keeps every pay an integer. Collect pays win
// × scale, and Double's value over its scale must equal doubledValue(win).
TEST(Doubling, PaysAtEveryStakeAreThePayTableOrTheDoubledValue) {
    for (int stake : kStakeCents) {
        const Payoffs collect = payoffs(Policy::Collect, stake);
        const Payoffs doubled = payoffs(Policy::Double, stake);
        EXPECT_EQ(collect.value[0], 0);
        EXPECT_EQ(doubled.value[0], 0);
        for (int c = 1; c < kCategories; ++c) {
            const std::int64_t win = static_cast<std::int64_t>(stake) * kMultiplier[c];
            EXPECT_EQ(collect.value[c], win * collect.scale);
            const Fraction d = doubledValue(win);
            EXPECT_EQ(static_cast<Int128>(doubled.value[c]) * d.den,
                      static_cast<Int128>(d.num) * doubled.scale);
        }
    }
}

TEST(WholePack, SuitSymmetryGivesTheSameExactFiguresAsEveryDeal) {
    // A set of deals that suits cannot tell apart: those with the joker and a seven.
    const auto jokerAndSeven = [](const Deal& d) {
        return std::find(d.begin(), d.end(), Jo) != d.end() &&
               std::any_of(d.begin(), d.end(), [](int c) { return cardRank(c) == 7; });
    };
    // Both runs take the same filtered deals. With true, deals that differ only by suit are
    // examined once and weighted, so fewer than a fifth as many are examined, yet the deal count
    // and every exact return must stay the same.
    const Analysis quick = analyse(tables(), 2, true, jokerAndSeven);
    const Analysis full = analyse(tables(), 2, false, jokerAndSeven);
    EXPECT_EQ(quick.deals, full.deals);
    // Without symmetry, every deal that passes the filter is examined on its own.
    EXPECT_EQ(full.deals, full.dealsExamined);
    EXPECT_LT(quick.dealsExamined * 5, full.dealsExamined);
    ASSERT_EQ(quick.figures.size(), full.figures.size());
    for (std::size_t s = 0; s < full.figures.size(); ++s) {
        EXPECT_EQ(quick.figures[s].ret.fraction(), full.figures[s].ret.fraction());
    }
}

TEST(WholePack, ReturnsAndSharesAreConsistent) {
    const Analysis& a = exactFigures();
    // The category shares and the held shares must each sum to 1.
    EXPECT_EQ(a.deals, 2869685);  // the suit classes' sizes add up to the whole pack
    for (const StrategyFigures& f : a.figures) {
        double shareSum = 0, heldSum = 0, fromCategories = 0;
        for (int c = 0; c < kCategories; ++c) {
            shareSum += value(f.categories[c]);
            fromCategories += value(f.categories[c]) * static_cast<double>(f.pay.value[c]);
        }
        for (const auto& h : f.held) heldSum += value(h);
        EXPECT_NEAR(shareSum, 1.0, 1e-12);
        EXPECT_NEAR(heldSum, 1.0, 1e-12);
        // The return is the pays weighted by how often each category ends the hand.
        EXPECT_NEAR(fromCategories / static_cast<double>(f.pay.scale * f.pay.stakeCents),
                    value(f.ret), 1e-12);
    }
    // Collecting at once pays in proportion to the stake: the same return at every stake.
    for (int stake : kStakeCents) {
        // Stake 20 serves as the reference that every other stake's Collect return must match
        // exactly.
        EXPECT_EQ(a.at(Policy::Collect, stake).ret.fraction(),
                  a.at(Policy::Collect, 20).ret.fraction());
        // Doubling is a choice, so the best doubling never returns less than collecting.
        EXPECT_GT(a.at(Policy::Double, stake).ret.value(),
                  a.at(Policy::Collect, stake).ret.value());
    }
    // The smaller the stake, the more doublings a win can take before 10 euros.
    for (std::size_t i = 1; i < kStakeCents.size(); ++i) {
        // Returns must fall strictly as the index rises, so this check needs kStakeCents listed in
        // increasing order.
        EXPECT_GT(a.at(Policy::Double, kStakeCents[i - 1]).ret.value(),
                  a.at(Policy::Double, kStakeCents[i]).ret.value());
    }
}

}  // namespace
}  // namespace vilkara::odds
