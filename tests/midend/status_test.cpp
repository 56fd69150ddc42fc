/*
 * Checks the status line the midend builds after each step of play, which says what the last step
 * did, where the player stands and what to do next. The Status fixture adds helpers that bring the
 * machine into a phase: a hand dealt, a hand held whole, a call made, or ten cents left in the
 * credits. Each table case starts from fresh() and runs its own reach, so no case depends on
 * another. Further tests fix the name and win of each winning hand at the base stake, which states
 * count as money that leaving would lose, and how euroText writes an amount.
 */
#include "midend/status.h"

#include <functional>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

// Five cards with no win when all are held; the cases expect "No win" after them.
const std::initializer_list<int> kNothing = {2, 16, 30, 44, 11};
const std::initializer_list<int> kThreeAces = {1, 14, 27, 5, 6};
// At the 0,20 stake the cases below expect Four of a kind to pay 2,00, Full house 1,60 and Flush
// 1,20.
const std::initializer_list<int> kFourAces = {1, 14, 27, 40, 5};
const std::initializer_list<int> kFullHouse = {1, 14, 27, 2, 15};
const std::initializer_list<int> kFlush = {1, 3, 5, 7, 10};

class Status : public Played {
  protected:
    // Locks all five seats before the draw, so the dealt cards are the final hand and the empty
    // list draws nothing.
    void holdWhole(std::initializer_list<int> deal) { playHand(deal, {1, 2, 3, 4, 5}, {}); }
    // Leaves the machine in the locking phase, with the coins dropped and the stacked cards on the
    // table.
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
        // The coin puts 2,00 in, and three aces at 0,20 leave 0,40 waiting; Double then puts 0,80
        // on the call.
        holdWhole(kThreeAces);
        doubleCard(card);
        click(Id::cmdtuplaus);
        click(smallOrBig);
    }
    // 0.10 left in the credits after two hands from a 50-cent coin: Pay but no Deal.
    void creditsOfTenCents() {
        newGame();
        // Credits of 0,50 less two hands at 0,20 leave 0,10. That is under a hand's stake but
        // still an amount Pay can return.
        coins({3});
        holdWhole(kNothing);
        holdWhole(kNothing);
    }
};

