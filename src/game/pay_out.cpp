// Pay: a waiting win into the credits, or with none waiting, the credits back to the wallet.

#include "game/procedures.h"
#include "rules/stakes.h"

namespace vilkara::game {

// With no win waiting, Pay returns the credits to the wallet and clears the stake: credits of 3
// euros give the wallet 3 more and leave 0 credits. With a win waiting, it moves the win into the
// credits. Either way, Deal and Bet come back by the credit thresholds.
void cmdvoitto_Click(Turn& t) {
    Game& g = t.game;
    if (g.phase == Phase::WinOffered) g.phase = Phase::BetweenHands;
    rest(t, ControlId::cmdtuplaus);
    if (g.winnings == Currency{}) {
        const Currency returned = g.credits;
        g.wallet += g.credits;
        g.credits = g.stake = Currency{};
        g.offers.pay = g.offers.deal = g.offers.bet = false;
        if (returned > Currency{}) t.tell({Event::Kind::CashedOut, returned});
    }
    if (g.winnings > Currency{}) {
        t.tell({Event::Kind::Collected, g.winnings});
        g.credits += g.winnings;
        g.winnings = Currency{};
    }
    if (g.credits >= kLowestStake) g.offers.deal = true;
    if (g.credits >= kBetThreshold) g.offers.bet = true;
    rest(t, ControlId::cmdjako);
    rest(t, ControlId::cmdpanos);
    rest(t, ControlId::cmdvoitto);
    nollaus(t);
}

// After a stake change the pay table follows the new stake, and Pause is offered.
void winchance(Turn& t) {
    writePayAmounts(t);
    t.game.offers.pause = true;
}

}  // namespace vilkara::game
