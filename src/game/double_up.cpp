// The double-up: Double draws a card, Small wins on ace to seven, Big on seven to king.

#include <cmath>

#include "game/procedures.h"
#include "rules/card.h"
#include "rules/stakes.h"

namespace vilkara::game {

void cmdtuplaus_Click(Turn& t) {
    Game& g = t.game;
    g.offers.pay = false;
    rest(t, ControlId::cmdvoitto);
    rest(t, ControlId::cmdtuplaus);
    g.phase = Phase::Calling;
    enable(t, 10);
    // Any of the 52 real cards, never the joker; no card is held back. It waits face down in
    // the middle seat.
    const auto card = static_cast<std::int16_t>(std::floor(rnd(t) * 52.0) + 1);
    g.seats = {};
    g.seats[2].card = card;
    nollaus(t);
    g.doubleCard = card;
    g.winnings = g.winnings * 2;
    t.tell({Event::Kind::DoubleUp, g.winnings});
}

// The seven wins both ways.
void callDoubleUp(Turn& t, bool small) {
    Game& g = t.game;
    const int rank = cardRank(g.doubleCard);
    const bool correct = small ? rank <= 7 : rank >= 7;
    asetakortti1(t);
    g.phase = Phase::BetweenHands;
    rest(t, ControlId::cmdpieni);
    rest(t, ControlId::cmdsuuri);
    if (correct && g.winnings < kDoubleUpCeiling) {
        g.phase = Phase::WinOffered;
        g.offers.pay = true;
        enable(t, 10);
        t.tell({Event::Kind::CallWon, g.winnings});
    }
    if (correct && g.winnings >= kDoubleUpCeiling) {
        Event won{Event::Kind::CallWon, g.winnings};
        won.credited = true;
        t.tell(won);
        g.credits += g.winnings;
        g.winnings = Currency{};
        g.offers.pay = g.offers.deal = g.offers.bet = true;
        enable(t, 10);
    }
    if (!correct) {
        t.tell({Event::Kind::CallLost, g.winnings});
        g.winnings = Currency{};
        if (g.credits < kLowestStake) {
            piilota(t);
            if (g.stake != Currency{}) t.tell({Event::Kind::StakeSet, Currency{}});
            g.stake = Currency{};
        }
        if (g.credits > Currency{}) {
            g.offers.pay = true;
            enable(t, 10);
        }
        if (g.credits >= kLowestStake) {
            g.offers.deal = true;
            enable(t, 10);
        }
        if (g.credits >= kBetThreshold) {
            g.offers.bet = true;
            g.offers.pause = true;
            enable(t, 10);
        }
    }
    fitStake(t, false);
    closingRefresh(t);
}

}  // namespace vilkara::game
