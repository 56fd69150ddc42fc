#pragma once

// The game as a plain value: everything the rules need, named for what it is, and the commands
// (the player's clicks and the timers' ticks) as functions that take a game and return the next
// one with the events it caused. The form is drawn from it (form.h); nothing here reads a control.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/generator.h"
#include "rules/controls.h"
#include "rules/currency.h"

namespace vilkara::game {

// Where play stands. Locking: a hand is dealt and its cards can be held (the second Deal stands
// in the first one's place). WinOffered: a win waits and Double is offered. Calling: the
// double-up waits for Small or Big.
enum class Phase : std::uint8_t { NoGame, BetweenHands, Locking, WinOffered, Calling, GameOver };

struct Seat {
    std::int16_t card = 0;  // 0: empty (the double-up leaves only the middle seat)
    bool held = false;
    bool operator==(const Seat&) const = default;
};

// The buttons and menu commands whose offer the phase does not settle: the rules switch each on
// and off on its own (a pause takes Deal, Bet and Pay away only when Bet was offered).
struct Offers {
    bool deal = false, bet = false, pay = false;
    bool coins = true;  // shown only during a game
    bool pause = false, stop = false;
    bool operator==(const Offers&) const = default;
};

struct Clock {
    // Empty until the first New Game; falls below 0 while a hand in play runs over time.
    std::optional<std::int64_t> minutes;
    std::int16_t seconds = 0;
    bool timeUp() const { return minutes.value_or(0) < 0; }
    bool operator==(const Clock&) const = default;
};

struct Game {
    Phase phase = Phase::NoGame;
    std::array<Seat, 5> seats{};
    // The draw's replacement for each seat; a held seat's slot keeps its old card, and that old
    // card still counts when the draw refuses duplicates.
    std::array<std::int16_t, 5> replacements{};
    // The category (1..8) of the last hand, 0 when it won nothing or its win went straight into
    // the credits.
    std::int16_t category = 0;
    int litRow = 0;  // the pay-table row lit by the last hand, 0 for none
    bool payTableShown = false;
    Currency payTableStake;  // whose amounts the pay table shows
    // The cards of the seats show on the table; a picture keeps the seat it was last shown at.
    bool cardsOnShow = false;
    std::array<std::int8_t, 53> lastSeat{};  // by card code - 1; 0 for never shown
    // The double-up's card, drawn by Double and kept until the next draw.
    std::int16_t doubleCard = 0;

    Currency wallet, credits, winnings, stake;
    Currency leftWith;  // what game over paid out, on show until the next game
    Clock clock;
    bool paused = false;
    bool resumeOffers = false;  // the pause took Deal, Bet and Pay away; resuming gives them back
    Offers offers;

    // The twelve blinking buttons, in kGameButtons order: lit or at rest.
    std::array<bool, 12> lit{};
    // The coin pictures img1..img8 on the tray.
    std::array<bool, 8> coinFrames{};

    // Timer1..Timer13 on the virtual clock, with their due times.
    std::array<Timer, kTimerCount> timers{};
    std::int64_t now = 0;
    std::int64_t stirTicks = 0;  // Timer9 ticks already taken from the generator
    Generator random;
    std::uint64_t randomTaken = 0;
    bool exitRequested = false;

    // A program just started: the form as designed, Timer9 and Timer12 running.
    static Game start(Generator random = Generator{});

    Timer& timer(int number) { return timers[static_cast<std::size_t>(number - 1)]; }
    const Timer& timer(int number) const { return timers[static_cast<std::size_t>(number - 1)]; }

    bool operator==(const Game&) const = default;
};

enum class Ending : std::uint8_t { Time, Stop, NoMoney };

struct Event {
    enum class Kind : std::uint8_t {
        NewGame,      // amount: what the game it replaced had in it (0 when none was in play)
        CoinIn,       // amount: the coin
        CoinRefused,  // the wallet has too little for the coin; amount: the coin
        StakeSet,     // amount: the new stake (Bet, a coin, or lowered to what the credits cover)
        HandDealt,    // amount: the stake charged
        HoldChanged,  // seat: 1..5, held: whether it is held now
        HandEnded,    // category; amount: the win; credited: paid straight into the credits
        DoubleUp,     // amount: the doubled win on the call; seat 3 holds the card
        CallWon,      // amount: the win; credited: a win of 10 euros went into the credits
        CallLost,     // amount: what was on the call
        Collected,    // Pay took the waiting win into the credits; amount: the win
        CashedOut,    // Pay returned the credits to the wallet; amount: the credits
        Paused,
        Resumed,
        OneMinuteLeft,
        GameOver,  // ending; amount: what the player leaves with
        ExitRequested,
    };
    Kind kind;
    Currency amount{};
    int category = 0;
    int seat = 0;
    bool held = false;
    bool credited = false;
    Ending ending = Ending::Time;
    bool operator==(const Event&) const = default;
};

struct Outcome {
    Game game;
    std::vector<Event> events;
    bool handled = true;  // false: the click was refused and nothing but the stirring moved
};

// Whether the control takes a click now: an enabled menu command, or an enabled and shown
// button. Its look is drawn from the same two questions (form.h).
bool offered(const Game& g, ControlId id);
bool shown(const Game& g, ControlId id);
bool accepts(const Game& g, ControlId id);

// A click on a button or a menu command; refused, the game comes back as it was (the generator
// caught up with the stirring).
Outcome click(Game g, ControlId id);
// Runs the virtual clock to `t`, firing every timer that falls due, ties to the lower number.
Outcome advanceTo(Game g, std::int64_t t);
// When the next timer that changes something is due (Timer9 needs no wake-up).
std::optional<std::int64_t> nextDue(const Game& g);
// No hand, offered win or double-up call is waiting.
bool idle(const Game& g);

}  // namespace vilkara::game
