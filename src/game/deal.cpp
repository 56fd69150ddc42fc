// Deal, hold and draw, and the cards put on the table.

#include <cmath>

#include "game/procedures.h"
#include "rules/card.h"

namespace vilkara::game {

namespace {

// floor(r * 53) in double precision: exact for the generator's 24-bit values.
std::int16_t cardFrom(double r) {
    return static_cast<std::int16_t>(std::floor(r * 53.0) + 1);
}

// Five different cards.
void arvokortti(Turn& t) {
    auto& seats = t.game.seats;
    for (;;) {
        for (Seat& s : seats) s.card = cardFrom(rnd(t));
        bool clash = false;
        for (std::size_t a = 0; a < 4 && !clash; ++a) {
            for (std::size_t b = a + 1; b < 5 && !clash; ++b)
                clash = seats[a].card == seats[b].card;
        }
        if (!clash) return;
    }
}

// A replacement for every seat not held. It may equal no card of the deal and no later slot;
// the slot of a held later seat still holds its old replacement and takes part in the test.
void arvokortti2(Turn& t) {
    Game& g = t.game;
    const auto slot = [&g](std::size_t x) {  // the machine's hand[1..10]: seats, then slots
        return x < 5 ? g.seats[x].card : g.replacements[x - 5];
    };
    for (;;) {
        for (std::size_t p = 0; p < 5; ++p) {
            if (!g.seats[p].held) g.replacements[p] = cardFrom(rnd(t));
        }
        bool clash = false;
        for (std::size_t p = 0; p < 5 && !clash; ++p) {
            if (g.seats[p].held) continue;
            for (std::size_t x = 0; x < 10 && !clash; ++x) {
                if (x >= 5 && x <= p + 5) continue;
                clash = g.replacements[p] == slot(x);
            }
        }
        if (!clash) break;
    }
    for (std::size_t p = 0; p < 5; ++p) {
        if (!g.seats[p].held) g.seats[p].card = g.replacements[p];
    }
}

}  // namespace

void cmdjako_Click(Turn& t) {
    Game& g = t.game;
    // A pause without Bet leaves Deal usable; such a hand must not take away the only way to
    // resume, or the game stays paused with nothing left to press but Stop.
    if (!g.paused) g.offers.pause = false;
    g.offers.bet = g.offers.pay = g.offers.deal = false;
    rest(t, ControlId::cmdjako);
    rest(t, ControlId::cmdpanos);
    rest(t, ControlId::cmdvoitto);
    g.credits -= g.stake;
    arvokortti(t);
    asetakortti1(t);
    // lukitus: the locks and the second Deal take over.
    g.phase = Phase::Locking;
    enable(t, 10);
    t.tell({Event::Kind::HandDealt, g.stake});
}

void cmdlukitse_Click(Turn& t, int seat) {
    Seat& s = t.game.seats[static_cast<std::size_t>(seat - 1)];
    s.held = !s.held;
    Event e{Event::Kind::HoldChanged};
    e.seat = seat;
    e.held = s.held;
    t.tell(e);
}

void cmdjako2_Click(Turn& t) {
    Game& g = t.game;
    nollaus(t);
    if (!g.paused) g.offers.pause = false;
    g.phase = Phase::BetweenHands;
    rest(t, ControlId::cmdjako2);
    for (const ControlId b : kLockButtons) rest(t, b);
    arvokortti2(t);
    asetakortti1(t);
    // tarkistus: the holds end with the hand, and the double-up's card is forgotten.
    for (Seat& s : g.seats) s.held = false;
    g.doubleCard = 0;
    tarkistus2(t);
}

// Every seat's card shows there; an empty seat shows none.
void asetakortti1(Turn& t) {
    Game& g = t.game;
    nollaus(t);
    for (std::size_t seat = 0; seat < 5; ++seat) {
        const int code = g.seats[seat].card;
        if (code >= 1 && code <= kJoker) {
            g.lastSeat[static_cast<std::size_t>(code - 1)] = static_cast<std::int8_t>(seat + 1);
        }
    }
    g.cardsOnShow = true;
}

}  // namespace vilkara::game
