// The trainer in the midend: its advice is the engine's, a costly draw waits for a second press,
// the record counts what was drawn, and while it is off nothing differs from a machine without it.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>

#include "machine.h"
#include "midend/menus.h"
#include "midend/status.h"
#include "midend/tables.h"
#include "rules/card.h"
#include "strategy/analyser.h"
#include "strategy/chart.h"
#include "strategy/engine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;
namespace st = strategy;

const st::DrawTables& tables() {
    return sharedTables();
}

// Three queens and two odd cards: keeping the queens is best, throwing them away costly.
const std::initializer_list<int> kThreeQueens = {12, 25, 38, 41, 7};
const std::initializer_list<int> kDraw = {3, 17, 31, 45, 9};
// A close call: holding the pair (seats 2 and 3), best for a player who takes every win, gives up
// under a twentieth of a cent against the five alone, best with doubling.
const std::initializer_list<int> kCloseCall = {31, 12, 13, 22, 14};
constexpr int kCollectorsHold = 0b00110;

class Trainer : public Played {
  protected:
    void dealt(std::initializer_list<int> deal, bool on = true, bool withTables = true) {
        if (withTables) mid().setTables(&tables());
        mid().setTrainer(on);
        newGame();
        coins({2});
        cards(deal);
        ASSERT_TRUE(click(Id::cmdjako));
    }
    st::DealWorth worth() {
        st::Deal deal;
        st::Slots slots;
        for (std::size_t p = 0; p < 5; ++p) {
            deal[p] = g().seats[p].card;
            slots[p] = g().replacements[p];
        }
        return st::evaluate(tables(), deal, g().stake, slots);
    }
    void lock(int mask) {
        for (int p = 0; p < 5; ++p) {
            if (mask & (1 << p)) {
                ASSERT_TRUE(click(kLockButtons.number(p + 1)));
            }
        }
    }
    // Queues the replacements a draw with `mask` held takes, none of them a dealt card.
    void drawFor(int mask) {
        std::vector<int> spare;
        for (const int code : {3, 17, 31, 45, 9, 10, 23, 35, 48}) {
            bool dealtCard = false;
            for (const auto& seat : g().seats) dealtCard = dealtCard || seat.card == code;
            if (!dealtCard) spare.push_back(code);
        }
        auto next = spare.begin();
        for (int p = 0; p < 5; ++p) {
            if (!(mask & (1 << p))) cards({*next++});
        }
    }
    bool locking() { return mid().readings().phase == Phase::Locking; }
    // The trainer's words, in its panel: the newest row, and every row.
    std::string headline() {
        return mid().panel().empty() ? std::string() : mid().panel().front().text;
    }
    std::string panelText() {
        std::string all;
        for (const st::PanelRow& row : mid().panel()) all += row.text + "\n";
        return all;
    }
    bool panelHasRow(const std::string& text) {
        return std::any_of(mid().panel().begin(), mid().panel().end(),
                           [&](const st::PanelRow& row) { return row.text == text; });
    }
    // The status line keeps to the game while the trainer is on.
    std::string machineSentence() {
        return statusLine(Shown{g(), mid().form()}, mid().readings(), mid().events());
    }
};

TEST_F(Trainer, HintMarksTheEnginesBestHoldAndSaysIt) {
    dealt(kThreeQueens);
    mid().changes();
    const st::DealWorth w = worth();
    const int best = w.best(st::Policy::Double);
    const std::string said = mid().hint();
    const Changes c = mid().changes();
    EXPECT_TRUE(c.hintChanged);
    EXPECT_EQ(c.hint, best);
    EXPECT_EQ(best & 0b111, 0b111) << "the three queens stand in seats 1 to 3";
    EXPECT_TRUE(
        said.starts_with("Best hold: the queen of hearts, the queen of diamonds and the "
                         "queen of clubs"))
        << said;
    EXPECT_EQ(headline(), said);
    EXPECT_EQ(mid().status(), machineSentence());
    // Why: the dealt cards with the hold outlined, its table rows, how its draws end.
    const st::Panel& panel = mid().panel();
    ASSERT_GE(panel.size(), 4u);
    EXPECT_EQ(panel[1].kind, st::PanelRow::Kind::Cards);
    EXPECT_EQ(panel[1].marked, best);
    EXPECT_TRUE(panel[2].text.starts_with("Best, three of a kind: row ")) << panel[2].text;
    EXPECT_TRUE(panelHasRow("How the draws end, in per cent: the best hold and the next best"));
    // The mark goes with the hand.
    cards(kDraw);
    click(Id::cmdjako2);
    const Changes after = mid().changes();
    EXPECT_TRUE(after.hintChanged);
    EXPECT_EQ(after.hint, 0);
}

