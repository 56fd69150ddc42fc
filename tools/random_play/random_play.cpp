/*
 * Drives the seeded player against fresh machines and reports the first thing that breaks. Runner
 * asks the generator for an input from what the player can see, records it in a rolling window,
 * applies it through the midend's checks (keyboard on) or straight to the machine beside a game
 * (keyboard off), and then compares the machine with the game. On a failure it packs the seed,
 * step, recent inputs and machine state into a Failure; on an exit request it starts a new
 * program. Referee wraps the same Runner for inputs chosen elsewhere, and the free functions print
 * inputs, add up and summarise coverage, and weight the buttons.
 */
#include "random_play.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <sstream>
#include <utility>

#include "input_generator.h"
#include "machine_invariants.h"
#include "midend_checks.h"
#include "reference/frmvl.h"

namespace vilkara::random_play {

namespace {

// Virtual time is counted in milliseconds, so kDay is 86,400,000.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kDay = 24 * 60 * kMinute;
// How many of the latest inputs a failure report lists.
constexpr std::size_t kRecent = 40;

// Wires the seeded player to the machine's invariants and, with the keyboard on, to the midend's
// checks: each step the player chooses from what it sees, and the checks say what broke.
class Runner {
  public:
    // midendChecks_ keeps a reference to machine_; machine_ is declared before it, so it is
    // already built when that reference is taken.
    explicit Runner(const Options& options)
        : options_(options),
          generator_(options.seed, options.keyboard, options.monthWaits),
          machine_(options.keepLog),
          midendChecks_(machine_) {}

    // Steps are numbered from 1, the same numbering Failure::step reports.
    Result run() {
        startProgram();
        Result result;
        for (std::uint64_t s = 1; s <= options_.steps; ++s) {
            const Input input = generator_.choose(view());
            // The input is recorded before it is applied because step() writes its note into
            // recent_.back().
            remember(s, input);
            const std::string broken = step(input);
            ++own_.steps;
            if (!broken.empty()) {
                Failure f;
                f.seed = options_.seed;
                f.step = s;
                f.what = broken;
                // Each line reads like "#12 click cmdjako: what it did (refused)", oldest first.
                for (const Recent& r : recent_) {
                    std::string line = "#";
                    line += std::to_string(r.step);
                    line += ' ';
                    line += describe(r.input);
                    if (!r.note.did.empty()) line += ": " + r.note.did;
                    if (r.note.refused) line += " (refused)";
                    f.recent.push_back(std::move(line));
                }
                f.state = machine_.state();
                if (options_.keepLog) f.log = machine_.log();
                result.failure = std::move(f);
                break;
            }
            // The step that asked to exit has already been checked; the next step plays a fresh
            // program.
            if (machine_.machine().exitRequested()) startProgram();
            if (options_.progress && s % options_.progressEvery == 0) {
                options_.progress(coverage());
            }
        }
        result.coverage = coverage();
        return result;
    }

    // For the referee: a fresh machine, then inputs chosen elsewhere, one at a time.
    void start() { startProgram(); }
    std::string give(const Input& input) {
        // Pre-increment, so the referee's first input is numbered 1.
        remember(++given_, input);
        const std::string broken = step(input);
        ++own_.steps;
        return broken;
    }
    const frmvl& machine() const { return machine_.machine(); }
    Midend* midend() { return midend_.get(); }
    // own_ holds only the virtual time of programs that have ended; the running program's clock is
    // added here. Example: a first program ended at 5,000 ms and the current one is at 2,000 ms,
    // so 7,000 ms.
    Coverage coverage() const {
        Coverage c = own_;
        c.add(machine_.coverage());
        c.add(midendChecks_.coverage());
        c.add(generator_.coverage());
        c.virtualMs += machine_.machine().now();
        return c;
    }
    std::string state() const { return machine_.state(); }

  private:
    void startProgram() {
        // Reads the old clock before restart() resets it; the first start has no ended program to
        // count.
        if (own_.programs > 0) own_.virtualMs += machine_.machine().now();
        // Through the midend the game is the midend's, and the machine beside it is given the
        // machine-level input each player's input should come to; played directly, both are here.
        machine_.restart();
        // Each program with the keyboard gets a new Midend, and the checks are pointed at it. With
        // the keyboard off midend_ stays null, so view() and step() take the direct path.
        if (options_.keyboard) {
            midend_ = std::make_unique<Midend>();
            midendChecks_.restart(*midend_);
        } else {
            beside_.restart();
        }
        ++own_.programs;
    }

