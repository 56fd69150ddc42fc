#include "input_generator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "machine_invariants.h"
#include "midend/readings.h"
#include "reference.h"
#include "rules/game_buttons.h"

namespace vilkara::random_play {

namespace {

using Id = ControlId;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kDay = 24 * 60 * kMinute;
constexpr std::int64_t kMonth = 31 * kDay;

Input click(Id id) {
    return Input{Input::Kind::Click, id, 0};
}
Input advanceBy(std::int64_t t) {
    return Input{Input::Kind::Advance, Id{}, t};
}
Input press(Key k, bool repeat) {
    Input in{Input::Kind::Press, Id{}, 0};
    in.key = k;
    in.repeat = repeat;
    return in;
}
Input tab() {
    return Input{Input::Kind::Tab, Id{}, 0};
}
Input focusOn(std::optional<Id> id) {
    Input in{Input::Kind::Focus, id.value_or(Id{}), 0};
    in.toNothing = !id;
    return in;
}
Input onPicture(Id id) {
    return Input{Input::Kind::Card, id, 0};
}

}  // namespace

double InputGenerator::uniform() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
}
double InputGenerator::logUniform(double lo, double hi) {
    return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng_));
}
std::int64_t InputGenerator::ms(double lo, double hi) {
    return std::max<std::int64_t>(1, std::llround(logUniform(lo, hi)));
}

void InputGenerator::newGame() {
    style_.advance = 0.05 + 0.35 * uniform();
    const double l = uniform();
    style_.longest = l < 0.4 ? 0 : l < 0.8 ? 1 : 2;
    style_.coin = logUniform(0.02, 1.0);
    style_.bet = logUniform(0.02, 0.5);
    style_.lock = logUniform(0.1, 1.0);
    style_.draw = logUniform(0.2, 1.0);
    style_.doubleUp = logUniform(0.05, 2.0);
    style_.pay = logUniform(0.05, 1.0);
    style_.pause = logUniform(0.005, 0.1);
    style_.stop = logUniform(0.0005, 0.02);
}

std::int64_t InputGenerator::chooseAdvance(const frmvl& m) {
    const double a = uniform();
    if (a < 0.3) {
        if (const auto due = m.nextDue()) {
            // Exactly onto the next timer, or a millisecond short of it.
            return std::max<std::int64_t>(1, *due - m.now() - (a < 0.08 ? 1 : 0));
        }
    }
    if (a < 0.65) return ms(1, 2 * kSecond);
    if (a < 0.9 || style_.longest == 0) {
        return ms(1, style_.longest == 0 ? 10.0 * kSecond : 5.0 * kMinute);
    }
    return style_.longest == 2 ? ms(kMinute, 20.0 * kMinute) : ms(kSecond, 5.0 * kMinute);
}

Input InputGenerator::choose(const PlayerView& view) {
    if (keyboard_) {
        if (view.trainer.on && !view.trainer.tablesGiven && uniform() < 0.03) {
            Input ready{Input::Kind::Trainer, Id{}, 0};
            ready.command = Input::Command::Ready;
            return ready;
        }
        if (uniform() < 0.03) return trainerInput(view);
        if (const auto toward = followHint(view)) return throughKeyboard(view, *toward);
    }
    const Input chosen = chooseForMachine(view);
    return keyboard_ ? throughKeyboard(view, chosen) : chosen;
}

// A command from the Trainer menu: mostly on, and asked for hints while a hand waits.
Input InputGenerator::trainerInput(const PlayerView& view) {
    Input in{Input::Kind::Trainer, Id{}, 0};
    using C = Input::Command;
    const bool locking = readingsOf(view.machine).phase == Phase::Locking;
    const double t = uniform();
    if (!view.trainer.on) {
        in.command = t < 0.6   ? C::On
                     : t < 0.7 ? (uniform() < 0.5 ? C::WarnOn : C::WarnOff)
                     : t < 0.8 ? C::Hint
                     : t < 0.9 ? C::TopHolds
                               : C::Record;
    } else {
        in.command = t < 0.08                     ? C::Off
                     : t < 0.25                   ? (view.trainer.warn ? C::WarnOff : C::WarnOn)
                     : t < (locking ? 0.8 : 0.45) ? C::Hint
                     : t < 0.92                   ? C::TopHolds
                                                  : C::Record;
    }
    if (in.command == C::TopHolds) {
        in.holds = uniform() < 0.5 ? 8 : std::uniform_int_distribution<int>(0, 34)(rng_);
    }
    return in;
}

// A player who heeds the trainer: Deal again after a warning, or locks and unlocks toward
// the hold the hint marks, then draws.
std::optional<Input> InputGenerator::followHint(const PlayerView& view) {
    const TrainerView& trainer = view.trainer;
    if (!trainer.on || readingsOf(view.machine).phase != Phase::Locking) return std::nullopt;
    if (trainer.warned && uniform() < 0.5) return click(Id::cmdjako2);
    if (trainer.marked == 0 || uniform() < 0.5) return std::nullopt;
    const Readings r = readingsOf(view.machine);
    for (int p = 0; p < 5; ++p) {
        if (r.held[static_cast<std::size_t>(p)] != (((trainer.marked >> p) & 1) != 0)) {
            return click(kLockButtons[p]);
        }
    }
    return click(Id::cmdjako2);
}