TEST_F(Trainer, ACostlyDrawWaitsForASecondPressAndTheSecondDraws) {
    dealt(kThreeQueens);
    mid().setWarn(true);
    const std::string before = headline();
    // Deal asked for by click, key and Space alike is held back once.
    for (const auto& press : std::initializer_list<std::function<bool()>>{
             [&] { return click(Id::cmdjako2); },
             [&] { return mid().accessKey('d'); },
         }) {
        SCOPED_TRACE(headline());
        ASSERT_TRUE(locking());
        press();
        EXPECT_TRUE(locking());
        EXPECT_TRUE(headline().starts_with("This hold gives up ")) << headline();
        EXPECT_TRUE(headline().ends_with(": Deal again to draw anyway"));
        EXPECT_TRUE(panelText().find("Outlined, your hold: nothing, draw five new") !=
                    std::string::npos)
            << panelText();
        EXPECT_EQ(mid().status(), machineSentence());
        // Changing the hold forgets the warning; the new hold is judged afresh.
        click(kLockButtons.number(5));
        EXPECT_EQ(panelText().find("gives up"), std::string::npos);
        click(kLockButtons.number(5));
    }
    // Warned about this very hold: Deal again draws.
    click(Id::cmdjako2);
    ASSERT_TRUE(locking());
    cards(kDraw);
    click(Id::cmdjako2);
    EXPECT_FALSE(locking());
    EXPECT_NE(headline().find("given up"), std::string::npos) << headline();
    EXPECT_NE(before, headline());
}

// A hint asked for while a warning stands is said in its place: outlined cards with the warning
// still in the status line left a screen reader silent. Deal again still draws the warned hold.
TEST_F(Trainer, AHintAfterAWarningIsSaid) {
    dealt(kThreeQueens);
    mid().setWarn(true);
    click(Id::cmdjako2);  // nothing held: warned
    ASSERT_TRUE(headline().starts_with("This hold gives up ")) << headline();
    const std::string said = mid().hint();
    EXPECT_EQ(headline(), said);
    drawFor(0);
    click(Id::cmdjako2);
    EXPECT_FALSE(locking()) << headline();
}

// Switching the trainer is confirmed in the status line, and the confirmation stands while the
// clock ticks, until the machine next changes; asking for the state it is already in says nothing.
TEST_F(Trainer, SwitchingTheTrainerIsSaid) {
    mid().setTables(&tables());
    newGame();
    const std::string machine = mid().status();
    mid().setTrainer(true);
    EXPECT_EQ(mid().status(), machine + ". Trainer on: values assume the best doubling, H hints");
    mid().advance(1000);
    EXPECT_NE(mid().status().find("Trainer on"), std::string::npos) << mid().status();
    coins({2});
    EXPECT_EQ(mid().status().find("Trainer on"), std::string::npos) << mid().status();

    const std::string later = mid().status();
    mid().setTrainer(true);
    EXPECT_EQ(mid().status(), later);
    mid().setTrainer(false);
    EXPECT_EQ(mid().status(), later + ". Trainer off");

    // Turned on in a hand, then asked at once: the hint is said, and the confirmation goes.
    fresh();
    dealt(kThreeQueens, /*on=*/false);
    mid().setTrainer(true);
    ASSERT_TRUE(mid().status().ends_with(". Trainer on: values assume the best doubling, H hints"));
    EXPECT_EQ(headline(), "H names the best hold and says why");
    const std::string hint = mid().hint();
    EXPECT_EQ(headline(), hint);
    EXPECT_EQ(mid().status(), machineSentence());
    // The warning's switch is said in the panel too (it was silent).
    mid().setWarn(true);
    EXPECT_EQ(headline(),
              "Warnings on: a draw giving up over 5 % of the stake waits for a second Deal");
    mid().setWarn(false);
    EXPECT_EQ(headline(), "Warnings off");
    // Off, the panel goes.
    mid().setTrainer(false);
    EXPECT_TRUE(mid().panel().empty());
}

