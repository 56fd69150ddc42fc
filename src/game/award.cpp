// The award of a drawn hand, and the stake fitted to the credits once no win waits.

#include <array>
#include <utility>

#include "game/procedures.h"
#include "rules/classify.h"
#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara::game {

void tarkistus2(Turn& t) {
    Game& g = t.game;
    std::array<int, 5> codes{};
    for (std::size_t s = 0; s < 5; ++s) codes[s] = g.seats[s].card;
    const int category = classifyCodes(codes);
    g.category = static_cast<std::int16_t>(category);

    Event ended{Event::Kind::HandEnded};
    ended.category = category;
    if (category >= 1 && category <= 8) {
        g.litRow = category;
        g.winnings = g.stake * kMultiplier[static_cast<std::size_t>(category)];
    }
    ended.amount = g.winnings;
    if (g.winnings < kDoubleUpCeiling && g.category > 0) g.phase = Phase::WinOffered;
    if (g.winnings >= kDoubleUpCeiling && g.category > 0) {
        g.credits += g.winnings;
        g.winnings = Currency{};
        g.category = 0;
        ended.credited = true;
    }
    if (g.credits > Currency{} || g.category > 0) {
        g.offers.pay = true;
        enable(t, 10);
    }
    if (g.credits >= kLowestStake && g.category == 0) g.offers.deal = true;
    if (g.credits >= kBetThreshold && g.category == 0) {
        g.offers.bet = true;
        g.offers.pause = true;
    }
    t.tell(ended);
    fitStake(t, true);
    closingRefresh(t);
}

// Lowers the stake to what the credits can cover once no win is waiting; with nothing left to
// stake, the stake goes to 0 and the pay table away.
void fitStake(Turn& t, bool enablePauseWhenEmpty) {
    Game& g = t.game;
    if (g.winnings != Currency{}) return;
    static constexpr std::array<std::pair<int, int>, 8> kRows = {
        {{90, 80}, {80, 80}, {70, 60}, {60, 60}, {50, 40}, {40, 40}, {30, 20}, {20, 20}}};
    for (const auto& [creditCents, stakeCents] : kRows) {
        if (g.credits == Currency::cents(creditCents) && g.stake > Currency::cents(stakeCents)) {
            g.stake = Currency::cents(stakeCents);
            t.tell({Event::Kind::StakeSet, g.stake});
            winchance(t);
        }
    }
    if (g.credits <= Currency::cents(10)) {
        if (enablePauseWhenEmpty) g.offers.pause = true;
        if (g.stake != Currency{}) t.tell({Event::Kind::StakeSet, Currency{}});
        g.stake = Currency{};
        piilota(t);
    }
}

void closingRefresh(Turn& t) {
    const Game& g = t.game;
    if (g.wallet == Currency{} && g.credits == Currency{} && g.winnings == Currency{}) {
        gameover(t, Ending::NoMoney);
    }
}

}  // namespace vilkara::game
