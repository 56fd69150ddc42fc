// The trainer's why: the rows name the holds the engine ranks, on the table rows the table gives,
// and the bars account for every draw of each hold compared.

#include "strategy/advice.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "card_codes.h"
#include "midend/tables.h"
#include "strategy/amount_text.h"
#include "strategy/chart.h"
#include "strategy/drills.h"

namespace vilkara::strategy {
namespace {

using vilkara::testing::C, vilkara::testing::D, vilkara::testing::H, vilkara::testing::S;

const DrawTables& tables() {
    return vilkara::testing::sharedTables();
}

constexpr Currency kStake = Currency::cents(20);

std::vector<const PanelRow*> rowsOf(const Panel& panel, PanelRow::Kind kind) {
    std::vector<const PanelRow*> found;
    for (const PanelRow& row : panel)
        if (row.kind == kind) found.push_back(&row);
    return found;
}

bool says(const Panel& panel, const std::string& words) {
    return std::any_of(panel.begin(), panel.end(), [&](const PanelRow& row) {
        return row.text.find(words) != std::string::npos;
    });
}

const PanelRow* rowStarting(const Panel& panel, const std::string& head) {
    for (const PanelRow& row : panel)
        if (row.text.starts_with(head)) return &row;
    return nullptr;
}

// Each bars row draws, bar by bar, the chances of `masks` (the best first) in the category its
// text names, and every category any of them reaches has its row: a learner reads the bars as
// the holds' draws.
void expectBarsDrawTheChances(const Panel& why, const HandAnalysis& a,
                              const std::vector<int>& masks) {
    std::vector<int> drawn;
    for (const PanelRow* row : rowsOf(why, PanelRow::Kind::Bars)) {
        int category = -1;
        for (int c = 0; c < kCategories; ++c)
            if (row->text.starts_with(categoryName(c) + ": ")) category = c;
        ASSERT_GE(category, 0) << row->text;
        drawn.push_back(category);
        ASSERT_EQ(row->bars.size(), masks.size()) << row->text;
        for (std::size_t i = 0; i < masks.size(); ++i) {
            const Fraction chance = a.holds[static_cast<std::size_t>(masks[i])].chance(category);
            EXPECT_DOUBLE_EQ(row->bars[i], static_cast<double>(chance.value()))
                << row->text << ", bar " << i;
        }
    }
    for (int c = 0; c < kCategories; ++c) {
        const bool reached = std::any_of(masks.begin(), masks.end(), [&](int mask) {
            return a.holds[static_cast<std::size_t>(mask)].chance(c).num != 0;
        });
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c), reached ? 1 : 0) << categoryName(c);
    }
}

TEST(Advice, AMistakeIsShownAgainstTheBestWithItsRowsAndEveryDrawCounted) {
    // A pair of sevens against four hearts to a flush.
    const Deal deal{H(2), H(7), H(9), H(12), D(7)};
    const HandAnalysis a = analyseHand(tables(), deal, kStake);
    for (const Policy policy : {Policy::Collect, Policy::Double}) {
        const int best = a.worth.best(policy);
        const int held = 0b10010;  // the two sevens
        ASSERT_NE(best, held);
        const Panel why = whyRows(a, held, policy);

        const auto cards = rowsOf(why, PanelRow::Kind::Cards);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0]->marked, best);
        EXPECT_EQ(cards[1]->marked, held);
        EXPECT_EQ(cards[0]->cards, deal);

        const std::string rowSaid = "row " + std::to_string(chartRow(deal, held, policy)) + " of ";
        EXPECT_TRUE(says(why, "Yours, a pair: " + rowSaid)) << rowSaid;
        EXPECT_TRUE(says(why, "rank does not matter"));

        // Two bars a row, and each hold's chances add up to every draw it has.
        const auto bars = rowsOf(why, PanelRow::Kind::Bars);
        std::array<double, 2> sums{};
        for (const PanelRow* row : bars) {
            ASSERT_EQ(row->bars.size(), 2u) << row->text;
            sums[0] += row->bars[0];
            sums[1] += row->bars[1];
        }
        EXPECT_NEAR(sums[0], 1.0, 1e-9);
        EXPECT_NEAR(sums[1], 1.0, 1e-9);
        EXPECT_EQ(bars.back()->text.rfind("no win: ", 0), 0u);
        expectBarsDrawTheChances(why, a, {best, held});
    }
}

// The hint's next best is the best hold of another kind, not the second best: here the second
// best is another single card with five runs, a hold of the best's own kind.
TEST(Advice, TheHintsNextBestIsTheBestHoldOfAnotherKind) {
    const Deal deal{H(2), C(7), D(9), S(11), C(13)};
    const HandAnalysis a = analyseHand(tables(), deal, kStake);
    const Policy policy = Policy::Double;
    const int nine = 0b00100, seven = 0b00010, jack = 0b01000;
    ASSERT_EQ(a.worth.best(policy), nine);
    ASSERT_EQ(a.worth.order(policy)[1], seven);
    ASSERT_EQ(holdPattern(deal, seven), holdPattern(deal, nine));
    // No hold of another kind is worth more than the jack.
    const auto worth = [&](int mask) {
        return a.worth.holds[static_cast<std::size_t>(mask)].worth(policy).value();
    };
    for (int mask = 0; mask < kHolds; ++mask) {
        if (holdPattern(deal, mask) != holdPattern(deal, nine)) {
            EXPECT_LE(worth(mask), worth(jack)) << holdText(deal, mask);
        }
    }

    const Panel why = whyRows(a, -1, policy);
    ASSERT_EQ(rowsOf(why, PanelRow::Kind::Cards).size(), 1u);
    EXPECT_EQ(rowsOf(why, PanelRow::Kind::Cards)[0]->marked, nine);
    const PanelRow* next = rowStarting(why, "Next best of another kind, ");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text,
              "Next best of another kind, the jack of spades (one card (4 runs)): no row of the "
              "table without the joker, no row of the beginner's: worth 0,074 €, 0,002 € less");
    EXPECT_TRUE(says(why, "How the draws end, in per cent: the best hold and the next best"));
    expectBarsDrawTheChances(why, a, {nine, jack});
}