TEST_F(Trainer, TheBestHoldDrawsAtOnceAndIsCalledBest) {
    dealt(kThreeQueens);
    mid().setWarn(true);
    const st::DealWorth dealtWorth = worth();
    const int best = dealtWorth.best(st::Policy::Double);
    lock(best);
    drawFor(best);
    click(Id::cmdjako2);
    EXPECT_FALSE(locking());
    const std::string said = headline();
    EXPECT_TRUE(said.starts_with("Best hold, worth ")) << said;
    // After a verdict on the player's hold, the table's pick is named, not "it".
    ASSERT_EQ(st::chartHold(dealtWorth.deal, st::Policy::Double), best);
    EXPECT_TRUE(panelHasRow("The table picks the best hold too: the highest row these cards make"))
        << panelText();
    // One cards row: the player's hold is the best one.
    EXPECT_EQ(std::count_if(
                  mid().panel().begin(), mid().panel().end(),
                  [](const st::PanelRow& row) { return row.kind == st::PanelRow::Kind::Cards; }),
              1);
}

// Every win the machine offers for doubling is worth doubling (a right call is more likely than
// not, and the ceiling stops the run): the advice says so, with the gain, at each win.
TEST_F(Trainer, TheDoublingAdviceSaysWhatDoublingGains) {
    dealt(kThreeQueens);
    lock(0b111);
    drawFor(0b111);
    click(Id::cmdjako2);
    ASSERT_EQ(mid().readings().winnings, Currency::cents(40));
    EXPECT_TRUE(panelHasRow("Doubling well adds 0,179 €")) << panelText();
    doubleCard(20);  // the seven wins either call
    click(Id::cmdtuplaus);
    click(Id::cmdpieni);
    ASSERT_EQ(mid().readings().winnings, Currency::cents(80));
    EXPECT_TRUE(panelHasRow("Doubling well adds 0,276 €")) << panelText();
}

// The warning's line is 5 % of the stake, one cent at 0.20, judged in the tenths of a cent the
// amounts are shown in: a hold giving up 1.06 cents shows "0,011 €" and is warned about, one giving
// up 1.01 cents shows "0,010 €", no more than the line, and draws at once.
// Judged on the exact amount, however little over the line, and said with the decimals that
// show it over.
TEST_F(Trainer, TheWarningsLineIsFivePercentOfTheStakeExactly) {
    const struct {
        std::initializer_list<int> deal;
        int hold;
        double cents;
        const char* said;
    } cases[] = {
        {{29, 44, 24, 14, 46},
         0b10000,
         1.057,
         "This hold gives up 0,011 €, over 0,010 € (5 % of the stake): Deal again to draw anyway"},
        {{3, 36, 50, 2, 51},
         0b00000,
         1.009,
         "This hold gives up 0,0101 €, over 0,0100 € (5 % of the stake): Deal again to draw "
         "anyway"},
        {{47, 42, 15, 36, 6}, 0b00011, 0.979, "0,010 € given up"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cents);
        fresh();
        dealt(k.deal);
        mid().setWarn(true);
        const st::DealWorth w = worth();
        const long double cost =
            w.holds[w.best(st::Policy::Double)].doubled.value() - w.holds[k.hold].doubled.value();
        ASSERT_NEAR(static_cast<double>(cost), k.cents, 0.001);
        lock(k.hold);
        drawFor(k.hold);
        click(Id::cmdjako2);
        const bool warned = k.cents > 1.0;
        EXPECT_EQ(locking(), warned) << panelText();
        const std::string said = headline();
        EXPECT_TRUE(warned ? said == k.said : said.find(k.said) != std::string::npos) << said;
    }
}

