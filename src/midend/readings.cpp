/*
 * Turns the game's raw fields into the player-level Readings and answers a few questions that read
 * the cards on show. Every card question goes through cardAtSeat, so seatOf, picturesAtSeats and
 * read() agree on which card stands where. phaseOf folds the game's phases and its pause into the
 * seven the player sees. read() copies the rest and fills the clock only when the game has one.
 */
#include "midend/readings.h"

#include "rules/stakes.h"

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

// Gives 0 when cards are not on show, when the seat is outside 1..5, or when the code is outside
// 1..53. It also gives 0 when the card's recorded last seat is some other seat: a card listed at
// seat 3 whose lastSeat is 2 reads 0 at seat 3.
int cardAtSeat(const game::Game& g, int seat) {
    if (!g.cardsOnShow || seat < 1 || seat > 5) return 0;
    const int code = g.seats[static_cast<std::size_t>(seat - 1)].card;
    if (code < 1 || code > 53) return 0;
    // A card the double-up left out of its seat is still on show, at the seat it last stood in.
    return g.lastSeat[static_cast<std::size_t>(code - 1)] == seat ? code : 0;
}

// Picture k stands for card code k + 1. A picture whose card is not on show at any seat gives
// none.
std::optional<int> seatOf(const game::Game& g, ControlId picture) {
    if (!kCardPictures.contains(picture)) return std::nullopt;
    const int code = kCardPictures.indexOf(picture) + 1;
    for (int seat = 1; seat <= 5; ++seat) {
        if (cardAtSeat(g, seat) == code) return seat;
    }
    return std::nullopt;
}

// Mask 5 (bits 0 and 2) yields the pictures at seats 1 and 3, in seat order. An empty seat is
// skipped even when its bit is set.
std::vector<ControlId> picturesAtSeats(const game::Game& g, int mask) {
    std::vector<ControlId> pictures;
    for (int seat = 1; seat <= 5; ++seat) {
        const int code = cardAtSeat(g, seat);
        if ((mask & (1 << (seat - 1))) && code != 0) pictures.push_back(cardPicture(code));
    }
    return pictures;
}

namespace {

Phase phaseOf(const game::Game& g) {
    switch (g.phase) {
        case game::Phase::NoGame:
            return Phase::NoGame;
        case game::Phase::GameOver:
            return Phase::GameOver;
        case game::Phase::Calling:
            return Phase::CallWaiting;
        case game::Phase::Locking:
            return Phase::Locking;
        case game::Phase::WinOffered:
        // Both fall through to the test below, which decides between a waiting win, the pause and
        // idle.
        case game::Phase::BetweenHands:
            break;
    }
    // A win kept through a pause still waits; the pause shows only once nothing does.
    if (g.winnings > Currency{}) return Phase::WinWaiting;
    return g.paused ? Phase::Paused : Phase::Idle;
}

}  // namespace

Readings read(const game::Game& g) {
    Readings r;
    r.phase = phaseOf(g);
    r.paused = g.paused;
    for (int seat = 1; seat <= 5; ++seat) {
        const auto k = static_cast<std::size_t>(seat - 1);
        r.held[k] = g.seats[k].held;
        r.seatCards[k] = cardAtSeat(g, seat);
        r.cardsOnShow += r.seatCards[k] != 0 ? 1 : 0;
    }
    // A call shows the double-up card alone, in the middle seat.
    if (r.cardsOnShow == 1 && r.seatCards[2] != 0) r.callCard = r.seatCards[2];
    r.litRow = g.litRow;
    r.wallet = g.wallet;
    r.credits = g.credits;
    r.winnings = g.winnings;
    r.bet = g.stake;
    // Outside game over, leaving keeps its default value.
    if (r.phase == Phase::GameOver) r.leaving = g.leftWith;
    // Without game minutes the clock fields stay at zero and timeUp stays false. Once time is up,
    // minutes and seconds read 0.
    if (g.clock.minutes) {
        r.timeUp = g.clock.timeUp();
        r.minutes = r.timeUp ? 0 : *g.clock.minutes;
        r.seconds = r.timeUp ? 0 : g.clock.seconds;
    }
    return r;
}

// A wallet of exactly zero, or exactly kWallet, does not count as money by itself.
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
