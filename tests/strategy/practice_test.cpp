// Practice: deals on the lines of the player's mistakes and close calls, each hold judged against
// the engine's best, a missed deal back until it is played best, a tally that adds up, and one
// seed the same deals.

#include "strategy/practice.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "midend/tables.h"
#include "strategy/amount_text.h"
#include "strategy/chart.h"

namespace vilkara::strategy {
namespace {

const DrawTables& tables() {
    return vilkara::testing::sharedTables();
}

constexpr Currency kStake = Currency::cents(40);
constexpr Policy kPolicy = Policy::Double;

int bestOf(const Deal& deal) {
    return evaluate(tables(), deal, kStake).best(kPolicy);
}

// Locks exactly `mask`.
void hold(Practice& p, int mask) {
    for (int seat = 0; seat < 5; ++seat) {
        if (((p.held() ^ mask) >> seat) & 1) {
            ASSERT_TRUE(p.toggle(seat));
        }
    }
    ASSERT_EQ(p.held(), mask);
}

// Some hold worth less than the best.
int aWorseHold(const Deal& deal) {
    const DealWorth w = evaluate(tables(), deal, kStake);
    return w.order(kPolicy).back();
}

TEST(Practice, DealsOnTheMistakesLinesInTurnThenACloseCall) {
    const std::vector<TableLine> lines = {{TableLevel::Full, false, 10},  // 4 to a flush
                                          {TableLevel::Full, true, 8},    // three of a kind
                                          {TableLevel::Full, false, 0}};  // no row: left out
    Practice p(tables(), 7, lines, kPolicy, kStake);
    ASSERT_EQ(p.lines().size(), 2u);
    for (int round = 0; round < 2; ++round) {
        for (const TableLine& line : p.lines()) {
            EXPECT_EQ(p.source(), Practice::Source::Line);
            EXPECT_EQ(lineOf(p.deal(), bestOf(p.deal()), TableLevel::Full, kPolicy), line);
            hold(p, bestOf(p.deal()));
            const Panel judged = p.judge();
            EXPECT_EQ(judged.front().text.rfind("Best hold, worth ", 0), 0u) << judged.front().text;
            EXPECT_NE(judged[1].text.find(lineName(line, kPolicy)), std::string::npos);
            p.next();
        }
        EXPECT_EQ(p.source(), Practice::Source::CloseCall);
        const DealWorth w = evaluate(tables(), p.deal(), kStake);
        const CloseHolds close = closeHolds(w, kPolicy);
        ASSERT_GE(close.second, 0);
        // Both kinds named before the hold, in the order of their names; after it, which is best.
        const std::string best = patternName(holdPattern(p.deal(), close.best));
        const std::string second = patternName(holdPattern(p.deal(), close.second));
        EXPECT_EQ(p.panel().front().text, "A close call: " + std::min(best, second) + " or " +
                                              std::max(best, second) +
                                              ", within 1 % of the stake of each other");
        hold(p, close.second);
        const Comparison gap = compareHolds(w.holds[close.second].doubled,
                                            w.holds[close.best].doubled, AmountUnit::Euros, 40);
        const Panel judged = p.judge();
        EXPECT_NE(std::find(judged.begin(), judged.end(),
                            textRow("The close call: " + best + " is best, " + second + " worth " +
                                    gap.givenUp + " less (doubling well)")),
                  judged.end());
        p.next();
    }
    // With no mistakes, close calls only.
    Practice calls(tables(), 7, {}, kPolicy, kStake);
    for (int n = 0; n < 3; ++n, calls.next())
        EXPECT_EQ(calls.source(), Practice::Source::CloseCall);
}

TEST(Practice, AMissedDealComesBackUntilPlayedBestAndTheTallyAddsUp) {
    Practice p(tables(), 11, {{TableLevel::Full, false, 11}}, kPolicy, kStake);
    const Deal missed = p.deal();
    const int worse = aWorseHold(missed);
    const DealWorth w = evaluate(tables(), missed, kStake);
    const Comparison shown = compareHolds(w.holds[worse].doubled, w.holds[bestOf(missed)].doubled,
                                          AmountUnit::Euros, 40);

    hold(p, worse);
    const Panel verdict = p.judge();
    EXPECT_EQ(verdict.front().text, "Your hold " + shown.held + ", best " + shown.best + ": " +
                                        shown.givenUp + " given up (doubling well)");
    // The why shows the best hold and the player's, outlined on the dealt cards.
    std::vector<int> outlined;
    for (const PanelRow& row : verdict)
        if (row.kind == PanelRow::Kind::Cards) outlined.push_back(row.marked);
    EXPECT_EQ(outlined, (std::vector<int>{bestOf(missed), worse}));
    // Judged, the hold stands and a second judgement counts nothing.
    EXPECT_FALSE(p.toggle(0));
    EXPECT_EQ(p.judge(), verdict);
    EXPECT_EQ(p.panel(), verdict);
    EXPECT_EQ(p.tally().deals, 1);
    ASSERT_EQ(p.missed().size(), 1u);
    EXPECT_EQ(p.tallyRows().back().text, dealText(missed));

    // Back after kRepeatAfter other deals, played worse again, then best: gone from the list.
    const Fraction best = w.holds[bestOf(missed)].doubled;
    int backs = 0;
    for (int n = 0; n < 2 * (Practice::kRepeatAfter + 1); ++n) {
        p.next();
        if (p.deal() != missed) {
            hold(p, bestOf(p.deal()));
            p.judge();
            continue;
        }
        ++backs;
        EXPECT_EQ(p.source(), Practice::Source::Repeat);
        EXPECT_EQ(p.panel().front().text, "Again, a deal you missed");
        EXPECT_EQ(p.panel().back().text, dealText(missed));
        EXPECT_EQ(p.line(), "Again, a deal you missed. " + p.tallyText());
        hold(p, backs == 1 ? worse : bestOf(missed));
        p.judge();
        EXPECT_EQ(p.missed().size(), backs == 1 ? 1u : 0u);
        if (backs == 2) break;
    }
    EXPECT_EQ(backs, 2);

    const Practice::Tally& t = p.tally();
    EXPECT_EQ(t.deals, 2 * (Practice::kRepeatAfter + 1) + 1);
    EXPECT_EQ(t.best, t.deals - 2);
    // Two misses of the same hold: twice its cost, exactly.
    const Fraction& held = w.holds[worse].doubled;
    const Int128 num =
        2 * (static_cast<Int128>(best.num) * held.den - static_cast<Int128>(held.num) * best.den);
    const Int128 den = static_cast<Int128>(best.den) * held.den;
    EXPECT_TRUE(static_cast<Int128>(t.givenUpCents.num) * den ==
                num * static_cast<Int128>(t.givenUpCents.den));
    EXPECT_EQ(p.tallyText(),
              "Deals: " + std::to_string(t.deals) + ", played best: " + std::to_string(t.best) +
                  ", given up: " + amountText(t.givenUpCents, leastStyle(AmountUnit::Euros, 40)) +
                  " (doubling well)");
    EXPECT_EQ(p.tallyRows().size(), 1u);
}

TEST(Practice, OneSeedGivesTheSameDealsAndWords) {
    const std::vector<TableLine> lines = {{TableLevel::Full, true, 12}};
    Practice a(tables(), 2029, lines, kPolicy, kStake), b(tables(), 2029, lines, kPolicy, kStake);
    Practice other(tables(), 2030, lines, kPolicy, kStake);
    bool differs = false;
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(a.deal(), b.deal());
        EXPECT_EQ(a.seatText(0), b.seatText(0));
        differs = differs || a.deal() != other.deal();
        a.toggle(n % 5);
        b.toggle(n % 5);
        EXPECT_EQ(a.judge(), b.judge());
        a.next();
        b.next();
        other.next();
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.tallyRows(), b.tallyRows());

    // The page's worker sends the same as the window shows, read back whole.
    a.toggle(4);
    const auto sent = nlohmann::json::parse(practiceJson(a));
    EXPECT_EQ(sent["deal"].get<std::vector<int>>(),
              std::vector<int>(a.deal().begin(), a.deal().end()));
    EXPECT_EQ(sent["held"], a.held());
    EXPECT_EQ(sent["judged"], false);
    EXPECT_EQ(sent["locks"][4], "Lock 5");
    EXPECT_EQ(sent["seats"][4], a.seatText(4));
    EXPECT_EQ(sent["line"], a.line());
    EXPECT_EQ(sent["panel"], nlohmann::json::parse(panelJson(a.panel())));
    EXPECT_THROW(Practice(tables(), 1, {}, kPolicy, Currency::cents(30)), std::invalid_argument);
}

}  // namespace
}  // namespace vilkara::strategy