// Two holds worth exactly the same are both best: with the joker's straights such ties are
// common, and the one the engine did not list first is no mistake.
TEST_F(Trainer, AHoldTiedWithTheBestIsBest) {
    dealt({3, 30, 46, 21, 44});  // three, four, seven, eight and five: two ways to the six
    const st::DealWorth w = worth();
    const int best = w.best(st::Policy::Double), tied = 0b11110;
    ASSERT_NE(best, tied);
    ASSERT_EQ(w.holds[best].doubled, w.holds[tied].doubled);
    lock(tied);
    cards({17});
    click(Id::cmdjako2);
    ASSERT_FALSE(locking());
    EXPECT_EQ(headline(), "Best hold, worth 0,112 € doubling well");
    EXPECT_EQ(panelText().find("given up"), std::string::npos) << panelText();
    const std::vector<std::string> lines = mid().record();
    ASSERT_EQ(lines.size(), 3u) << "no mistake listed";
    EXPECT_EQ(lines[1], "Played best: 1 of 1 (100 %)");
    EXPECT_EQ(lines[2], "Given up: 0,000 € in all, 0,000 € per 100 hands");
}

// The hint marks the best hold for a player who doubles, where that differs from the best for
// one who takes every win.
TEST_F(Trainer, TheHintIsTheBestWithDoubling) {
    dealt({31, 12, 13, 22, 14});
    const st::DealWorth w = worth();
    ASSERT_EQ(w.best(st::Policy::Double), 0b00001);
    ASSERT_EQ(w.best(st::Policy::Collect), 0b00110);
    mid().changes();
    const std::string said = mid().hint();
    EXPECT_EQ(mid().changes().hint, 0b00001);
    EXPECT_EQ(said, "Best hold: the five of clubs (" +
                        st::patternName(st::holdPattern(w.deal, 0b00001)) +
                        "), worth 0,079 € doubling well");

    // Switched to values taking each win, the trainer says so, and hints and ranks by them.
    mid().setTrainerPolicy(st::Policy::Collect);
    EXPECT_EQ(headline(), "Values now assume each win taken at once");
    EXPECT_EQ(mid().changes().hint, 0) << "the old hint's mark goes";
    const std::string collect = mid().hint();
    EXPECT_EQ(mid().changes().hint, 0b00110);
    EXPECT_TRUE(collect.ends_with(" taking each win")) << collect;
    EXPECT_TRUE(mid().topHolds(1).front().ends_with(" taking each win"));
}

TEST_F(Trainer, RecordCountsHandsAndWhatWasGivenUp) {
    EXPECT_EQ(mid().record().front(), "No hands drawn with the trainer on yet");
    dealt(kThreeQueens);
    const st::DealWorth w = worth();
    lock(w.best(st::Policy::Double));
    drawFor(w.best(st::Policy::Double));
    click(Id::cmdjako2);
    click(Id::cmdvoitto);
    cards(kThreeQueens);
    click(Id::cmdjako);
    cards(kDraw);
    click(Id::cmdjako2);  // nothing held
    const std::vector<std::string> lines = mid().record();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Hands: 2");
    EXPECT_EQ(lines[1], "Played best: 1 of 2 (50 %)");
    const long double cost =
        w.holds[w.best(st::Policy::Double)].doubled.value() - w.holds[0].doubled.value();
    ASSERT_NEAR(static_cast<double>(cost), 74.39, 0.01);
    EXPECT_EQ(lines[2], "Given up: 0,744 € in all, 37,194 € per 100 hands");
    EXPECT_TRUE(lines[3].starts_with("Dealt queen of hearts, queen of diamonds")) << lines[3];
    EXPECT_EQ(lines[4], "  held nothing, draw five new,");
    EXPECT_TRUE(lines[5].starts_with("  best the queen of hearts")) << lines[5];
}

