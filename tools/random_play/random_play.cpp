#include "random_play.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string_view>
#include <tuple>
#include <utility>

#include "advice_check.h"
#include "cards/card.h"
#include "cards/classify.h"
#include "cards/pay_table.h"
#include "form/design.h"
#include "form/game_buttons.h"
#include "frmvl.h"
#include "game/game.h"
#include "midend/readings.h"
#include "midend/spoken.h"
#include "midend/status.h"
#include "reference.h"
#include "state/numbertext.h"
#include "state/stakes.h"
#include "ui/card_faces.h"

namespace vilkara::random_play {

namespace {

using Id = ControlId;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kDay = 24 * 60 * kMinute;
constexpr std::int64_t kMonth = 31 * kDay;
constexpr std::size_t kRecent = 40;

Currency total(const frmvl& m) {
    return m.wallet + m.credits + m.winnings;
}

std::string money(Currency amount) {
    return numbertext(amount);
}

// The rule click() promises: a disabled control, or a hidden button, refuses; menufile and the
// non-buttons have no handler. Written here again on purpose instead of calling
// frmvl::accepts(): the referee checks the machine against its own reading of the rule.
bool usable(const frmvl& m, Id id) {
    const Control& c = m.control(id);
    if (id == Id::menufile) return false;
    return c.enabled &&
           (c.kind == ControlKind::Menu || (c.kind == ControlKind::Button && c.visible));
}

bool isCommand(const frmvl& m, Id id) {
    const ControlKind kind = m.control(id).kind;
    return kind == ControlKind::Button || (kind == ControlKind::Menu && id != Id::menufile);
}

bool anyUsableButton(const frmvl& m) {
    for (const Id id : kAllControls) {
        if (m.control(id).kind == ControlKind::Button && usable(m, id)) return true;
    }
    return false;
}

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

Snapshot snapshot(const frmvl& m) {
    Snapshot s;
    s.controls.reserve(kControlCount);
    for (const Id id : kAllControls) s.controls.push_back(m.control(id));
    for (int t = 1; t <= kTimerCount; ++t) s.timers[static_cast<std::size_t>(t - 1)] = m.timer(t);
    s.variables = m.variables();
    s.now = m.now(), s.randomTaken = m.randomTaken(), s.exitRequested = m.exitRequested();
    return s;
}

// The first thing that differs, or "" when nothing does.
std::string difference(const Snapshot& a, const Snapshot& b) {
    for (const Id id : kAllControls) {
        const auto at = static_cast<std::size_t>(id);
        if (a.controls[at] != b.controls[at]) {
            return "control " + std::string(frmvl::controlName(id));
        }
    }
    for (std::size_t t = 0; t < a.timers.size(); ++t) {
        if (a.timers[t] != b.timers[t]) return "Timer" + std::to_string(t + 1);
    }
    if (a.variables != b.variables) return "the form's variables";
    if (a.now != b.now) return "the virtual clock";
    if (a.randomTaken != b.randomTaken) return "the generator";
    if (a.exitRequested != b.exitRequested) return "the exit request";
    return {};
}

// How one game is played: each game draws its own, so some games idle away their clock, some
// hurry through hands, some double everything, some cash out and stop.
struct Style : ButtonAppetite {
    double advance = 0.2;  // share of steps that move the clock
    int longest = 1;       // 0: advances up to seconds, 1: up to minutes, 2: up to 20 minutes
    double pause = 0.01, stop = 0.003;
};

class Runner {
  public:
    explicit Runner(const Options& options) : options_(options), rng_(options.seed) {}

    Result run() {
        startProgram();
        Result result;
        for (std::uint64_t s = 1; s <= options_.steps; ++s) {
            const Input input = choose();
            remember(s, input);
            const std::string broken = step(input);
            ++coverage_.steps;
            if (!broken.empty()) {
                Failure f;
                f.seed = options_.seed;
                f.step = s;
                f.what = broken;
                for (const Recent& r : recent_) {
                    std::string line = "#";
                    line += std::to_string(r.step);
                    line += ' ';
                    line += describe(r.input);
                    if (!r.did.empty()) line += ": " + r.did;
                    if (r.refused) line += " (refused)";
                    f.recent.push_back(std::move(line));
                }
                f.state = stateLine();
                if (options_.keepLog) f.log = log_;
                result.failure = std::move(f);
                break;
            }
            if (m_->exitRequested()) startProgram();
            if (options_.progress && s % options_.progressEvery == 0) {
                Coverage sofar = coverage_;
                sofar.virtualMs += m_->now();
                options_.progress(sofar);
            }
        }
        coverage_.virtualMs += m_->now();
        result.coverage = coverage_;
        return result;
    }

    // For the referee: a fresh machine, then inputs chosen elsewhere, one at a time.
    void start() { startProgram(); }
    std::string give(const Input& input) {
        remember(++given_, input);
        const std::string broken = step(input);
        ++coverage_.steps;
        return broken;
    }
    const frmvl& machine() const { return *m_; }
    Midend* midend() { return midend_.get(); }
    Coverage coverage() const {
        Coverage c = coverage_;
        c.virtualMs += m_->now();
        return c;
    }
    std::string state() const { return stateLine(); }

  private:
    void startProgram() {
        if (m_) coverage_.virtualMs += m_->now();
        // Through the midend the game is the midend's, and the machine beside it is given the
        // machine-level input each player's input should come to; played directly, both are here.
        own_ = std::make_unique<frmvl>();
        m_ = own_.get();
        if (options_.keyboard) {
            midend_ = std::make_unique<Midend>();
        } else {
            game_ = game::Game::start();
        }
        started_ = over_ = false;
        stake_ = pending_ = Currency{};
        finalTotal_.clear();
        log_.clear();
        advice_ = Advice{};
        ++coverage_.programs;
    }

    void remember(std::uint64_t s, const Input& input) {
        if (recent_.size() == kRecent) recent_.pop_front();
        recent_.push_back(Recent{s, input, false, {}});
    }

    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    double logUniform(double lo, double hi) {
        return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng_));
    }
    std::int64_t ms(double lo, double hi) {
        return std::max<std::int64_t>(1, std::llround(logUniform(lo, hi)));
    }

