#pragma once

// The one thing a front end talks to. It holds the game and the form drawn from it, takes the
// player's input (a click, an access key, Space or Enter on the focused button, a click on a
// card, the menu keys) as the game's commands, runs the game's clock to a time the front end
// gives, and says what changed since it was last asked: the controls, the keyboard focus, the
// status sentence and the spoken names. A front end applies that to its widgets or elements and
// decides nothing of its own. Reading changes nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "midend/events.h"
#include "midend/readings.h"
#include "midend/shown.h"
#include "midend/trainer.h"
#include "rules/design.h"  // control names, which the front ends use as ids

namespace vilkara {

// What a front end shows of one control, as the midend last reported it.
struct ControlView {
    bool visible = false, enabled = false;
    std::string caption;
    Rgb back;
    // The caption's colour on its face: the machine's own, or black or white where that would
    // not read (buttons only).
    Rgb text;
    int left = 0;
    // What a screen reader says for it (buttons and labels); empty says nothing of its own.
    std::string spoken;
    // A lock button's card held or not; empty for every other control.
    std::optional<bool> held;

    bool operator==(const ControlView&) const = default;
};

struct ControlChange {
    ControlId id;
    ControlView now;
    // Which of its properties differ from the last report (all of them on the first).
    enum : std::uint16_t {
        Visible = 1,
        Enabled = 2,
        Caption = 4,
        Back = 8,
        Text = 16,
        Left = 32,
        Spoken = 64,
        Held = 128,
    };
    std::uint16_t changed = 0;
};

struct Changes {
    std::vector<ControlChange> controls;
    // Where the keyboard focus must be now: a button, or none (the machine itself), given when
    // it differs from the last report.
    bool focusChanged = false;
    std::optional<ControlId> focus;
    bool statusChanged = false;
    std::string status;
    bool exitRequested = false;
    // The seats the trainer's hint marks (bit p: seat p + 1; 0: none), given when it changes.
    bool hintChanged = false;
    int hint = 0;
    // A trainer whose tables live elsewhere asks for the worth of the hand on show; the front end
    // answers with Midend::answer before it hands in more input. Given once per question.
    std::optional<Trainer::Question> adviceWanted;
    // The trainer's panel, given when it changes (empty: the trainer is off, the panel hidden).
    bool panelChanged = false;
    strategy::Panel panel;
};

// Keys that belong to the machine besides the access keys.
enum class Key : std::uint8_t {
    Space,  // on the focused button
    Enter,  // the same as Space
    F2,     // New Game
    F12,    // Pause
    F5,     // where the player stands, said in the status sentence
};

class Midend {
  public:
    explicit Midend(game::Generator random = {});
    Midend(const Midend&) = delete;
    Midend& operator=(const Midend&) = delete;

    // The game as it stands, and each control as drawn from it.
    const game::Game& game() const { return game_; }
    const Control& control(ControlId id) const { return form_[static_cast<std::size_t>(id)]; }
    const Form& form() const { return form_; }
    // Whether the control takes a click now.
    bool accepts(ControlId id) const { return game::accepts(game_, id); }
    // A scripted generator takes one more value at its end (tests and replays force exact
    // cards so); the program's own stream ignores it.
    void appendScripted(double value) { game_.random.append(value); }

    // ---- Input. Each returns whether the game took it (a command ran or the focus moved); one
    // it refuses changes nothing in it and says why in the status sentence.
    // A pointer click on a button or a menu command.
    bool click(ControlId id);
    // A click or tap on a picture: a card on show locks or unlocks as its Lock button would.
    bool clickCard(ControlId picture);
    // A pointer click on any control: a card picture is a card, anything else a button or command.
    bool clickControl(ControlId id);
    // A letter or digit, with or without Alt: whether some button has it as its access key is
    // the front end's question (isAccessKey); the midend clicks the one usable button that has
    // it, or moves the focus on among several. A held key (repeat) acts once.
    bool accessKey(char key, bool repeat = false);
    bool isAccessKey(char key) const;
    bool press(Key key, bool repeat = false);
    // The player moved the keyboard focus (Tab, a pointer, a screen reader): to a button, or to
    // nothing that is the machine's.
    void playerFocused(std::optional<ControlId> id);

