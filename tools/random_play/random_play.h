#pragma once

// Random play: a seeded player gives the machine everything a person could (clicks on any
// control, usable or not, menu commands, clock advances from a millisecond to weeks) and every
// step is followed by a check of the machine's invariants. The test and the soak share it. With
// the keyboard on, the player's input goes through the midend as a front end gives it (access
// keys, Space and Enter on the focus, Tab, F2 and F12, clicks on the cards, the Trainer menu), and
// the midend's focus, status sentence and spoken names are checked too, and the trainer's advice
// against the strategy engine.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "midend/midend.h"
#include "reference/frmvl.h"
#include "rules/controls.h"

namespace vilkara::random_play {

struct Input {
    enum class Kind : std::uint8_t {
        Click,
        Advance,
        // The rest go through the midend; the machine gets the click, if any, they stand for.
        Card,       // a click on a picture: `id` is any control
        AccessKey,  // `letter`, with or without Alt (the midend takes both alike)
        Press,      // `key`: Space or Enter on the focus, F2, F12
        Tab,        // the toolkit's: the focus to the next usable button in tab order
        Focus,      // a pointer or a screen reader puts the focus on `id`, or on nothing
        Trainer,    // `command` from the Trainer menu
    };
    // Ready: not the player's, the front end's: the tables, built off its input path, arrive.
    enum class Command : std::uint8_t { On, Off, WarnOn, WarnOff, Hint, TopHolds, Record, Ready };
    Kind kind = Kind::Click;
    ControlId id{};
    std::int64_t ms = 0;
    char letter = 0;
    Key key = Key::Space;
    bool repeat = false;     // AccessKey, Press: the key's auto-repeat while held
    bool alt = false;        // AccessKey: only for the step as printed
    bool toNothing = false;  // Focus: away from the machine's buttons
    Command command = Command::On;
    int holds = 0;  // Command::TopHolds: how many
};

// As a person reads it ("click cmdjako", "advance 1500 ms", "key alt+d", "key Space (held)").
std::string describe(const Input& input);
// As the replay tool reads it ({"click": "cmdjako"} or {"advance": 1500}); "" for an input that
// only a midend takes (the replay tool has no trainer).
std::string replayLine(const Input& input);

// What a run reached, so a reader can see that every phase was played often.
struct Coverage {
    std::uint64_t steps = 0, clicks = 0, refused = 0, advances = 0;
    std::uint64_t programs = 0;  // machines started; "Exit" ends one
    std::uint64_t games = 0, coins = 0, bets = 0, hands = 0, locks = 0, draws = 0, wins = 0;
    std::uint64_t doubleUps = 0, callsWon = 0, callsLost = 0, pays = 0;
    std::uint64_t pauses = 0, resumes = 0, dealsDuringPause = 0;
    std::uint64_t overByTime = 0, overByStop = 0, overByMoney = 0, overAfterTimeUp = 0;
    std::uint64_t monthWaitsLocking = 0, monthWaitsPaused = 0;
    std::int64_t virtualMs = 0;
    std::int64_t longestAdvanceMs = 0;
    std::int64_t lowestMinutes = 0;  // the game clock keeps falling while a hand waits
    // Through the midend: keys (access keys, Space, Enter, F2, F12, Tab) and how many clicked a
    // usable control, clicks on cards, and the player's own moves of the focus.
    std::uint64_t keys = 0, keyClicks = 0, cardClicks = 0, focusMoves = 0;
    // The trainer: switched on or off, hints (and hints before its tables arrived) and top-holds
    // lists checked against the engine,
    // draws the warning held back and draws made on the second press, draws whose judgement was
    // checked (and of those, best holds), records checked, and steps where a waiting win's
    // doubling advice was checked.
    std::uint64_t trainerSwitches = 0, hints = 0, hintsUnready = 0, topHoldLists = 0, warnings = 0;
    std::uint64_t drawnAfterWarning = 0, judgements = 0, bestHolds = 0, records = 0;
    std::uint64_t doublingAdvice = 0;

    void add(const Coverage& other);
};
std::string summary(const Coverage& c);

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t steps = 10'000;
    // The soak's month-long waits: a hand left in its locking step, and a paused game.
    bool monthWaits = false;
    // The player's input goes through a midend, the keyboard's included.
    bool keyboard = false;
    // Keep every input of the current machine's life, so a failure can be replayed from its
    // start with the replay tool.
    bool keepLog = false;
    // Called every `progressEvery` steps with what has been covered so far (the soak's log).
    std::function<void(const Coverage&)> progress{};
    std::uint64_t progressEvery = 10'000'000;
};

struct Failure {
    std::uint64_t seed = 0;
    std::uint64_t step = 0;  // 1-based
    std::string what;
    std::vector<std::string> recent;  // the last inputs, oldest first
    std::string state;
    std::vector<Input> log;  // with keepLog: this machine's inputs from its start
    std::string report() const;
};

struct Result {
    Coverage coverage;
    std::optional<Failure> failure;
};

// Plays `steps` seeded steps on fresh machines (the core's own generator deals the cards) and
// stops at the first broken invariant.
Result play(const Options& options);

// The same checks for inputs chosen elsewhere (the window's random-input test). The referee keeps
// its own machine, a fresh program with the core's own generator, gives it each input and checks
// every invariant after it; a front end given the same inputs must keep its machine equal to the
// referee's (see difference()). After "Exit" the referee takes no more inputs.
class Referee {
  public:
    // `throughMidend`: the referee's machine is a midend's, and takes every kind of input.
    explicit Referee(bool throughMidend = false);
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    // Gives `input` to the referee's machine; returns what broke, or "" when nothing did.
    std::string step(const Input& input);
    // The line-by-line machine the referee keeps beside the game; a front end's game must agree
    // with it (gameDifference in reference.h).
    const frmvl& machine() const;
    // With throughMidend, the midend that plays the game; otherwise null.
    Midend* midend();
    Coverage coverage() const;
    // The machine's money, hand, clock and usable controls on one line, for a failure report.
    std::string state() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// How eagerly a player presses each game button; both random players draw these afresh for
// every game, so some games hurry through hands, some double everything, some cash out.
struct ButtonAppetite {
    double coin = 0.3, bet = 0.2, lock = 0.5, draw = 0.5, doubleUp = 0.5, pay = 0.3;
};

// The 16 buttons with the weight a player gives each, in a fixed order.
std::array<std::pair<ControlId, double>, 16> buttonWeights(const ButtonAppetite& appetite);

// The first thing in which two machines differ (a control by name, a timer, the money, the
// cards, the clocks, the generator), or "" when they are the same. The scratch counters are left
// out: they mean nothing between events.
std::string difference(const frmvl& a, const frmvl& b);

}  // namespace vilkara::random_play