// Each hand drawn with the trainer on is a point for the Record's chart: its number, the credits
// once the drawn hand is settled (a win waiting counted in) and what its draw gave up, exactly
// the engine's difference. A hand drawn with the trainer off adds none.
TEST_F(Trainer, EveryHandDrawnWithTheTrainerOnIsAPoint) {
    dealt(kThreeQueens);
    const int best = worth().best(st::Policy::Double);
    lock(best);
    drawFor(best);
    ASSERT_TRUE(click(Id::cmdjako2));
    ASSERT_EQ(mid().readings().winnings, Currency::cents(40)) << "three queens wait";
    ASSERT_TRUE(click(Id::cmdvoitto));

    mid().setTrainer(false);
    cards(kThreeQueens);
    ASSERT_TRUE(click(Id::cmdjako));
    cards(kDraw);
    ASSERT_TRUE(click(Id::cmdjako2));
    mid().setTrainer(true);
    if (mid().readings().winnings > Currency{}) {
        ASSERT_TRUE(click(Id::cmdvoitto));
    }

    cards(kThreeQueens);
    ASSERT_TRUE(click(Id::cmdjako));
    const st::DealWorth w = worth();
    drawFor(0);
    ASSERT_TRUE(click(Id::cmdjako2));  // nothing held

    const std::vector<HandPoint>& points = mid().handPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].hand, 1);
    // One euro in, the stake of 0,20 out and the queens' 0,40 waiting.
    EXPECT_EQ(points[0].credits, Currency::cents(120));
    EXPECT_FALSE(points[0].mistake);
    EXPECT_EQ(points[0].givenUp.num, 0);
    EXPECT_EQ(points[1].hand, 2);
    EXPECT_EQ(points[1].credits, mid().readings().credits + mid().readings().winnings);
    EXPECT_TRUE(points[1].mistake);
    const st::Fraction &bestWorth = w.holds[w.best(st::Policy::Double)].doubled,
                       &heldWorth = w.holds[0].doubled;
    const st::Fraction& givenUp = points[1].givenUp;
    EXPECT_EQ(static_cast<st::Int128>(givenUp.num) * bestWorth.den * heldWorth.den,
              (static_cast<st::Int128>(bestWorth.num) * heldWorth.den -
               static_cast<st::Int128>(heldWorth.num) * bestWorth.den) *
                  givenUp.den);

    // The Record's chart holds these very points, and its last line says the picture.
    const MenuItem* record = nullptr;
    for (const MenuItem& item : findMenu("menutrainer")->items) {
        if (item.command == MenuCommand::Record) record = &item;
    }
    const MenuOutcome shown = runMenuItem(mid(), *record);
    ASSERT_TRUE(shown.chart && shown.lines);
    ASSERT_EQ(shown.chart->points.size(), 2u);
    EXPECT_EQ(shown.chart->points[1].credits, points[1].credits);
    EXPECT_EQ(shown.lines->back(), shown.chart->summary);
    EXPECT_TRUE(shown.chart->summary.ends_with("; 1 mistake marked, " + points[1].givenUpText +
                                               " given up"))
        << shown.chart->summary;
}

// A loss smaller than half a cent is still a loss: the Record writes it to the tenth of a cent the
// trainer's amounts use, finer where that would read as nothing, as the verdict said it (it read
// "0,00 €" in all and "less than 0,01 €" for the draw).
TEST_F(Trainer, TheRecordWritesASmallLossAsTheVerdictDid) {
    dealt(kCloseCall);
    lock(kCollectorsHold);
    drawFor(kCollectorsHold);
    ASSERT_TRUE(click(Id::cmdjako2));
    EXPECT_NE(headline().find(": 0,0004 € given up"), std::string::npos) << headline();
    const std::vector<std::string> lines = mid().record();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Given up: 0,0004 € in all, 0,045 € per 100 hands");
    EXPECT_TRUE(lines[5].ends_with(", 0,0004 € given up")) << lines[5];
}

// The record keeps the three costliest draws, costliest first, whatever order they came in.
TEST_F(Trainer, RecordListsTheThreeCostliestDrawsCostliestFirst) {
    // Three queens drawn four ways: keeping all five gives up about 0.24, one queen and the odd
    // cards 0.81, nothing 0.74, the queens and one odd card 0.07.
    const int holds[] = {0b11111, 0b11001, 0b00000, 0b01111};
    mid().setTables(&tables());
    mid().setTrainer(true);
    newGame();
    coins({2});
    for (const int hold : holds) {
        cards(kThreeQueens);
        ASSERT_TRUE(click(Id::cmdjako));
        lock(hold);
        drawFor(hold);
        ASSERT_TRUE(click(Id::cmdjako2));
        if (mid().readings().winnings > Currency{}) {
            ASSERT_TRUE(click(Id::cmdvoitto));
        }
    }
    const std::vector<std::string> lines = mid().record();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Hands: 4");
    EXPECT_EQ(lines[1], "Played best: 0 of 4 (0 %)");
    const char* heldSaid[] = {"  held the queen of hearts, the ", "  held nothing, draw five new,",
                              "  held all five cards,"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(lines[static_cast<std::size_t>(4 + 3 * k)].starts_with(heldSaid[k]))
            << lines[static_cast<std::size_t>(4 + 3 * k)];
    }
}

