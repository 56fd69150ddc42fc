// The virtual clock: timers fall due on it in order, ties to the lower timer number; the
// generator, with Timer9's stirring caught up before anything draws from it.

#include "rules/timers.h"

#include "game/procedures.h"
#include "rules/stakes.h"

namespace vilkara::game {

namespace {
constexpr int kStirring = 9;

void fire(Turn& t, int number) {
    switch (number) {
        case 1:
        case 3:
        case 5:
        case 7:
            return coinFrameEnds(t, number);
        case 2:
        case 4:
        case 6:
        case 8:
            return coinSunk(t, number);
        case 10:
            return Timer10_Timer(t);
        case 11:
            return Timer11_Timer(t);
        case 12:
            return Timer12_Timer(t);
        case 13:
            return Timer13_Timer(t);
        default:
            return;  // Timer9 is caught up, never fired
    }
}
}  // namespace

Game Game::start(Generator random) {
    Game g;
    g.random = std::move(random);
    g.payTableStake = kLowestStake;
    for (int n = 1; n <= kTimerCount; ++n) g.timer(n) = Timer{kTimerIntervals[n - 1], false, 0};
    std::vector<Event> none;
    Turn t{g, none};
    enable(t, kStirring);
    enable(t, 12);
    return g;
}

// A running timer keeps its phase; a stopped one starts its interval from now.
void enable(Turn& t, int number) {
    Timer& tm = t.game.timer(number);
    if (tm.enabled) return;
    tm.enabled = true;
    tm.due = t.game.now + tm.interval;
}

void disable(Turn& t, int number) {
    t.game.timer(number).enabled = false;
}

double rnd(Turn& t) {
    ++t.game.randomTaken;
    return t.game.random.next();
}

// Timer9 runs from program start and never stops; its only lasting effect is one value taken
// from the generator per tick, so the generator jumps ahead instead of waking 200 times a second.
void catchUpStirring(Game& g) {
    Timer& stir = g.timer(kStirring);
    const std::int64_t ticks = g.now / stir.interval;
    if (ticks > g.stirTicks) {
        const auto count = static_cast<std::uint64_t>(ticks - g.stirTicks);
        g.random.skip(count);
        g.randomTaken += count;
        g.stirTicks = ticks;
    }
    stir.due = (g.stirTicks + 1) * stir.interval;
}

std::optional<std::int64_t> nextDue(const Game& g) {
    std::optional<std::int64_t> next;
    for (int number = 1; number <= kTimerCount; ++number) {
        const Timer& tm = g.timer(number);
        if (number == kStirring || !tm.enabled) continue;
        if (!next || tm.due < *next) next = tm.due;
    }
    return next;
}

Outcome advanceTo(Game g, std::int64_t to) {
    Outcome out{std::move(g), {}, true};
    Game& game = out.game;
    Turn t{game, out.events};
    for (;;) {
        int due = 0;
        for (int number = 1; number <= kTimerCount; ++number) {
            const Timer& tm = game.timer(number);
            if (number == kStirring || !tm.enabled || tm.due > to) continue;
            if (due == 0 || tm.due < game.timer(due).due) due = number;
        }
        if (due == 0) break;
        Timer& tm = game.timer(due);
        if (tm.due > game.now) game.now = tm.due;
        catchUpStirring(game);
        tm.due += tm.interval;
        fire(t, due);
    }
    if (to > game.now) game.now = to;
    catchUpStirring(game);
    return out;
}

}  // namespace vilkara::game
