#include <gtest/gtest.h>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

class WholeGame : public Machine {
  protected:
    Currency total() { return m().wallet + m().credits + m().winnings; }
};

TEST_F(WholeGame, HandsLocksADoubleUpPayAndTheClockRunningOutMidHand) {
    newGame();
    coins({1, 2});  // 3.00 in
    setStake(eur(0.4));

    // A losing hand: two kept, three drawn.
    playHand({2, 16, 30, 44, 11}, {1, 5}, {19, 33, 48});
    EXPECT_EQ(total(), eur(9.6));

    // Two pairs kept, the fifth card drawn into a full house: 8 x 0.40.
    playHand({9, 48, 18, 31, 13}, {1, 2, 3, 4}, {22});
    EXPECT_EQ(m().handclass, 4);
    EXPECT_EQ(m().winnings, eur(3.2));
    doubleCard(46);  // the seven of spades: Big wins
    click(Id::cmdtuplaus);
    click(Id::cmdsuuri);
    EXPECT_EQ(m().winnings, eur(6.4));
    click(Id::cmdvoitto);
    EXPECT_EQ(m().credits, eur(2.2) + eur(6.4));
    EXPECT_EQ(m().wallet, eur(7.0));
    EXPECT_EQ(total(), eur(9.2) + eur(6.4));

    // Time runs out while the next hand waits for its draw.
    m().advanceTo(899'000);
    cards({1, 14, 27, 5, 6});
    click(Id::cmdjako);
    m().advanceTo(905'000);
    EXPECT_TRUE(c(Id::cmdjako2).enabled);
    click(Id::cmdlukitse1);
    click(Id::cmdlukitse2);
    click(Id::cmdlukitse3);
    cards({43, 48});
    click(Id::cmdjako2);  // three aces at 0.40: 0.80 offered
    click(Id::cmdvoitto);
    EXPECT_TRUE(c(Id::lblpelit).visible);
    m().advanceTo(906'000);  // the first tick with nothing in play ends the game
    EXPECT_FALSE(c(Id::lblpelit).visible);
    EXPECT_EQ(c(Id::lblrahaa).caption, " 16");
    for (const Id b : kButtons) EXPECT_FALSE(c(b).enabled);
}

}  // namespace
}  // namespace vilkara::testing
