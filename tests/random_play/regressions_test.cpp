// The exact sequences random play found faults with, each as a small test.

#include <gtest/gtest.h>

#include <vector>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

class Regression : public Machine {};

// Double doubles the win at once and shows it; the call decides whether it is kept. Stop while
// the card waited for its call paid the doubled win, so Double then Stop doubled any win
// without risk. Found by random play, seed 4, step 10624.
TEST_F(Regression, StopBeforeTheDoubleUpCallPaysTheWinAsItStoodBeforeDouble) {
    struct Case {
        const char* what;
        std::vector<Id> calls;  // clicked after Double, before Stop
        const char* total;      // 9.80 left + the win
    };
    const Case cases[] = {
        {"Stop while the card waits for its call", {}, " 10.2"},
        {"Stop after a won call", {Id::cmdpieni}, " 10.6"},
        {"Stop after a lost call", {Id::cmdsuuri}, " 9.8"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        newGame();
        coins({2});
        playHand({1, 14, 2, 15, 5}, {1, 2, 3, 4}, {33});  // two pairs at 0.20: 0.40 waits
        ASSERT_EQ(m().winnings, eur(0.4));
        doubleCard(3);  // a three: Small wins, Big loses
        ASSERT_TRUE(click(Id::cmdtuplaus));
        for (Id call : k.calls) ASSERT_TRUE(click(call));
        ASSERT_TRUE(click(Id::menustop));
        EXPECT_EQ(c(Id::lblrahaa).caption, k.total);
        EXPECT_EQ(m().wallet + m().credits + m().winnings, Currency{});
    }
}

// Pause with credits below 0.40 leaves Deal usable (only Bet's state decides what Pause takes
// away), and the Deal switched Pause off for the hand. If the hand then left nothing to play
// with, the game stayed paused with its clock stopped, no coin button and no way to resume:
// only Stop could move it on. Found by random play, seeds 30 (step 16403) and 36 (step 6018).
TEST_F(Regression, AHandDealtDuringAPauseLeavesThePauseResumable) {
    struct Case {
        const char* what;
        std::vector<Id> after;  // clicked once the two pairs wait
        bool doubleUp;
    };
    const Case cases[] = {
        {"the win collected and the credits paid out", {Id::cmdvoitto, Id::cmdvoitto}, false},
        {"the win doubled and the call lost", {Id::cmdtuplaus, Id::cmdsuuri}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        newGame();
        coins({4});  // 0.20 in credits: Deal usable, Bet not
        ASSERT_TRUE(click(Id::menupause));
        ASSERT_TRUE(c(Id::cmdjako).enabled);  // kept: a pause without Bet leaves Deal alone
        playHand({1, 14, 2, 15, 5}, {1, 2, 3, 4}, {33});  // two pairs at 0.20
        if (k.doubleUp) doubleCard(3);                    // a three: Big loses
        for (Id id : k.after) ASSERT_TRUE(click(id));
        ASSERT_EQ(m().credits, Currency{});
        ASSERT_EQ(m().paused, 1);

        EXPECT_TRUE(click(Id::menupause));
        EXPECT_EQ(m().paused, 0);
        EXPECT_TRUE(m().Timer13.enabled);
        EXPECT_TRUE(click(Id::cmdinsert4));
        EXPECT_TRUE(c(Id::cmdjako).enabled);
    }
}

}  // namespace
}  // namespace vilkara::testing
