// The game clock, pause, Stop and game over.

#include "game/procedures.h"

namespace vilkara::game {

namespace {
std::int64_t secondsLeft(const Clock& c) {
    return c.timeUp() ? 0 : c.minutes.value_or(0) * 60 + c.seconds;
}
}  // namespace

void Timer13_Timer(Turn& t) {
    Game& g = t.game;
    const std::int64_t before = secondsLeft(g.clock);
    g.clock.seconds = static_cast<std::int16_t>(g.clock.seconds - 1);
    if (g.clock.seconds == -1) {
        g.clock.minutes = g.clock.minutes.value_or(0) - 1;
        g.clock.seconds = 59;
    }
    constexpr std::int64_t kLastMinute = 60;
    if (!g.clock.timeUp() && before > kLastMinute && secondsLeft(g.clock) <= kLastMinute) {
        t.tell({Event::Kind::OneMinuteLeft});
    }
    // A hand, win or call in play finishes first; the next tick after it ends the game.
    if (g.clock.timeUp() && idle(g)) gameover(t, Ending::Time);
}

void menupause_Click(Turn& t) {
    Game& g = t.game;
    if (!g.paused) {
        disable(t, 13);
        disable(t, 10);
        // Bet on offer means no hand is in play: Deal, Bet and Pay wait for the resume.
        g.resumeOffers = g.offers.bet;
        if (g.resumeOffers) g.offers.deal = g.offers.bet = g.offers.pay = false;
        g.offers.coins = false;
        g.paused = true;
        t.tell({Event::Kind::Paused});
    } else {
        enable(t, 13);
        enable(t, 10);
        if (g.resumeOffers) g.offers.deal = g.offers.bet = g.offers.pay = true;
        g.offers.coins = true;
        g.paused = false;
        t.tell({Event::Kind::Resumed});
    }
}

void menustop_Click(Turn& t) {
    Game& g = t.game;
    // Double doubles the win before its call; until the call is made the doubling is not won,
    // so Stop pays the win as it stood before Double.
    if (g.phase == Phase::Calling) g.winnings = Currency{g.winnings.units / 2};
    g.offers.stop = g.offers.pause = false;
    g.paused = false;
    gameover(t, Ending::Stop);
}

void gameover(Turn& t, Ending why) {
    Game& g = t.game;
    disable(t, 13);
    clearPlay(t, false);
    g.phase = Phase::GameOver;
    g.offers.stop = false;
    // A finished game cannot be paused: resuming would restart the clock, and its next tick
    // would end the game again and overwrite the final total with 0.
    g.offers.pause = false;
    g.leftWith = g.wallet + g.credits + g.winnings;
    g.wallet = g.credits = g.winnings = g.stake = Currency{};
    piilota(t);
    Event e{Event::Kind::GameOver, g.leftWith};
    e.ending = why;
    t.tell(e);
}

}  // namespace vilkara::game
