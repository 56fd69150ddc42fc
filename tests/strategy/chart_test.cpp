// The strategy table: the kinds of hold it names, the hold it picks on familiar deals, and its
// rows as the front ends show them.

#include "strategy/chart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "card_codes.h"

namespace vilkara::strategy {
namespace {

using vilkara::testing::C, vilkara::testing::D, vilkara::testing::H, vilkara::testing::S;
using vilkara::testing::Jo;

// Masks keep position p when bit p is set. Against H2 H7 H9 H12 D7, 0b01111 keeps the four hearts,
// and 0b10010 keeps positions 1 and 4, the two sevens.
TEST(HoldPattern, NamesWhatTheHoldKeeps) {
    struct Case {
        Deal deal;
        int mask;
        const char* name;
    };
    const Case cases[] = {
        {{H(2), H(7), H(9), H(12), D(7)}, 0b01111, "4 to a flush"},
        {{H(2), H(7), H(9), H(12), D(7)}, 0b10010, "a pair"},
        {{H(2), H(7), H(9), H(12), D(7)}, 0b10011, "a pair and one more card"},
        {{H(2), H(7), H(9), H(12), D(7)}, 0, "nothing: draw five"},
        {{H(2), H(7), H(9), H(12), D(7)}, 0b11111, "all five kept, no win"},
        // Five to nine fits one run, four to eight another: an open straight draw.
        {{H(5), D(6), C(7), S(8), D(13)}, 0b01111, "4 to a straight (2 runs)"},
        // Ace, two, three, four: only ace to five.
        {{H(1), D(2), C(3), S(4), D(9)}, 0b01111, "4 to a straight (1 run)"},
        // The ace is high too: ten, jack, queen, king, ace.
        {{S(10), S(11), S(12), S(1), D(5)}, 0b01111, "4 to a straight flush (1 run)"},
        {{Jo, S(3), S(8), S(11), C(8)}, 0b10101, "three of a kind with the joker"},
        {{Jo, S(3), S(8), S(11), C(8)}, 0b01111, "4 to a flush with the joker"},
        {{Jo, S(3), S(8), S(11), C(8)}, 0b00001, "the joker alone"},
        {{Jo, S(3), S(8), S(11), C(8)}, 0b00101, "the joker and one card (5 runs)"},
        {{Jo, H(1), D(1), C(1), S(1)}, 0b11111, "five of a kind (all five kept)"},
        {{S(10), S(11), S(12), S(13), S(1)}, 0b11111, "straight flush (all five kept)"},
        {{H(8), D(8), S(8), C(2), D(12)}, 0b00111, "three of a kind"},
        {{H(8), D(8), S(2), C(2), D(12)}, 0b01111, "two pairs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(patternName(holdPattern(c.deal, c.mask)), c.name) << c.mask;
    }
}

// The chart picks the same hold under both policies for these deals, and that hold must sit on a
// numbered row.
TEST(Chart, PicksTheHoldOfItsHighestRow) {
    struct Case {
        const char* what;
        Deal deal;
        int hold;
    };
    const Case cases[] = {
        {"four to a flush over a pair", {H(2), H(7), H(9), H(12), D(7)}, 0b01111},
        {"a dealt royal flush", {S(10), S(11), S(12), S(13), S(1)}, 0b11111},
        {"five of a kind", {Jo, H(1), D(1), C(1), S(1)}, 0b11111},
        {"three of a kind made with the joker", {H(4), Jo, D(4), C(10), S(11)}, 0b00111},
        {"four of a kind without its kicker", {H(9), D(9), C(9), S(9), D(2)}, 0b01111},
    };
    for (const Case& c : cases) {
        for (Policy policy : {Policy::Collect, Policy::Double}) {
            EXPECT_EQ(chartHold(c.deal, policy), c.hold) << c.what;
            EXPECT_EQ(chartRow(c.deal, c.hold, policy) > 0, true) << c.what;
        }
    }
    // A pick with a repeated code is refused by throwing, just as the engine refuses it.
    EXPECT_THROW(chartHold({1, 1, 2, 3, 4}, Policy::Collect), std::invalid_argument);
}

TEST(Chart, RowsAreNumberedLinesForEachGroup) {
    for (bool joker : {false, true}) {
        for (Policy policy : {Policy::Collect, Policy::Double}) {
            const auto lines = chartLines(joker, policy);
            // There is one printed line per pattern, and the last line carries the count as its
            // number.
            ASSERT_EQ(lines.size(), chartPatterns(joker, policy).size());
            ASSERT_GT(lines.size(), 10u);
            EXPECT_EQ(lines.back().rfind(std::to_string(lines.size()) + ". ", 0), 0u);
        }
    }
    // With the joker, the chart opens with five of a kind. Without it, the chart ends with drawing
    // five.
    EXPECT_EQ(chartLines(true, Policy::Collect).front(), "1. five of a kind (all five kept)");
    EXPECT_EQ(chartLines(false, Policy::Collect).back(),
              std::to_string(chartLines(false, Policy::Collect).size()) + ". nothing: draw five");
}

}  // namespace
// The Strategy table shows the beginner's rows first, with what they cost, then the full table.
TEST(StrategyTableLines, TheShortTableComesFirstWithItsCost) {
    const auto lines = strategyTableLines(Policy::Double);
    const auto beginner = beginnerLines(Policy::Double);
    // More than three extra lines means the full table follows the beginner's part.
    ASSERT_GT(lines.size(), beginner.size() + 3);
    EXPECT_NE(lines[0].find(" % of the stake"), std::string::npos) << lines[0];
    for (std::size_t k = 0; k < beginner.size(); ++k) EXPECT_EQ(lines[k + 2], beginner[k]);
    EXPECT_EQ(lines[beginner.size() + 2], "");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "With the joker:"), lines.end());
}

}  // namespace vilkara::strategy