    void newStyle() {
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

    std::int64_t chooseAdvance() {
        const double a = uniform();
        if (a < 0.3) {
            if (const auto due = m_->nextDue()) {
                // Exactly onto the next timer, or a millisecond short of it.
                return std::max<std::int64_t>(1, *due - m_->now() - (a < 0.08 ? 1 : 0));
            }
        }
        if (a < 0.65) return ms(1, 2 * kSecond);
        if (a < 0.9 || style_.longest == 0) {
            return ms(1, style_.longest == 0 ? 10.0 * kSecond : 5.0 * kMinute);
        }
        return style_.longest == 2 ? ms(kMinute, 20.0 * kMinute) : ms(kSecond, 5.0 * kMinute);
    }

    Input click(Id id) { return Input{Input::Kind::Click, id, 0}; }
    Input advanceBy(std::int64_t t) { return Input{Input::Kind::Advance, Id{}, t}; }

    Input choose() {
        if (options_.keyboard) {
            if (advice_.on && !advice_.tablesGiven && uniform() < 0.03) {
                Input ready{Input::Kind::Trainer, Id{}, 0};
                ready.command = Input::Command::Ready;
                return ready;
            }
            if (uniform() < 0.03) return trainerInput();
            if (const auto toward = followHint()) return throughKeyboard(*toward);
        }
        const Input chosen = chooseForMachine();
        return options_.keyboard ? throughKeyboard(chosen) : chosen;
    }

    // A command from the Trainer menu: mostly on, and asked for hints while a hand waits.
    Input trainerInput() {
        Input in{Input::Kind::Trainer, Id{}, 0};
        using C = Input::Command;
        const bool locking = readingsOf(*m_).phase == Phase::Locking;
        const double t = uniform();
        if (!advice_.on) {
            in.command = t < 0.6   ? C::On
                         : t < 0.7 ? (uniform() < 0.5 ? C::WarnOn : C::WarnOff)
                         : t < 0.8 ? C::Hint
                         : t < 0.9 ? C::TopHolds
                                   : C::Record;
        } else {
            in.command = t < 0.08                     ? C::Off
                         : t < 0.25                   ? (advice_.warn ? C::WarnOff : C::WarnOn)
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
    std::optional<Input> followHint() {
        if (!advice_.on || readingsOf(*m_).phase != Phase::Locking) return std::nullopt;
        if (advice_.warned && uniform() < 0.5) return click(Id::cmdjako2);
        if (advice_.marked == 0 || uniform() < 0.5) return std::nullopt;
        const Readings r = readingsOf(*m_);
        for (int p = 0; p < 5; ++p) {
            if (r.held[static_cast<std::size_t>(p)] != (((advice_.marked >> p) & 1) != 0)) {
                return click(kLockButtons[p]);
            }
        }
        return click(Id::cmdjako2);
    }

    char randomKeyLetter() {
        static constexpr std::string_view kKeys = "0123456789abcdefghijklmnopqrstuvwxyz";
        const char c = kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(rng_)];
        return uniform() < 0.3 ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    }

    Input key(char letter, bool repeat) {
        Input in{Input::Kind::AccessKey, Id{}, 0};
        in.letter = letter;
        in.repeat = repeat;
        in.alt = uniform() < 0.5;
        return in;
    }
    Input press(Key k, bool repeat) {
        Input in{Input::Kind::Press, Id{}, 0};
        in.key = k;
        in.repeat = repeat;
        return in;
    }
    static Input tab() { return Input{Input::Kind::Tab, Id{}, 0}; }
    static Input focusOn(std::optional<Id> id) {
        Input in{Input::Kind::Focus, id.value_or(Id{}), 0};
        in.toNothing = !id;
        return in;
    }
    static Input onPicture(Id id) { return Input{Input::Kind::Card, id, 0}; }

    // A key pressed for nothing in particular: any letter or digit, Space or Enter on whatever
    // has the focus, Tab, a held key, a click on any card, the focus put anywhere. At most one
    // draw among a call's arguments: their order is the compiler's, and a seed must play the
    // same steps in every build.
    Input strayInput() {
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
            return onPicture(uniform() < 0.8
                                 ? cardPicture(std::uniform_int_distribution<int>(1, 53)(rng_))
                                 : static_cast<Id>(std::uniform_int_distribution<int>(
                                       0, kControlCount - 1)(rng_)));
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
    // with an Input::Kind of its own that predict() says what must come of and perform() gives
    // the midend; every check here holds whether it is on or off.
    Input throughKeyboard(const Input& chosen) {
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
            if (const char letter = accessKeyOf(m_->control(id).caption)) {
                return key(uniform() < 0.3 ? static_cast<char>(std::toupper(letter)) : letter,
                           false);
            }
        }
        if (how < 0.6) {
            if (midend_->focus() == id)
                return press(uniform() < 0.5 ? Key::Space : Key::Enter, false);
            return uniform() < 0.2 ? focusOn(id) : tab();
        }
        if (how < 0.8 && kLockButtons.contains(id)) {
            const int code = m_->hand[kLockButtons.indexOf(id) + 1];
            if (code >= 1 && code <= 53) return onPicture(cardPicture(code));
        }
        return chosen;
    }

    Input chooseForMachine() {
        const double r = uniform();
        // Anything at all, usable or not: labels, pictures, hidden and disabled buttons.
        if (r < 0.06) {
            return click(
                static_cast<Id>(std::uniform_int_distribution<int>(0, kControlCount - 1)(rng_)));
        }
        if (options_.monthWaits) {
            // Rare, as each month in the locking step fires millions of timer ticks; a paused
            // month costs next to nothing but a pause lasts few steps.
            if (m_->cmdlukitse1.enabled && uniform() < 1e-6) {
                ++coverage_.monthWaitsLocking;
                return advanceBy(kMonth + ms(1, kDay));
            }
            if (m_->paused == 1 && !over_ && uniform() < 1e-3) {
                ++coverage_.monthWaitsPaused;
                return advanceBy(kMonth + ms(1, kDay));
            }
        }
        if (!started_ || over_) {
            // Look around a finished game a little before the next.
            if (r < 0.35) return advanceBy(chooseAdvance());
            return uniform() < 0.002 ? click(Id::menuexit) : click(Id::menudeal);
        }
        if (r < 0.06 + style_.advance) return advanceBy(chooseAdvance());

        struct Weighted {
            Id id;
            double weight;
        };
        std::array<Weighted, 20> weights = {{
            {Id::menudeal, 0.003},
            {Id::menupause, m_->paused == 1 ? 0.3 : style_.pause},
            {Id::menustop, style_.stop},
            {Id::menuexit, 0.0002},
        }};
        const auto buttons = buttonWeights(style_);
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            weights[4 + b] = {buttons[b].first, buttons[b].second};
        }
        double sum = 0;
        for (auto& w : weights) {
            if (!usable(*m_, w.id)) w.weight = 0;
            sum += w.weight;
        }
        if (sum <= 0) return advanceBy(chooseAdvance());
        double pick = uniform() * sum;
        for (const auto& w : weights) {
            if (w.weight > 0 && pick < w.weight) return click(w.id);
            pick -= w.weight;
        }
        return advanceBy(chooseAdvance());
    }

    // ---- Through the midend ---------------------------------------------------------------

    // What an input must come to, by the referee's own reading of the midend's rules: a click or
    // an advance for the machine, the player's own move of the focus, or nothing at all.
    struct Effect {
        std::optional<Input> machine;
        bool movesFocus = false;
        // With movesFocus: where the focus must rest after it; empty when the rule may still
        // move it (a button that takes no click now hands it on, or keeps it for later).
        bool exact = false;
        std::optional<Id> focus;
    };

    static bool movesMoney(Id id) {
        // Coins, Pay, Bet, Double, Small, Big: Space there moves money, changes the stake or
        // gambles, so only the player may put the focus on them.
        static constexpr Id kMoney[] = {Id::cmdinsert1, Id::cmdinsert2, Id::cmdinsert3,
                                        Id::cmdinsert4, Id::cmdvoitto,  Id::cmdpanos,
                                        Id::cmdtuplaus, Id::cmdpieni,   Id::cmdsuuri};
        return std::find(std::begin(kMoney), std::end(kMoney), id) != std::end(kMoney);
    }

    // The seat (0..4) where a card picture shows, if `id` is one on show.
    std::optional<int> seatShowing(Id id) const {
        for (int code = 1; code <= 53; ++code) {
            if (cardPicture(code) != id) continue;
            const Control& picture = m_->control(id);
            if (!picture.visible) return std::nullopt;
            for (int s = 0; s < 5; ++s) {
                if (picture.left == kCardSlotLefts[static_cast<std::size_t>(s)]) return s;
            }
        }
        return std::nullopt;
    }

    // The buttons Tab walks: those that take a click, in tab order.
    std::vector<Id> tabOrder() const {
        std::vector<Id> order;
        for (const Id id : kButtons) {
            if (usable(*m_, id)) order.push_back(id);
        }
        std::sort(order.begin(), order.end(),
                  [&](Id a, Id b) { return m_->control(a).tabIndex < m_->control(b).tabIndex; });
        return order;
    }

    std::optional<Id> tabbedFrom(std::optional<Id> focus) const {
        const std::vector<Id> order = tabOrder();
        if (order.empty()) return focus;
        const int at = focus ? m_->control(*focus).tabIndex : -1;
        for (const Id id : order) {
            if (m_->control(id).tabIndex > at) return id;
        }
        return order.front();
    }

    static Input clickOn(Id id) { return Input{Input::Kind::Click, id, 0}; }

    Effect predict(const Input& input, std::optional<Id> focus) const {
        Effect e;
        switch (input.kind) {
            case Input::Kind::Click:
            case Input::Kind::Advance:
                e.machine = input;
                break;
            case Input::Kind::Card:
                if (const auto seat = seatShowing(input.id)) {
                    e.machine = clickOn(kLockButtons[*seat]);
                }
                break;
            case Input::Kind::AccessKey: {
                // A held key is one press, so it must not deal hand after hand.
                if (input.repeat) break;
                const char key =
                    static_cast<char>(std::tolower(static_cast<unsigned char>(input.letter)));
                std::vector<Id> having;
                for (const Id id : kButtons) {
                    if (usable(*m_, id) && accessKeyOf(m_->control(id).caption) == key) {
                        having.push_back(id);
                    }
                }
                if (having.size() == 1) e.machine = clickOn(having.front());
                if (having.size() > 1) {
                    // Shared by several: the focus moves on among them.
                    auto at = std::find(having.begin(), having.end(), focus);
                    e.movesFocus = e.exact = true;
                    e.focus =
                        at == having.end() || at + 1 == having.end() ? having.front() : *(at + 1);
                }
                break;
            }
            case Input::Kind::Press:
                if (input.repeat) break;
                if (input.key == Key::F2) e.machine = clickOn(Id::menudeal);
                if (input.key == Key::F12) e.machine = clickOn(Id::menupause);
                if ((input.key == Key::Space || input.key == Key::Enter) && focus) {
                    e.machine = clickOn(*focus);
                }
                break;
            case Input::Kind::Tab:
                e.movesFocus = e.exact = true;
                e.focus = tabbedFrom(focus);
                break;
            case Input::Kind::Focus:
                e.movesFocus = true;
                if (!input.toNothing && kButtons.contains(input.id) && usable(*m_, input.id)) {
                    e.exact = true;
                    e.focus = input.id;
                } else if (input.toNothing) {
                    e.exact = true;
                }
                break;
            case Input::Kind::Trainer:
                // Advice only: the machine and the focus stay as they are.
                e.exact = true;
                e.focus = focus;
                break;
        }
        return e;
    }

    // Gives the machine `effect`: directly, or as the player's input through the midend.
    bool perform(const Input& effect) {
        if (!midend_) {
            // The game model takes every input beside the machine (see sameAsGame()).
            if (effect.kind == Input::Kind::Advance) {
                m_->advance(effect.ms);
                const std::int64_t to = game_.now + effect.ms;
                game_ = game::advanceTo(std::move(game_), to).game;
                return true;
            }
            const bool handled = m_->click(effect.id);
            game::Outcome out = game::click(std::move(game_), effect.id);
            game_ = std::move(out.game);
            if (out.handled != handled) gameTook_ = out.handled ? "took" : "refused";
            return handled;
        }
        const Input& input = playing_ != nullptr ? *playing_ : effect;
        switch (input.kind) {
            case Input::Kind::Click:
                return midend_->click(input.id);
            case Input::Kind::Advance:
                midend_->advance(input.ms);
                return true;
            case Input::Kind::Card:
                return midend_->clickCard(input.id);
            case Input::Kind::AccessKey:
                return midend_->accessKey(input.letter, input.repeat);
            case Input::Kind::Press:
                return midend_->press(input.key, input.repeat);
            case Input::Kind::Tab:
                // The toolkit's part: the midend hears only where the focus went.
                midend_->playerFocused(tabbedFrom(midend_->focus()));
                return true;
            case Input::Kind::Focus:
                midend_->playerFocused(input.toNothing ? std::nullopt : std::optional(input.id));
                return true;
            case Input::Kind::Trainer:
                advice_.said = command(input);
                return true;
        }
        return false;
    }

    // The Trainer menu as the window gives it, and the tables arriving from where they are built.
    std::vector<std::string> command(const Input& input) {
        switch (input.command) {
            case Input::Command::On:
                midend_->setTrainer(true);
                return {};
            case Input::Command::Ready:
                midend_->setTables(&sharedTables());
                return {};
            case Input::Command::Off:
                midend_->setTrainer(false);
                return {};
            case Input::Command::WarnOn:
            case Input::Command::WarnOff:
                midend_->setWarn(input.command == Input::Command::WarnOn);
                return {};
            case Input::Command::Hint:
                return {midend_->hint()};
            case Input::Command::TopHolds:
                return midend_->topHolds(input.holds);
            case Input::Command::Record:
                return midend_->record();
        }
        return {};
    }

    // Applies one input of any kind and returns what broke, or "" when every invariant holds.
    std::string step(const Input& input) {
        std::string broken = midend_ ? midendStep(input) : machineStep(input);
        return broken.empty() ? sameAsGame() : broken;
    }

    std::string midendStep(const Input& input) {
        const bool keyboardKind = input.kind == Input::Kind::AccessKey ||
                                  input.kind == Input::Kind::Press ||
                                  input.kind == Input::Kind::Tab;
        if (keyboardKind) ++coverage_.keys;
        if (input.kind == Input::Kind::Card) ++coverage_.cardClicks;
        const std::optional<Id> focusBefore = midend_->focus();
        const Effect e = predict(input, focusBefore);
        if (e.machine) {
            recent_.back().did =
                input.kind == Input::Kind::Click || input.kind == Input::Kind::Advance
                    ? std::string()
                    : describe(*e.machine);
        } else if (e.movesFocus) {
            recent_.back().did = e.exact ? "focus " + focusName(e.focus) : "focus moves";
        } else {
            recent_.back().did = "nothing";
        }
        if (e.movesFocus) ++coverage_.focusMoves;
        if (keyboardKind && e.machine && usable(*m_, e.machine->id)) ++coverage_.keyClicks;

        playing_ = &input;
        std::string broken = e.machine                            ? machineStep(*e.machine)
                             : input.kind == Input::Kind::Trainer ? adviceStep(input)
                                                                  : quietStep(input, e);
        playing_ = nullptr;
        if (!broken.empty()) return broken;
        return midendProblem(e, focusBefore);
    }

    static int heldMask(const Readings& r) {
        int mask = 0;
        for (int p = 0; p < 5; ++p) mask |= r.held[static_cast<std::size_t>(p)] ? 1 << p : 0;
        return mask;
    }

    // The hand in its locking step as the engine values it, evaluated once per deal.
    const HandWorth& handWorth() {
        strategy::Deal deal{};
        strategy::Slots slots{};
        for (std::size_t p = 0; p < 5; ++p) {
            deal[p] = m_->hand[p + 1];
            slots[p] = m_->hand[p + 6];
        }
        if (!advice_.worth || advice_.worthOf != std::tuple(deal, slots, stake_)) {
            advice_.worth.emplace(deal, slots, stake_);
            advice_.worthOf = std::tuple(deal, slots, stake_);
        }
        return *advice_.worth;
    }

    // A command from the Trainer menu moves nothing in the machine, and what it says is the
    // engine's.
    std::string adviceStep(const Input& input) {
        const Snapshot still = snapshot(*m_);
        perform(input);
        if (auto d = difference(still, snapshot(*m_)); !d.empty()) {
            return describe(input) + " changed " + d + ": the trainer moves nothing";
        }
        const std::vector<std::string>& said = advice_.said;
        const std::string first = said.empty() ? std::string() : said.front();
        if (!said.empty()) {
            recent_.back().did = "said \"" + said.front() + (said.size() > 1 ? "\", ..." : "\"");
        }
        const Readings r = readingsOf(*m_);
        const bool locking = r.phase == Phase::Locking;
        using C = Input::Command;
        switch (input.command) {
            case C::On:
            case C::Off:
                ++coverage_.trainerSwitches;
                // Turned on or off, it starts afresh: no hint, warning, judgement or note stands,
                // and the switch is said.
                if (advice_.on != (input.command == C::On)) {
                    advice_.note = input.command == C::On ? kSwitchedOn : kSwitchedOff;
                }
                advice_.on = input.command == C::On;
                advice_.hint.clear();
                advice_.warned.reset();
                advice_.verdict.clear();
                if (midend_->trainerOn() != advice_.on) {
                    return std::string("the trainer did not turn ") + (advice_.on ? "on" : "off");
                }
                break;
            case C::WarnOn:
            case C::WarnOff:
                advice_.warn = input.command == C::WarnOn;
                if (midend_->warnOn() != advice_.warn) {
                    return std::string("the warning did not turn ") + (advice_.warn ? "on" : "off");
                }
                break;
            case C::Hint: {
                const std::string& sentence = first;
                if (said.size() != 1) return "the hint came as " + std::to_string(said.size());
                if (!advice_.on) {
                    if (!sentence.empty())
                        return "the trainer is off but hints \"" + sentence + "\"";
                } else if (!locking) {
                    if (sentence != kHintOutsideHand) {
                        return "the hint outside a hand says \"" + sentence + "\"";
                    }
                    advice_.note = sentence;
                } else if (!advice_.tablesGiven) {
                    if (sentence != kGettingReady) {
                        return "the hint before the tables are given says \"" + sentence + "\"";
                    }
                    ++coverage_.hintsUnready;
                    advice_.note = sentence;
                } else {
                    ++coverage_.hints;
                    advice_.hint = sentence;
                    // The hint takes the warning's place in the sentence; Deal again still draws.
                    if (advice_.warned) advice_.warned->text.clear();
                    advice_.hintToCheck = true;  // against the mark the midend reports next
                }
                break;
            }
            case C::TopHolds: {
                std::string bad;
                if (!locking) {
                    if (said != std::vector<std::string>{kHoldsOutsideHand}) {
                        bad = "the top holds outside a hand say \"" + first + "\"";
                    }
                } else if (!advice_.tablesGiven) {
                    if (said != std::vector<std::string>{kGettingReady}) {
                        bad = "the top holds before the tables are given say \"" + first + "\"";
                    }
                } else {
                    ++coverage_.topHoldLists;
                    bad = handWorth().topHoldsProblem(said, input.holds, heldMask(r));
                }
                if (!bad.empty()) return bad;
                break;
            }
            case C::Record:
                ++coverage_.records;
                if (auto bad = advice_.judged.recordProblem(said); !bad.empty()) return bad;
                break;
            case C::Ready:
                advice_.tablesGiven = true;
                if (!midend_->trainerReady()) return "the trainer is not ready with its tables";
                break;
        }
        return checkState();
    }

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
    std::optional<DrawAdvice> drawAdvice() {
        const Readings r = readingsOf(*m_);
        // Before its tables arrive the trainer neither judges nor warns.
        if (!advice_.on || !advice_.tablesGiven || r.phase != Phase::Locking) return std::nullopt;
        DrawAdvice d;
        d.held = heldMask(r);
        const HandWorth& w = handWorth();
        d.secondPress = advice_.warned && advice_.warned->mask == d.held;
        d.heldBack = advice_.warn && w.costly(d.held) && !d.secondPress;
        d.said = d.heldBack ? w.warning(d.held) : w.judgement(d.held);
        d.why = w.costText(d.held);
        d.best = w.isBest(d.held);
        // A draw that goes ahead enters the record, judged on the hand before it.
        if (!d.heldBack) advice_.judged.add(w, d.held);
        return d;
    }

    // The trainer's part of the sentence and the hint's mark, after any step.
    std::string adviceProblem(const Changes& changes, const std::string& status) {
        const Readings r = readingsOf(*m_);
        const bool locking = r.phase == Phase::Locking;
        // What the trainer lets go as the game moves on.
        if (!locking) {
            advice_.hint.clear();
            advice_.warned.reset();
        }
        if (advice_.warned && advice_.warned->mask != heldMask(r)) advice_.warned.reset();
        // The judgement stands while the drawn cards stay on show.
        const bool fresh = std::exchange(advice_.verdictFresh, false);
        if (fresh) advice_.verdictCards = r.seatCards;
        if (locking || r.phase == Phase::CallWaiting || r.phase == Phase::NoGame ||
            r.phase == Phase::GameOver || r.seatCards != advice_.verdictCards) {
            advice_.verdict.clear();
        }
        const std::string noteSaid = std::exchange(advice_.note, std::string());
        const bool hintToCheck = std::exchange(advice_.hintToCheck, false);

        if (changes.adviceWanted)
            return "the trainer asked for a deal's worth though it has tables";
        if (changes.hintChanged) advice_.marked = changes.hint;
        static constexpr std::string_view kPhrases[] = {"Best hold",          "Your hold ",
                                                        "This hold gives up", "Doubling well adds",
                                                        "A hint comes",       "getting ready"};
        if (!noteSaid.empty() && !status.ends_with(noteSaid)) {
            return "the sentence leaves out \"" + noteSaid + "\"";
        }
        if (!advice_.on) {
            if (advice_.marked != 0) return "the trainer is off but the hint marks seats";
            for (const std::string_view phrase : kPhrases) {
                if (has(status, phrase)) {
                    return "the trainer is off but the sentence says \"" + std::string(phrase) +
                           "\"";
                }
            }
            return {};
        }
        if (!locking && advice_.marked != 0) return "the hint's mark outlives its hand";
        // A hint asked for outside a hand or before the tables stands in for the rest until the
        // hand moves on.
        const bool noted = status.ends_with(kHintOutsideHand) || status.ends_with(kGettingReady) ||
                           status.ends_with(kSwitchedOn);
        for (const std::string_view phrase : {"Best hold, worth", "Your hold "}) {
            if (advice_.verdict.empty() && has(status, phrase)) {
                return "a judgement stands with no draw to judge";
            }
        }
        if (locking) {
            const HandWorth& w = handWorth();
            if (advice_.marked != 0 && !w.isBest(advice_.marked)) {
                return "the hint marks hold " + std::to_string(advice_.marked) +
                       ", not a best hold";
            }
            if (hintToCheck) {
                if (auto bad = w.hintProblem(advice_.hint, advice_.marked); !bad.empty()) {
                    return bad;
                }
            }
            if (advice_.warned && !advice_.warned->text.empty()) {
                if (status != advice_.warned->text) {
                    return "the sentence should be the warning \"" + advice_.warned->text + "\"";
                }
                return {};
            }
            if (has(status, "This hold gives up")) return "a warning with no draw held back";
            if (advice_.hint.empty() ? has(status, "Best hold: ")
                                     : !status.ends_with(advice_.hint)) {
                return "the sentence should end with the hint \"" + advice_.hint + "\"";
            }
            if (has(status, "Doubling well adds")) return "doubling advice with no win waiting";
            return {};
        }
        if (has(status, "Best hold: ") || has(status, "This hold gives up")) {
            return "a hint or a warning outlives its hand";
        }
        if (noted) return {};
        if (!advice_.verdict.empty()) {
            if (!has(status, advice_.verdict)) {
                return "the judgement of the draw should be \"" + advice_.verdict + "\"";
            }
            if (fresh) {
                ++coverage_.judgements;
                if (advice_.verdictBest) ++coverage_.bestHolds;
            }
        }
        if (r.phase == Phase::WinWaiting && r.winnings > Currency{}) {
            // Below the ceiling doubling always gains; a win that cannot gain is never offered.
            const std::string clause = doublingClause(r.winnings);
            if (clause.empty()) return "a win waits that doubling cannot gain on";
            if (!has(status, clause)) return "the doubling advice should be \"" + clause + "\"";
            ++coverage_.doublingAdvice;
        } else if (has(status, "Doubling well adds")) {
            return "doubling advice with no win waiting";
        }
        return {};
    }

    static std::string focusName(std::optional<Id> id) {
        return id ? std::string(frmvl::controlName(*id)) : std::string("nothing");
    }

    // An input that must click nothing: it leaves the machine exactly as it was.
    std::string quietStep(const Input& input, const Effect& e) {
        const Snapshot still = snapshot(*m_);
        const bool took = perform(input);
        const bool expected = e.movesFocus;
        if ((input.kind == Input::Kind::AccessKey || input.kind == Input::Kind::Press ||
             input.kind == Input::Kind::Card) &&
            took != expected) {
            return describe(input) + " returned " + (took ? "true" : "false") + " but should " +
                   (expected ? "move the focus" : "do nothing");
        }
        if (auto d = difference(still, snapshot(*m_)); !d.empty()) {
            return describe(input) + " should do nothing to the machine but changed " + d;
        }
        return checkState();
    }

    // The midend's own promises after any input: the focus rule, and a front end that applies
    // only the reported changes shows what the midend says now, in words that agree with the
    // machine.
    std::string midendProblem(const Effect& e, std::optional<Id> focusBefore) {
        const frmvl& m = *m_;
        const std::optional<Id> focus = midend_->focus();
        if (focus && !usable(m, *focus)) {
            return "the focus rests on " + focusName(focus) + ", which takes no click";
        }
        if (e.exact && focus != e.focus) {
            return "the player moved the focus to " + focusName(e.focus) + " but it is on " +
                   focusName(focus);
        }
        if (!e.exact && focus != focusBefore && focus && movesMoney(*focus)) {
            return "the focus moved on its own from " + focusName(focusBefore) + " to " +
                   focusName(focus);
        }

        const Changes changes = midend_->changes();
        for (const ControlChange& c : changes.controls) {
            shown_[static_cast<std::size_t>(c.id)] = c.now;
        }
        if (changes.focusChanged) shownFocus_ = changes.focus;
        if (changes.statusChanged) shownStatus_ = changes.status;
        // An eighth of the controls each step, in turn: every view settles the midend afresh.
        for (auto k = static_cast<int>(coverage_.steps % 8); k < kControlCount; k += 8) {
            const auto id = static_cast<Id>(k);
            if (shown_[static_cast<std::size_t>(k)] != midend_->view(id)) {
                return "the reported changes leave " + std::string(frmvl::controlName(id)) +
                       " out of date";
            }
        }
        if (shownFocus_ != focus) return "the reported changes leave the focus out of date";
        const std::string status = midend_->status();
        if (shownStatus_ != status) return "the reported changes leave the sentence out of date";
        if (changes.exitRequested != m.exitRequested()) return "the exit request is not reported";

        if (auto bad = spokenProblem(); !bad.empty()) return bad;
        if (auto bad = sentenceProblem(status); !bad.empty()) return "\"" + status + "\": " + bad;
        if (auto bad = adviceProblem(changes, status); !bad.empty()) {
            return "\"" + status + "\": " + bad;
        }
        return {};
    }

    // What a screen reader hears agrees with the machine.
    std::string spokenProblem() {
        const frmvl& m = *m_;
        const Readings& r = midend_->readings();
        const Currency walletShown =
            over_ ? amountShown(finalTotal_).value_or(Currency{}) : m.wallet;
        const std::pair<Id, Currency> amounts[] = {{Id::lblrahaa, walletShown},
                                                   {Id::lblpelit, m.credits},
                                                   {Id::lblvoitot, m.winnings},
                                                   {Id::lblpanos, m.bet}};
        for (const auto& [label, amount] : amounts) {
            const std::string said = shown_[static_cast<std::size_t>(label)].spoken;
            if (!said.ends_with(' ' + twoDecimals(amount, '.') + " euros")) {
                return std::string(frmvl::controlName(label)) + " is heard as \"" + said +
                       "\" but holds " + money(amount);
            }
        }
        if (over_ && r.leaving != walletShown) {
            return "the player leaves with " + money(walletShown) + " but the reading says " +
                   money(r.leaving);
        }
        for (int s = 0; s < 5; ++s) {
            const Id lock = kLockButtons[s];
            const ControlView& v = shown_[static_cast<std::size_t>(lock)];
            const bool locked = m.control(kLockLabels[s]).visible;
            if (v.held != std::optional(locked) || r.held[static_cast<std::size_t>(s)] != locked) {
                return std::string(frmvl::controlName(lock)) + " is not heard as " +
                       (locked ? "held" : "not held");
            }
            std::optional<int> code;
            for (int c = 1; c <= 53 && !code; ++c) {
                if (seatShowing(cardPicture(c)) == s) code = c;
            }
            const std::string caption = spokenCaption(m.control(lock).caption);
            const std::string expected =
                code ? caption + ": " + cardNameInSentence(*code) : caption;
            if (v.spoken != expected) {
                return std::string(frmvl::controlName(lock)) + " is heard as \"" + v.spoken +
                       "\", not \"" + expected + "\"";
            }
        }
        return {};
    }

    static bool has(const std::string& text, std::string_view part) {
        return text.find(part) != std::string::npos;
    }

    // The sentence promises only what the machine does.
    std::string sentenceProblem(const std::string& status) {
        const frmvl& m = *m_;
        for (int row = 1; row <= 8; ++row) {
            const std::string name(kHandNames[static_cast<std::size_t>(row)]);
            const bool lit = m.control(kPayNames.number(row)).back == kLitRow;
            if (!lit && (status.starts_with(name + ". ") || status.starts_with(name + ", "))) {
                return "names a winning hand whose row is not lit";
            }
        }
        if (has(status, "Pay takes the ") &&
            !has(status, "Pay takes the " + euroText(m.winnings) + " win")) {
            return "names a win other than the " + money(m.winnings) + " waiting";
        }
        int locked = 0;
        for (const Id label : kLockLabels) locked += m.control(label).visible ? 1 : 0;
        const bool locking = m.cmdlukitse1.enabled && m.minutes.value_or(0) >= 0;
        const std::pair<std::string, int> heldSentences[] = {
            {"Lock the cards to keep", 0}, {"1 card held", 1},  {"2 cards held", 2},
            {"3 cards held", 3},           {"4 cards held", 4}, {"All five cards held", 5}};
        for (const auto& [words, count] : heldSentences) {
            if (status.starts_with(words) && (!locking || locked != count)) {
                return std::to_string(locked) + " cards are held";
            }
        }
        if (status.starts_with("Time is up") && m.minutes.value_or(0) >= 0) {
            return "time is not up";
        }
        const bool gameOver = has(status, "Game over");
        if (gameOver != (started_ && over_)) {
            return over_ ? "the game is over" : "the game runs";
        }
        if (gameOver) {
            const Currency leaving = amountShown(finalTotal_).value_or(Currency{});
            const bool saysLeaving = has(status, "You leave with ");
            if (leaving == Currency{} ? saysLeaving
                                      : !has(status, "You leave with " + euroText(leaving))) {
                return "the player leaves with " + money(leaving);
            }
        }
        if (has(status, ", the call lost") && lastCallWon_) return "the call won";
        if (has(status, ", the call won") && !lastCallWon_) return "the call lost";
        if (has(status, "The card was the ") &&
            !has(status, "The card was the " + cardNameInSentence(m.hand[3]))) {
            return "names another card than the " + cardName(m.hand[3]);
        }
        // Each named button takes a click now.
        const std::pair<std::string_view, Id> promises[] = {
            {"F2 starts", Id::menudeal},       {"F12 resumes", Id::menupause},
            {"Pay takes", Id::cmdvoitto},      {"Double gambles", Id::cmdtuplaus},
            {"Pay returns", Id::cmdvoitto},    {"Deal plays", Id::cmdjako},
            {"Bet changes", Id::cmdpanos},     {"Small wins", Id::cmdpieni},
            {"Big on", Id::cmdsuuri},          {"Deal draws", Id::cmdjako2},
            {"Deal keeps", Id::cmdjako2},      {"Stop the game ends", Id::menustop},
            {"then Deal draws", Id::cmdjako2},
        };
        for (const auto& [words, id] : promises) {
            if (has(status, words) && !usable(m, id)) {
                return "says \"" + std::string(words) + "\" but " +
                       std::string(frmvl::controlName(id)) + " takes no click";
            }
        }
        if (has(status, "Deal plays a hand at ") &&
            !has(status, "Deal plays a hand at " + euroText(m.bet))) {
            return "names another stake than " + money(m.bet);
        }
        if (has(status, "Drop a coin")) {
            bool any = false;
            for (const Id coin : kCoinButtons) any = any || usable(m, coin);
            if (!any) return "no coin takes a click";
        }
        return {};
    }

    // Applies one click or advance to the machine (through the midend, as the player's input that
    // comes to it) and returns what broke, or "" when every invariant holds.
    std::string machineStep(const Input& input) {
        frmvl& m = *m_;
        if (options_.keepLog && (input.kind == Input::Kind::Advance || isCommand(m, input.id))) {
            log_.push_back(input);
        }
        const Currency before = total(m);
        const Currency winningsBefore = m.winnings, betBefore = m.bet, creditsBefore = m.credits;
        const bool running = started_ && !over_;
        const bool pausedBefore = m.paused == 1;
        const bool callPending = m.cmdpieni.enabled;
        const bool inPlay = m.cmdjako2.visible || m.winnings > Currency{} || callPending;
        const std::array<std::int16_t, 11> handBefore = m.hand;
        const std::int64_t remainingBefore = remaining(m);
        const bool clockRan = m.Timer13.enabled;
        const std::int64_t clockDue = m.Timer13.due;
        std::array<bool, 6> lockedBefore{};  // by position, 1..5
        for (int p = 1; p <= 5; ++p)
            lockedBefore[p] = readingsOf(m).held[static_cast<std::size_t>(p - 1)];

        Currency expected = before;
        if (input.kind == Input::Kind::Advance) {
            ++coverage_.advances;
            coverage_.longestAdvanceMs = std::max(coverage_.longestAdvanceMs, input.ms);
            perform(input);
            if (midend_) m.advance(input.ms);
        } else {
            ++coverage_.clicks;
            const Id id = input.id;
            const bool expectHandled = usable(m, id);
            // With the trainer on, the second Deal may be held back by the warning: the press is
            // taken and nothing else happens, until Deal again with the same hold.
            const std::optional<DrawAdvice> draw =
                midend_ && id == Id::cmdjako2 && expectHandled ? drawAdvice() : std::nullopt;
            const bool heldBack = draw && draw->heldBack;
            std::optional<Snapshot> still;
            if (!expectHandled || id == Id::menuexit || heldBack) still = snapshot(m);
            const bool handled = perform(input);
            if (midend_ && !heldBack) m.click(id);
            if (handled != expectHandled) {
                return std::string("click() returned ") + (handled ? "true" : "false") +
                       " for a control that is " + (expectHandled ? "" : "not ") + "usable";
            }
            if (heldBack) {
                ++coverage_.warnings;
                std::string& did = recent_.back().did;
                did += std::string(did.empty() ? "" : ", ") + "held back by the warning";
                // The replay tool has no trainer: the machine never saw this click.
                if (options_.keepLog) log_.pop_back();
                if (readingsOf(m).phase != Phase::Locking) {
                    return "the warning did not hold back a draw of hold " +
                           std::to_string(draw->held) + ", which " + draw->why;
                }
                if (auto d = difference(*still, snapshot(m)); !d.empty()) {
                    return "the warning held back the draw but changed " + d;
                }
                advice_.warned = Advice::Warned{draw->held, draw->said};
                return checkState();
            }
            if (draw) {
                if (readingsOf(m).phase == Phase::Locking) {
                    return std::string("the draw of hold ") + std::to_string(draw->held) +
                           ", which " + draw->why + ", was held back" +
                           (draw->secondPress ? " on the second press"
                            : advice_.warn    ? ""
                                              : " with the warning off");
                }
                if (draw->secondPress) ++coverage_.drawnAfterWarning;
                advice_.verdict = draw->said;
                advice_.verdictBest = draw->best;
                advice_.verdictFresh = true;
            }
            if (!handled) {
                ++coverage_.refused;
                recent_.back().refused = true;
                if (auto d = difference(*still, snapshot(m)); !d.empty()) {
                    return "a refused click changed " + d;
                }
                return checkState();
            }
            if (id == Id::menuexit) {
                if (!m.exitRequested()) return "Exit did not ask for the program to end";
                Snapshot after = snapshot(m);
                after.exitRequested = still->exitRequested;
                if (auto d = difference(*still, after); !d.empty()) return "Exit changed " + d;
                return {};
            }
            std::string broken = clicked(id, expected, betBefore, creditsBefore, winningsBefore,
                                         pausedBefore, handBefore, lockedBefore);
            if (!broken.empty()) return broken;
        }

        if (running && !m.lblpelit.visible) {
            // The game ended during this step.
            over_ = true;
            Currency shown = expected;
            const bool byStop = input.kind == Input::Kind::Click && input.id == Id::menustop;
            if (byStop) {
                ++coverage_.overByStop;
                // A double-up card waiting for its call: the doubling is not won yet.
                if (callPending) shown = expected - pending_;
            } else if (input.kind == Input::Kind::Advance) {
                ++coverage_.overByTime;
                if (m.minutes.value_or(0) >= 0) return "the game ended before its time was up";
                if (inPlay) return "time ended the game with a hand, a win or a call in play";
            } else {
                ++coverage_.overByMoney;
                if (expected != Currency{}) {
                    return "the game ended with " + money(expected) + " still in the machine";
                }
            }
            if (m.minutes.value_or(0) < -1) ++coverage_.overAfterTimeUp;
            if (m.wallet != Currency{} || m.credits != Currency{} || m.winnings != Currency{} ||
                m.bet != Currency{}) {
                return "game over left money in the machine's variables";
            }
            if (m.lblrahaa.caption != numbertext(shown)) {
                return "game over shows " + m.lblrahaa.caption + " but the player had " +
                       money(shown) +
                       (callPending && byStop ? " (Stop during the double-up's call paid the "
                                                "doubled win " +
                                                    money(expected) + ")"
                                              : "");
            }
            finalTotal_ = m.lblrahaa.caption;
            pending_ = Currency{};
        } else if (auto bad = clockProblem(input, remainingBefore, clockRan, clockDue);
                   !bad.empty()) {
            return bad;
        } else if (total(m) != expected) {
            return "money: wallet + credits + winnings went from " + money(before) + " to " +
                   money(total(m)) + ", expected " + money(expected);
        } else if (input.kind == Input::Kind::Click && input.id == Id::menustop) {
            return "Stop did not end the game";
        }
        return checkState();
    }

    // The game, played by the midend or directly, must agree with the machine beside it on every
    // control drawn from it, every variable, timer, the clock, the generator and the readings.
    std::string sameAsGame() {
        if (!gameTook_.empty()) {
            const std::string took = gameTook_;
            gameTook_.clear();
            std::string what = "the game model ";
            return what.append(took).append(" a click the machine did not");
        }
        const std::string d = gameDifference(*m_, midend_ ? midend_->game() : game_, drawn_);
        if (d.empty()) return d;
        std::string what = "the game model differs from the machine: ";
        return what.append(d);
    }

    // The game clock as seconds left; it falls below 0 while a hand runs over time.
    static std::int64_t remaining(const frmvl& m) { return m.minutes.value_or(0) * 60 + m.seconds; }

    // The game clock moves one second per tick of Timer13 and with nothing else, New Game apart.
    std::string clockProblem(const Input& input, std::int64_t before, bool ran,
                             std::int64_t due) const {
        const frmvl& m = *m_;
        if (input.kind == Input::Kind::Click && input.id == Id::menudeal) return {};
        std::int64_t ticks = 0;
        if (input.kind == Input::Kind::Advance && ran && m.Timer13.enabled) {
            const std::int64_t end = m.now();
            if (due <= end) ticks = (end - due) / m.Timer13.interval + 1;
        }
        if (before - remaining(m) != ticks) {
            return "the game clock moved " + std::to_string(before - remaining(m)) +
                   " s where Timer13 ticked " + std::to_string(ticks) + " times";
        }
        return {};
    }

    // Every position's card shows in its slot, after a deal and after a draw.
    std::string cardsShown() const {
        for (int p = 1; p <= 5; ++p) {
            const Control& picture = m_->control(cardPicture(m_->hand[p]));
            if (!picture.visible || picture.left != kCardSlotLefts[p - 1]) {
                return cardName(m_->hand[p]) + " does not show at position " + std::to_string(p);
            }
        }
        return {};
    }

    // Bookkeeping and the checks of one handled click; sets the money the step should leave.
    std::string clicked(Id id, Currency& expected, Currency betBefore, Currency creditsBefore,
                        Currency winningsBefore, bool pausedBefore,
                        const std::array<std::int16_t, 11>& handBefore,
                        const std::array<bool, 6>& lockedBefore) {
        frmvl& m = *m_;
        switch (id) {
            case Id::menudeal:
                ++coverage_.games;
                started_ = true;
                over_ = false;
                pending_ = Currency{};
                finalTotal_.clear();
                expected = kWallet;
                newStyle();
                if (m.wallet != kWallet || m.credits != Currency{} || m.winnings != Currency{} ||
                    m.bet != Currency{}) {
                    return "New Game did not start with 10 in the wallet and nothing else";
                }
                if (m.minutes != 15 || m.seconds != 0 || !m.Timer13.enabled || m.paused != 0) {
                    return "New Game did not start a running 15-minute clock";
                }
                break;
            case Id::menupause:
                ++(pausedBefore ? coverage_.resumes : coverage_.pauses);
                break;
            case Id::cmdinsert1:
            case Id::cmdinsert2:
            case Id::cmdinsert3:
            case Id::cmdinsert4:
                ++coverage_.coins;
                break;
            case Id::cmdpanos:
                ++coverage_.bets;
                break;
            case Id::cmdvoitto:
                ++coverage_.pays;
                break;
            case Id::cmdlukitse1:
            case Id::cmdlukitse2:
            case Id::cmdlukitse3:
            case Id::cmdlukitse4:
            case Id::cmdlukitse5: {
                ++coverage_.locks;
                const int p = static_cast<int>(id) - static_cast<int>(Id::cmdlukitse1) + 1;
                if (readingsOf(m).held[static_cast<std::size_t>(p - 1)] == lockedBefore[p]) {
                    return "Lock " + std::to_string(p) + " did not toggle its LOCKED label";
                }
                break;
            }
            case Id::cmdjako:
                ++coverage_.hands;
                if (pausedBefore) ++coverage_.dealsDuringPause;
                if (betBefore <= Currency{} || betBefore > creditsBefore) {
                    return "Deal ran with stake " + money(betBefore) + " and credits " +
                           money(creditsBefore);
                }
                if (winningsBefore != Currency{}) {
                    return "Deal ran while " + money(winningsBefore) + " of winnings waited";
                }
                stake_ = betBefore;
                expected = expected - betBefore;
                if (auto bad = handProblem(); !bad.empty()) return "the deal: " + bad;
                if (auto bad = cardsShown(); !bad.empty()) return "the deal: " + bad;
                for (int p = 1; p <= 5; ++p) {
                    if (lockedBefore[p]) return "a new hand starts with a position locked";
                }
                break;
            case Id::cmdjako2: {
                ++coverage_.draws;
                if (auto bad = handProblem(); !bad.empty()) return "the draw: " + bad;
                if (auto bad = cardsShown(); !bad.empty()) return "the draw: " + bad;
                for (int p = 1; p <= 5; ++p) {
                    const bool kept = m.hand[p] == handBefore[p];
                    if (kept != lockedBefore[p]) {
                        return "position " + std::to_string(p) +
                               (lockedBefore[p] ? " was locked but changed"
                                                : " was not locked but kept its card");
                    }
                }
                std::array<int, 5> codes{};
                for (int p = 1; p <= 5; ++p) codes[static_cast<std::size_t>(p - 1)] = m.hand[p];
                const int category = classifyCodes(codes);
                if (category > 0) ++coverage_.wins;
                expected = expected + stake_ * kMultiplier[static_cast<std::size_t>(category)];
                break;
            }
            case Id::cmdtuplaus:
                ++coverage_.doubleUps;
                if (winningsBefore <= Currency{} || winningsBefore >= kDoubleUpCeiling) {
                    return "Double was offered on a win of " + money(winningsBefore);
                }
                if (m.hand[3] < 1 || m.hand[3] > 52) {
                    return "the double-up card is " + std::to_string(m.hand[3]);
                }
                pending_ = winningsBefore;
                expected = expected + winningsBefore;
                break;
            case Id::cmdpieni:
            case Id::cmdsuuri: {
                const int rank = cardRank(m.hand[3]);
                const bool correct = id == Id::cmdpieni ? rank <= 7 : rank >= 7;
                ++(correct ? coverage_.callsWon : coverage_.callsLost);
                lastCallWon_ = correct;
                if (!correct) expected = expected - winningsBefore;
                pending_ = Currency{};
                const Control& shown = m.control(cardPicture(m.hand[3]));
                if (!shown.visible || shown.left != kCardSlotLefts[2]) {
                    return "the called double-up card does not show in the middle slot";
                }
                break;
            }
            default:
                break;
        }
        return {};
    }

    // Five different real codes (the joker included) in positions 1..5.
    std::string handProblem() const {
        for (int p = 1; p <= 5; ++p) {
            if (m_->hand[p] < 1 || m_->hand[p] > 53)
                return "a position holds code " + std::to_string(m_->hand[p]);
            for (int q = p + 1; q <= 5; ++q) {
                if (m_->hand[p] == m_->hand[q]) return cardName(m_->hand[p]) + " twice";
            }
        }
        return {};
    }

    static bool onLadder(Currency bet) {
        for (int cents : {0, 20, 40, 60, 80, 100}) {
            if (bet == Currency::cents(cents)) return true;
        }
        return false;
    }

    // The invariants of any state, whatever led to it.
    std::string checkState() {
        const frmvl& m = *m_;
        coverage_.lowestMinutes = std::min(coverage_.lowestMinutes, m.minutes.value_or(0));

        for (const auto& [name, amount] : {std::pair{"wallet", m.wallet},
                                           {"credits", m.credits},
                                           {"winnings", m.winnings},
                                           {"bet", m.bet}}) {
            if (amount < Currency{}) return std::string(name) + " is negative: " + money(amount);
            if (amount.units % Currency::cents(10).units != 0) {
                return std::string(name) + " is not a whole multiple of 0.10: " + money(amount);
            }
        }
        if (!onLadder(m.bet)) return "the stake is off its ladder: " + money(m.bet);
        if (m.cmdjako.visible == m.cmdjako2.visible) return "not exactly one Deal button shows";

        if (!started_) {
            if (anyUsableButton(m)) return "a button is usable before the first New Game";
            return {};
        }

        // The amounts on show are the money the readings name, so the screen, the status line
        // and a screen reader say the same.
        const Readings reading = readingsOf(m);
        const std::pair<ControlId, Currency> shownAmounts[] = {
            {ControlId::lblrahaa,
             reading.phase == Phase::GameOver ? reading.leaving : reading.wallet},
            {ControlId::lblpelit, reading.credits},
            {ControlId::lblvoitot, reading.winnings},
            {ControlId::lblpanos, reading.bet},
        };
        for (const auto& [label, amount] : shownAmounts) {
            if (m.control(label).visible && amountShown(m.control(label).caption) != amount) {
                return std::string(frmvl::controlName(label)) + " shows \"" +
                       m.control(label).caption + "\" but the reading is " + numbertext(amount);
            }
        }

        // The controls agree with each other.
        for (int p = 0; p < 5; ++p) {
            if (m.control(kLockButtons[p]).enabled != m.cmdlukitse1.enabled) {
                return "the lock buttons are not enabled together";
            }
            if (m.control(kLockLabels[p]).visible && !m.cmdlukitse1.enabled) {
                return "a LOCKED label shows while the lock buttons are off";
            }
        }
        if (m.cmdtuplaus.enabled && m.cmdpieni.enabled) return "Double and Small both enabled";
        if (m.cmdpieni.enabled != m.cmdsuuri.enabled) return "Small and Big disagree";
        for (int r = 1; r < 24; ++r) {
            if (m.control(kPayTable[r]).visible != m.lblwinc1.visible) {
                return "the pay table is partly shown";
            }
        }
        // While a stake is set, the amounts on show are what that stake pays.
        if (m.lblwinc1.visible && m.bet != Currency{}) {
            const auto captions = payCaptions(m.bet);
            for (int r = 0; r < 8; ++r) {
                if (captions && m.control(kPayAmounts[r]).caption != (*captions)[r]) {
                    return "the pay table shows " + m.control(kPayAmounts[r]).caption + " in row " +
                           std::to_string(r + 1) + " at a stake of " + money(m.bet);
                }
            }
        }
        if (m.Lblpause.visible != (m.paused == 1)) return "\"Paused!\" disagrees with paused";
        for (int code = 1; code <= 53; ++code) {
            const Control& picture = m.control(cardPicture(code));
            if (!picture.visible) continue;
            bool placed = false;
            for (int p = 1; p <= 5; ++p)
                placed = placed || (m.hand[p] == code && picture.left == kCardSlotLefts[p - 1]);
            if (!placed) return cardName(code) + " shows where no position holds it";
        }

        // The clock.
        if (m.minutes.value_or(0) < 0) {
            if (m.lblmin.caption != " 0" || m.lblsek.caption != " 0") {
                return "the clock does not show 0:0 after time ran out";
            }
        } else if (m.lblmin.caption != numbertext(m.minutes) ||
                   m.lblsek.caption != numbertext(m.seconds)) {
            return "the clock shows " + m.lblmin.caption + ":" + m.lblsek.caption;
        }
        if (m.seconds < 0 || m.seconds > 59) return "seconds out of range";
        for (int t = 1; t <= kTimerCount; ++t) {
            if (m.timer(t).enabled && m.timer(t).due <= m.now()) {
                return "Timer" + std::to_string(t) + " is overdue";
            }
        }

        if (over_) {
            if (m.wallet != Currency{} || m.credits != Currency{} || m.winnings != Currency{} ||
                m.bet != Currency{}) {
                return "money appeared after game over";
            }
            if (m.lblrahaa.caption != finalTotal_) {
                return "the final total changed from " + finalTotal_ + " to " + m.lblrahaa.caption;
            }
            if (anyUsableButton(m)) return "a button is usable after game over";
            if (m.menustop.enabled || m.menupause.enabled || m.Timer13.enabled) {
                return "Stop, Pause or the game clock is still on after game over";
            }
            return {};
        }

        // A running game.
        const std::array<std::pair<const Control*, Currency>, 4> labels = {
            {{&m.lblrahaa, m.wallet},
             {&m.lblpelit, m.credits},
             {&m.lblvoitot, m.winnings},
             {&m.lblpanos, m.bet}}};
        for (const auto& [label, amount] : labels) {
            if (label->caption != numbertext(amount)) {
                return "a money label shows " + label->caption + " for " + money(amount);
            }
        }
        if (usable(m, Id::cmdjako) && (m.bet <= Currency{} || m.bet > m.credits)) {
            return "Deal is usable with stake " + money(m.bet) + " and credits " + money(m.credits);
        }
        if (m.paused == 1 && m.Timer13.enabled) return "the game clock runs during a pause";
        if (m.paused == 0 && !m.Timer13.enabled) return "the game clock stopped without a pause";

        // Never a jam: a hand, a win or a call can always go on, and a game with nothing usable
        // but Stop must at least have its clock running towards its end.
        if (m.cmdlukitse1.enabled && !usable(m, Id::cmdjako2)) {
            return "a hand waits for its draw but the second Deal is not usable";
        }
        if (m.winnings > Currency{} && !usable(m, Id::cmdvoitto) && !usable(m, Id::cmdpieni)) {
            return "a win waits but neither Pay nor the call is usable";
        }
        if (!anyUsableButton(m) && !m.Timer13.enabled && !m.menupause.enabled) {
            return "jammed: only Stop can move the game on (no button, no clock, no Pause)";
        }
        return {};
    }

    std::string stateLine() const {
        const frmvl& m = *m_;
        std::ostringstream out;
        out << "now " << m.now() << " ms, wallet" << money(m.wallet) << ", credits"
            << money(m.credits) << ", winnings" << money(m.winnings) << ", bet" << money(m.bet)
            << ", hand";
        for (int p = 1; p <= 5; ++p) out << ' ' << m.hand[p];
        out << ", clock " << m.minutes.value_or(0) << ':' << m.seconds << ", paused " << m.paused
            << ", usable:";
        for (int c = 0; c < kControlCount; ++c) {
            if (usable(m, static_cast<Id>(c))) out << ' ' << frmvl::controlName(static_cast<Id>(c));
        }
        return out.str();
    }

    Options options_;
    std::mt19937_64 rng_;
    // The machine: its own, or with the keyboard on, the midend's.
    std::unique_ptr<frmvl> own_;
    game::Game game_;
    std::string gameTook_;  // the game took or refused a click the machine did not
    std::array<Control, kControlCount> drawn_ = designControls();  // the game's form
    std::unique_ptr<Midend> midend_;
    frmvl* m_ = nullptr;
    Coverage coverage_;
    Style style_;
    struct Recent {
        std::uint64_t step;
        Input input;
        bool refused;
        std::string did;  // through the midend: what the input came to
    };
    std::deque<Recent> recent_;
    std::vector<Input> log_;
    bool started_ = false;  // a New Game has been chosen on this machine
    bool over_ = false;     // and that game has ended
    Currency stake_;        // what the hand in play was charged
    Currency pending_;      // the doubling of a double-up whose call has not been made
    std::string finalTotal_;
    bool lastCallWon_ = false;
    // Through the midend: the player's input being given, what it must come to, and the views,
    // focus and sentence as a front end that applies only the reported changes holds them.
    const Input* playing_ = nullptr;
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
    Advice advice_;
    std::array<ControlView, kControlCount> shown_{};
    std::optional<Id> shownFocus_;
    std::string shownStatus_;
    std::uint64_t given_ = 0;  // inputs the referee has been given
};

}  // namespace

