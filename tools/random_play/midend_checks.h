#pragma once

// The midend's promises, checked after every input the player gives it: what each key, click and
// move of the focus must come to, the focus rule, a front end that applies only the reported
// changes, the spoken names and the status sentence; and with the trainer on, its advice
// against the strategy engine (advice_check.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "advice_check.h"
#include "input_generator.h"
#include "machine_invariants.h"
#include "midend/midend.h"
#include "random_play.h"
#include "reference/frmvl.h"
#include "rules/controls.h"

namespace vilkara::random_play {

// Plays the player's input through a midend, gives the machine beside it the click or advance
// each input comes to (through `machine`), and checks what the midend says against the machine.
class MidendChecks : public Front {
  public:
    explicit MidendChecks(MachineInvariants& machine) : machine_(machine) {}

    // A fresh midend beside a fresh machine; the trainer starts off.
    void restart(Midend& midend);
    // Gives the midend one input of any kind; returns what broke, or "" when every promise and
    // every invariant of the machine holds. `stepsDone`: the steps before this one.
    std::string step(const Input& input, std::uint64_t stepsDone, Note& note);
    TrainerView trainer() const;
    // The keys, clicks on cards, moves of the focus and the trainer's checks.
    const Coverage& coverage() const { return coverage_; }

    bool give(frmvl& machine, const Input& effect, bool heldBack) override;
    bool holdsBack(const frmvl& machine, ControlId id, bool usable) override;
    std::string afterClick(const frmvl& machine, bool heldBack, Note& note) override;
    const game::Game& game() const override { return midend_->game(); }

  private:
    // What an input must come to, by the referee's own reading of the midend's rules: a click or
    // an advance for the machine, the player's own move of the focus, or nothing at all.
    struct Effect {
        std::optional<Input> machine;
        bool movesFocus = false;
        // With movesFocus: where the focus must rest after it; empty when the rule may still
        // move it (a button that takes no click now hands it on, or keeps it for later).
        bool exact = false;
        std::optional<ControlId> focus;
    };
    // What a press of the second Deal must come to with the trainer on: held back by the
    // warning, or drawn and judged.
    struct DrawAdvice {
        int held = 0;
        bool heldBack = false;
        bool secondPress = false;  // drawn with a warning standing for this hold
        std::string said;          // the warning, or the judgement of the draw
        bool best = false;
        std::string why;  // what the hold gives up, against the warning's threshold
    };
    // The trainer as the player set it, and what it must say now.
    struct Advice {
        bool on = false, warn = false, tablesGiven = false;
        int marked = 0;    // the seats the hint marks, as the midend reported them
        std::string hint;  // the hint given for the hand in its locking step
        bool hintToCheck = false;
        std::string note;  // what a hint said outside a hand or before the tables, this step
        struct Warned {
            int mask = 0;
            std::string text;
        };
        std::optional<Warned> warned;  // the hold a press of Deal was held back with
        std::string verdict;           // the judgement of the last draw, while it stands
        bool verdictBest = false, verdictFresh = false;
        std::array<int, 5> verdictCards{};
        JudgedDraws judged;
        std::vector<std::string> said;  // what the last command returned
        std::optional<HandWorth> worth;
        std::tuple<strategy::Deal, strategy::Slots, Currency> worthOf{};
    };

    const frmvl& m() const { return machine_.machine(); }
    std::optional<int> seatShowing(ControlId id) const;
    std::vector<ControlId> tabOrder() const;
    std::optional<ControlId> tabbedFrom(std::optional<ControlId> focus) const;
    Effect predict(const Input& input, std::optional<ControlId> focus) const;
    bool perform(const Input& input);
    std::vector<std::string> command(const Input& input);
    const HandWorth& handWorth();
    std::string adviceStep(const Input& input, Note& note);
    std::optional<DrawAdvice> drawAdvice();
    std::string adviceProblem(const Changes& changes, const std::string& status);
    std::string quietStep(const Input& input, const Effect& e);
    std::string midendProblem(const Effect& e, std::optional<ControlId> focusBefore);
    std::string spokenProblem();
    std::string sentenceProblem(const std::string& status);

    MachineInvariants& machine_;
    Midend* midend_ = nullptr;
    Coverage coverage_;
    std::uint64_t steps_ = 0;
    // The player's input being given, while the machine is given what it comes to.
    const Input* playing_ = nullptr;
    // A press of the second Deal on its way: the trainer's advice on it, and with the draw held
    // back, the machine as it was.
    std::optional<DrawAdvice> draw_;
    std::optional<Snapshot> still_;
    Advice advice_;
    // The views, focus and sentence as a front end that applies only the reported changes holds
    // them.
    std::array<ControlView, kControlCount> shown_{};
    std::optional<ControlId> shownFocus_;
    std::string shownStatus_;
};

}  // namespace vilkara::random_play
