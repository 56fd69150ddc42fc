// The coins and the stake.

#include <array>

#include "game/procedures.h"
#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara::game {

namespace {
constexpr std::array<Currency, 4> kCoins = {Currency::euros(2), Currency::euros(1),
                                            Currency::cents(50), Currency::cents(20)};

void setStake(Turn& t, Currency stake) {
    t.game.stake = stake;
    t.tell({Event::Kind::StakeSet, stake});
}
}  // namespace

// Coin k drops its whole picture (img 2k+1) and starts its two frame timers (2k+1, 2k+2).
void insertCoin(Turn& t, int coin) {
    Game& g = t.game;
    const Currency amount = kCoins[static_cast<std::size_t>(coin)];
    if (g.wallet >= amount) {
        g.wallet -= amount;
        g.credits += amount;
        g.coinFrames[static_cast<std::size_t>(2 * coin)] = true;
        enable(t, 2 * coin + 1);
        enable(t, 2 * coin + 2);
        t.tell({Event::Kind::CoinIn, amount});
    } else {
        t.tell({Event::Kind::CoinRefused, amount});
    }
    enable(t, 10);
    enable(t, 12);
    panos(t);
}

void panos(Turn& t) {
    Game& g = t.game;
    if (g.credits >= kLowestStake && g.stake == Currency{}) {
        setStake(t, kLowestStake);
        writePayAmounts(t);
        g.payTableShown = true;
    }
    if (g.credits >= kLowestStake && idle(g)) g.offers.deal = g.offers.pay = true;
    if (g.credits >= kBetThreshold && idle(g)) g.offers.bet = true;
    // Only between hands: a coin dropped during a hand must not change the stake that hand was
    // charged, or it would be paid at a smaller stake than it cost.
    if (g.credits == kLowestStake && idle(g)) {
        if (g.stake != kLowestStake) setStake(t, kLowestStake);
        writePayAmounts(t);
    }
}

void cmdpanos_Click(Turn& t) {
    Game& g = t.game;
    Currency stake = g.stake + kStakeStep;
    if (stake > g.credits) stake = kLowestStake;
    if (stake > kHighestStake) stake = kLowestStake;
    setStake(t, stake);
    winchance(t);
}

// The pay table shows the stake's amounts; a stake off the ladder leaves the last ones.
void writePayAmounts(Turn& t) {
    if (payCaptions(t.game.stake)) t.game.payTableStake = t.game.stake;
}

}  // namespace vilkara::game
