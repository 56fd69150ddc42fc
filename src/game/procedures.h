#pragma once

// The game's procedures, one file per subsystem as the machine has them, each on a turn: the
// game being changed and the events it has caused so far. Only the game's own files include this.

#include <vector>

#include "game/game.h"

namespace vilkara::game {

struct Turn {
    Game& game;
    std::vector<Event>& events;
    void tell(Event e) { events.push_back(e); }
};

// The clock and the generator (timers.cpp)
void enable(Turn& t, int timer);
void disable(Turn& t, int timer);
double rnd(Turn& t);
void catchUpStirring(Game& g);

// New game (new_game.cpp)
void menudeal_Click(Turn& t);
void nollaus(Turn& t);
void piilota(Turn& t);
void clearPlay(Turn& t, bool coinsOffered);

// Money in and Bet (money_in.cpp)
void insertCoin(Turn& t, int coin);  // 0..3: 2 euros, 1 euro, 50 cents, 20 cents
void panos(Turn& t);
void cmdpanos_Click(Turn& t);
void writePayAmounts(Turn& t);

// Pay-out and the pay table (pay_out.cpp)
void cmdvoitto_Click(Turn& t);
void winchance(Turn& t);

// The game clock, pause, stop and game over (game_clock.cpp)
void Timer13_Timer(Turn& t);
void menupause_Click(Turn& t);
void menustop_Click(Turn& t);
void gameover(Turn& t, Ending why);

// Deal, hold and draw (deal.cpp)
void cmdjako_Click(Turn& t);
void cmdlukitse_Click(Turn& t, int seat);
void cmdjako2_Click(Turn& t);
void asetakortti1(Turn& t);

// The award (award.cpp)
void tarkistus2(Turn& t);
void fitStake(Turn& t, bool enablePauseWhenEmpty);
void closingRefresh(Turn& t);

// The double-up (double_up.cpp)
void cmdtuplaus_Click(Turn& t);
void callDoubleUp(Turn& t, bool small);

// The coin drop (coin_drop.cpp)
void coinFrameEnds(Turn& t, int timer);
void coinSunk(Turn& t, int timer);
void Timer12_Timer(Turn& t);

// The blinking (blink.cpp)
void Timer10_Timer(Turn& t);
void Timer11_Timer(Turn& t);
void restAll(Turn& t);
void rest(Turn& t, ControlId button);

}  // namespace vilkara::game