std::string describe(const Input& input) {
    const std::string name(frmvl::controlName(input.id));
    const std::string held = input.repeat ? " (held)" : "";
    switch (input.kind) {
        case Input::Kind::Advance:
            return "advance " + std::to_string(input.ms) + " ms";
        case Input::Kind::Click:
            return "click " + name;
        case Input::Kind::Card:
            return "click the picture " + name;
        case Input::Kind::AccessKey:
            return std::string("key ") + (input.alt ? "alt+" : "") + input.letter + held;
        case Input::Kind::Press: {
            static constexpr std::array<const char*, 4> kNames = {"Space", "Enter", "F2", "F12"};
            return std::string("key ") + kNames[static_cast<std::size_t>(input.key)] + held;
        }
        case Input::Kind::Tab:
            return "key Tab";
        case Input::Kind::Focus:
            return "focus " + (input.toNothing ? std::string("nothing") : name);
        case Input::Kind::Trainer:
            switch (input.command) {
                case Input::Command::On:
                    return "trainer on";
                case Input::Command::Off:
                    return "trainer off";
                case Input::Command::WarnOn:
                    return "trainer warning on";
                case Input::Command::WarnOff:
                    return "trainer warning off";
                case Input::Command::Hint:
                    return "trainer hint";
                case Input::Command::TopHolds:
                    return "trainer top " + std::to_string(input.holds) + " holds";
                case Input::Command::Record:
                    return "trainer record";
                case Input::Command::Ready:
                    return "trainer tables ready";
            }
    }
    return {};
}

