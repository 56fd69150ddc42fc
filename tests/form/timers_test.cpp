#include <gtest/gtest.h>

#include "machine.h"
#include "rules/game_buttons.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

class Timers : public Machine {};

TEST_F(Timers, ACoinShowsItsWholeFrameThenItsSunkFrameThenNothing) {
    newGame();
    m().advanceTo(10'000);
    coins({1});
    auto frames = [&] { return std::pair{c(Id::img1).visible, c(Id::img2).visible}; };
    EXPECT_EQ(frames(), std::pair(true, false));
    m().advance(299);
    EXPECT_EQ(frames(), std::pair(true, false));
    m().advance(1);
    EXPECT_EQ(frames(), std::pair(false, true));
    m().advance(99);
    EXPECT_EQ(frames(), std::pair(false, true));
    m().advance(1);
    EXPECT_EQ(frames(), std::pair(false, false));
    EXPECT_FALSE(m().Timer1.enabled || m().Timer2.enabled);
    EXPECT_TRUE(m().Timer12.enabled);
    m().advanceTo(12'000);
    EXPECT_FALSE(m().Timer12.enabled);
}

TEST_F(Timers, TwoCoinsAnimateOnTheirOwnTimers) {
    newGame();
    m().advanceTo(5'000);
    coins({4});
    m().advance(100);
    coins({1});
    EXPECT_TRUE(c(Id::img7).visible && c(Id::img1).visible);
    m().advance(200);  // the 20-cent coin sinks; the 2-euro coin is still whole
    EXPECT_TRUE(c(Id::img8).visible && c(Id::img1).visible);
    m().advance(100);  // both pairs' timers fall due at 5.4 s
    EXPECT_FALSE(c(Id::img8).visible || c(Id::img1).visible);
    EXPECT_TRUE(c(Id::img2).visible);
}

// The sweep (Timer12) runs from program start and is due at 2 s; a 20-cent coin at 1.7 s has its
// first frame end at 2 s too. Timer7 goes first and shows the sunk coin, then the sweep hides it.
TEST_F(Timers, TwoTimersDueTogetherFireLowerNumberFirst) {
    newGame();
    m().advanceTo(1'700);
    coins({4});
    m().advanceTo(1'999);
    ASSERT_TRUE(c(Id::img7).visible);
    m().advanceTo(2'000);
    EXPECT_FALSE(c(Id::img7).visible);
    EXPECT_FALSE(c(Id::img8).visible) << "the sweep ran before Timer7 showed the sunk frame";
    EXPECT_FALSE(m().Timer7.enabled || m().Timer12.enabled);
}

// Each frame timer switches itself off; the second frame's end starts the sweep again, and a
// coin finds it running and does not restart it.
TEST_F(Timers, TwoCoinsNearASweepTickShareTheSweepTheSecondFrameStarted) {
    newGame();
    m().advanceTo(1'700);
    coins({4});            // frames end at 2.0 s and 2.1 s; the sweep falls at 2.0 s and stops
    m().advanceTo(2'100);  // the second frame ends and starts the sweep: due at 4.1 s
    EXPECT_FALSE(m().Timer7.enabled || m().Timer8.enabled);
    EXPECT_TRUE(m().Timer12.enabled);
    m().advanceTo(3'000);
    for (const Id p : kCoinPictures) EXPECT_FALSE(c(p).visible) << frmvl::controlName(p);

    m().advanceTo(3'900);
    coins({4});  // frames due at 4.2 s and 4.3 s
    m().advanceTo(4'099);
    EXPECT_TRUE(c(Id::img7).visible);
    m().advanceTo(4'100);  // the sweep started at 2.1 s cuts the whole frame short
    EXPECT_FALSE(c(Id::img7).visible);
    EXPECT_FALSE(m().Timer12.enabled);
    m().advanceTo(4'200);
    EXPECT_TRUE(c(Id::img8).visible);
    m().advanceTo(4'300);
    EXPECT_FALSE(c(Id::img8).visible);
    EXPECT_FALSE(m().Timer7.enabled || m().Timer8.enabled);
    EXPECT_TRUE(m().Timer12.enabled);
}

TEST_F(Timers, RunningTimersKeepTheirPhaseWhenEnabledAgain) {
    // Timer12 runs from program start; a refused coin at 1.5 s enables it again without a
    // restart, so it still fires at 2 s.
    m().advanceTo(1'500);
    m().enable(m().Timer12);
    m().advanceTo(1'999);
    EXPECT_TRUE(m().Timer12.enabled);
    m().advanceTo(2'000);
    EXPECT_FALSE(m().Timer12.enabled);
    EXPECT_FALSE(m().nextDue().has_value());  // nothing left to wake up for
}

TEST_F(Timers, EnabledGameButtonsBlinkHalfOfEverySecond) {
    newGame();
    m().advanceTo(100);
    coins({1});  // starts Timer10 at 100 ms; Deal, Pay and Bet are enabled
    m().advanceTo(1'100);
    EXPECT_EQ(c(Id::cmdjako).back, (Rgb{0, 255, 0}));
    EXPECT_EQ(c(Id::cmdpanos).back, (Rgb{0, 0, 255}));
    EXPECT_EQ(c(Id::cmdvoitto).back, (Rgb{0, 192, 192}));
    EXPECT_EQ(c(Id::cmdtuplaus).back, (Rgb{128, 128, 0}));  // disabled: never lit
    m().advanceTo(1'599);
    EXPECT_EQ(c(Id::cmdjako).back, (Rgb{0, 255, 0}));
    m().advanceTo(1'600);
    EXPECT_EQ(c(Id::cmdjako).back, (Rgb{0, 64, 0}));
    EXPECT_FALSE(m().Timer11.enabled);
    m().advanceTo(2'100);
    EXPECT_EQ(c(Id::cmdjako).back, (Rgb{0, 255, 0}));
}

TEST_F(Timers, AButtonDisabledWhileLitKeepsItsLitColourUntilEnabledAgain) {
    newGame();
    coins({1});
    m().advanceTo(1'000);
    ASSERT_EQ(c(Id::cmdpanos).back, (Rgb{0, 0, 255}));
    click(Id::menupause);  // disables Bet without resetting its colour
    m().advance(5'000);
    EXPECT_EQ(c(Id::cmdpanos).back, (Rgb{0, 0, 255}));
    click(Id::menupause);
    EXPECT_EQ(c(Id::cmdpanos).back, (Rgb{0, 0, 255}));
    m().advance(1'000);  // the first blink after resuming, then its return to rest
    m().advance(500);
    EXPECT_EQ(c(Id::cmdpanos).back, (Rgb{0, 0, 64}));
}

// Pause stops the blinking, and a pause with less than 0.40 in credits leaves Deal usable: the
// hand dealt then starts it again, so its lock buttons blink.
TEST_F(Timers, ADealDuringAPauseStartsTheBlinking) {
    newGame();
    coins({4});
    click(Id::menupause);
    ASSERT_FALSE(m().Timer10.enabled);
    cards({2, 16, 30, 44, 11});
    ASSERT_TRUE(click(Id::cmdjako));
    EXPECT_TRUE(m().Timer10.enabled);
    m().advance(1'000);
    EXPECT_EQ(c(Id::cmdlukitse1).back, (Rgb{255, 0, 0}));
    EXPECT_EQ(c(Id::cmdjako2).back, (Rgb{0, 255, 0}));
}

TEST_F(Timers, TheSecondDealPutsTheLitLockButtonsToRest) {
    newGame();
    coins({1});
    cards({2, 16, 30, 44, 11});
    click(Id::cmdjako);
    m().advanceTo(1'000);  // the coin started the blinking at 0
    for (const Id b : kLockButtons) ASSERT_EQ(c(b).back, (Rgb{255, 0, 0}));
    cards({3, 17, 31, 45, 12});
    click(Id::cmdjako2);
    for (const Id b : kLockButtons) EXPECT_EQ(c(b).back, (Rgb{128, 0, 0})) << frmvl::controlName(b);
    EXPECT_EQ(c(Id::cmdjako2).back, (Rgb{0, 64, 0}));
    m().advance(500);  // the return to rest passes over the disabled lock buttons
    for (const Id b : kLockButtons) EXPECT_EQ(c(b).back, (Rgb{128, 0, 0})) << frmvl::controlName(b);
}

TEST_F(Timers, BlinkingLightsNothingAfterGameOver) {
    newGame();
    coins({1});
    click(Id::menustop);
    m().advance(10'000);
    EXPECT_TRUE(m().Timer10.enabled);
    EXPECT_FALSE(m().Timer11.enabled);
    for (const auto& b : {Id::cmdjako, Id::cmdvoitto, Id::cmdpanos}) {
        EXPECT_EQ(c(b).back, restingColour(b));
    }
}

TEST(Stirring, TakesOneValuePer5MsFromProgramStartBusyOrIdle) {
    frmvl idle;
    idle.advanceTo(3'600'000);
    EXPECT_EQ(idle.randomTaken(), 720'000U);

    // The same stream as a generator that took each tick's value one by one.
    MachineRandom reference;
    for (int tick = 0; tick < 720'000; ++tick) reference.next();
    frmvl busy;
    busy.click(ControlId::menudeal);
    for (int step = 0; step < 3'600; ++step) {
        busy.advance(997);
        busy.click(ControlId::cmdinsert4);
    }
    busy.advanceTo(3'600'000);
    EXPECT_EQ(busy.randomTaken(), 720'000U);

    // The next card each machine draws is the reference's next value.
    const double expected = reference.next();
    frmvl probe;
    probe.advanceTo(3'600'000);
    probe.arvokortti();
    MachineRandom again;
    again.skip(720'000);
    EXPECT_DOUBLE_EQ(again.next(), expected);
    EXPECT_EQ(probe.hand[1], static_cast<int>(expected * 53) + 1);
}

TEST(Stirring, ClicksSeeEveryTickUpToTheirMoment) {
    frmvl f;
    f.advanceTo(12);
    EXPECT_EQ(f.randomTaken(), 2U);  // ticks at 5 and 10
    f.advanceTo(15);
    EXPECT_EQ(f.randomTaken(), 3U);
}

}  // namespace
}  // namespace vilkara::testing
