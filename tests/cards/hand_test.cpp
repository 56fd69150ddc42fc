/*
 * Plays single hands on the Machine fixture and checks what each step leaves on the form: the
 * charge on the first deal, the locking step, the second deal, which commands each outcome
 * enables, whether a win is credited or left waiting, how the bet is fitted to the credits left,
 * and when the game ends. Each test starts with newGame, drops coins and may set a stake, then
 * cards presets the deal that a click on cmdjako or playHand takes. holdWhole locks every seat and
 * draws nothing, so the dealt hand is the final hand.
 */
#include <gtest/gtest.h>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

// Dealt hands that win nothing and hands for each category when held whole.
const std::initializer_list<int> kNothing = {2, 16, 30, 44, 11};
// A second losing deal, used in turn with kNothing in the test where the game runs out of money.
const std::initializer_list<int> kNothingElse = {3, 17, 31, 45, 12};
const std::initializer_list<int> kFourAces = {1, 14, 27, 40, 5};
const std::initializer_list<int> kStraightFlush = {5, 6, 7, 8, 9};
// At a 0.60 stake this pays 12.00, which is over 10.00, so the win goes straight to the credits.
const std::initializer_list<int> kFiveOfAKind = {53, 1, 14, 27, 40};
const std::initializer_list<int> kTwoPairs = {9, 48, 18, 31, 13};

class Hand : public Machine {
  protected:
    // Seats 1 to 5 are all locked and the draw list is empty, so the category paid is that of the
    // dealt hand itself.
    void holdWhole(std::initializer_list<int> deal) { playHand(deal, {1, 2, 3, 4, 5}, {}); }
    bool on(Id id) { return c(id).enabled; }
};

TEST_F(Hand, FirstDealChargesTheStakeAndOpensTheLockingStep) {
    newGame();
    // Coin 2 adds 1.00; the default 0.20 stake is charged on the deal, leaving 0.80, which
    // lblpelit shows as " .8" with no leading zero.
    coins({2});
    cards(kNothing);
    click(Id::cmdjako);
    EXPECT_EQ(c(Id::lblpelit).caption, " .8");
    // While a hand is open, betting, paying and pausing are all off, and cmdjako2 takes the place
    // of the hidden cmdjako.
    EXPECT_FALSE(on(Id::cmdpanos) || on(Id::cmdvoitto) || on(Id::menupause));
    EXPECT_FALSE(c(Id::cmdjako).visible);
    EXPECT_TRUE(c(Id::cmdjako2).visible && on(Id::cmdjako2));
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(on(kLockButtons[p]));
    // Left edges of the five seats; the cards of the deal land in seat order.
    const int lefts[] = {333, 460, 586, 714, 844};
    int p = 0;
    for (int code : kNothing) {
        const Control& picture = c(cardPicture(code));
        EXPECT_TRUE(picture.visible);
        EXPECT_EQ(picture.left, lefts[p++]);
    }
    click(Id::cmdlukitse3);
    // A second click on the same lock button releases it, so seat 3 ends unlocked while seat 4
    // stays locked.
    click(Id::cmdlukitse3);
    click(Id::cmdlukitse4);
    EXPECT_FALSE(c(Id::lbllukittu3).visible);
    EXPECT_TRUE(c(Id::lbllukittu4).visible);
    // The caption keeps its '&' marker, which accessKeyOf reads in the design tests.
    EXPECT_EQ(c(Id::cmdlukitse4).caption, "Lock&4");
}

TEST_F(Hand, SecondDealClosesTheLockingStep) {
    newGame();
    coins({2});
    // Seats 1 and 3 are kept (codes 2 and 30), and the drawn codes 3, 4 and 5 fill the free seats
    // 2, 4 and 5 in order, which gives {2, 3, 30, 4, 5}.
    playHand(kNothing, {1, 3}, {3, 4, 5});
    EXPECT_EQ((std::array<int, 5>{m().hand[1], m().hand[2], m().hand[3], m().hand[4], m().hand[5]}),
              (std::array<int, 5>{2, 3, 30, 4, 5}));
    // Once the draw is done, the lock labels are hidden and the lock buttons are off.
    for (int p = 0; p < 5; ++p) {
        EXPECT_FALSE(c(kLockLabels[p]).visible);
        EXPECT_FALSE(on(kLockButtons[p]));
    }
    EXPECT_TRUE(c(Id::cmdjako).visible);
    EXPECT_FALSE(c(Id::cmdjako2).visible);
    EXPECT_TRUE(c(Id::imghertta3).visible);
    // 460 is the second seat's left edge in the list from the first test.
    EXPECT_EQ(c(Id::imghertta3).left, 460);
    EXPECT_FALSE(c(Id::imgruutu3).visible);  // a discarded card is gone
}

