// New Game, and what the start and the end of a game share.

#include "game/procedures.h"
#include "rules/stakes.h"

namespace vilkara::game {

void menudeal_Click(Turn& t) {
    Game& g = t.game;
    const bool inPlay = g.phase != Phase::NoGame && g.phase != Phase::GameOver;
    const Currency replaced = inPlay ? g.wallet + g.credits + g.winnings : Currency{};
    enable(t, 13);
    g.clock = Clock{15, 0};
    g.resumeOffers = false;
    // A new game starts running even when chosen during a pause; otherwise "Paused!" would stay
    // on a running game and the next Pause would resume instead of pausing.
    g.paused = false;
    g.payTableStake = kLowestStake;
    nollaus(t);
    piilota(t);
    g.offers.stop = true;
    g.offers.pause = true;
    clearPlay(t, true);
    g.wallet = kWallet;
    g.winnings = g.credits = g.stake = Currency{};
    t.tell({Event::Kind::NewGame, replaced});
}

// The table cleared: no row lit, no card on show.
void nollaus(Turn& t) {
    t.game.litRow = 0;
    t.game.cardsOnShow = false;
}

void piilota(Turn& t) {
    t.game.payTableShown = false;
}

// The start and the end of a game both leave no hand in play: nothing offered but the coins (as
// the caller wants them), every button at rest, nothing held.
void clearPlay(Turn& t, bool coinsOffered) {
    Game& g = t.game;
    g.phase = Phase::BetweenHands;
    g.offers.deal = g.offers.bet = g.offers.pay = false;
    g.offers.coins = coinsOffered;
    restAll(t);
    for (Seat& s : g.seats) s.held = false;
}

}  // namespace vilkara::game
