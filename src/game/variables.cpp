#include "game/variables.h"

#include "rules/card.h"
#include "rules/card_seats.h"

namespace vilkara::game {

Variables variablesOf(const Game& g) {
    Variables v;
    v.wallet = g.wallet;
    v.winnings = g.winnings;
    v.credits = g.credits;
    v.bet = g.stake;
    for (std::size_t p = 0; p < 5; ++p) {
        v.hand[p + 1] = g.seats[p].card;
        v.hand[p + 6] = g.replacements[p];
    }
    // The draw clears the sorting's arrays; only the double-up's rank stays until the next draw.
    v.ranks[3] = static_cast<std::int16_t>(cardRank(g.doubleCard));
    v.handclass = g.category;
    bool shownOnce = false;
    for (const auto seat : g.lastSeat) shownOnce = shownOnce || seat != 0;
    v.cardleft = static_cast<std::int16_t>(shownOnce ? kCardSlotLefts[4] : 0);
    v.minutes = g.clock.minutes;
    v.seconds = g.clock.seconds;
    v.paused = g.paused ? 1 : 0;
    v.resumeplay = g.resumeOffers ? 1 : 0;
    return v;
}

}  // namespace vilkara::game
