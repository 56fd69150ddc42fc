#pragma once

// The machine's invariants: the line-by-line machine is given each click or advance, the game is
// given the same beside it, and after every step the money, the clock, the stake, the hand and
// the controls are checked against what the step must have done, and the game against the
// machine.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "random_play.h"
#include "reference/frmvl.h"
#include "rules/controls.h"

namespace vilkara::random_play {

// The rule click() promises: a disabled control, or a hidden button, refuses; menufile and the
// non-buttons have no handler. Written here again on purpose instead of calling
// frmvl::accepts(): the referee checks the machine against its own reading of the rule.
bool usable(const frmvl& m, ControlId id);

std::string money(Currency amount);

// Everything a refused click must leave alone: the controls, the timers, the form's variables
// (the scratch counters are not among them), the clock and the generator.
struct Snapshot {
    std::vector<Control> controls;
    std::array<Timer, kTimerCount> timers{};
    Variables variables;
    std::int64_t now = 0;
    std::uint64_t randomTaken = 0;
    bool exitRequested = false;
};
Snapshot snapshot(const frmvl& m);
// The first thing that differs, or "" when nothing does.
std::string difference(const Snapshot& a, const Snapshot& b);

// What one input came to, for a failure report.
struct Note {
    bool refused = false;
    std::string did;  // through the midend: what the input came to
};

// Whoever plays the game beside the machine: the game model itself, or a midend.
class Front {
  public:
    virtual ~Front() = default;
    // Gives the machine and the game a click or an advance (a midend gets the player's input
    // that comes to `effect`); returns whether the click was taken, as the front reports it. A
    // click held back never reaches the machine.
    virtual bool give(frmvl& machine, const Input& effect, bool heldBack) = 0;
    // Before any click, told whether the machine would take it: whether the front holds it back
    // (the trainer's warning before a costly draw).
    virtual bool holdsBack(const frmvl&, ControlId, bool /*usable*/) { return false; }
    // Right after a click the front took or refused as expected: what broke in its own promises.
    virtual std::string afterClick(const frmvl&, bool /*heldBack*/, Note&) { return {}; }
    virtual const game::Game& game() const = 0;
    // A click the game took or refused against the machine, said once; "" when there was none.
    virtual std::string disagreement() { return {}; }
};

// The game model played directly beside the machine.
class GameBeside : public Front {
  public:
    void restart();
    bool give(frmvl& machine, const Input& effect, bool heldBack) override;
    const game::Game& game() const override { return game_; }
    std::string disagreement() override;

  private:
    game::Game game_;
    std::string took_;  // the game took or refused a click the machine did not
};

class MachineInvariants {
  public:
    explicit MachineInvariants(bool keepLog) : keepLog_(keepLog) {}

    // A fresh machine, no game chosen on it yet.
    void restart();
    // Applies one click or advance to the machine and to `front`, and returns what broke, or ""
    // when every invariant holds.
    std::string step(const Input& input, Front& front, Note& note);
    // The invariants of any state, whatever led to it.
    std::string check();
    // The game, played by the midend or directly, must agree with the machine beside it on every
    // control drawn from it, every variable, timer, the clock, the generator and the readings.
    std::string sameAsGame(Front& front);

    const frmvl& machine() const { return *m_; }
    bool started() const { return started_; }
    bool over() const { return over_; }
    Currency stake() const { return stake_; }
    const std::string& finalTotal() const { return finalTotal_; }
    bool lastCallWon() const { return lastCallWon_; }
    const Coverage& coverage() const { return coverage_; }
    const std::vector<Input>& log() const { return log_; }
    // The machine's money, hand, clock and usable controls on one line.
    std::string state() const;

  private:
    std::string clicked(ControlId id, Currency& expected, Currency betBefore,
                        Currency creditsBefore, Currency winningsBefore, bool pausedBefore,
                        const std::array<std::int16_t, 11>& handBefore,
                        const std::array<bool, 6>& lockedBefore);
    std::string clockProblem(const Input& input, std::int64_t before, bool ran,
                             std::int64_t due) const;
    std::string cardsShown() const;
    std::string handProblem() const;

    bool keepLog_;
    std::unique_ptr<frmvl> m_;
    std::array<Control, kControlCount> drawn_ = designControls();  // the game's form
    Coverage coverage_;
    std::vector<Input> log_;
    bool started_ = false;  // a New Game has been chosen on this machine
    bool over_ = false;     // and that game has ended
    Currency stake_;        // what the hand in play was charged
    Currency pending_;      // the doubling of a double-up whose call has not been made
    std::string finalTotal_;
    bool lastCallWon_ = false;
};

}  // namespace vilkara::random_play