TEST(Advice, TheHintComparesWithAnotherKindAndOwnsUpToTheTablesExceptions) {
    std::mt19937_64 random(7);
    int exceptions = 0, agreements = 0;
    for (int n = 0; n < 400 && (exceptions == 0 || agreements == 0); ++n) {
        Deal deal{};
        for (int k = 0; k < 5;) {
            const int code = static_cast<int>(random() % kPackSize) + 1;
            if (std::find(deal.begin(), deal.begin() + k, code) == deal.begin() + k)
                deal[static_cast<std::size_t>(k++)] = code;
        }
        const HandAnalysis a = analyseHand(tables(), deal, kStake);
        const Panel why = whyRows(a, -1, Policy::Double);
        EXPECT_EQ(rowsOf(why, PanelRow::Kind::Cards).size(), 1u);
        if (chartHold(deal, Policy::Double) == a.worth.best(Policy::Double)) {
            ++agreements;
            EXPECT_TRUE(
                says(why, "The table picks the best hold too: the highest row these cards make"));
        } else {
            ++exceptions;
            // The reason names one card of this deal, the one the table cannot see.
            const PanelRow* row = rowStarting(why, "The table picks ");
            ASSERT_NE(row, nullptr) << dealText(deal);
            EXPECT_NE(row->text.find(", an exception here at "), std::string::npos) << row->text;
            const std::size_t reason = row->text.find("): it goes by the ");
            ASSERT_NE(reason, std::string::npos) << row->text;
            EXPECT_TRUE(std::any_of(deal.begin(), deal.end(), [&](int code) {
                return code != kJoker && row->text.find("the " + cardNameInSentence(code),
                                                        reason) != std::string::npos;
            })) << row->text;
        }
        if (closeHolds(a.worth, Policy::Double).second >= 0) {
            EXPECT_TRUE(says(why, "Next best of another kind, "));
        }
    }
    EXPECT_GT(exceptions, 0);
    EXPECT_GT(agreements, 0);
}

// A mistake the beginner's table picks is named as the short table's pick, with what keeping to
// it gives up on this deal; any other mistake says nothing of it.
TEST(Advice, AMistakeTheBeginnersTablePicksSaysSoAndWhatItCostsHere) {
    std::mt19937_64 random(11);
    int beginners = 0, others = 0;
    for (int n = 0; n < 2000 && (beginners < 3 || others < 3); ++n) {
        Deal deal{};
        for (int k = 0; k < 5;) {
            const int code = static_cast<int>(random() % kPackSize) + 1;
            if (std::find(deal.begin(), deal.begin() + k, code) == deal.begin() + k)
                deal[static_cast<std::size_t>(k++)] = code;
        }
        for (const Policy policy : {Policy::Collect, Policy::Double}) {
            const HandAnalysis a = analyseHand(tables(), deal, kStake);
            const int best = a.worth.best(policy);
            const int beginner = beginnerHold(deal, policy);
            const int other = beginner == 0 ? 1 : 0;
            if (beginner != best) {
                ++beginners;
                const Comparison shown =
                    compareHolds(a.worth.holds[static_cast<std::size_t>(beginner)].worth(policy),
                                 a.worth.holds[static_cast<std::size_t>(best)].worth(policy),
                                 AmountUnit::Euros, a.worth.stakeCents);
                EXPECT_TRUE(says(whyRows(a, beginner, policy),
                                 "The beginner's table would pick your hold: following it costs " +
                                     shown.givenUp + " here (" + valuesAssume(policy) + ")"))
                    << dealText(deal);
            }
            if (other != best && other != beginner) {
                ++others;
                EXPECT_EQ(rowStarting(whyRows(a, other, policy), "The beginner's table"), nullptr);
            }
        }
    }
    EXPECT_GE(beginners, 3);
    EXPECT_GE(others, 3);
}

TEST(Advice, APanelCrossesToThePageAsJsonWithItsTextsEscaped) {
    Panel panel{textRow("Say \"hi\"\n\\ now")};
    PanelRow cards;
    cards.kind = PanelRow::Kind::Cards;
    cards.cards = {1, 2, 3, 4, 53};
    cards.marked = 0b10001;
    cards.text = "cards";
    PanelRow bars;
    bars.kind = PanelRow::Kind::Bars;
    bars.bars = {0.5, 0.0000577};
    bars.text = "bars";
    panel.push_back(cards);
    panel.push_back(bars);
    EXPECT_EQ(panelJson(panel),
              R"([{"kind":"text","text":"Say \"hi\"\u000a\\ now"},)"
              R"({"kind":"cards","text":"cards","cards":[1,2,3,4,53],"marked":17},)"
              R"({"kind":"bars","text":"bars","bars":[0.500000,0.000058]}])");
}

}  // namespace
}  // namespace vilkara::strategy
