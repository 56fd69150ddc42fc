#include "midend/status.h"

#include <functional>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

const std::initializer_list<int> kNothing = {2, 16, 30, 44, 11};
const std::initializer_list<int> kThreeAces = {1, 14, 27, 5, 6};
const std::initializer_list<int> kFourAces = {1, 14, 27, 40, 5};
const std::initializer_list<int> kFullHouse = {1, 14, 27, 2, 15};

class Status : public Machine {
  protected:
    void holdWhole(std::initializer_list<int> deal) { playHand(deal, {1, 2, 3, 4, 5}, {}); }
    void dealFrom(std::initializer_list<int> coinsIn, std::initializer_list<int> deal) {
        newGame();
        coins(coinsIn);
        cards(deal);
        click(Id::cmdjako);
    }
    // A win waiting, then Double on `card` and the call.
    void call(int card, Id smallOrBig) {
        newGame();
        coins({1});
        holdWhole(kThreeAces);
        doubleCard(card);
        click(Id::cmdtuplaus);
        click(smallOrBig);
    }
};

TEST_F(Status, SaysWhatHappenedAndWhatComesNextInEveryPhase) {
    const struct {
        const char* phase;
        std::function<void()> reach;
        const char* said;
    } cases[] = {
        {"before the first game", [] {}, "F2 starts a new game"},
        {"no credits", [&] { newGame(); }, "Drop a coin"},
        {"one coin of 20",
         [&] {
             newGame();
             coins({4});
         },
         "Deal plays a hand at 0,20 \u20ac"},
        {"ready, the stake raised",
         [&] {
             newGame();
             coins({1});
             setStake(eur(0.6));
         },
         "Deal plays a hand at 0,60 \u20ac, Bet changes the stake"},
        {"locking, nothing held", [&] { dealFrom({1}, kNothing); },
         "Lock the cards to keep, then Deal draws the rest"},
        {"locking, two held",
         [&] {
             dealFrom({1}, kNothing);
             click(Id::cmdlukitse2);
             click(Id::cmdlukitse4);
         },
         "2 cards held: Deal draws 3 new"},
        {"locking, one held",
         [&] {
             dealFrom({1}, kNothing);
             click(Id::cmdlukitse5);
         },
         "1 card held: Deal draws 4 new"},
        {"locking, all held",
         [&] {
             dealFrom({1}, kNothing);
             for (const Id lock : kLockButtons) click(lock);
         },
         "All five cards held: Deal keeps the hand"},
        {"time up mid-hand",
         [&] {
             dealFrom({1}, kNothing);
             mid().advance(901'000);
         },
         "Time is up: finish this hand"},
        {"card face down",
         [&] {
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             doubleCard(20);
             click(Id::cmdtuplaus);
         },
         "Small wins on ace to seven, Big on seven to king"},
        {"call won", [&] { call(20, Id::cmdpieni); },
         "The card was the seven of diamonds, the call won 0,80 \u20ac: Pay takes the win, Double "
         "gambles it"},
        {"call lost", [&] { call(13, Id::cmdpieni); },
         "The card was the king of hearts, the call lost: Deal plays a hand at 0,20 \u20ac, Bet "
         "changes the stake"},
        {"call won into the credits",
         [&] {
             newGame();
             coins({1});
             setStake(eur(0.8));
             holdWhole(kFullHouse);  // 6.40 waiting
             doubleCard(52);
             click(Id::cmdtuplaus);
             click(Id::cmdsuuri);
         },
         "The card was the king of spades, the call won and went into the credits: Deal plays a "
         "hand at 0,80 \u20ac, Bet changes the stake"},
        {"no win",
         [&] {
             newGame();
             coins({1});
             holdWhole(kNothing);
         },
         "No win: Deal plays a hand at 0,20 \u20ac, Bet changes the stake"},
        {"no win, the last coin played",
         [&] {
             newGame();
             coins({4});
             holdWhole(kNothing);
         },
         "No win: Drop a coin"},
        {"credited at 10 euros",
         [&] {
             newGame();
             coins({1});
             setStake(eur(1.0));
             holdWhole(kFourAces);
         },
         "Four of a kind, paid into the credits: Deal plays a hand at 1,00 \u20ac, Bet changes the "
         "stake"},
        {"win collected",
         [&] {
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             click(Id::cmdvoitto);
         },
         "Deal plays a hand at 0,20 \u20ac, Bet changes the stake"},
        {"paused",
         [&] {
             newGame();
             coins({1});
             click(Id::menupause);
         },
         "Paused: F12 resumes"},
        {"game over by time",
         [&] {
             newGame();
             coins({1, 3});
             mid().advance(901'000);
         },
         "Game over: you leave with 10,00 \u20ac; F2 starts a new game"},
        {"game over by time after the hand in play",
         [&] {
             dealFrom({1}, kNothing);
             mid().advance(901'000);
             for (const Id lock : kLockButtons) click(lock);
             click(Id::cmdjako2);
             mid().advance(1000);
         },
         "Game over: you leave with 9,80 \u20ac; F2 starts a new game"},
        {"game over by Stop",
         [&] {
             newGame();
             coins({1});
             holdWhole(kThreeAces);  // 0.40 waiting: Stop pays it out with the rest
             click(Id::menustop);
         },
         "Game over: you leave with 10,20 \u20ac; F2 starts a new game"},
        {"game over by running out",
         [&] {
             newGame();
             coins({1, 1, 1, 1, 1});
             setStake(eur(1.0));
             for (int hand = 0; hand < 10; ++hand) holdWhole(kNothing);
         },
         "Game over: all the money is gone; F2 starts a new game"},
        // The last hand dealt during a pause: "Paused!" stays up, but F12 can no longer resume.
        {"game over by running out during a pause",
         [&] {
             newGame();
             coins({1, 1, 1, 1, 2, 4, 4, 4, 4});
             setStake(eur(1.0));
             for (int hand = 0; hand < 9; ++hand) holdWhole(kNothing);
             setStake(eur(0.2));
             for (int hand = 0; hand < 4; ++hand) holdWhole(kNothing);
             coins({4});  // the last 0.20: a pause without Bet leaves Deal usable
             ASSERT_TRUE(click(Id::menupause));
             holdWhole(kNothing);
             ASSERT_EQ(m().paused, 1);
         },
         "Game over: all the money is gone; F2 starts a new game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        fresh();
        c.reach();
        EXPECT_EQ(mid().status(), c.said);
    }
}

// Each winning category by name, with what it pays at 0.20, waiting for Pay or Double.
TEST_F(Status, NamesEveryWinningHandAndItsWin) {
    const struct {
        std::initializer_list<int> hand;
        const char* said;
    } cases[] = {
        {{53, 1, 14, 27, 40}, "Five of a kind pays 4,00 \u20ac"},
        {{5, 6, 7, 8, 9}, "Straight flush pays 3,00 \u20ac"},
        {kFourAces, "Four of a kind pays 2,00 \u20ac"},
        {kFullHouse, "Full house pays 1,60 \u20ac"},
        {{1, 3, 5, 7, 10}, "Flush pays 1,20 \u20ac"},
        {{5, 19, 33, 47, 9}, "Straight pays 0,80 \u20ac"},
        {kThreeAces, "Three of a kind pays 0,40 \u20ac"},
        {{9, 48, 18, 31, 13}, "Two pairs pays 0,40 \u20ac"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        fresh();
        newGame();
        coins({1});
        holdWhole(c.hand);
        EXPECT_EQ(mid().status(), std::string(c.said) + ": Pay takes the win, Double gambles it");
    }
}

TEST(EuroText, WritesTwoDecimalsWithAComma) {
    EXPECT_EQ(euroText(Currency{}), "0,00 \u20ac");
    EXPECT_EQ(euroText(eur(0.4)), "0,40 \u20ac");
    EXPECT_EQ(euroText(eur(12.8)), "12,80 \u20ac");
    EXPECT_EQ(euroText(eur(156.0)), "156,00 \u20ac");
}

}  // namespace
}  // namespace vilkara::testing