char InputGenerator::randomKeyLetter() {
    static constexpr std::string_view kKeys = "0123456789abcdefghijklmnopqrstuvwxyz";
    const char c = kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(rng_)];
    return uniform() < 0.3 ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
}

Input InputGenerator::key(char letter, bool repeat) {
    Input in{Input::Kind::AccessKey, Id{}, 0};
    in.letter = letter;
    in.repeat = repeat;
    in.alt = uniform() < 0.5;
    return in;
}
// A key pressed for nothing in particular: any letter or digit, Space or Enter on whatever
// has the focus, Tab, a held key, a click on any card, the focus put anywhere. At most one
// draw among a call's arguments: their order is the compiler's, and a seed must play the
// same steps in every build.
Input InputGenerator::strayInput() {
    const double s = uniform();
    if (s < 0.3) {
        const char letter = randomKeyLetter();
        return key(letter, uniform() < 0.1);
    }
    if (s < 0.55) {
        const Key which = uniform() < 0.5 ? Key::Space : Key::Enter;
        return press(which, uniform() < 0.1);
    }
    if (s < 0.7) return tab();
    if (s < 0.8) {
        return onPicture(
            uniform() < 0.8
                ? cardPicture(std::uniform_int_distribution<int>(1, 53)(rng_))
                : static_cast<Id>(std::uniform_int_distribution<int>(0, kControlCount - 1)(rng_)));
    }
    if (s < 0.9) {
        if (uniform() < 0.1) return focusOn(std::nullopt);
        return focusOn(kButtons[std::uniform_int_distribution<int>(0, 15)(rng_)]);
    }
    const Key which = uniform() < 0.05 ? Key::F2 : Key::F12;
    return press(which, uniform() < 0.3);
}

// The same intent as a player at the keyboard often gives it: the access key, Tab to the
// button then Space or Enter, F2 and F12, the card for its Lock button; and now and then a
// stray key.
// The hook for the trainer: switched on and off at random, it joins here as one more means,
// with an Input::Kind of its own that the midend checks say what must come of; every check
// holds whether it is on or off.
Input InputGenerator::throughKeyboard(const PlayerView& view, const Input& chosen) {
    if (uniform() < 0.1) return strayInput();
    if (chosen.kind != Input::Kind::Click) return chosen;
    const Id id = chosen.id;
    const double how = uniform();
    if (id == Id::menudeal || id == Id::menupause) {
        if (how < 0.6) return press(id == Id::menudeal ? Key::F2 : Key::F12, false);
        return chosen;
    }
    if (!kButtons.contains(id)) return chosen;
    if (how < 0.3) {
        if (const char letter = accessKeyOf(view.machine.control(id).caption)) {
            return key(uniform() < 0.3 ? static_cast<char>(std::toupper(letter)) : letter, false);
        }
    }
    if (how < 0.6) {
        if (view.focus == id) return press(uniform() < 0.5 ? Key::Space : Key::Enter, false);
        return uniform() < 0.2 ? focusOn(id) : tab();
    }
    if (how < 0.8 && kLockButtons.contains(id)) {
        const int code = view.machine.hand[kLockButtons.indexOf(id) + 1];
        if (code >= 1 && code <= 53) return onPicture(cardPicture(code));
    }
    return chosen;
}

Input InputGenerator::chooseForMachine(const PlayerView& view) {
    const frmvl& m = view.machine;
    const double r = uniform();
    // Anything at all, usable or not: labels, pictures, hidden and disabled buttons.
    if (r < 0.06) {
        return click(
            static_cast<Id>(std::uniform_int_distribution<int>(0, kControlCount - 1)(rng_)));
    }
    if (monthWaits_) {
        // Rare, as each month in the locking step fires millions of timer ticks; a paused
        // month costs next to nothing but a pause lasts few steps.
        if (m.cmdlukitse1.enabled && uniform() < 1e-6) {
            ++coverage_.monthWaitsLocking;
            return advanceBy(kMonth + ms(1, kDay));
        }
        if (m.paused == 1 && !view.over && uniform() < 1e-3) {
            ++coverage_.monthWaitsPaused;
            return advanceBy(kMonth + ms(1, kDay));
        }
    }
    if (!view.started || view.over) {
        // Look around a finished game a little before the next.
        if (r < 0.35) return advanceBy(chooseAdvance(m));
        return uniform() < 0.002 ? click(Id::menuexit) : click(Id::menudeal);
    }
    if (r < 0.06 + style_.advance) return advanceBy(chooseAdvance(m));

    struct Weighted {
        Id id;
        double weight;
    };
    std::array<Weighted, 20> weights = {{
        {Id::menudeal, 0.003},
        {Id::menupause, m.paused == 1 ? 0.3 : style_.pause},
        {Id::menustop, style_.stop},
        {Id::menuexit, 0.0002},
    }};
    const auto buttons = buttonWeights(style_);
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        weights[4 + b] = {buttons[b].first, buttons[b].second};
    }
    double sum = 0;
    for (auto& w : weights) {
        if (!usable(m, w.id)) w.weight = 0;
        sum += w.weight;
    }
    if (sum <= 0) return advanceBy(chooseAdvance(m));
    double pick = uniform() * sum;
    for (const auto& w : weights) {
        if (w.weight > 0 && pick < w.weight) return click(w.id);
        pick -= w.weight;
    }
    return advanceBy(chooseAdvance(m));
}

}  // namespace vilkara::random_play