    void remember(std::uint64_t s, const Input& input) {
        // Keeps at most kRecent entries by dropping the oldest.
        if (recent_.size() == kRecent) recent_.pop_front();
        recent_.push_back(Recent{s, input, {}});
    }

    // Focus and trainer state exist only through the midend; played directly, they stay at their
    // defaults.
    PlayerView view() const {
        PlayerView v{machine_.machine(), machine_.started(), machine_.over()};
        if (midend_) {
            v.focus = midend_->focus();
            v.trainer = midendChecks_.trainer();
        }
        return v;
    }

    // Applies one input of any kind and returns what broke, or "" when every invariant holds.
    std::string step(const Input& input) {
        // The game count before the step shows whether this step began a new game, which makes the
        // generator pick a new playing style.
        const std::uint64_t games = machine_.coverage().games;
        Note& note = recent_.back().note;
        const std::string broken = midend_ ? midendChecks_.step(input, own_.steps, note)
                                           : machine_.step(input, beside_, note);
        // Each game is played in a style of its own.
        if (machine_.coverage().games != games) generator_.newGame();
        if (!broken.empty()) return broken;
        // The comparison with the game runs only when no invariant broke, so an invariant failure
        // is the one reported.
        return midend_ ? machine_.sameAsGame(midendChecks_) : machine_.sameAsGame(beside_);
    }

    Options options_;
    InputGenerator generator_;
    MachineInvariants machine_;
    GameBeside beside_;  // played directly
    std::unique_ptr<Midend> midend_;
    MidendChecks midendChecks_;
    Coverage own_;  // the steps, the programs and the virtual time of the ended ones
    // note starts empty in remember() and is filled in by the step that applies the input.
    struct Recent {
        std::uint64_t step;
        Input input;
        Note note;
    };
    std::deque<Recent> recent_;
    std::uint64_t given_ = 0;  // inputs the referee has been given
};

}  // namespace

// The control's name is looked up for every kind, even those that do not use `id`. " (held)" is
// appended only for access keys and presses, e.g. "key alt+d (held)".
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
            // Indexed by the Key value, so this order has to match the order of Key's enumerators.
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
    // Reached only by a kind or command outside the listed values.
    return {};
}

std::string replayLine(const Input& input) {
    // Only clicks and clock advances can be replayed; every other kind returns "".
    if (input.kind == Input::Kind::Advance)
        return "{\"advance\": " + std::to_string(input.ms) + "}";
    if (input.kind != Input::Kind::Click) return {};
    return "{\"click\": \"" + std::string(frmvl::controlName(input.id)) + "\"}";
}

// Every counter is summed except two: the longest advance takes the larger value and the lowest
// game clock the smaller.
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

// Virtual time is printed as whole days and the hours left over. Example: 90,000,000 ms gives 1
// day and 3,600,000 / 3,600,000 = 1 h.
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
    // The midend section appears only when some key, card click or focus move happened, so a run
    // played directly prints none of it.
    if (c.keys + c.cardClicks + c.focusMoves > 0) {
        out << "; through the midend: " << c.keys << " keys (" << c.keyClicks
            << " clicked a usable button or command), " << c.cardClicks << " clicks on cards, "
            << c.focusMoves << " moves of the focus by the player";
    }
    // The trainer section appears only after the trainer was switched at least once.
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

// Each call builds its own Runner, so no state is carried from one run to the next.
Result play(const Options& options) {
    return Runner(options).run();
}

namespace {

// Only `keyboard` differs from the defaults; the referee never calls run(), so the step count is
// never used.
Options refereeOptions(bool throughMidend) {
    Options options;
    options.keyboard = throughMidend;
    return options;
}

}  // namespace

// Runner lives in an unnamed namespace, so Referee reaches it only through this Impl.
struct Referee::Impl {
    explicit Impl(bool throughMidend) : runner(refereeOptions(throughMidend)) {}
    Runner runner;
};

// Starts a program at once, so machine() can be read before the first step.
Referee::Referee(bool throughMidend) : impl_(std::make_unique<Impl>(throughMidend)) {
    impl_->runner.start();
}

// Defaulted here, where Impl is a complete type, as unique_ptr needs in order to delete it.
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
    // cmdinsert1 gets half the coin weight; cmdjako, cmdpieni and cmdsuuri always weigh 1.0,
    // whatever the appetite.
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
    // Both machines are compared as snapshots, so the check covers what a snapshot records.
    return difference(snapshot(a), snapshot(b));
}

}  // namespace vilkara::random_play
