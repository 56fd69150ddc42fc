#include <gtest/gtest.h>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

class GameClock : public Machine {};

TEST_F(GameClock, CountsDownFifteenMinutesAndEndsAtTheNineHundredAndFirstTick) {
    newGame();
    coins({2});
    m().advance(1000);
    EXPECT_EQ(c(Id::lblmin).caption, " 14");
    EXPECT_EQ(c(Id::lblsek).caption, " 59");
    m().advanceTo(355'000);  // 9 minutes 5 seconds left
    EXPECT_EQ(c(Id::lblmin).caption, " 9");
    EXPECT_EQ(c(Id::lblsek).caption, " 5");
    m().advanceTo(900'000);
    EXPECT_EQ(c(Id::lblmin).caption, " 0");
    EXPECT_EQ(c(Id::lblsek).caption, " 0");
    EXPECT_TRUE(c(Id::lblpelit).visible);  // 0:00 shows, the game goes on one more second
    m().advanceTo(900'999);
    EXPECT_TRUE(c(Id::lblpelit).visible);
    m().advanceTo(901'000);
    EXPECT_EQ(m().minutes, -1);
    EXPECT_EQ(c(Id::lblmin).caption, " 0");
    EXPECT_FALSE(m().Timer13.enabled);
    EXPECT_EQ(c(Id::lblrahaa).caption, " 10");  // 9 in the wallet plus the 1 in credits
    EXPECT_EQ(m().wallet, Currency{});
    EXPECT_FALSE(c(Id::cmdinsert1).visible);
}

TEST_F(GameClock, WaitsForTheHandInPlayThenEndsAtTheFirstIdleTick) {
    newGame();
    coins({1});
    m().advanceTo(899'500);
    cards({1, 14, 27, 40, 5});  // four aces dealt
    click(Id::cmdjako);
    m().advanceTo(961'000);  // a minute over time, still in the locking step
    EXPECT_EQ(m().minutes, -2);
    EXPECT_TRUE(c(Id::cmdjako2).enabled);
    EXPECT_EQ(c(Id::lblmin).caption, " 0");
    for (int p = 1; p <= 4; ++p) click(kLockButtons.number(p));
    cards({6});
    click(Id::cmdjako2);  // four of a kind at 0.20: 2.00 offered for doubling
    ASSERT_TRUE(c(Id::cmdtuplaus).enabled);
    m().advance(5'000);
    EXPECT_TRUE(c(Id::cmdtuplaus).enabled);  // an offered win keeps the game alive
    doubleCard(1);                           // an ace: Small wins
    click(Id::cmdtuplaus);
    m().advance(5'000);
    EXPECT_TRUE(c(Id::cmdpieni).enabled);
    click(Id::cmdpieni);
    click(Id::cmdvoitto);  // collect 4.00
    EXPECT_TRUE(c(Id::lblpelit).visible);
    m().advance(999);
    EXPECT_TRUE(c(Id::lblpelit).visible);
    m().advance(1);
    EXPECT_FALSE(c(Id::lblpelit).visible);
    EXPECT_EQ(c(Id::lblrahaa).caption, " 13.8");  // 8 + 1.80 left + 4.00 collected
}

TEST_F(GameClock, PauseStopsClockCoinsAndPlayButtonsAndResumeRestoresThem) {
    newGame();
    coins({2});
    m().advance(3000);
    click(Id::menupause);
    EXPECT_EQ(m().paused, 1);
    EXPECT_TRUE(c(Id::Lblpause).visible);
    EXPECT_FALSE(m().Timer13.enabled || m().Timer10.enabled);
    for (Id id : {Id::cmdjako, Id::cmdpanos, Id::cmdvoitto, Id::cmdinsert1, Id::cmdinsert4}) {
        EXPECT_FALSE(c(id).enabled) << frmvl::controlName(id);
    }
    m().advance(60'000);
    EXPECT_EQ(c(Id::lblsek).caption, " 57");
    click(Id::menupause);
    EXPECT_EQ(m().paused, 0);
    EXPECT_FALSE(c(Id::Lblpause).visible);
    for (Id id : {Id::cmdjako, Id::cmdpanos, Id::cmdvoitto, Id::cmdinsert1, Id::cmdinsert4}) {
        EXPECT_TRUE(c(id).enabled) << frmvl::controlName(id);
    }
    m().advance(1000);
    EXPECT_EQ(c(Id::lblsek).caption, " 56");
}

TEST_F(GameClock, PauseWithoutBetTouchesOnlyTheCoins) {
    newGame();
    click(Id::menupause);  // nothing in the machine yet
    EXPECT_EQ(m().resumeplay, 0);
    click(Id::menupause);
    EXPECT_TRUE(c(Id::cmdinsert1).enabled);
    EXPECT_FALSE(c(Id::cmdjako).enabled || c(Id::cmdpanos).enabled || c(Id::cmdvoitto).enabled);

    // A losing hand that leaves 0.10: Pay stays usable through the pause.
    newGame();
    coins({3});
    setStake(eur(0.4));
    playHand({2, 16, 30, 44, 11}, {}, {3, 17, 31, 45, 12});
    ASSERT_EQ(m().credits, eur(0.1));
    click(Id::menupause);
    EXPECT_TRUE(c(Id::cmdvoitto).enabled);
    EXPECT_FALSE(c(Id::cmdinsert4).enabled);
    click(Id::menupause);
    EXPECT_TRUE(c(Id::cmdinsert4).enabled);
    EXPECT_FALSE(c(Id::cmdjako).enabled || c(Id::cmdpanos).enabled);
}

TEST_F(GameClock, StopSettlesTheMoneyAndShowsTheTotal) {
    newGame();
    coins({1, 1, 1, 3, 4});
    playHand({1, 14, 27, 5, 6}, {1, 2, 3}, {43, 48});  // three aces at 0.20: 0.40 waiting
    doubleCard(3);
    click(Id::cmdtuplaus);
    click(Id::cmdpieni);  // 0.80 waiting; 3.30 in the wallet, 6.50 in credits
    ASSERT_EQ(m().winnings, eur(0.8));
    click(Id::menustop);
    EXPECT_EQ(c(Id::lblrahaa).caption, " 10.6");
    EXPECT_EQ(m().wallet, Currency{});
    EXPECT_EQ(m().credits, Currency{});
    EXPECT_EQ(m().winnings, Currency{});
    EXPECT_EQ(m().bet, Currency{});
    EXPECT_FALSE(c(Id::menustop).enabled || c(Id::menupause).enabled);
    EXPECT_TRUE(c(Id::menudeal).enabled);
    for (Id id : {Id::lblpelit, Id::lblvoitot, Id::lblpanos, Id::lblwinc1, Id::cmdinsert2}) {
        EXPECT_FALSE(c(id).visible) << frmvl::controlName(id);
    }
    EXPECT_TRUE(c(Id::lbleuros).visible && c(Id::lblrahaa).visible);
    EXPECT_EQ(c(Id::lblpelit).caption, " 0");
}

// When the clock ended a game, Pause stayed on and a pause and resume ran game over again,
// overwriting the final total with 0.
TEST_F(GameClock, AFinishedGameKeepsItsTotalOnShow) {
    newGame();
    coins({1});
    m().advanceTo(901'000);
    ASSERT_EQ(c(Id::lblrahaa).caption, " 10");
    EXPECT_FALSE(click(Id::menupause));
    m().advance(10'000);
    EXPECT_EQ(c(Id::lblrahaa).caption, " 10");
    EXPECT_TRUE(m().Timer10.enabled);  // the blink keeps ticking, lighting nothing
}

// New Game during a pause used to start a running game with "Paused!" on screen, and the next
// Pause resumed instead of pausing.
TEST_F(GameClock, NewGameDuringAPauseStartsARunningGame) {
    newGame();
    coins({1});
    click(Id::menupause);
    newGame();
    EXPECT_EQ(m().paused, 0);
    EXPECT_FALSE(c(Id::Lblpause).visible);
    EXPECT_TRUE(m().Timer13.enabled);
    click(Id::menupause);
    EXPECT_EQ(m().paused, 1);
    EXPECT_TRUE(c(Id::Lblpause).visible);
    EXPECT_FALSE(m().Timer13.enabled);
}

TEST_F(GameClock, ExitAsksTheFrontEndToEndTheProgram) {
    newGame();
    coins({1});
    cards({1, 2, 3, 4, 6});
    click(Id::cmdjako);
    EXPECT_FALSE(m().exitRequested());
    EXPECT_TRUE(click(Id::menuexit));
    EXPECT_TRUE(m().exitRequested());
}

}  // namespace
}  // namespace vilkara::testing
