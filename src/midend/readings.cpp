#include "midend/readings.h"

#include "cards/pay_table.h"
#include "form/game_buttons.h"
#include "state/numbertext.h"
#include "state/stakes.h"
#include "ui/card_faces.h"

namespace vilkara {

std::string_view phaseName(Phase phase) {
    switch (phase) {
        case Phase::NoGame:
            return "no game";
        case Phase::Idle:
            return "idle";
        case Phase::Locking:
            return "locking";
        case Phase::WinWaiting:
            return "win waiting";
        case Phase::CallWaiting:
            return "call waiting";
        case Phase::Paused:
            return "paused";
        case Phase::GameOver:
            return "game over";
    }
    return "";
}

int Readings::heldCount() const {
    int count = 0;
    for (const bool h : held) count += h ? 1 : 0;
    return count;
}

namespace {

// The machine keeps these facts in its controls, not in variables: a held card is its LOCKED
// label showing, the lit row its colour, the steps of a hand the buttons that take clicks. This
// is the one place that knows it.
Phase phaseOf(const frmvl& m) {
    if (!m.minutes) return Phase::NoGame;
    // Stop is on from New Game to game over and nowhere else. (Not the stopped clock: a game
    // that runs out of money in a hand dealt during a pause ends with `paused` still set.)
    if (!m.menustop.enabled) return Phase::GameOver;
    if (m.cmdpieni.enabled) return Phase::CallWaiting;
    if (m.cmdlukitse1.enabled) return Phase::Locking;
    if (m.winnings > Currency{}) return Phase::WinWaiting;
    if (m.paused != 0) return Phase::Paused;
    return Phase::Idle;
}

int litRowOf(const frmvl& m) {
    for (int row = 1; row <= 8; ++row) {
        if (m.control(kPayNames.number(row)).back == kLitRow) return row;
    }
    return 0;
}

}  // namespace

Readings read(const frmvl& m) {
    Readings r;
    r.phase = phaseOf(m);
    r.paused = m.paused != 0;
    for (int seat = 1; seat <= 5; ++seat) {
        const auto k = static_cast<std::size_t>(seat - 1);
        r.held[k] = m.control(kLockLabels.number(seat)).visible;
        r.seatCards[k] = cardAtSeat(m, seat);
        r.cardsOnShow += r.seatCards[k] != 0 ? 1 : 0;
    }
    // A call shows the double-up card alone, in the middle seat.
    if (r.cardsOnShow == 1 && r.seatCards[2] != 0) r.callCard = r.seatCards[2];
    r.litRow = litRowOf(m);
    r.wallet = m.wallet;
    r.credits = m.credits;
    r.winnings = m.winnings;
    r.bet = m.bet;
    // Game over empties every variable into the total that the wallet's amount then shows.
    if (r.phase == Phase::GameOver)
        r.leaving = amountShown(m.lblrahaa.caption).value_or(Currency{});
    if (m.minutes) {
        r.timeUp = *m.minutes < 0;
        r.minutes = r.timeUp ? 0 : *m.minutes;
        r.seconds = r.timeUp ? 0 : m.seconds;
    }
    return r;
}

bool moneyInMachine(const Readings& r) {
    return r.credits > Currency{} || r.winnings > Currency{} ||
           (r.wallet != Currency{} && r.wallet != kWallet);
}

bool takesFocusOnlyFromPlayer(ControlId id) {
    if (kCoinButtons.contains(id)) return true;
    switch (id) {
        case ControlId::cmdvoitto:
        case ControlId::cmdpanos:
        case ControlId::cmdtuplaus:
        case ControlId::cmdpieni:
        case ControlId::cmdsuuri:
            return true;
        default:
            return false;
    }
}

}  // namespace vilkara
