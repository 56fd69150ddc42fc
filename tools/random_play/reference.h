#pragma once

// The machine (frmvl, the line-by-line transcription) and the game model side by side: the same
// generator, the same clicks and clock, and after every step the first thing in which the game,
// and the form drawn from it, differ from the machine.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "midend/readings.h"
#include "reference/frmvl.h"
#include "rules/controls.h"

namespace vilkara::random_play {

// The readings as the machine's controls show them (a held card is its LOCKED label showing, the
// lit row its colour); the game's own readings must equal them after every step.
Readings readingsOf(const frmvl& machine);

// The first difference between the machine and the game (a control and its property, a timer,
// a variable, the clock, the generator), or "" when there is none.
std::string gameDifference(const frmvl& machine, const game::Game& g);
// The same, drawing the game into `form` (the designed controls or an earlier drawing), which
// spares a copy of the whole form at every step of a long run.
std::string gameDifference(const frmvl& machine, const game::Game& g,
                           std::array<Control, kControlCount>& form);

class SideBySide {
  public:
    // Both on the program's own generator.
    SideBySide();
    // Both on the same script of values (card c is drawn by valueForCard(c)).
    explicit SideBySide(std::vector<double> script);

    // Gives the click to both; "" when they still agree (and agreed whether to take it).
    std::string click(ControlId id);
    std::string advance(std::int64_t ms);
    // Adds a scripted value to both.
    void append(double value);

    const frmvl& machine() const { return *machine_; }
    const game::Game& game() const { return game_; }
    const std::vector<game::Event>& events() const { return events_; }
    // Whether the last click was taken.
    bool took() const { return took_; }

  private:
    std::string compare() const;

    std::unique_ptr<frmvl> machine_;
    ScriptedRandom* script_ = nullptr;
    game::Game game_;
    std::vector<game::Event> events_;  // of the last step
    bool took_ = false;
};

}  // namespace vilkara::random_play