std::string replayLine(const Input& input) {
    if (input.kind == Input::Kind::Advance)
        return "{\"advance\": " + std::to_string(input.ms) + "}";
    if (input.kind != Input::Kind::Click) return {};
    return "{\"click\": \"" + std::string(frmvl::controlName(input.id)) + "\"}";
}

void Coverage::add(const Coverage& o) {
    steps += o.steps, clicks += o.clicks, refused += o.refused, advances += o.advances;
    programs += o.programs, games += o.games, coins += o.coins, bets += o.bets;
    hands += o.hands, locks += o.locks, draws += o.draws, wins += o.wins;
    doubleUps += o.doubleUps, callsWon += o.callsWon, callsLost += o.callsLost, pays += o.pays;
    pauses += o.pauses, resumes += o.resumes, dealsDuringPause += o.dealsDuringPause;
    overByTime += o.overByTime, overByStop += o.overByStop, overByMoney += o.overByMoney;
    overAfterTimeUp += o.overAfterTimeUp;
    monthWaitsLocking += o.monthWaitsLocking, monthWaitsPaused += o.monthWaitsPaused;
    keys += o.keys, keyClicks += o.keyClicks, cardClicks += o.cardClicks;
    focusMoves += o.focusMoves;
    trainerSwitches += o.trainerSwitches, hints += o.hints, hintsUnready += o.hintsUnready;
    topHoldLists += o.topHoldLists;
    warnings += o.warnings, drawnAfterWarning += o.drawnAfterWarning;
    judgements += o.judgements, bestHolds += o.bestHolds, records += o.records;
    doublingAdvice += o.doublingAdvice;
    virtualMs += o.virtualMs;
    longestAdvanceMs = std::max(longestAdvanceMs, o.longestAdvanceMs);
    lowestMinutes = std::min(lowestMinutes, o.lowestMinutes);
}