// Practice starts from the lines of the best holds the player missed, at the machine's stake.
TEST_F(Trainer, PracticeStartsOnTheLinesOfTheMistakes) {
    const MenuItem* practice = nullptr;
    for (const MenuItem& item : findMenu("menutrainer")->items)
        if (item.command == MenuCommand::Practice) practice = &item;
    ASSERT_NE(practice, nullptr);
    EXPECT_FALSE(runMenuItem(mid(), *practice).taken) << "needs the trainer on";

    dealt(kThreeQueens);
    lock(0b00000);
    drawFor(0b00000);
    ASSERT_TRUE(click(Id::cmdjako2));
    const MenuOutcome outcome = runMenuItem(mid(), *practice);
    ASSERT_TRUE(outcome.practice);
    const st::Deal queens{12, 25, 38, 41, 7};
    const st::TableLine line =
        st::lineOf(queens, 0b00111, st::TableLevel::Full, mid().trainerPolicy());
    EXPECT_EQ(st::lineName(line, mid().trainerPolicy()), "three of a kind");
    EXPECT_EQ(outcome.practice->lines, std::vector<st::TableLine>{line});
    EXPECT_EQ(outcome.practice->stake, g().stake);
    EXPECT_EQ(outcome.practice->policy, mid().trainerPolicy());
}

// A draw held back by the warning and then made is one hand, judged once.
TEST_F(Trainer, AWarnedDrawIsCountedOnce) {
    dealt(kThreeQueens);
    mid().setWarn(true);
    click(Id::cmdjako2);  // nothing held: warned
    ASSERT_TRUE(locking());
    cards(kDraw);
    click(Id::cmdjako2);
    ASSERT_FALSE(locking());
    const std::vector<std::string> lines = mid().record();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Hands: 1");
    EXPECT_EQ(lines[1], "Played best: 0 of 1 (0 %)");
    EXPECT_EQ(lines[2], "Given up: 0,744 € in all, 74,388 € per 100 hands");
    EXPECT_EQ(mid().handPoints().size(), 1u);
}

// Amounts as shown: a verdict's held and best amounts differ by exactly the amount given up, and
// two holds in Top holds show the same amount only when they are worth the same.
TEST_F(Trainer, ShownAmountsAddUpAndTieOnlyWhenEqual) {
    const std::regex amountRe("([0-9]+),([0-9]+) €");
    std::mt19937 rng(29);
    for (int round = 0; round < 40; ++round) {
        std::vector<int> deck;
        for (int code = 1; code <= kJoker; ++code) deck.push_back(code);
        std::shuffle(deck.begin(), deck.end(), rng);
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(deck.begin(), deck.begin() + 5)));
        fresh();
        mid().setTables(&tables());
        mid().setTrainer(true);
        newGame();
        coins({2});
        for (std::size_t p = 0; p < 5; ++p) queue(valueForCard(deck[p]));
        ASSERT_TRUE(click(Id::cmdjako));
        const st::DealWorth w = worth();
        const auto& order = w.order(st::Policy::Double);

        const std::vector<std::string> lines = mid().topHolds(5);
        std::vector<std::string> shown;
        for (const std::string& line : lines) {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(line, m, amountRe)) << line;
            shown.push_back(m[0]);
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (shown[i] == shown[j]) {
                    EXPECT_TRUE(w.holds[order[i]].doubled == w.holds[order[j]].doubled)
                        << lines[j] << " / " << lines[i];
                }
            }
        }

        // A hold short of the best, drawn.
        const int best = order[0];
        int hold = order[1 + rng() % 30];
        if (w.holds[hold].doubled == w.holds[best].doubled) hold = order[31];
        lock(hold);
        drawFor(hold);
        click(Id::cmdjako2);
        const std::string said = headline();
        const std::regex verdictRe(
            "Your hold (?:was worth )?([0-9]+),([0-9]+) €, (?:the )?best ([0-9]+),([0-9]+) €: "
            "([0-9]+),([0-9]+) € given up");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(said, m, verdictRe)) << said;
        const auto value = [&](int k) { return std::stoll(m[k].str() + m[k + 1].str()); };
        EXPECT_TRUE(m[2].length() == m[4].length() && m[4].length() == m[6].length()) << said;
        EXPECT_EQ(value(3) - value(1), value(5)) << said;
    }
}

