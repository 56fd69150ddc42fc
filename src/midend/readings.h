#pragma once

// The game as a player would describe it, read from the game's own fields in one place: the phase
// of play, the held seats, the cards on show, the lit pay-table row and the amounts as money. The
// status sentence, the spoken names, random play and both front ends read these, never the
// controls' looks, so a change of colour or caption cannot change what a player hears.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "rules/controls.h"
#include "rules/currency.h"

namespace vilkara {

enum class Phase : std::uint8_t {
    NoGame,       // before the first New Game
    Idle,         // between hands: coins, Bet and Deal
    Locking,      // five cards dealt, locks and the draw
    WinWaiting,   // a win waits for Pay or Double
    CallWaiting,  // Double is pressed: Small or Big
    Paused,
    GameOver,
};
std::string_view phaseName(Phase phase);

struct Readings {
    Phase phase = Phase::NoGame;
    // Pause is on. A hand dealt during a pause keeps its own phase, so this is apart.
    bool paused = false;
    // Seats 1..5 at [0..4]: whether the card there is held, and its code (0: no card there).
    std::array<bool, 5> held{};
    std::array<int, 5> seatCards{};
    int cardsOnShow = 0;
    // The double-up card face up in the middle seat after a call, or 0.
    int callCard = 0;
    // The pay-table row (1..8) the last hand lit; 0 when none is lit.
    int litRow = 0;
    Currency wallet, credits, winnings, bet;
    // At game over: the money the player leaves with, which the machine shows in the wallet.
    Currency leaving;
    // The game clock: whole minutes and seconds left; timeUp once it has run out.
    std::int64_t minutes = 0;
    int seconds = 0;
    bool timeUp = false;
    // Whether the last call won. The game keeps no record of it, so the midend, which saw the
    // call, fills it in; read() alone leaves it false.
    bool callWon = false;

    int heldCount() const;
    bool operator==(const Readings&) const = default;
};

Readings read(const game::Game& g);

// The card on show at a seat (1..5), 0 for none; the seat a card's picture stands at; the pictures
// at the seats of a mask (bit p: seat p + 1), for the hint's outlines.
int cardAtSeat(const game::Game& g, int seat);
std::optional<int> seatOf(const game::Game& g, ControlId picture);
std::vector<ControlId> picturesAtSeats(const game::Game& g, int mask);

// Money a player would lose by leaving the program now: credits or a win in the machine, or a
// wallet that has changed since New Game (a coin on its way in, or a game not yet played out).
bool moneyInMachine(const Readings& r);

// The buttons where Space moves money, changes the stake or gambles (the coins, Pay, Bet, Double,
// Small and Big): the focus lands on one of them only when the player puts it there.
bool takesFocusOnlyFromPlayer(ControlId id);

}  // namespace vilkara
