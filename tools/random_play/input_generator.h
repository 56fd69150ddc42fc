#pragma once

// The seeded player: chooses each input from what it sees (the machine, the focus, the trainer as
// it set it), and moves nothing itself.

#include <cstdint>
#include <optional>
#include <random>

#include "random_play.h"
#include "reference/frmvl.h"
#include "rules/controls.h"

namespace vilkara::random_play {

// The trainer as the player set it and last heard it.
struct TrainerView {
    bool on = false, warn = false, tablesGiven = false;
    bool warned = false;  // a press of Deal was held back for the hold now on show
    int marked = 0;       // the seats the hint marks
};

// What the player sees when choosing.
struct PlayerView {
    const frmvl& machine;
    bool started = false;  // a New Game has been chosen on this machine
    bool over = false;     // and that game has ended
    // Through the midend: where the focus rests, and the trainer.
    std::optional<ControlId> focus{};
    TrainerView trainer{};
};

class InputGenerator {
  public:
    // `keyboard`: inputs for a midend, keys and the Trainer menu among them; `monthWaits`: now
    // and then a month-long wait in the locking step or in a pause.
    InputGenerator(std::uint64_t seed, bool keyboard, bool monthWaits)
        : rng_(seed), keyboard_(keyboard), monthWaits_(monthWaits) {}

    Input choose(const PlayerView& view);
    // A game has started: it is played in a style of its own.
    void newGame();
    // Only the month-long waits are counted here.
    const Coverage& coverage() const { return coverage_; }

  private:
    // How one game is played: each game draws its own, so some games idle away their clock, some
    // hurry through hands, some double everything, some cash out and stop.
    struct Style : ButtonAppetite {
        double advance = 0.2;  // share of steps that move the clock
        int longest = 1;       // 0: advances up to seconds, 1: up to minutes, 2: up to 20 minutes
        double pause = 0.01, stop = 0.003;
    };

    double uniform();
    double logUniform(double lo, double hi);
    std::int64_t ms(double lo, double hi);
    std::int64_t chooseAdvance(const frmvl& m);
    Input chooseForMachine(const PlayerView& view);
    Input trainerInput(const PlayerView& view);
    std::optional<Input> followHint(const PlayerView& view);
    char randomKeyLetter();
    Input key(char letter, bool repeat);
    Input strayInput();
    Input throughKeyboard(const PlayerView& view, const Input& chosen);

    std::mt19937_64 rng_;
    bool keyboard_, monthWaits_;
    Style style_;
    Coverage coverage_;
};

}  // namespace vilkara::random_play