TEST_F(Trainer, TopHoldsListTheEnginesOrder) {
    dealt(kThreeQueens);
    const st::DealWorth w = worth();
    const std::vector<std::string> lines = mid().topHolds(3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("1. the queen of hearts")) << lines[0];
    EXPECT_NE(lines[0].find(" doubling well"), std::string::npos) << lines[0];
    EXPECT_EQ(w.order(st::Policy::Double)[0], w.best(st::Policy::Double));
    EXPECT_TRUE(lines[2].starts_with("3. ")) << lines[2];
}

TEST_F(Trainer, OffChangesNothing) {
    dealt(kThreeQueens, /*on=*/false);
    mid().setWarn(true);
    EXPECT_EQ(mid().hint(), "");
    const Changes c = mid().changes();
    EXPECT_FALSE(c.hintChanged);
    EXPECT_EQ(mid().status(),
              statusLine(Shown{g(), mid().form()}, mid().readings(), mid().events()));
    // The costliest hold draws at once, and the sentence is the machine's alone.
    cards(kDraw);
    click(Id::cmdjako2);
    EXPECT_FALSE(locking());
    EXPECT_EQ(mid().status(),
              statusLine(Shown{g(), mid().form()}, mid().readings(), mid().events()));
    EXPECT_FALSE(mid().changes().hintChanged);
    EXPECT_EQ(mid().record().size(), 1u);
    EXPECT_TRUE(mid().panel().empty());
}

TEST_F(Trainer, AdviceBeforeTheTablesSaysItIsGettingReady) {
    dealt(kThreeQueens, /*on=*/true, /*withTables=*/false);
    EXPECT_FALSE(mid().trainerReady());
    EXPECT_EQ(mid().hint(), "The trainer is still getting ready");
    EXPECT_EQ(headline(), "The trainer is still getting ready");
    EXPECT_EQ(mid().topHolds(5), std::vector<std::string>{"The trainer is still getting ready"});
    mid().setTables(&tables());
    EXPECT_TRUE(mid().hint().starts_with("Best hold: "));
}

// The analyser opened on a verdict explains the deal it judged, not the cards drawn; otherwise it
// starts from the cards on show, and from none outside a hand.
TEST_F(Trainer, TheAnalyserStartsFromTheJudgedDealElseTheCardsOnShow) {
    const MenuItem* analyse = nullptr;
    for (const MenuItem& item : findMenu("menutrainer")->items) {
        if (item.command == MenuCommand::Analyse) analyse = &item;
    }
    ASSERT_NE(analyse, nullptr);
    const auto start = [&] {
        const MenuOutcome out = runMenuItem(mid(), *analyse);
        EXPECT_EQ(out.title, "Analyse a hand");
        return out.analyser.value_or(AnalyserStart{{-1}, {}});
    };

    mid().setTables(&tables());
    mid().setTrainer(true);
    EXPECT_EQ(start().cards, std::vector<int>{});
    newGame();
    coins({1});
    ASSERT_TRUE(click(Id::cmdpanos));
    cards(kThreeQueens);
    ASSERT_TRUE(click(Id::cmdjako));
    EXPECT_EQ(start().cards, std::vector<int>(kThreeQueens));
    cards(kDraw);
    click(Id::cmdjako2);
    ASSERT_FALSE(locking());
    const AnalyserStart judged = start();
    EXPECT_EQ(judged.cards, std::vector<int>(kThreeQueens));
    EXPECT_EQ(judged.stake, Currency::cents(40));

    EXPECT_EQ(judged.policy, st::Policy::Double);

    ASSERT_TRUE(click(Id::menudeal));
    EXPECT_EQ(start().cards, std::vector<int>{});
    // It ranks for the values the player has chosen.
    mid().setTrainerPolicy(st::Policy::Collect);
    EXPECT_EQ(start().policy, st::Policy::Collect);
    mid().setTrainer(false);
    EXPECT_FALSE(runMenuItem(mid(), *analyse).analyser);
}