TEST_F(Status, SaysWhatHappenedWhereThePlayerStandsAndWhatComesNext) {
    // Each case names a phase, a way to reach it from a fresh machine, and the whole status line
    // expected there. The lambdas capture by reference so they can call the fixture's helpers.
    const struct {
        const char* phase;
        std::function<void()> reach;
        const char* said;
    } cases[] = {
        {"before the first game", [] {}, "F2 starts a new game"},
        {"a new game", [&] { newGame(); }, "New game. Wallet 10,00 \u20ac: Drop a coin"},
        {"a coin",
         [&] {
             newGame();
             coins({1});
         },
         "2,00 \u20ac in. Credits 2,00 \u20ac, wallet 8,00 \u20ac: Deal plays a hand at 0,20 "
         "\u20ac, "
         "Bet changes the stake"},
        {"one coin of 20",
         [&] {
             newGame();
             coins({4});
         },
         "0,20 \u20ac in. Credits 0,20 \u20ac, wallet 9,80 \u20ac: Deal plays a hand at 0,20 "
         "\u20ac"},
        {"the stake raised",
         [&] {
             newGame();
             coins({1});
             setStake(eur(0.6));
         },
         "Credits 2,00 \u20ac: Deal plays a hand at 0,60 \u20ac, Bet changes the stake"},
        {"a coin the wallet cannot pay",
         [&] {
             // Five 2,00 coins empty the 10,00 wallet, so the sixth coin is refused. The refusal
             // then leads the line, ahead of where the player stands.
             newGame();
             coins({1, 1, 1, 1, 1});
             click(Id::cmdinsert4);
         },
         "The wallet has too little for that coin. Credits 10,00 \u20ac: Deal plays a hand at "
         "0,20 \u20ac, Bet changes the stake"},

        {"locking, nothing held", [&] { dealFrom({1}, kNothing); },
         "Lock the cards to keep, then Deal draws the rest"},
        {"locking, two held",
         [&] {
             dealFrom({1}, kNothing);
             click(Id::cmdlukitse2);
             click(Id::cmdlukitse4);
         },
         "2 cards held: Deal draws 3 new"},
        {"locking, one held, a coin dropped",
         [&] {
             // A coin dropped while locking says its amount first; the locking guidance then
             // follows unchanged.
             dealFrom({1}, kNothing);
             click(Id::cmdlukitse5);
             coins({4});
         },
         "0,20 \u20ac in. 1 card held: Deal draws 4 new"},
        {"locking, all held",
         [&] {
             dealFrom({1}, kNothing);
             for (const Id lock : kLockButtons) click(lock);
         },
         "All five cards held: Deal keeps the hand"},

        {"no win",
         [&] {
             // 2,00 in, less one 0,20 hand with no win, leaves 1,80 and Deal on offer.
             newGame();
             coins({1});
             holdWhole(kNothing);
         },
         "No win. Credits 1,80 \u20ac: Deal plays a hand at 0,20 \u20ac, Bet changes the stake"},
        {"no win, the last coin played",
         [&] {
             // The single 0,20 coin is spent on the hand and the credits are empty, so the line
             // points at the wallet and a coin.
             newGame();
             coins({4});
             holdWhole(kNothing);
         },
         "No win. Wallet 9,80 \u20ac: Drop a coin"},
        {"no win, too little left for a hand",
         [&] {
             // 0,10 stays in the credits, under the 0,20 stake, so the line offers a coin rather
             // than Deal.
             newGame();
             coins({3});
             holdWhole(kNothing);
             holdWhole(kNothing);
         },
         "No win. Credits 0,10 \u20ac, wallet 9,50 \u20ac: Drop a coin"},
        {"a win waits",
         [&] {
             // The 0,40 win waits outside the 1,80 credits until Pay takes it or Double gambles
             // it.
             newGame();
             coins({1});
             holdWhole(kThreeAces);
         },
         "Three of a kind. Credits 1,80 \u20ac: Pay takes the 0,40 \u20ac win, Double gambles it"},
        {"a win of 10 euros goes into the credits",
         [&] {
             // At 1,00 four aces pay 10,00, which goes straight into the credits instead of
             // waiting: 2,00 − 1,00 + 10,00 = 11,00, and Deal is offered again.
             newGame();
             coins({1});
             setStake(eur(1.0));
             holdWhole(kFourAces);
         },
         "Four of a kind, 10,00 \u20ac into the credits. Credits 11,00 \u20ac: Deal plays a hand "
         "at "
         "1,00 \u20ac, Bet changes the stake"},
        {"Pay takes the win",
         [&] {
             // Pay moves the 0,40 into the credits, 1,80 + 0,40 = 2,20; after that, a second Pay
             // cashes out.
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             click(Id::cmdvoitto);
         },
         "Pay took 0,40 \u20ac. Credits 2,20 \u20ac: Deal plays a hand at 0,20 \u20ac, Bet changes "
         "the stake, Pay again returns 2,20 \u20ac to the wallet"},
        {"Pay again cashes out",
         [&] {
             // The second Pay returns all 2,20 to the wallet: 8,00 + 2,20 = 10,20.
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             click(Id::cmdvoitto);
             click(Id::cmdvoitto);
         },
         "Cashed out 2,20 \u20ac. Wallet 10,20 \u20ac: Drop a coin"},

        {"the card face down",
         [&] {
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             doubleCard(20);
             click(Id::cmdtuplaus);
         },
         "0,80 \u20ac on the call: Small wins on ace to seven, Big on seven to king"},
        {"call won", [&] { call(20, Id::cmdpieni); },
         "The card was the seven of diamonds, the call won. Credits 1,80 \u20ac: Pay takes the "
         "0,80 \u20ac win, Double gambles it"},
        {"call lost", [&] { call(13, Id::cmdpieni); },
         "The card was the king of hearts, the call lost 0,80 \u20ac. Credits 1,80 \u20ac: Deal "
         "plays a hand at 0,20 \u20ac, Bet changes the stake"},
        {"call won to 9,60 euros, still waiting",
         [&] {
             // A flush at 0,80 pays 1,20 × 4 = 4,80. The won call doubles it to 9,60, still under
             // 10,00, so it keeps waiting. Credits are 2,00 − 0,80 = 1,20.
             newGame();
             coins({1});
             setStake(eur(0.8));
             holdWhole(kFlush);  // 4.80 waiting
             doubleCard(1);
             click(Id::cmdtuplaus);
             click(Id::cmdpieni);
         },
         "The card was the ace of hearts, the call won. Credits 1,20 \u20ac: Pay takes the "
         "9,60 \u20ac win, Double gambles it"},
        {"call won into the credits at 10 euros or more",
         [&] {
             // A full house at 0,80 pays 6,40, and the won call makes 12,80, which is over 10,00.
             // It goes into the credits: 1,20 + 12,80 = 14,00, and Deal is offered.
             newGame();
             coins({1});
             setStake(eur(0.8));
             holdWhole(kFullHouse);  // 6.40 waiting
             doubleCard(52);
             click(Id::cmdtuplaus);
             click(Id::cmdsuuri);
         },
         "The card was the king of spades, the call won 12,80 \u20ac into the credits. Credits "
         "14,00 \u20ac: Deal plays a hand at 0,80 \u20ac, Bet changes the stake"},
        {"call lost with more than 10 euros in the credits",
         [&] {
             // The lost call costs only the 4,00 on it (2,00 doubled), and the 10,00 already in
             // the credits stays.
             newGame();
             coins({1});
             setStake(eur(1.0));
             holdWhole(kFourAces);   // 10.00 into the credits: 11.00
             holdWhole(kThreeAces);  // 2.00 waiting, 10.00 in the credits
             doubleCard(13);
             click(Id::cmdtuplaus);
             click(Id::cmdpieni);
         },
         "The card was the king of hearts, the call lost 4,00 \u20ac. Credits 10,00 \u20ac: Deal "
         "plays a hand at 1,00 \u20ac, Bet changes the stake"},

        {"the wallet at exactly one coin",
         [&] {
             // A wallet of exactly 0,20 still buys a coin, so Drop a coin is offered.
             creditsOfTenCents();
             change([](game::Game& g) { g.wallet = eur(0.2); });
         },
         "Credits 0,10 \u20ac, wallet 0,20 \u20ac: Drop a coin"},
        {"the wallet just under a coin",
         [&] {
             // At 0,19 no coin can be bought, so the line offers Pay to bring the 0,10 back.
             creditsOfTenCents();
             change([](game::Game& g) { g.wallet = eur(0.19); });
         },
         "Credits 0,10 \u20ac, wallet 0,19 \u20ac: Pay returns 0,10 \u20ac to the wallet"},
        {"the wallet at 10 cents",
         [&] {
             creditsOfTenCents();
             change([](game::Game& g) { g.wallet = eur(0.1); });
         },
         "Credits 0,10 \u20ac, wallet 0,10 \u20ac: Pay returns 0,10 \u20ac to the wallet"},
        {"the 10 cents paid back make a coin",
         [&] {
             // Paying the 0,10 back onto a 0,10 wallet makes 0,20, which is one coin again.
             creditsOfTenCents();
             change([](game::Game& g) { g.wallet = eur(0.1); });
             click(Id::cmdvoitto);
         },
         "Cashed out 0,10 \u20ac. Wallet 0,20 \u20ac: Drop a coin"},
        {"nothing in the machine, too little for a coin",
         [&] {
             // With nothing in the machine and too little for a coin, the line offers only Stop.
             newGame();
             change([](game::Game& g) { g.wallet = eur(0.1); });
         },
         "Wallet 0,10 \u20ac: too little for a coin, Stop the game ends it"},

        {"paused",
         [&] {
             newGame();
             coins({1});
             click(Id::menupause);
         },
         "Paused: F12 resumes"},
        {"F12 during a hand",
         [&] {
             // The check inside the reach confirms F12 is refused. The refusal's sentence then
             // replaces the last step's sentence, and the locking guidance follows it.
             dealFrom({1}, kNothing);
             EXPECT_FALSE(mid().press(Key::F12));
         },
         "Pause is off during a hand. Lock the cards to keep, then Deal draws the rest"},
        {"F12 while a win waits",
         [&] {
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             mid().press(Key::F12);
         },
         "Pause is off while a win waits. Credits 1,80 \u20ac: Pay takes the 0,40 \u20ac win, "
         "Double gambles it"},
        {"F12 with the card face down",
         [&] {
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             doubleCard(20);
             click(Id::cmdtuplaus);
             mid().press(Key::F12);
         },
         "Pause is off during a double-up. 0,80 \u20ac on the call: Small wins on ace to seven, "
         "Big on seven to king"},
        {"F12 after Pay took a win",
         [&] {
             // After Pay takes a win, the line explains that Pause is off and what turns it back
             // on.
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             click(Id::cmdvoitto);
             mid().press(Key::F12);
         },
         "Pause is off now, Bet turns it back on. Credits 2,20 \u20ac: Deal plays a hand at "
         "0,20 \u20ac, Bet changes the stake, Pay again returns 2,20 \u20ac to the wallet"},
        {"F12 with too little for Bet",
         [&] {
             // 0,50 − 0,20 leaves 0,30, enough for a 0,20 hand but not enough for Bet, so the line
             // names a finished hand as the way back to Pause.
             newGame();
             coins({3});
             holdWhole(kNothing);  // 0.30 left: Deal but no Bet, and Pause stays off
             mid().press(Key::F12);
         },
         "Pause is off now, a hand that ends with no win waiting turns it back on. Credits "
         "0,30 \u20ac: Deal plays a hand at 0,20 \u20ac"},
        {"F12 before the first game", [&] { mid().press(Key::F12); },
         "Pause needs a game in play. F2 starts a new game"},
        {"the refusal gives way at the next change",
         [&] {
             // The refusal outlasts the 3000 ms advance and is replaced only when the lock click
             // changes the machine.
             dealFrom({1}, kNothing);
             mid().press(Key::F12);
             mid().advance(3000);
             click(Id::cmdlukitse1);
         },
         "1 card held: Deal draws 4 new"},
        {"F2 in the middle of a game",
         [&] {
             // F2 is taken mid-game, and the line reports what the ended game held: 1,80 credits +
             // 0,40 win + 8,00 wallet = 10,20.
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             EXPECT_TRUE(mid().press(Key::F2));
         },
         "New game, the last one ended with 10,20 \u20ac in it. Wallet 10,00 \u20ac: Drop a coin"},
        {"F2 after game over",
         [&] {
             newGame();
             click(Id::menustop);
             mid().press(Key::F2);
         },
         "New game. Wallet 10,00 \u20ac: Drop a coin"},

        {"1:01 left",
         [&] {
             // Fifteen minutes are 900'000 ms, so 839'000 ms leave 61 seconds, shown as 1:01; no
             // minute warning is given yet.
             newGame();
             coins({1});
             setStake(eur(0.4));
             mid().advance(839'000);
         },
         "Credits 2,00 \u20ac: Deal plays a hand at 0,40 \u20ac, Bet changes the stake"},
        {"1:00 left",
         [&] {
             // One more second reaches 1:00, and the "One minute left" sentence leads the line.
             newGame();
             coins({1});
             setStake(eur(0.4));
             mid().advance(839'000);
             mid().advance(1000);
         },
         "One minute left. Credits 2,00 \u20ac: Deal plays a hand at 0,40 \u20ac, Bet changes the "
         "stake"},
        {"0:00 left, a hand in play",
         [&] {
             // At 900'000 ms the clock shows 0:00. The minute warning is still the last thing
             // said, because time is up only one tick past 0:00.
             dealFrom({1}, kNothing);
             mid().advance(900'000);
         },
         "One minute left. Lock the cards to keep, then Deal draws the rest"},
        {"the last minute's sentence gives way at the next change",
         [&] {
             // The warning given at 1:00 stands until setStake changes the machine.
             newGame();
             coins({1});
             mid().advance(850'000);
             setStake(eur(0.4));
         },
         "Credits 2,00 \u20ac: Deal plays a hand at 0,40 \u20ac, Bet changes the stake"},
        {"time up mid-hand",
         [&] {
             // At 901'000 ms the clock has passed 0:00, and the hand in play is allowed to finish.
             dealFrom({1}, kNothing);
             mid().advance(901'000);
         },
         "Time is up: finish this hand"},

        {"game over by time",
         [&] {
             // The two coins leave the 10,00 split between the credits and the wallet. When time
             // runs out, all of it is paid back.
             newGame();
             coins({1, 3});
             mid().advance(901'000);
         },
         "Game over, the time ran out. You leave with 10,00 \u20ac: F2 starts a new game"},
        {"game over by time after the hand in play",
         [&] {
             // The held hand has no win, so 1,80 + 8,00 = 9,80 is left. The extra second after the
             // draw ends the game.
             dealFrom({1}, kNothing);
             mid().advance(901'000);
             for (const Id lock : kLockButtons) click(lock);
             click(Id::cmdjako2);
             mid().advance(1000);
         },
         "Game over, the time ran out. You leave with 9,80 \u20ac: F2 starts a new game"},
        {"game over by Stop",
         [&] {
             newGame();
             coins({1});
             holdWhole(kThreeAces);  // 0.40 waiting: Stop pays it out with the rest
             click(Id::menustop);
         },
         "Game over, the game was stopped. You leave with 10,20 \u20ac: F2 starts a new game"},
        {"game over by running out",
         [&] {
             // Five 2,00 coins at 1,00 a hand buy ten hands, and the tenth empties both the
             // credits and the wallet.
             newGame();
             coins({1, 1, 1, 1, 1});
             setStake(eur(1.0));
             for (int hand = 0; hand < 10; ++hand) holdWhole(kNothing);
         },
         "Game over, the money ran out. F2 starts a new game"},
        // The last hand dealt during a pause: "Paused!" stays up, but F12 can no longer resume.
        {"game over by running out during a pause",
         [&] {
             // Nine hands at 1,00 and four at 0,20 spend the first coins. The last 0,20 coin pays
             // for the hand dealt while paused, and the check on g().paused shows the pause is
             // still set when the money runs out.
             newGame();
             coins({1, 1, 1, 1, 2, 4, 4, 4, 4});
             setStake(eur(1.0));
             for (int hand = 0; hand < 9; ++hand) holdWhole(kNothing);
             setStake(eur(0.2));
             for (int hand = 0; hand < 4; ++hand) holdWhole(kNothing);
             coins({4});  // the last 0.20: a pause without Bet leaves Deal usable
             ASSERT_TRUE(click(Id::menupause));
             holdWhole(kNothing);
             ASSERT_TRUE(g().paused);
         },
         "Game over, the money ran out. F2 starts a new game"},

        {"F5 while locking",
         [&] {
             // The 5000 ms before the coin leave 14:55. Seat 2 is locked, so its card is read as
             // held.
             newGame();
             mid().advance(5000);
             coins({1});
             cards(kNothing);
             click(Id::cmdjako);
             click(Id::cmdlukitse2);
             EXPECT_TRUE(mid().press(Key::F5));
         },
         "Credits 1,80 \u20ac, stake 0,20 \u20ac, wallet 8,00 \u20ac, 14:55 left. Cards: two of "
         "hearts, three of diamonds held, four of clubs, five of spades, jack of hearts"},
        {"F5 with a win waiting",
         [&] {
             // 600'000 ms leave 5:00, and the waiting win is read between the credits and the
             // stake.
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             mid().advance(600'000);
             mid().press(Key::F5);
         },
         "Credits 1,80 \u20ac, win 0,40 \u20ac, stake 0,20 \u20ac, wallet 8,00 \u20ac, 5:00 left. "
         "Cards: ace of hearts, ace of diamonds, ace of clubs, five of hearts, six of hearts"},
        {"F5 after a call, paused",
         [&] {
             // The clock was never advanced, so it shows 15:00. The pause is added to the reading,
             // and only the double-up card is read, so the word is "Card".
             call(13, Id::cmdpieni);
             click(Id::menupause);
             mid().press(Key::F5);
         },
         "Credits 1,80 \u20ac, stake 0,20 \u20ac, wallet 8,00 \u20ac, 15:00 left, paused. Card: "
         "king "
         "of hearts"},
        {"F5 with the time up",
         [&] {
             // Past 0:00 the reading says time is up instead of showing minutes and seconds.
             dealFrom({1}, kNothing);
             mid().advance(901'000);
             mid().press(Key::F5);
         },
         "Credits 1,80 \u20ac, stake 0,20 \u20ac, wallet 8,00 \u20ac, time is up. Cards: two of "
         "hearts, three of diamonds, four of clubs, five of spades, jack of hearts"},
        {"F5 after game over",
         [&] {
             // After Stop, F5 reads only the sum the player leaves with.
             newGame();
             coins({1});
             click(Id::menustop);
             mid().press(Key::F5);
         },
         "Game over. You leave with 10,00 \u20ac: F2 starts a new game"},
        {"F5 gives way at the next change",
         [&] {
             // The 2000 ms advance alone does not count as a change; the stake change does, and it
             // replaces F5's reading.
             newGame();
             coins({1});
             mid().press(Key::F5);
             mid().advance(2000);
             setStake(eur(0.4));
         },
         "Credits 2,00 \u20ac: Deal plays a hand at 0,40 \u20ac, Bet changes the stake"},
    };
    // Each case resets the machine with fresh() before reaching its phase, so an earlier case's
    // state cannot leak into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        fresh();
        c.reach();
        EXPECT_EQ(mid().status(), c.said);
    }
}

// Each winning category by name, with what it pays at 0.20, waiting for Pay or Double.
TEST_F(Status, NamesEveryWinningHandAndItsWin) {
    // Every win is at the 0,20 stake from a 2,00 coin, so the credits read 1,80 in every case.
    const struct {
        std::initializer_list<int> hand;
        const char* name;
        const char* win;
    } cases[] = {
        {{53, 1, 14, 27, 40}, "Five of a kind", "4,00"},
        {{5, 6, 7, 8, 9}, "Straight flush", "3,00"},
        {kFourAces, "Four of a kind", "2,00"},
        {kFullHouse, "Full house", "1,60"},
        {kFlush, "Flush", "1,20"},
        {{5, 19, 33, 47, 9}, "Straight", "0,80"},
        {kThreeAces, "Three of a kind", "0,40"},
        {{9, 48, 18, 31, 13}, "Two pairs", "0,40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        newGame();
        coins({1});
        holdWhole(c.hand);
        EXPECT_EQ(mid().status(), std::string(c.name) + ". Credits 1,80 \u20ac: Pay takes the " +
                                      c.win + " \u20ac win, Double gambles it");
    }
}

// What leaving the program now would lose, which the page asks about before it goes.
TEST_F(Status, MoneyInTheMachineIsWhatLeavingWouldLose) {
    // Each case plays to a state and gives whether leaving the program then would lose money.
    const struct {
        const char* what;
        std::function<void()> play;
        bool money;
    } cases[] = {
        {"before the first game", [] {}, false},
        {"a new game's 10 euros", [&] { newGame(); }, false},
        {"a coin in", [&] { dealFrom({1}, kNothing); }, true},
        {"a win waiting, no credits",
         [&] {
             newGame();
             coins({4});
             holdWhole(kThreeAces);
         },
         true},
        {"a coin paid back: the wallet at 10 euros again",
         [&] {
             newGame();
             coins({1});
             click(Id::cmdvoitto);
         },
         false},
        {"the wallet above 10 euros after a cash-out",
         [&] {
             newGame();
             coins({1});
             holdWhole(kThreeAces);
             click(Id::cmdvoitto);
             click(Id::cmdvoitto);
         },
         true},
        {"game over: all paid out",
         [&] {
             newGame();
             coins({1});
             click(Id::menustop);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.play();
        // The cases expect true while coins, a waiting win or a wallet above the 10,00 start are
        // in play. They expect false for a bare 10,00 wallet and after game over.
        EXPECT_EQ(moneyInMachine(mid().readings()), c.money);
    }
}

// Two decimals, a comma, a space and the euro sign; a zero Currency gives "0,00 €".
TEST(EuroText, WritesTwoDecimalsWithAComma) {
    EXPECT_EQ(euroText(Currency{}), "0,00 \u20ac");
    EXPECT_EQ(euroText(eur(0.4)), "0,40 \u20ac");
    EXPECT_EQ(euroText(eur(12.8)), "12,80 \u20ac");
    EXPECT_EQ(euroText(eur(156.0)), "156,00 \u20ac");
}

}  // namespace
}  // namespace vilkara::testing
