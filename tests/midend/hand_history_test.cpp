// The Record's chart as both front ends draw it: its axes' marks, each point in words and the
// line a screen reader hears in place of the picture.

#include "midend/hand_history.h"

#include <gtest/gtest.h>

namespace vilkara {
namespace {

// Builds one chart point from whole cents; the hand counts as a mistake only when the given-up
// fraction has a positive numerator, and its text is passed through unchanged, so a test can check
// the summary's total against the exact fractions rather than the texts.
HandPoint point(int hand, int creditCents, strategy::Fraction givenUp = {}, std::string said = {}) {
    HandPoint p;
    p.hand = hand;
    p.credits = Currency::cents(creditCents);
    p.mistake = givenUp.num > 0;
    p.givenUp = givenUp;
    p.givenUpText = std::move(said);
    return p;
}

// Keeps only the tick labels, in axis order, so whole axes compare as one vector.
std::vector<std::string> labels(const std::vector<ChartTick>& ticks) {
    std::vector<std::string> out;
    for (const ChartTick& t : ticks) out.push_back(t.label);
    return out;
}

// Credits run from 0,80 € to 2,60 €, and the y axis widens to whole half-euro marks, 0,50 € to
// 3,00 €; four hands get x marks 0 to 5. The given-up fractions are in cents: 744/1000 plus 31/10
// is 0.744 + 3.1 = 3.844.
TEST(HandChart, AxesPointsAndSummarySayTheSame) {
    const std::vector<HandPoint> game = {point(1, 120), point(2, 80, {744, 1000}, "0,007 €"),
                                         point(3, 260), point(4, 260, {31, 10}, "0,031 €")};
    const HandChart chart = handChart(game);
    EXPECT_EQ(labels(chart.xTicks), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(labels(chart.yTicks), (std::vector<std::string>{"0,50 €", "1,00 €", "1,50 €",
                                                              "2,00 €", "2,50 €", "3,00 €"}));
    EXPECT_DOUBLE_EQ(chart.yFrom, 0.5);
    EXPECT_DOUBLE_EQ(chart.yTo, 3.0);
    // Point labels are indexed from zero, so index 1 is hand 2.
    EXPECT_EQ(chart.pointLabels[1], "Hand 2: credits 0,80 €, a mistake, 0,007 € given up");
    EXPECT_EQ(chart.pointLabels[2], "Hand 3: credits 2,60 €, best hold");
    // The total is the exact sum, 3.844 cents, not the sum of the texts.
    EXPECT_EQ(chart.summary,
              "Chart of the credits after each of 4 hands: 1,20 € after the first, 2,60 € after "
              "the last, lowest 0,80 €, highest 2,60 €; 2 mistakes marked, 0,038 € given up");
}

// Credits cycle with hand % 3: hand 1 gives 120, hand 23 gives 23 % 3 = 2, so 140, and the lowest
// is 100. Twenty-three hands get x marks every 5 up to 25; a single point at 1,00 € is framed by
// 0,90 € and 1,10 €.
TEST(HandChart, MarksStayFewAndAFlatLineStandsBetweenTwo) {
    std::vector<HandPoint> many;
    for (int hand = 1; hand <= 23; ++hand) many.push_back(point(hand, 100 + 20 * (hand % 3)));
    const struct {
        std::vector<HandPoint> points;
        std::vector<std::string> x, y;
        std::string summary;
    } cases[] = {
        {{point(1, 100)},
         {"0", "1", "2"},
         {"0,90 €", "1,00 €", "1,10 €"},
         "Chart of the credits after 1 hand: 1,00 €; no mistakes"},
        {many,
         {"0", "5", "10", "15", "20", "25"},
         {"1,00 €", "1,10 €", "1,20 €", "1,30 €", "1,40 €"},
         "Chart of the credits after each of 23 hands: 1,20 € after the first, 1,40 € after the "
         "last, lowest 1,00 €, highest 1,40 €; no mistakes"},
    };
    // Every case also needs one label per point, whatever the number of marks.
    for (const auto& k : cases) {
        const HandChart chart = handChart(k.points);
        EXPECT_EQ(labels(chart.xTicks), k.x);
        EXPECT_EQ(labels(chart.yTicks), k.y);
        EXPECT_EQ(chart.summary, k.summary);
        EXPECT_EQ(chart.pointLabels.size(), k.points.size());
    }
}

}  // namespace
}  // namespace vilkara
