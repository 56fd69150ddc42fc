/*
 * Checks the double-up round. Once a hand leaves a win waiting, cmdtuplaus doubles it at once and
 * deals one card face down, and cmdpieni or cmdsuuri then keeps or loses the doubled win depending
 * on that card. winWaiting starts a fresh game and plays a whole held hand, and doubleWith presets
 * the face-down card through doubleCard before clicking cmdtuplaus, so every call's outcome is
 * fixed in advance. The tests also check which ranks each call wins, the help text and tooltips,
 * crediting at 10.00 or more, and what a lost call does to the bet and the game.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "machine.h"
#include "midend/help.h"
#include "rules/card.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

// At a 0.20 stake three of a kind pays 0.40, the amount that most single-call tests double.
const std::initializer_list<int> kThreeAces = {1, 14, 27, 5, 6};
// This flush pays 6.00 at 1.00, 2.40 at 0.40 and 1.20 at 0.20, so each row of AWrongCall has a win
// waiting.
const std::initializer_list<int> kFlush = {5, 6, 7, 8, 10};

class DoubleUp : public Machine {
  protected:
    // Plays a hand that leaves `win` waiting, from the given coins and stake.
    void winWaiting(std::initializer_list<int> coinsIn, Currency stake,
                    std::initializer_list<int> deal) {
        newGame();
        coins(coinsIn);
        setStake(stake);
        playHand(deal, {1, 2, 3, 4, 5}, {});
        // A failed ASSERT returns only from this helper; gtest records the failure, but the
        // calling test carries on.
        ASSERT_TRUE(c(Id::cmdtuplaus).enabled);
    }
    void doubleWith(int card) {
        doubleCard(card);
        // click returns false when the control refuses the click, so this checks that doubling was
        // open.
        ASSERT_TRUE(click(Id::cmdtuplaus));
    }
    bool on(Id id) { return c(id).enabled; }
};

TEST_F(DoubleUp, DoubleDoublesAtOnceAndDealsOneCardFaceDown) {
    winWaiting({2}, eur(0.2), kThreeAces);
    doubleWith(20);  // seven of diamonds
    // The 0.40 win is already doubled to 0.80 before any call is made.
    EXPECT_EQ(m().winnings, eur(0.8));
    EXPECT_EQ(c(Id::lblvoitot).caption, " .8");
    // During the call only seat 3 holds a card, code 20 of rank 7; the other seats are cleared to
    // 0.
    EXPECT_EQ((std::array<int, 5>{m().hand[1], m().hand[2], m().hand[3], m().hand[4], m().hand[5]}),
              (std::array<int, 5>{0, 0, 20, 0, 0}));
    EXPECT_EQ(m().ranks[3], 7);
    EXPECT_FALSE(on(Id::cmdvoitto) || on(Id::cmdtuplaus));
    EXPECT_TRUE(on(Id::cmdpieni) && on(Id::cmdsuuri));
    EXPECT_EQ(c(Id::lblwinc7).back, (Rgb{0, 0, 0}));
    // No card picture shows until the call, because the card is face down.
    for (const Id p : kCardPictures) EXPECT_FALSE(c(p).visible);

    click(Id::cmdpieni);
    // After the call the card appears in seat 3, at 586, the third seat's left edge.
    EXPECT_TRUE(c(Id::imgruutu7).visible);
    EXPECT_EQ(c(Id::imgruutu7).left, 586);
    EXPECT_EQ(m().winnings, eur(0.8));
    EXPECT_TRUE(on(Id::cmdtuplaus) && on(Id::cmdvoitto));
    EXPECT_FALSE(on(Id::cmdpieni) || on(Id::cmdsuuri));
}

TEST_F(DoubleUp, TheSevenWinsBothWaysTheAceIsSmallTheKingBig) {
    const struct {
        int card;
        Id call;
        bool wins;
    } calls[] = {
        {20, Id::cmdpieni, true}, {20, Id::cmdsuuri, true}, {1, Id::cmdpieni, true},
        {1, Id::cmdsuuri, false}, {52, Id::cmdsuuri, true}, {52, Id::cmdpieni, false},
        {8, Id::cmdpieni, false}, {33, Id::cmdpieni, true}, {46, Id::cmdsuuri, true},
    };
    // Each case starts over from 0.40 waiting and doubles to 0.80. A right call keeps 0.80; a
    // wrong one leaves nothing.
    for (const auto& call : calls) {
        winWaiting({2}, eur(0.2), kThreeAces);
        doubleWith(call.card);
        click(call.call);
        EXPECT_EQ(m().winnings, call.wins ? eur(0.8) : Currency{})
            << call.card << " " << frmvl::controlName(call.call);
    }
}

// What the help and the tooltips say of each call, checked against the calls as the machine
// plays them: every one of the 52 cards called both ways.
TEST_F(DoubleUp, TheRulesAndTooltipsSayWhichCardsEachCallWins) {
    // Keeps the part of the card's sentence name that comes before " of ", which is the rank's own
    // wording.
    const auto rankName = [](int code) {
        const std::string name = cardNameInSentence(code);
        return name.substr(0, name.find(" of "));
    };
    struct Call {
        Call(Id i, std::string c) : id(i), caption(std::move(c)) {}
        Id id;
        std::string caption;
        // lowest starts at 14 and highest at 0, so the first winning card sets both.
        int wins = 0, lowest = 14, highest = 0;
        // Keeps the last winning code seen for each rank; it is used only to name the ranks at the
        // two ends of the range.
        std::map<int, int> code;  // a card of each rank that wins
    };
    Call calls[] = {Call(Id::cmdpieni, "Small"), Call(Id::cmdsuuri, "Big")};
    for (Call& call : calls) {
        // Every one of the 52 cards is called in its own fresh game, so the counts come from play
        // and not from constants.
        for (int card = 1; card <= 52; ++card) {
            winWaiting({2}, eur(0.2), kThreeAces);
            doubleWith(card);
            ASSERT_TRUE(click(call.id));
            if (m().winnings == Currency{}) continue;
            ++call.wins;
            call.lowest = std::min(call.lowest, cardRank(card));
            call.highest = std::max(call.highest, cardRank(card));
            call.code[cardRank(card)] = card;
        }
        // A call wins on a run of ranks, all four suits of each.
        ASSERT_EQ(call.wins, 4 * (call.highest - call.lowest + 1)) << call.caption;
    }

    // Lines are joined with newlines, so each phrase searched for below must sit on a single help
    // line.
    std::string rules;
    for (const HelpSection& section : helpPage(HelpTopic::Rules).sections) {
        for (const std::string& line : section.lines) rules += line + "\n";
    }
    EXPECT_NE(rules.find(std::to_string(calls[0].wins) + " of the 52 cards win Small and " +
                         std::to_string(calls[1].wins) + " win Big."),
              std::string::npos)
        << rules;
    for (const Call& call : calls) {
        const std::string range =
            rankName(call.code.at(call.lowest)) + " to " + rankName(call.code.at(call.highest));
        EXPECT_NE(rules.find(call.caption + " (" + range + ")"), std::string::npos) << range;
        // The tooltip ends with the caption's first letter in brackets, for example "Small: <low>
        // to <high> (S)".
        EXPECT_EQ(toolTip(call.id), call.caption + ": " + range + " (" + call.caption[0] + ")");
    }
}

TEST_F(DoubleUp, ADoubledWinOfTenOrMoreIsCredited) {
    // Four aces at 0.80 pay 8.00, and 0.20 of the 1.00 coin is left.
    winWaiting({2}, eur(0.8), {1, 14, 27, 40, 5});  // four aces at 0.80: 8.00 waiting
    ASSERT_EQ(m().winnings, eur(8.0));
    // Switched off first, so the last check can show whether crediting the double turns it back
    // on.
    m().menupause.enabled = false;
    doubleWith(1);
    click(Id::cmdpieni);
    EXPECT_EQ(m().winnings, Currency{});
    // 8.00 doubles to 16.00, which is over 10.00, so it goes to the credits and winnings are
    // cleared.
    EXPECT_EQ(m().credits, eur(0.2) + eur(16.0));
    EXPECT_TRUE(on(Id::cmdvoitto) && on(Id::cmdjako) && on(Id::cmdpanos));
    EXPECT_FALSE(on(Id::cmdtuplaus));
    EXPECT_FALSE(on(Id::menupause));  // this path leaves Pause as it was
}

TEST_F(DoubleUp, KeepsDoublingBelowTenAndCreditsPastIt) {
    // A flush at 0.60 pays 3.60, and 0.40 of the 1.00 coin is left.
    winWaiting({2}, eur(0.6), {5, 6, 7, 8, 10});  // flush at 0.60: 3.60
    doubleWith(2);
    click(Id::cmdpieni);  // 7.20 waiting
    // 7.20 is still below 10.00, so doubling stays open.
    EXPECT_TRUE(on(Id::cmdtuplaus));
    doubleWith(13);
    click(Id::cmdsuuri);  // 14.40 credited
    EXPECT_EQ(m().credits, eur(0.4) + eur(14.4));
    // 0.40 + 14.40 shows as " 14.8".
    EXPECT_EQ(c(Id::lblpelit).caption, " 14.8");
    EXPECT_FALSE(on(Id::cmdtuplaus));
}

// Coin totals: {2, 3, 4, 4} is 1.90 and leaves 0.90 after a 1.00 hand, {3} at 0.40 leaves 0.10,
// and {4, 4} at 0.20 leaves 0.20.
TEST_F(DoubleUp, AWrongCallLosesTheWinAndFitsTheStake) {
    const struct {
        const char* what;
        std::initializer_list<int> coinsIn;
        Currency stake;
        Currency left, bet;
        bool pay, deal_, bet_, pause, table;
    } rows[] = {
        {"0.90 left at 1.00",
         {2, 3, 4, 4},
         eur(1.0),
         eur(0.9),
         eur(0.8),
         true,
         true,
         true,
         true,
         true},
        {"0.10 left", {3}, eur(0.4), eur(0.1), Currency{}, true, false, false, false, false},
        {"0.20 left", {4, 4}, eur(0.2), eur(0.2), eur(0.2), true, true, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        winWaiting(row.coinsIn, row.stake, kFlush);
        ASSERT_EQ(m().credits, row.left);
        doubleWith(1);
        // Card 1 called with cmdsuuri loses, as the rank test above shows, so the whole win is
        // gone.
        click(Id::cmdsuuri);
        EXPECT_EQ(m().winnings, Currency{});
        EXPECT_EQ(m().bet, row.bet);
        EXPECT_EQ(on(Id::cmdvoitto), row.pay);
        EXPECT_EQ(on(Id::cmdjako), row.deal_);
        EXPECT_EQ(on(Id::cmdpanos), row.bet_);
        EXPECT_EQ(on(Id::menupause), row.pause);
        EXPECT_EQ(c(Id::lblwinc1).visible, row.table);
        // The caption is checked only for the row fitted to 0.80, where the top pay is 20 × 0.80 =
        // 16.
        if (row.bet == eur(0.8)) {
            EXPECT_EQ(c(Id::lblwinch1).caption, "16");
        }
    }
}

TEST_F(DoubleUp, AWrongCallWithNothingLeftAnywhereEndsTheGame) {
    newGame();
    coins({1, 1, 1, 1, 1});
    setStake(eur(1.0));
    // 10.00 in and nine losing hands at 1.00 leave 1.00 in credits.
    for (int hand = 0; hand < 9; ++hand) playHand({2, 16, 30, 44, 11}, {1, 2, 3, 4, 5}, {});
    ASSERT_EQ(m().credits, eur(1.0));
    // Three aces at 1.00 pay 2.00, which waits, and the credits drop to zero; losing the call then
    // leaves no money anywhere.
    playHand({1, 14, 27, 5, 6}, {1, 2, 3, 4, 5}, {});  // three aces: 2.00 waiting, nothing else
    doubleWith(1);
    click(Id::cmdsuuri);
    EXPECT_FALSE(c(Id::lblpelit).visible);
    EXPECT_EQ(c(Id::lblrahaa).caption, " 0");
    EXPECT_FALSE(m().Timer13.enabled);
}

}  // namespace
}  // namespace vilkara::testing
