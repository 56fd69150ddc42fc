#pragma once

// What the last step did, as the status sentence tells it: the money that moved, how a game
// began or ended, and the short notes (a key the machine refused, the last minute, where the
// player stands) that stand until the machine next changes. The machine keeps no record of any
// of it; the midend sees every step and keeps this one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "midend/readings.h"
#include "rules/currency.h"

namespace vilkara {

struct Event {
    enum class Kind : std::uint8_t {
        None,
        NewGame,          // amount: what the game it replaced had in it, 0 when none was in play
        Coin,             // amount: the coin
        HandEnded,        // amount: a win paid straight into the credits, else 0
        Collected,        // Pay took a waiting win into the credits; amount: the win
        CashedOut,        // Pay returned the credits to the wallet; amount: the credits
        CallWon,          // amount: a win paid straight into the credits, else 0
        CallLost,         // amount: what was on the call
        EndedByTime,      // game over
        EndedByStop,      // game over
        EndedWithNoMoney  // game over
    };
    Kind kind = Kind::None;
    Currency amount;

    bool operator==(const Event&) const = default;
};

class EventRecord {
  public:
    // After every step: the readings before and after it, whether the game took a command in it,
    // and the events the step returned. A step that changes nothing but the clock keeps the last
    // event and note.
    void step(const Readings& before, const Readings& after, bool command,
              const std::vector<game::Event>& events);

    // A sentence put before the status until the machine next changes; `whole` puts it in place
    // of the status instead.
    void note(std::string sentence, bool whole = false);
    // Why an input did nothing: it stands in place of what the last step did, which the player
    // has heard already, so the line stays short enough for the window's width.
    void refusal(std::string why);

    const Event& last() const { return event_; }
    const std::string& noteText() const { return note_; }
    bool noteIsWhole() const { return whole_; }
    bool noteIsRefusal() const { return refusal_; }
    // Whether the last call won, while its card is on show.
    bool callWon() const { return callWon_; }

  private:
    Event event_;
    std::string note_;
    bool whole_ = false;
    bool refusal_ = false;
    bool callWon_ = false;
};

// The game clock in whole seconds left; 0 once the time is up.
std::int64_t secondsLeft(const Readings& r);

}  // namespace vilkara