TEST_F(Hand, OutcomesSetTheNextCommands) {
    struct Outcome {
        const char* what;
        std::initializer_list<int> coinsIn;
        Currency stake;
        std::initializer_list<int> deal;
        bool dbl, pay, deal_, bet, pause;
    };
    // Coin 4 adds 0.20, coin 3 adds 0.50 and coin 2 adds 1.00. For example, {3} at 0.40 leaves
    // 0.10 after a losing hand, so the row expects only cmdvoitto and menupause to be on.
    const Outcome outcomes[] = {
        {"win below 10", {2}, eur(0.2), kFourAces, true, true, false, false, false},
        {"win of 10 credited", {2}, eur(1.0), kFourAces, false, true, true, true, true},
        {"no win, credits 0.40 or more", {2}, eur(0.2), kNothing, false, true, true, true, true},
        {"no win, credits 0.20", {4, 4}, eur(0.2), kNothing, false, true, true, false, false},
        {"no win, credits 0.30", {3}, eur(0.2), kNothing, false, true, true, false, false},
        {"no win, credits 0.10", {3}, eur(0.4), kNothing, false, true, false, false, true},
        {"no win, credits 0", {4}, eur(0.2), kNothing, false, false, false, false, true},
    };
    // Each row plays in a fresh game, so the rows cannot affect one another; the trace names the
    // row that fails.
    for (const auto& o : outcomes) {
        SCOPED_TRACE(o.what);
        newGame();
        coins(o.coinsIn);
        setStake(o.stake);
        holdWhole(o.deal);
        EXPECT_EQ(on(Id::cmdtuplaus), o.dbl);
        EXPECT_EQ(on(Id::cmdvoitto), o.pay);
        EXPECT_EQ(on(Id::cmdjako), o.deal_);
        EXPECT_EQ(on(Id::cmdpanos), o.bet);
        EXPECT_EQ(on(Id::menupause), o.pause);
    }
}

TEST_F(Hand, AWinOfTenOrMoreIsCreditedAtOnce) {
    newGame();
    coins({2});
    // Four aces at 1.00 pay 10.00. At 10.00 or more the win goes to the credits, so winnings stay
    // zero and the credits are 1.00 − 1.00 + 10.00.
    setStake(eur(1.0));
    holdWhole(kFourAces);
    EXPECT_EQ(m().winnings, Currency{});
    EXPECT_EQ(m().credits, eur(10.0));
    EXPECT_EQ(c(Id::lblvoitot).caption, " 0");
    EXPECT_EQ(c(Id::lblpelit).caption, " 10");
    EXPECT_EQ(c(Id::lblwinc3).back, (Rgb{0, 0, 255}));  // the row stays lit
    EXPECT_EQ(c(Id::lbleuro3).back, (Rgb{0, 0, 255}));
    EXPECT_EQ(c(Id::lblwinc2).back, (Rgb{0, 0, 0}));

    newGame();
    coins({2});
    setStake(eur(0.6));
    holdWhole(kFiveOfAKind);
    // Five of a kind at 0.60 pays 12.00, added to the 0.40 left after the 1.00 coin.
    EXPECT_EQ(m().credits, eur(0.4) + eur(12.0));

    newGame();
    coins({2});
    setStake(eur(0.6));
    holdWhole(kStraightFlush);
    // A straight flush at 0.60 pays 9.00, just under 10.00, so it waits and can still be doubled.
    EXPECT_EQ(m().winnings, eur(9.0));
    EXPECT_TRUE(on(Id::cmdtuplaus));
}

TEST_F(Hand, TwoPairsAtTheSmallestStake) {
    newGame();
    coins({2});
    holdWhole(kTwoPairs);
    EXPECT_EQ(m().winnings, eur(0.4));
    // The pay table writes the amount with a comma decimal, while lblvoitot uses a point and drops
    // the leading zero.
    EXPECT_EQ(c(Id::lblwinch8).caption, "0,4");
    EXPECT_EQ(c(Id::lblvoitot).caption, " .4");
    EXPECT_EQ(c(Id::lblwinc8).back, (Rgb{0, 0, 255}));
}