// The words the window and the page must say for the analyser's keyboard case are the core's for
// the same cards picked in the same order.
TEST(AnalyserCase, IsTheCoresOwnWords) {
    std::ifstream file(VILKARA_TESTS_DIR "/conformance/analyser.json");
    const nlohmann::json expected = nlohmann::json::parse(file);
    st::HandAnalyser analyser;
    analyser.setTables(&tables());
    analyser.start({}, Currency::cents(20));
    std::string said;
    for (const int code : expected.at("cards")) said = analyser.toggle(code);
    EXPECT_EQ(said, expected.at("said"));
    EXPECT_EQ(analyser.heading(), expected.at("heading"));
    EXPECT_EQ(analyser.ranked().front().text, expected.at("first"));
    for (const auto& [code, name] : expected.at("names").items())
        EXPECT_EQ(analyser.cardName(std::stoi(code)), name);
    EXPECT_EQ(analyser.choose(2), expected.at("chosen"));
    EXPECT_EQ(analyser.why().at(1).text, expected.at("yours"));
}

// The judgement of a draw stands while its cards are on show, and goes with them: Pay and New
// Game clear the cards, and must not leave the sentence judging a hand no longer there.
TEST_F(Trainer, TheJudgementGoesWithTheDrawnCards) {
    struct Case {
        const char* what;
        Id after;
    };
    for (const Case& k :
         {Case{"Pay takes the win", Id::cmdvoitto}, Case{"New Game", Id::menudeal}}) {
        SCOPED_TRACE(k.what);
        fresh();
        dealt(kThreeQueens);
        const int best = worth().best(st::Policy::Double);
        lock(best);
        drawFor(best);
        click(Id::cmdjako2);
        ASSERT_TRUE(headline().starts_with("Best hold, worth ")) << headline();
        ASSERT_TRUE(click(k.after));
        EXPECT_EQ(mid().readings().cardsOnShow, 0);
        EXPECT_EQ(panelText().find("Best hold"), std::string::npos) << panelText();
    }
}

// "Getting ready" stops holding once the tables arrive: a hint or a warning asked for then is
// said, not the old note.
TEST_F(Trainer, TheTablesArrivingEndTheGettingReadyNote) {
    dealt(kThreeQueens, /*on=*/true, /*withTables=*/false);
    mid().setWarn(true);
    EXPECT_EQ(mid().hint(), "The trainer is still getting ready");
    mid().setTables(&tables());
    EXPECT_EQ(panelText().find("getting ready"), std::string::npos) << panelText();
    const std::string hint = mid().hint();
    EXPECT_EQ(headline(), hint);

    fresh();
    dealt(kThreeQueens, /*on=*/true, /*withTables=*/false);
    mid().setWarn(true);
    mid().hint();
    mid().setTables(&tables());
    EXPECT_TRUE(click(Id::cmdjako2));  // nothing held: costly
    ASSERT_TRUE(locking());
    EXPECT_TRUE(headline().ends_with(": Deal again to draw anyway")) << headline();
}

// The page's way: the tables live in a worker, the midend asks for each deal's worth and takes
// the answer; the advice is then the same as with the tables at hand.
TEST_F(Trainer, AnAnsweredQuestionGivesTheSameAdvice) {
    dealt(kThreeQueens);
    const std::string withTables = mid().hint();
    const st::Panel panelWithTables = mid().panel();

    fresh();
    mid().setAnswering();
    dealt(kThreeQueens, /*on=*/true, /*withTables=*/false);
    const Changes asked = mid().changes();
    ASSERT_TRUE(asked.adviceWanted);
    EXPECT_EQ(asked.adviceWanted->deal, (st::Deal{12, 25, 38, 41, 7}));
    EXPECT_EQ(asked.adviceWanted->stake, g().stake.units);
    EXPECT_FALSE(mid().changes().adviceWanted) << "asked once";
    EXPECT_EQ(mid().hint(), "The trainer is still getting ready") << "no answer yet";
    const auto& q = *asked.adviceWanted;
    mid().answer(q, st::analyseHand(tables(), q.deal, Currency{q.stake}, q.kept));
    EXPECT_EQ(mid().hint(), withTables);
    EXPECT_EQ(mid().panel(), panelWithTables);
    EXPECT_FALSE(mid().changes().adviceWanted);
}

}  // namespace
}  // namespace vilkara::testing
