#pragma once

// The trainer: advice on the hand on show from the exact worth of every hold, and a record of how
// the player has played since the program started. Off until the player turns it on; while off it
// adds nothing to what the machine shows or says. The tables it evaluates deals with are built
// by the front end off its input path and handed over when ready.
//
// "Best" is best with the best doubling of every win afterwards unless the player switches to
// values taking each win at once: the machine pays back more to a player who doubles well, so
// that is the play the trainer teaches first. Its values are the amounts expected in the end, in
// euros at the stake played. Its words stand in a panel beside the machine, so the status line
// keeps to the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "midend/hand_history.h"
#include "midend/readings.h"
#include "midend/shown.h"
#include "strategy/advice.h"
#include "strategy/drills.h"
#include "strategy/engine.h"
#include "strategy/hand_analysis.h"

namespace vilkara {

class Trainer {
  public:
    static constexpr strategy::Policy kDefaultPolicy = strategy::Policy::Double;
    // A draw that gives up more than this share of the stake, judged in the amounts as shown, is
    // costly enough to warn about.
    static constexpr int kWarnPercent = 5;

    void setTables(const strategy::DrawTables* tables);
    // Where the tables live elsewhere (the page's worker): ready once they are built there, and
    // each deal's worth is asked for (wanted) and handed in (provide).
    void setAnswering() { answering_ = true; }
    bool ready() const { return tables_ != nullptr || answering_; }

    // What the trainer must be told about the hand on show: its deal, kept slots and stake.
    struct Question {
        strategy::Deal deal{};
        strategy::Slots kept{};
        std::int64_t stake = 0;  // ten-thousandths of a euro
        bool operator==(const Question&) const = default;
    };
    // The question it waits on the answer to, if any.
    std::optional<Question> wanted(const Shown& m, const Readings& r) const;
    void provide(const Question& q, const strategy::HandAnalysis& analysis);
    bool on() const { return on_; }
    void setOn(bool on);
    bool warn() const { return warn_; }
    // Said in the panel, so the switch is heard; a warning standing goes with the old setting.
    void setWarn(bool warn);
    // Which values the trainer states and ranks by: with the best doubling, or taking each win.
    strategy::Policy policy() const { return policy_; }
    void setPolicy(strategy::Policy policy);

    // The machine moved from `before` to `now`: forgets advice about a hand no longer on show.
    void observe(const Readings& before, const Readings& now);
    // Before a draw: whether to hold it back with a warning (a second press draws). A draw that
    // goes ahead is judged here and enters the record.
    bool holdBackDraw(const Shown& m, const Readings& r);

    // Shows the best hold of the hand on show; returns the sentence it put in the panel.
    std::string hint(const Shown& m, const Readings& r);
    std::vector<std::string> topHolds(const Shown& m, const Readings& r, int n);
    std::vector<std::string> record() const;
    // The deal the verdict on show judged, as dealt, and its stake (no kept slots); none once the
    // verdict has gone.
    std::optional<Question> judged() const;
    // The full table's lines of the best holds of the costliest mistakes, for practice.
    std::vector<strategy::TableLine> mistakeLines() const;
    const HandHistory& history() const { return history_; }

    // The seats the hint marks (bit p: seat p + 1), 0 for none.
    int hintMask() const { return on_ ? hintMask_ : 0; }
    // The machine's sentence with the trainer's switch said, if it was just switched.
    std::string amend(std::string status, const Readings& r) const;
    // What the trainer's panel shows now, its newest words first; empty while it is off.
    strategy::Panel panel(const Readings& r) const;

  private:
    // The hand in its locking step analysed, once per deal; none before the tables are ready or
    // outside the locking step.
    const strategy::HandAnalysis* analysis(const Shown& m, const Readings& r);
    void forgetAdvice();
    void say(std::string note, const Readings& r);
    // The tables arriving end a note that they are still getting ready.
    void forgetNote();

    const strategy::DrawTables* tables_ = nullptr;
    bool on_ = false, warn_ = false;
    strategy::Policy policy_ = kDefaultPolicy;

    static Question questionOf(const Shown& m, const Readings& r);

    bool answering_ = false;
    std::optional<Question> key_;
    std::optional<strategy::HandAnalysis> analysis_;

    int hintMask_ = 0;
    std::string hintText_;
    // A hold already warned about: pressing Deal again with it draws.
    std::optional<int> warnedMask_;
    std::string warning_;
    // The judgement of the last draw, shown while its cards stay on show, and the hand it judged.
    std::string verdict_;
    struct Judged {
        strategy::HandAnalysis analysis;
        int held = 0;
    };
    std::optional<Judged> judged_;
    // A one-off answer, shown until the machine changes: in the panel, or in the status line for
    // the switch itself.
    std::string note_;
    bool noteInStatus_ = false;
    std::optional<Readings> noteAt_;

    HandHistory history_;
};

}  // namespace vilkara