// In every row the bet becomes the largest multiple of 0.20 that is no more than the chosen stake
// or the credits left, so 0.90 at 1.00 gives 0.80. The top pay-table caption is then the
// five-of-a-kind pay at that bet: 20 × 0.80 = 16.
TEST_F(Hand, StakeFittingLowersTheStakeToTheCredits) {
    const struct {
        std::initializer_list<int> coinsIn;
        Currency stake;
        Currency left;
        Currency fitted;
        const char* topCaption;
    } rows[] = {
        {{2, 3, 4, 4}, eur(1.0), eur(0.9), eur(0.8), "16"},
        {{2, 4, 4, 4, 4}, eur(1.0), eur(0.8), eur(0.8), "16"},
        {{2, 3, 4}, eur(1.0), eur(0.7), eur(0.6), "12"},
        {{2, 4, 4, 4}, eur(1.0), eur(0.6), eur(0.6), "12"},
        {{2, 3}, eur(1.0), eur(0.5), eur(0.4), "8"},
        {{2, 4, 4}, eur(1.0), eur(0.4), eur(0.4), "8"},
        {{3, 4, 4, 4, 4}, eur(1.0), eur(0.3), eur(0.2), "4"},
        {{2, 4}, eur(1.0), eur(0.2), eur(0.2), "4"},
        {{3, 4, 4, 4, 4}, eur(0.4), eur(0.9), eur(0.4), "8"},  // fits already
        {{1}, eur(1.0), eur(1.0), eur(1.0), "20"},             // 1.00 covers every stake
        {{2, 3, 4, 4, 4}, eur(1.0), eur(1.1), eur(1.0), "20"},
        {{3}, eur(0.4), eur(0.1), Currency{}, "8"},  // nothing to stake: the table goes
    };
    for (const auto& row : rows) {
        newGame();
        coins(row.coinsIn);
        setStake(row.stake);
        holdWhole(kNothing);
        SCOPED_TRACE(::testing::PrintToString(row.left));
        // ASSERT ends the test on a wrong credit total, because the bet checks that follow depend
        // on it.
        ASSERT_EQ(m().credits, row.left);
        EXPECT_EQ(m().bet, row.fitted);
        EXPECT_EQ(c(Id::lblwinch1).caption, row.topCaption);
        // When the fitted bet is zero the table is hidden, but its caption keeps the chosen
        // stake's value, 20 × 0.40 = 8.
        EXPECT_EQ(c(Id::lblwinc1).visible, row.fitted != Currency{});
    }
}

TEST_F(Hand, LosingEverythingWithAnEmptyWalletEndsTheGame) {
    newGame();
    // Five coin-1 drops put in 10.00, and ten losing hands at 1.00 then spend all of it.
    coins({1, 1, 1, 1, 1});
    setStake(eur(1.0));
    for (int hand = 0; hand < 10; ++hand) {
        // The hand index in the message shows which hand found cmdjako already off.
        ASSERT_TRUE(on(Id::cmdjako)) << hand;
        holdWhole(hand % 2 ? kNothing : kNothingElse);
    }
    // When the game ends, the credit display is hidden, the money shows " 0", Timer13 stops and
    // menustop is off.
    EXPECT_FALSE(c(Id::lblpelit).visible);
    EXPECT_EQ(c(Id::lblrahaa).caption, " 0");
    EXPECT_FALSE(m().Timer13.enabled);
    EXPECT_FALSE(on(Id::menustop));
}

// A coin dropped during a hand used to lower the stake when it brought the credits to exactly
// 0.20, so a hand charged 1.00 was paid as a 0.20 hand.
TEST_F(Hand, AHandIsPaidAtTheStakeItWasCharged) {
    newGame();
    coins({2});
    setStake(eur(1.0));
    cards(kFourAces);
    click(Id::cmdjako);
    ASSERT_EQ(m().credits, Currency{});
    // Coin 4 adds 0.20 while the hand is open.
    coins({4});
    EXPECT_EQ(m().bet, eur(1.0));
    EXPECT_EQ(c(Id::lblpanos).caption, " 1");
    // Here number() takes seats 1 to 5, while the index operator above takes 0 to 4.
    for (int p = 1; p <= 5; ++p) click(kLockButtons.number(p));
    click(Id::cmdjako2);
    EXPECT_EQ(m().credits, eur(0.2) + eur(10.0));  // four of a kind at 1.00
    EXPECT_EQ(c(Id::lblpanos).caption, " 1");
}

TEST_F(Hand, CoinsDuringAHandAddCreditsAndEnableNothing) {
    newGame();
    coins({2});
    cards(kNothing);
    click(Id::cmdjako);
    coins({1});
    // 0.80 left after the deal, plus 2.00 from coin 1.
    EXPECT_EQ(m().credits, eur(2.8));
    EXPECT_FALSE(on(Id::cmdjako) || on(Id::cmdpanos) || on(Id::cmdvoitto));
}

}  // namespace
}  // namespace vilkara::testing
