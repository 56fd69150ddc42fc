// The page's worker hands a deal's draws counted to the main module as a line of integers: what
// is written reads back exactly and analyses as the tables at hand do, and anything not of that
// shape is refused, not half read.

#include "strategy/worth_text.h"

#include <gtest/gtest.h>

#include <string>

#include "midend/tables.h"
#include "strategy/hand_analysis.h"

namespace vilkara::strategy {
namespace {

const DrawTables& tables() {
    return vilkara::testing::sharedTables();
}

TEST(OutcomesText, ReadsBackWhatItWritesAndAnalysesAlike) {
    const Deal deal{1, 14, 27, 40, 53};
    const Slots slots{0, 2, 0, 0, 0};
    const HoldOutcomes outcomes = tables().holdOutcomes(deal, slots);
    const auto read = readOutcomesText(outcomesText(outcomes));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, outcomes);
    const HandAnalysis there = analyseOutcomes(*read, deal, Currency::cents(40));
    const HandAnalysis here = analyseHand(tables(), deal, Currency::cents(40), slots);
    EXPECT_EQ(there.worth.doubleOrder, here.worth.doubleOrder);
    for (int mask = 0; mask < kHolds; ++mask) {
        const auto m = static_cast<std::size_t>(mask);
        EXPECT_EQ(there.worth.holds[m].doubled, here.worth.holds[m].doubled);
        EXPECT_EQ(there.holds[m].counts, here.holds[m].counts);
    }
}

TEST(OutcomesText, RefusesAnythingElse) {
    HoldOutcomes outcomes{};
    for (CategoryCounts& counts : outcomes) counts = {7, 0, 0, 0, 1, 0, 0, 2, 3};
    const std::string good = outcomesText(outcomes);
    ASSERT_TRUE(readOutcomesText(good).has_value());
    const std::string rest = good.substr(good.find(' '));
    const std::string noDraws = good.substr(0, good.size() - 17) + "0 0 0 0 0 0 0 0 0";
    ASSERT_EQ(noDraws.size(), good.size());
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"a number short", good.substr(0, good.rfind(' '))},
        {"a number more", good + " 0"},
        {"a trailing space", good + " "},
        {"two spaces", "7 " + rest},
        {"a comma", "7," + rest.substr(1)},
        {"a plus sign", "+7" + rest},
        {"a fraction", "7.5" + rest},
        {"a negative count", "-7" + rest},
        {"beyond 64 bits", "99999999999999999999" + rest},
        {"a hold without draws", noDraws},
    };
    for (const auto& c : cases) EXPECT_FALSE(readOutcomesText(c.text).has_value()) << c.what;
}

}  // namespace
}  // namespace vilkara::strategy