std::string summary(const Coverage& c) {
    std::ostringstream out;
    out << c.steps << " steps (" << c.clicks << " clicks, " << c.refused << " refused, "
        << c.advances << " clock advances), " << c.programs << " programs, " << c.games
        << " games, " << c.coins << " coins, " << c.bets << " bets, " << c.hands << " hands, "
        << c.locks << " locks, " << c.draws << " draws, " << c.wins << " wins, " << c.doubleUps
        << " double-ups (" << c.callsWon << " calls won, " << c.callsLost << " lost), " << c.pays
        << " pays, " << c.pauses << " pauses, " << c.resumes << " resumes, " << c.dealsDuringPause
        << " deals during a pause; game overs: " << c.overByTime << " by time ("
        << c.overAfterTimeUp << " of them after a hand ran over), " << c.overByStop << " by Stop, "
        << c.overByMoney << " by running out of money; " << c.monthWaitsLocking
        << " month-long waits in the locking step, " << c.monthWaitsPaused << " in a pause; "
        << c.virtualMs / kDay << " virtual days " << (c.virtualMs % kDay) / (60 * kMinute)
        << " h; longest advance " << c.longestAdvanceMs / kSecond << " s; lowest game clock "
        << c.lowestMinutes << " minutes";
    if (c.keys + c.cardClicks + c.focusMoves > 0) {
        out << "; through the midend: " << c.keys << " keys (" << c.keyClicks
            << " clicked a usable button or command), " << c.cardClicks << " clicks on cards, "
            << c.focusMoves << " moves of the focus by the player";
    }
    if (c.trainerSwitches > 0) {
        out << "; the trainer: " << c.trainerSwitches << " switched on or off, " << c.hints
            << " hints (" << c.hintsUnready << " before the tables arrived) and " << c.topHoldLists
            << " top-holds lists checked against the engine, " << c.warnings
            << " draws held back by the warning (" << c.drawnAfterWarning
            << " drawn on the second press), " << c.judgements << " judgements of a draw checked ("
            << c.bestHolds << " of a best hold), " << c.records << " records checked, "
            << c.doublingAdvice << " steps at a waiting win with the doubling advice checked";
    }
    return out.str();
}