    // ---- Time, in whole milliseconds since the program started.
    void advanceTo(std::int64_t t);
    void advance(std::int64_t ms) { advanceTo(game_.now + ms); }
    std::int64_t now() const { return game_.now; }
    std::optional<std::int64_t> nextDue() const { return game::nextDue(game_); }
    bool exitRequested() const { return game_.exitRequested; }

    // ---- The trainer: off at start, and while off nothing above differs from a machine without
    // one. The tables are the front end's, built off its input path; until they are given,
    // advice says the trainer is getting ready.
    void setTables(const strategy::DrawTables* tables);
    // The tables are built elsewhere and ready: each deal's worth comes as Changes::adviceWanted
    // and its answer.
    void setAnswering();
    void answer(const Trainer::Question& q, const strategy::HandAnalysis& analysis);
    bool trainerReady() const { return trainer_.ready(); }
    bool trainerOn() const { return trainer_.on(); }
    void setTrainer(bool on);
    bool warnOn() const { return trainer_.warn(); }
    // Whether a draw that gives up much asks for a second press of Deal.
    void setWarn(bool warn);
    // The values the trainer states: with the best doubling, or taking each win at once.
    strategy::Policy trainerPolicy() const { return trainer_.policy(); }
    void setTrainerPolicy(strategy::Policy policy);
    // The trainer's words about the hand on show, newest first; empty while it is off.
    const strategy::Panel& panel() const { return panel_; }
    // Marks the best hold of the hand on show and says it and why in the panel; returns the
    // sentence.
    std::string hint();
    // The `n` best holds of the hand on show, best first, as lines of text.
    std::vector<std::string> topHolds(int n);
    // How the player has played since the program started, as lines of text.
    std::vector<std::string> record() const { return trainer_.record(); }
    // The deal the trainer's verdict on show judged, as dealt, and its stake; none without one.
    std::optional<Trainer::Question> judgedDeal() const { return trainer_.judged(); }
    // The table lines of the player's costliest mistakes, for practice.
    std::vector<strategy::TableLine> mistakeLines() const { return trainer_.mistakeLines(); }
    // Every hand drawn with the trainer on, as the Record's chart draws it.
    const std::vector<HandPoint>& handPoints() const { return trainer_.history().points(); }
    // The card pictures the trainer's hint marks, left to right.
    std::vector<ControlId> hintPictures() const;

    // ---- What changed since the last call; the first call reports everything.
    Changes changes();

    // ---- The present, named.
    const Readings& readings() const { return readings_; }
    std::optional<ControlId> focus() const { return focus_; }
    const std::string& status() const { return status_; }
    // What the midend saw happen, as the status sentence reads it.
    const EventRecord& events() const { return record_; }
    ControlView view(ControlId id) const;
    // Every control's view at once: for checks that read them all after each step.
    std::array<ControlView, kControlCount> views() const;

  private:
    friend struct MidendTesting;

    Shown shown() const { return {game_, form_}; }
    // Gives the game a click, as a button's or a menu command's.
    bool command(ControlId id);
    // Takes the game a command or the clock returned, draws the form from it and tells what the
    // step did; `command`: the game took a click in it.
    void apply(game::Outcome out, bool command);
    // Brings the focus, the trainer and the sentence up to the game.
    void settle(const Readings& before);
    void refuse(std::string why);
    void applyFocusRule();
    ControlView viewOf(ControlId id) const;

    game::Game game_;
    Form form_;
    Readings readings_;
    // What the last step did, for the status sentence.
    EventRecord record_;
    std::optional<ControlId> focus_;
    // Where the focus was when its button gave way: the button that comes to stand there takes
    // it when it can. Forgotten when the player moves the focus.
    std::optional<ControlId> place_;
    std::string status_;
    Trainer trainer_;
    strategy::Panel panel_;

    // As last reported by changes().
    bool reported_ = false;
    std::array<ControlView, kControlCount> reportedViews_;
    std::optional<ControlId> reportedFocus_;
    std::string reportedStatus_;
    int reportedHint_ = 0;
    std::optional<Trainer::Question> reportedWanted_;
    strategy::Panel reportedPanel_;
};

}  // namespace vilkara
