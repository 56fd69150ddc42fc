// The hand analyser: a pick is refused until it is five distinct cards, the ranked list follows
// the engine with both values told apart as far as they differ, and a chosen hold's why is shown
// against the best.

#include "strategy/analyser.h"

#include <gtest/gtest.h>

#include <map>

#include "card_codes.h"
#include "midend/tables.h"
#include "strategy/chart.h"

namespace vilkara::strategy {
namespace {

using vilkara::testing::C, vilkara::testing::D, vilkara::testing::H, vilkara::testing::S;
using vilkara::testing::Jo;

// Every test here reads the one set of draw tables that the testing helpers share, so the analyser
// and the engine it is checked against count from the same tables.
const DrawTables& tables() {
    return vilkara::testing::sharedTables();
}

// The refusal is an exact sentence, so wording, count and singular or plural are all under test:
// three cards ask for 2 more, four ask for "1 more card", and six ask to unpick 1.
TEST(Analyser, RefusesAPickThatIsNotFiveDistinctCardsSayingWhatIsMissing) {
    const struct {
        std::vector<int> codes;
        std::string said;
    } cases[] = {
        {{}, "Pick 5 more cards"},
        {{H(1), S(1), Jo}, "Pick 2 more cards"},
        {{H(1), S(1), Jo, D(4)}, "Pick 1 more card"},
        {{H(1), S(1), H(1), D(4), C(9)},
         "The ace of hearts is picked twice: each card of the pack is in it once"},
        {{H(1), S(1), 54, D(4), C(9)}, "Code 54 names no card"},
        {{H(1), S(1), Jo, D(4), C(9), C(10)}, "Five cards at most: unpick 1"},
        {{H(1), S(1), Jo, D(4), C(9)}, ""},
    };
    // An empty string is the acceptance, as the last case shows with five distinct codes, the
    // joker among them.
    for (const auto& c : cases) EXPECT_EQ(pickRefusal(c.codes), c.said);
}

TEST(Analyser, RanksEveryHoldAsTheEngineWithBothValuesAndTheTablesRows) {
    // A pair of aces against three hearts to a flush.
    const Deal deal{H(1), S(1), H(9), H(12), D(7)};
    // The analysis is made once at a 20 cent stake, and both policies' rankings are read from it.
    const HandAnalysis a = analyseHand(tables(), deal, Currency::cents(20));
    // Ranking by Policy::Double puts the doubling value first in each line, and its table rows are
    // the ones named.
    const Panel ranked = rankedHolds(a, Policy::Double);
    // This is a hard assertion because the loop below indexes the panel by place up to kHolds.
    ASSERT_EQ(ranked.size(), static_cast<std::size_t>(kHolds));
    EXPECT_EQ(ranked.front().text,
              "1. the ace of hearts and the ace of spades (a pair): 0,226 € doubling well, "
              "0,161 € taking each win; row 11 of 23 of the table without the joker, row 6 of 11 "
              "of the beginner's (a pair)");

    // Each line names its hold and rows in the doubling order, and within each column equal texts
    // mean equal values.
    std::array<std::map<std::string, Fraction>, 2> seen;
    // Places run from 1, while panel lines are indexed from 0, hence place - 1 below.
    for (int place = 1; place <= kHolds; ++place) {
        const HoldAnalysis& h = a.ranked(Policy::Double, place);
        const std::string& line = ranked[static_cast<std::size_t>(place - 1)].text;
        // rfind(prefix, 0) == 0 is a starts-with test: the line must open with its place and the
        // hold's own text.
        EXPECT_EQ(line.rfind(std::to_string(place) + ". " + holdText(deal, h.mask) + ": ", 0), 0u);
        EXPECT_NE(line.find("; " + tableRowsText(a, h.mask, Policy::Double)), std::string::npos);
        // For "1. …(a pair): 0,226 € doubling well, 0,161 € taking each win; …", doubled points at
        // "0,226" and collected at "0,161", just past the first ", " after it.
        const std::size_t doubled = line.find(": ") + 2, collected = line.find(", ", doubled) + 2;
        const std::array<std::string, 2> texts = {
            line.substr(doubled, line.find(" doubling well") - doubled),
            line.substr(collected, line.find(" taking each win") - collected)};
        for (const Policy policy : {Policy::Double, Policy::Collect}) {
            const Fraction value = a.worth.holds[static_cast<std::size_t>(h.mask)].worth(policy);
            // One map per column records the first value shown under each text, and emplace hands
            // back that entry when the text repeats.
            const auto [at, fresh] =
                seen[policyIndex(policy)].emplace(texts[policy == Policy::Double ? 0 : 1], value);
            // A repeated text must carry an equal value. The fractions are compared by
            // cross-multiplying in Int128 so the products cannot overflow 64 bits, which shows
            // that rounding to cents never merges values that differ.
            if (!fresh) {
                EXPECT_TRUE(static_cast<Int128>(at->second.num) * value.den ==
                            static_cast<Int128>(value.num) * at->second.den)
                    << line;
            }
        }
    }
}

// HandAnalyser keeps the pick, stake, ranking and chosen hold between calls: setTables and start
// come first, and each toggle returns the sentence to announce.
TEST(Analyser, APickPlayedByToggleAnalysesAtFiveAndExplainsTheChosenHold) {
    HandAnalyser analyser;
    analyser.setTables(&tables());
    analyser.start({}, Currency::cents(20));
    EXPECT_EQ(analyser.heading(), "Pick 5 more cards");
    // Each toggle answers with what changed and then what is still needed.
    EXPECT_EQ(analyser.toggle(H(1)), "Picked the ace of hearts. Pick 4 more cards");
    EXPECT_EQ(analyser.cardName(H(1)), "ace of hearts, picked");
    EXPECT_EQ(analyser.cardName(H(2)), "2 of hearts");
    EXPECT_EQ(analyser.cardName(C(10)), "10 of clubs");
    EXPECT_EQ(analyser.cardName(Jo), "joker");
    for (const int code : {S(1), H(9), H(12)}) analyser.toggle(code);
    // With four cards picked, nothing is ranked yet. The analysis runs only when the fifth card
    // comes.
    EXPECT_TRUE(analyser.ranked().empty());
    EXPECT_EQ(analyser.toggle(D(7)).rfind("Picked the seven of diamonds. Best hold: the ace of "
                                          "hearts and the ace of spades (a pair): 0,226 €",
                                          0),
              0u);
    EXPECT_EQ(analyser.ranked().size(), static_cast<std::size_t>(kHolds));
    // A sixth toggle is refused and names the card, and the pick stays at five, as the next line
    // checks.
    EXPECT_EQ(analyser.toggle(C(4)), "Five cards are picked: unpick one to pick the four of clubs");
    EXPECT_EQ(analyser.picked().size(), 5u);

    // The best hold is explained against the next best of another kind, any other against it.
    EXPECT_NE(analyser.why()[2].text.find("Next best of another kind"), std::string::npos);
    // choose takes a one-based place and returns that place's ranked line.
    EXPECT_EQ(analyser.choose(3), analyser.ranked()[2].text);
    EXPECT_EQ(analyser.why()[1].text,
              "Outlined, your hold: the ace of hearts, the ace of spades and the queen of hearts "
              "(a pair and one more card)");

    // A new stake starts over from the best; unpicking one card asks for it again.
    EXPECT_EQ(analyser.setStake(4).rfind("Stake 1,00 €. Best hold: ", 0), 0u);
    EXPECT_EQ(analyser.chosen(), 1);
    // Dropping to four cards clears the ranking's explanation, so why() is empty.
    EXPECT_EQ(analyser.toggle(H(9)), "Unpicked the nine of hearts. Pick 1 more card");
    EXPECT_TRUE(analyser.why().empty());
}

TEST(Analyser, StartsFromADealLeavingOutWhatIsNoCardAndWaitsForTheTables) {
    HandAnalyser analyser;
    // Codes are taken in order. Here 0 and the second D(1) are skipped, and S(2) is dropped as a
    // sixth card, leaving the five shown below.
    analyser.start(std::vector<int>{Jo, D(1), 0, C(1), D(1), H(5), H(6), S(2)},
                   Currency::cents(40));
    EXPECT_EQ(analyser.picked(), (std::vector<int>{Jo, D(1), C(1), H(5), H(6)}));
    // 40 cents is ladder index 1, and index 0 is 20 cents, as stakeText(0) shows.
    EXPECT_EQ(analyser.stakeIndex(), 1);
    // Until tables are given, the pick and stake are kept but nothing is analysed. setTables then
    // runs the analysis at once.
    EXPECT_EQ(analyser.heading(), "The trainer is still getting ready");
    analyser.setTables(&tables());
    EXPECT_EQ(
        analyser.heading(),
        "Every hold at 0,40 €, ranked doubling well: joker, ace of diamonds, ace of clubs, five of "
        "hearts, six of hearts");
    EXPECT_EQ(analyser.ranked().front().text.rfind("1. the joker, the ace of diamonds and the ace "
                                                   "of clubs (three of a kind with the joker)",
                                                   0),
              0u);
    // A stake off the ladder starts at its lowest.
    analyser.start({}, Currency::cents(30));
    EXPECT_EQ(analyser.stakeIndex(), 0);
}

// Where the player's values take each win at once, the list ranks by that value, says it first and
// names the rows of that policy's tables.
TEST(Analyser, TakingEachWinRanksByThatValueAndSaysItFirst) {
    // This deal is one where the two policies pick different best holds, and the ASSERT below
    // guards that premise.
    const Deal deal{C(5), H(12), H(13), D(9), D(1)};
    const HandAnalysis a = analyseHand(tables(), deal, Currency::cents(20));
    const int best = a.worth.best(Policy::Collect);
    ASSERT_NE(best, a.worth.best(Policy::Double));
    const std::string line = rankedHolds(a, Policy::Collect).front().text;
    EXPECT_EQ(line.rfind("1. " + holdText(deal, best) + ": ", 0), 0u) << line;
    // Under Collect, the taking-each-win value comes before the doubling one.
    EXPECT_LT(line.find(" taking each win, "), line.find(" doubling well; ")) << line;
    EXPECT_TRUE(line.ends_with("; " + tableRowsText(a, best, Policy::Collect))) << line;

    HandAnalyser analyser;
    analyser.setTables(&tables());
    // A third argument to start sets the policy that ranks the list and the heading.
    analyser.start(deal, Currency::cents(20), Policy::Collect);
    EXPECT_EQ(analyser.ranked().front().text, line);
    EXPECT_EQ(analyser.heading().rfind("Every hold at 0,20 €, ranked taking each win: ", 0), 0u);
    // With nothing chosen, the explanation is the one for place 1 under Collect.
    EXPECT_EQ(analyser.why(), holdWhy(a, 1, Policy::Collect));
}

TEST(Analyser, ThePickerGridHoldsThePackOnceWithItsLabels) {
    std::vector<int> codes;
    // pickerCard gives 0 for an empty cell, and the if-initialiser skips those cells.
    for (int row = 0; row < kPickerRows; ++row)
        for (int column = 0; column < kPickerColumns; ++column)
            if (const int code = pickerCard(row, column)) codes.push_back(code);
    ASSERT_EQ(codes.size(), static_cast<std::size_t>(kPackSize));
    // Read row by row, the grid gives each code from 1 to kPackSize once, in order.
    for (int k = 0; k < kPackSize; ++k) EXPECT_EQ(codes[static_cast<std::size_t>(k)], k + 1);
    // Row 1 holds diamonds, and D(12) sits at column 11.
    EXPECT_EQ(pickerCard(1, 11), D(12));
    EXPECT_EQ(pickerLabel(D(12)), "Q");
    EXPECT_EQ(pickerLabel(S(10)), "10");
    EXPECT_EQ(pickerLabel(Jo), "Joker");
    EXPECT_EQ(pickerRowName(2), "Clubs");
    EXPECT_EQ(stakeText(0), "0,20 €");
    EXPECT_EQ(stakeText(stakeCount() - 1), "1,00 €");
}

}  // namespace
}  // namespace vilkara::strategy