std::string Failure::report() const {
    std::ostringstream out;
    out << "seed " << seed << ", step " << step << ": " << what << "\n  state: " << state
        << "\n  recent inputs:\n";
    for (const auto& r : recent) out << "    " << r << '\n';
    return out.str();
}

Result play(const Options& options) {
    return Runner(options).run();
}

namespace {

Options refereeOptions(bool throughMidend) {
    Options options;
    options.keyboard = throughMidend;
    return options;
}

}  // namespace

struct Referee::Impl {
    explicit Impl(bool throughMidend) : runner(refereeOptions(throughMidend)) {}
    Runner runner;
};

Referee::Referee(bool throughMidend) : impl_(std::make_unique<Impl>(throughMidend)) {
    impl_->runner.start();
}

Referee::~Referee() = default;

std::string Referee::step(const Input& input) {
    return impl_->runner.give(input);
}

const frmvl& Referee::machine() const {
    return impl_->runner.machine();
}

Midend* Referee::midend() {
    return impl_->runner.midend();
}

Coverage Referee::coverage() const {
    return impl_->runner.coverage();
}

std::string Referee::state() const {
    return impl_->runner.state();
}

std::array<std::pair<ControlId, double>, 16> buttonWeights(const ButtonAppetite& a) {
    return {{
        {ControlId::cmdinsert1, a.coin * 0.5},
        {ControlId::cmdinsert2, a.coin},
        {ControlId::cmdinsert3, a.coin},
        {ControlId::cmdinsert4, a.coin},
        {ControlId::cmdpanos, a.bet},
        {ControlId::cmdjako, 1.0},
        {ControlId::cmdlukitse1, a.lock},
        {ControlId::cmdlukitse2, a.lock},
        {ControlId::cmdlukitse3, a.lock},
        {ControlId::cmdlukitse4, a.lock},
        {ControlId::cmdlukitse5, a.lock},
        {ControlId::cmdjako2, a.draw},
        {ControlId::cmdtuplaus, a.doubleUp},
        {ControlId::cmdpieni, 1.0},
        {ControlId::cmdsuuri, 1.0},
        {ControlId::cmdvoitto, a.pay},
    }};
}

std::string difference(const frmvl& a, const frmvl& b) {
    return difference(snapshot(a), snapshot(b));
}

}  // namespace vilkara::random_play
