// The enabling rules at their thresholds, one step below and one step above, for every procedure
// that applies them: Deal from 0.20 in credits, Bet from 0.40, Pay above 0, the 10-euro ceiling
// of a win, and the stake fitting's rows. Amounts are written out; none is read from the code.

#include <gtest/gtest.h>

#include <functional>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

const std::initializer_list<int> kNothing = {2, 16, 30, 44, 11};
const std::initializer_list<int> kThreeAces = {1, 14, 27, 5, 6};

class Thresholds : public Machine {
  protected:
    bool on(Id id) { return c(id).enabled; }
    void holdWhole(std::initializer_list<int> deal) { playHand(deal, {1, 2, 3, 4, 5}, {}); }
    // Doubles the waiting win on the ace of hearts and calls it: Small wins, Big loses.
    void doubleAndCall(Id call) {
        doubleCard(1);
        ASSERT_TRUE(click(Id::cmdtuplaus));
        ASSERT_TRUE(click(call));
    }
};

TEST_F(Thresholds, AfterACoin) {
    const struct {
        const char* what;
        std::function<void()> play;
        Currency credits;
        bool deal, bet;
    } rows[] = {
        {"0.10 and a refused coin",
         [&] {
             coins({1, 1, 1, 1, 2, 3, 4, 4});  // 9.90 in, 0.10 left in the wallet
             setStake(eur(1.0));
             for (int hand = 0; hand < 10; ++hand) holdWhole(kNothing);
             click(Id::cmdinsert4);
         },
         eur(0.1), false, false},
        {"0.20", [&] { coins({4}); }, eur(0.2), true, false},
        {"0.30",
         [&] {
             coins({3});
             setStake(eur(0.4));
             holdWhole(kNothing);
             coins({4});
         },
         eur(0.3), true, false},
        {"0.40",
         [&] {
             coins({4, 4});
         },
         eur(0.4), true, true},
        {"0.50", [&] { coins({3}); }, eur(0.5), true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        newGame();
        row.play();
        ASSERT_EQ(m().credits, row.credits);
        EXPECT_EQ(on(Id::cmdjako), row.deal);
        EXPECT_EQ(on(Id::cmdpanos), row.bet);
        EXPECT_TRUE(on(Id::cmdvoitto));  // something is in the machine
        EXPECT_EQ(m().bet, row.deal ? eur(0.2) : Currency{});
    }
}

TEST_F(Thresholds, AfterPay) {
    const struct {
        const char* what;
        std::function<void()> play;
        Currency credits;
        bool deal, bet, pay;
    } rows[] = {
        {"a 0.40 win collected from nothing",
         [&] {
             coins({4});
             holdWhole({9, 48, 18, 31, 13});  // two pairs at 0.20
         },
         eur(0.4), true, true, true},
        {"a 0.40 win collected beside 0.10",
         [&] {
             coins({3});
             holdWhole(kNothing);             // 0.30 left
             holdWhole({9, 48, 18, 31, 13});  // 0.10 left and 0.40 won
         },
         eur(0.5), true, true, true},
        {"0.10 cashed out",
         [&] {
             coins({3});
             setStake(eur(0.4));
             holdWhole(kNothing);
         },
         Currency{}, false, false, false},
        {"0.40 cashed out",
         [&] {
             coins({4, 4});
         },
         Currency{}, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        newGame();
        row.play();
        ASSERT_TRUE(click(Id::cmdvoitto));
        ASSERT_EQ(m().credits, row.credits);
        EXPECT_EQ(on(Id::cmdjako), row.deal);
        EXPECT_EQ(on(Id::cmdpanos), row.bet);
        EXPECT_EQ(on(Id::cmdvoitto), row.pay);
    }
}

// A losing hand and a lost double-up call leave the same credits and fit the stake by the same
// rows; they differ only in the Pause command once the credits are used up.
TEST_F(Thresholds, AfterALosingHandAndAfterALostCall) {
    const struct {
        std::initializer_list<int> coinsIn;
        Currency stake;
        Currency left, fitted;
        bool deal, bet, pay;
        bool pauseAfterHand, pauseAfterCall;
        const char* topCaption;  // the pay table's first amount, when it shows
    } rows[] = {
        {{4}, eur(0.2), Currency{}, Currency{}, false, false, false, true, false, nullptr},
        {{3}, eur(0.4), eur(0.1), Currency{}, false, false, true, true, false, nullptr},
        {{4, 4}, eur(0.2), eur(0.2), eur(0.2), true, false, true, false, false, "4"},
        {{4, 4, 4}, eur(0.4), eur(0.2), eur(0.2), true, false, true, true, true, "4"},
        {{3}, eur(0.2), eur(0.3), eur(0.2), true, false, true, false, false, "4"},
        {{3, 4}, eur(0.4), eur(0.3), eur(0.2), true, false, true, true, true, "4"},
        {{4, 4, 4}, eur(0.2), eur(0.4), eur(0.2), true, true, true, true, true, "4"},
        {{2}, eur(0.6), eur(0.4), eur(0.4), true, true, true, true, true, "8"},
        {{3, 4}, eur(0.2), eur(0.5), eur(0.2), true, true, true, true, true, "4"},
        {{2, 3}, eur(1.0), eur(0.5), eur(0.4), true, true, true, true, true, "8"},
        {{2, 4, 4}, eur(0.8), eur(0.6), eur(0.6), true, true, true, true, true, "12"},
        {{2, 3}, eur(0.8), eur(0.7), eur(0.6), true, true, true, true, true, "12"},
        {{2, 4, 4, 4, 4}, eur(1.0), eur(0.8), eur(0.8), true, true, true, true, true, "16"},
        {{2, 3, 4, 4}, eur(1.0), eur(0.9), eur(0.8), true, true, true, true, true, "16"},
        {{2, 3, 4}, eur(0.8), eur(0.9), eur(0.8), true, true, true, true, true, "16"},
        {{1}, eur(1.0), eur(1.0), eur(1.0), true, true, true, true, true, "20"},
    };
    for (const bool call : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(::testing::Message()
                         << (call ? "lost call" : "losing hand") << ", stake "
                         << numbertext(row.stake) << ", " << numbertext(row.left) << " left");
            newGame();
            coins(row.coinsIn);
            setStake(row.stake);
            if (call) {
                holdWhole(kThreeAces);
                doubleAndCall(Id::cmdsuuri);
            } else {
                holdWhole(kNothing);
            }
            ASSERT_EQ(m().credits, row.left);
            ASSERT_TRUE(c(Id::lblpelit).visible) << "the wallet keeps the game going";
            EXPECT_EQ(m().bet, row.fitted);
            EXPECT_EQ(c(Id::lblpanos).caption, numbertext(row.fitted));
            EXPECT_EQ(on(Id::cmdjako), row.deal);
            EXPECT_EQ(on(Id::cmdpanos), row.bet);
            EXPECT_EQ(on(Id::cmdvoitto), row.pay);
            EXPECT_FALSE(on(Id::cmdtuplaus));
            EXPECT_EQ(on(Id::menupause), call ? row.pauseAfterCall : row.pauseAfterHand);
            EXPECT_EQ(c(Id::lblwinc1).visible, row.topCaption != nullptr);
            if (row.topCaption) {
                EXPECT_EQ(c(Id::lblwinch1).caption, row.topCaption);
            }
        }
    }
}

TEST_F(Thresholds, AWonCallBelowTenKeepsDoublingAndFromTenIsCredited) {
    const struct {
        const char* what;
        Currency stake;
        std::initializer_list<int> deal;
        std::optional<Currency> forcedWin;  // a win no hand gives, set before Double
        Currency doubled;
        bool credited;
    } rows[] = {
        {"4.80 doubled to 9.60", eur(0.8), {1, 3, 5, 8, 10}, std::nullopt, eur(9.6), false},
        // No hand or doubling reaches exactly 10; the rule's edge is still the player's.
        {"5.00 doubled to 10.00", eur(0.2), kThreeAces, eur(5.0), eur(10.0), true},
        {"6.00 doubled to 12.00", eur(1.0), {1, 3, 5, 8, 10}, std::nullopt, eur(12.0), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        newGame();
        coins({1});
        setStake(row.stake);
        holdWhole(row.deal);
        if (row.forcedWin) m().winnings = *row.forcedWin;
        const Currency credits = m().credits;
        doubleAndCall(Id::cmdpieni);
        EXPECT_EQ(m().winnings, row.credited ? Currency{} : row.doubled);
        EXPECT_EQ(m().credits, row.credited ? credits + row.doubled : credits);
        EXPECT_EQ(on(Id::cmdtuplaus), !row.credited);
        EXPECT_TRUE(on(Id::cmdvoitto));
        EXPECT_EQ(on(Id::cmdjako), row.credited);
        EXPECT_EQ(on(Id::cmdpanos), row.credited);
    }
}

}  // namespace
}  // namespace vilkara::testing
