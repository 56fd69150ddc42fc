// The analysis of any deal, the beginner's table and the practice deals: what the trainer says
// about a hold agrees with the engine's values and tables, and a drill deals what it says.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "brute_force.h"
#include "card_codes.h"
#include "midend/tables.h"
#include "strategy/chart.h"
#include "strategy/drills.h"
#include "strategy/hand_analysis.h"

namespace vilkara::strategy {
namespace {

using vilkara::testing::C, vilkara::testing::D, vilkara::testing::H, vilkara::testing::S;
using vilkara::testing::Jo;
using namespace brute_force;

const DrawTables& tables() {
    return vilkara::testing::sharedTables();
}

// Rejection sampling: a code is drawn from 1 to kPackSize and kept only if none of the n cards
// already dealt equals it. n advances only on a fresh code, so the deal always holds five distinct
// cards.
Deal randomDeal(std::mt19937_64& random) {
    Deal deal{};
    for (int n = 0; n < 5;) {
        const int code = static_cast<int>(random() % kPackSize) + 1;
        // The search runs over the first n slots only, since the slots after them still hold zero.
        if (std::find(deal.begin(), deal.begin() + n, code) == deal.begin() + n) deal[n++] = code;
    }
    return deal;
}

// A few deals where the ranking is hard, then random ones, the joker in some.
std::vector<Deal> sampleDeals() {
    // The fixed deals come first so they are always tested, whatever the random ones turn out to
    // be.
    std::vector<Deal> deals = {
        {H(2), H(7), H(9), H(12), D(7)},    // four to a flush against a pair
        {Jo, S(3), S(8), S(11), C(8)},      // the joker with a pair and a flush draw
        {H(9), D(9), C(9), S(9), D(2)},     // four of a kind
        {S(10), S(11), S(12), S(13), S(1)}  // dealt royal flush
    };
    // A fixed seed makes the random part of the sample the same on every run.
    std::mt19937_64 random(29);
    while (deals.size() < 60) deals.push_back(randomDeal(random));
    return deals;
}

// Against brute_force's own ranking, at two stakes and both policies: the best hold, every place
// in order, and the row of each hold in the full and beginner's tables.
TEST(HandAnalysis, RanksAsTheEngineAndNamesTheTableRows) {
    for (const Deal& deal : sampleDeals()) {
        for (const int stake : {20, 100}) {
            const HandAnalysis a = analyseHand(tables(), deal, Currency::cents(stake));
            // These are the category counts of every hold's draws, which the brute-force ranking
            // works from.
            const HoldOutcomes outcomes = tables().holdOutcomes(deal);
            for (Policy policy : {Policy::Collect, Policy::Double}) {
                const Payoffs pay = payoffs(policy, stake);
                EXPECT_EQ(a.ranked(policy, 1).mask, bestHold(outcomes, pay));
                const auto ranked = rankHolds(outcomes, pay);
                for (int place = 1; place <= kHolds; ++place) {
                    const HoldAnalysis& h = a.ranked(policy, place);
                    // placeFor must invert ranked, so that a hold found at place k reports k.
                    EXPECT_EQ(h.placeFor(policy), place);
                    EXPECT_EQ(h.mask, ranked[static_cast<std::size_t>(place - 1)].mask);
                }
                // Rows are checked for all holds, not just the ranked ones, because the panel
                // names a row for every line.
                for (const HoldAnalysis& h : a.holds) {
                    EXPECT_EQ(h.fullRowFor(policy), chartRow(deal, h.mask, policy));
                    EXPECT_EQ(h.beginnerRowFor(policy), beginnerRow(deal, h.mask, policy));
                }
            }
        }
    }
}

// The chances of a hold add up to one, and paying each category's win by its chance gives the
// hold's value both ways, in arithmetic of the referee's own.
TEST(HandAnalysis, ChancesAddUpAndGiveTheValue) {
    // These kept replacement slots make the second pass value draws as the machine makes them.
    const Slots kept = {0, D(5), 0, C(13), S(2)};
    for (const Deal& deal : sampleDeals()) {
        const int stake = 40;
        // Each deal is analysed once without slots and once with them, and the chances must add up
        // either way.
        for (const bool slots : {false, true}) {
            const HandAnalysis a = slots ? analyseHand(tables(), deal, Currency::cents(stake), kept)
                                         : analyseHand(tables(), deal, Currency::cents(stake));
            for (const HoldAnalysis& h : a.holds) {
                // Ratio arithmetic is exact, so the sums are compared with == rather than within a
                // tolerance.
                Ratio total, collect, doubled;
                for (int c = 0; c < kCategories; ++c) {
                    const Fraction p = h.chance(c);
                    const Ratio chance{p.num, p.den};
                    total = total + chance;
                    // Category 0 counts toward the total chance, but no win is paid for it.
                    if (c == 0) continue;
                    // The win is in cents. For example, a stake of 40 with a multiplier of 2 pays
                    // 80.
                    const std::int64_t win = stake * kMultiplier[static_cast<std::size_t>(c)];
                    collect = collect + normal({chance.num * win, chance.den});
                    // bestDoubling turns a win into its value under the best doubling play, and
                    // that value is weighted by the chance as a product of ratios.
                    const Ratio d = bestDoubling(win);
                    doubled = doubled + normal({chance.num * d.num, chance.den * d.den});
                }
                EXPECT_TRUE(total == (Fraction{1, 1})) << h.mask;
                const HoldWorth& w = a.worth.holds[static_cast<std::size_t>(h.mask)];
                EXPECT_TRUE(collect == w.collect) << h.mask << " " << show(collect);
                EXPECT_TRUE(doubled == w.doubled) << h.mask << " " << show(doubled);
            }
        }
    }
    // A repeated code and a stake off the ladder are both refused by throwing.
    EXPECT_THROW(analyseHand(tables(), {1, 2, 3, 4, 4}, Currency::cents(20)),
                 std::invalid_argument);
    EXPECT_THROW(analyseHand(tables(), {1, 2, 3, 4, 5}, Currency::cents(30)),
                 std::invalid_argument);
}

TEST(BeginnersTable, IsShortAndHoldsSomethingOnEveryDeal) {
    for (Policy policy : {Policy::Collect, Policy::Double}) {
        const auto lines = beginnerLines(policy);
        // The beginner's table must stay short: between 8 and 11 lines.
        EXPECT_GE(lines.size(), 8u);
        EXPECT_LE(lines.size(), 11u);
        std::mt19937_64 random(5);
        // The seed is reset for each policy, so both are judged on the same 2000 deals. A row
        // above 0 means some line matched the hold the beginner's table chose.
        for (int i = 0; i < 2000; ++i) {
            const Deal deal = randomDeal(random);
            EXPECT_GT(beginnerRow(deal, beginnerHold(deal, policy), policy), 0);
        }
    }
    // The joker is one of the cards, and a draw to a straight flush is one to a flush too.
    struct Case {
        Deal deal;
        int mask;
        std::vector<const char*> kinds;
    };
    // beginnerKinds returns one bit per kind, and names are collected in bit order. The joker with
    // two eights counts as three of a kind. Four hearts in a run count as a straight-flush draw, a
    // flush draw and a straight draw, and a pair of nines with two hearts falls under no kind.
    const Case cases[] = {
        {{Jo, S(8), C(8), H(2), D(5)}, 0b00111, {"three of a kind"}},
        {{Jo, S(3), S(8), S(11), C(8)}, 0b01111, {"4 to a flush"}},
        {{H(5), H(6), H(7), H(8), C(1)},
         0b01111,
         {"4 to a straight flush", "4 to a flush", "4 to a straight"}},
        {{H(5), H(6), H(7), H(8), C(1)}, 0, {"nothing: draw five"}},
        {{H(5), H(6), C(9), S(9), C(1)}, 0b01111, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        const unsigned kinds = beginnerKinds(holdPattern(c.deal, c.mask));
        for (int k = 0; k < kBeginnerKinds; ++k) {
            if (kinds & (1u << k)) names.push_back(beginnerKindName(k));
        }
        EXPECT_EQ(names, std::vector<std::string>(c.kinds.begin(), c.kinds.end())) << c.mask;
    }
}

// The cost the tool worked out over every deal, against the loss measured directly on random
// deals: within four standard errors of the sample's mean, at every stake and both ways.
TEST(BeginnersTable, CostAgreesWithASample) {
    constexpr int kDeals = 6000;
    std::mt19937_64 random(11);
    std::vector<Deal> deals;
    for (int i = 0; i < kDeals; ++i) deals.push_back(randomDeal(random));
    for (Policy policy : {Policy::Collect, Policy::Double}) {
        // Each deal's pair of holds, the full table's and the beginner's, depends only on the
        // policy, so it is found once and reused at every stake.
        std::vector<std::pair<int, int>> picks;
        for (const Deal& deal : deals)
            picks.push_back({chartHold(deal, policy), beginnerHold(deal, policy)});
        for (const int stake : kStakeCents) {
            double sum = 0, squares = 0;
            for (std::size_t i = 0; i < deals.size(); ++i) {
                const DealWorth w = evaluate(tables(), deals[i], Currency::cents(stake));
                // Loss is a percentage of the stake: if the full table's hold is worth 22 cents
                // and the beginner's 21 at a stake of 20, the loss is 100 × 1 / 20 = 5.
                const double loss =
                    100 *
                    static_cast<double>(w.holds[picks[i].first].worth(policy).value() -
                                        w.holds[picks[i].second].worth(policy).value()) /
                    stake;
                sum += loss;
                squares += loss * loss;
            }
            const double mean = sum / kDeals;
            // This is the standard error of the mean, taken from the sample's variance as mean of
            // squares minus squared mean, divided by the deal count.
            const double error = std::sqrt((squares / kDeals - mean * mean) / kDeals);
            const double cost = beginnerCostPercent(policy, stake);
            EXPECT_GT(cost, 0) << stake;
            // The added 1e-9 keeps the check passing when every loss is equal and the error is
            // zero.
            EXPECT_NEAR(cost, mean, 4 * error + 1e-9) << policyName(policy) << " " << stake;
        }
    }
}

TEST(Drills, DealOnTheLineAskedFor) {
    const Currency stake = Currency::cents(20);
    for (Policy policy : {Policy::Collect, Policy::Double}) {
        std::vector<TableLine> lines;
        for (bool joker : {false, true}) {
            // Full-table lines are asked for with and without the joker, and beginner lines only
            // without it.
            const int rows = static_cast<int>(chartPatterns(joker, policy).size());
            for (int row = 1; row <= rows; ++row) lines.push_back({TableLevel::Full, joker, row});
        }
        const int rows = static_cast<int>(beginnerTable(policy).size());
        for (int row = 1; row <= rows; ++row) lines.push_back({TableLevel::Beginner, false, row});
        for (const TableLine& line : lines) {
            // Each line's generator is seeded by its row, so the same seed below must give the
            // same deal back.
            std::mt19937_64 random(static_cast<std::uint64_t>(line.row));
            const auto deal = dealOnLine(tables(), line, stake, policy, random);
            ASSERT_TRUE(deal.has_value()) << line.row;
            // The deal passes only if the engine's best hold on it falls on the line that was
            // asked for.
            const int best = evaluate(tables(), *deal, stake).best(policy);
            EXPECT_TRUE(lineOf(*deal, best, line.level, policy) == line)
                << (line.level == TableLevel::Full ? "full " : "beginner ") << line.joker << " "
                << line.row;
            if (line.level == TableLevel::Full) {
                EXPECT_EQ(lineName(line, policy), patternName(holdPattern(*deal, best)));
            }
            std::mt19937_64 again(static_cast<std::uint64_t>(line.row));
            EXPECT_EQ(dealOnLine(tables(), line, stake, policy, again), deal);
        }
    }
    std::mt19937_64 random(1);
    // Row 99 is past the end of the beginner's table, so no deal is found and the optional is
    // empty.
    EXPECT_FALSE(
        dealOnLine(tables(), {TableLevel::Beginner, false, 99}, stake, Policy::Double, random));
    EXPECT_THROW(dealOnLine(tables(), {TableLevel::Full, false, 1}, Currency::cents(30),
                            Policy::Double, random),
                 std::invalid_argument);
}

// A seed gives these deals whichever compiler built the program: the window's and the page's
// differ in what they leave unspecified.
TEST(Drills, ASeedGivesTheSameDealsEverywhere) {
    // All three calls draw from one generator, so each deal depends on the draws made before it.
    // The expected deals pin the order of calls as well as the seed.
    std::mt19937_64 random(2029);
    std::vector<Deal> deals;
    deals.push_back(*dealOnLine(tables(), {TableLevel::Full, true, 10}, Currency::cents(40),
                                Policy::Double, random));
    deals.push_back(*dealOnLine(tables(), {TableLevel::Beginner, false, 5}, Currency::cents(40),
                                Policy::Double, random));
    deals.push_back(*closeCall(tables(), Currency::cents(40), Policy::Double, random));
    const std::vector<Deal> expected = {{H(13), Jo, C(2), H(1), H(11)},
                                        {S(5), D(7), Jo, S(10), S(1)},
                                        {S(10), D(12), H(13), S(2), H(8)}};
    EXPECT_EQ(deals, expected);
}

// A close call's two holds, found anew here: the best, and the best-valued hold of another kind
// worth less; their gap is above nothing and within the margin.
TEST(Drills, CloseCallsAreClose) {
    for (const int stakeCents : {20, 60, 100}) {
        const Currency stake = Currency::cents(stakeCents);
        std::mt19937_64 random(static_cast<std::uint64_t>(stakeCents));
        for (int n = 0; n < 5; ++n) {
            const auto deal = closeCall(tables(), stake, Policy::Double, random);
            ASSERT_TRUE(deal.has_value());
            const DealWorth w = evaluate(tables(), *deal, stake);
            const int best = w.best(Policy::Double);
            const long double top = w.holds[best].doubled.value();
            // -1 marks that no second hold has been found, and the assertion below requires one.
            long double second = -1;
            for (int mask = 0; mask < kHolds; ++mask) {
                const long double v = w.holds[mask].doubled.value();
                // Only a hold of a different pattern that is worth strictly less than the best can
                // count as the second.
                if (holdPattern(*deal, mask) != holdPattern(*deal, best) && v < top)
                    second = std::max(second, v);
            }
            ASSERT_GE(second, 0);
            const CloseHolds c = closeHolds(w, Policy::Double);
            EXPECT_EQ(c.best, best);
            EXPECT_NEAR(static_cast<double>(w.holds[c.second].doubled.value()),
                        static_cast<double>(second), 1e-12);
            EXPECT_GT(top - second, 0);
            // The gap may be at most kCloseCallPercent percent of the stake in cents, and 1e-12
            // absorbs long double rounding.
            EXPECT_LE(top - second, stakeCents * kCloseCallPercent / 100.0L + 1e-12L);
        }
    }
}

}  // namespace
}  // namespace vilkara::strategy
