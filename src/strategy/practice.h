#pragma once

// Practice: deals with no clock and no money, like the player's own mistakes (deals whose best
// hold falls on the same table lines) and close calls, each hold judged at once with the why.
// A missed deal comes back a few deals later until it is played best. Nothing is kept beyond
// the object; one seed gives the same deals in the window and in the page's worker.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "strategy/advice.h"
#include "strategy/drills.h"
#include "strategy/engine.h"

namespace vilkara::strategy {

class Practice {
  public:
    // The words around a drill, the same in every front end.
    static constexpr const char* kJudge = "Judge";
    static constexpr const char* kNextDeal = "Next deal";
    static constexpr const char* kGettingReady = "The trainer is still getting ready";

    // Where the deal on show comes from.
    enum class Source : std::uint8_t { Repeat, Line, CloseCall, Any };
    // A missed deal comes back once this many other deals have been dealt.
    static constexpr int kRepeatAfter = 3;

    // `lines`: the table lines of the mistakes to practise (rows of none are left out); `stake`
    // one of the ladder's. Deals the first hand. Throws std::invalid_argument for a stake off the
    // ladder.
    Practice(const DrawTables& tables, std::uint64_t seed, std::vector<TableLine> lines,
             Policy policy, Currency stake);

    const Deal& deal() const { return deal_; }
    Source source() const { return source_; }
    // The locked seats, bit p for seat p (0..4, left to right).
    int held() const { return held_; }
    bool judged() const { return judged_; }
    // Locks or unlocks a seat; refused (false) once the hold is judged.
    bool toggle(int seat);

    // The hold judged against the best: the verdict, then the why. Counted in the tally the first
    // time; asked again, the same rows.
    Panel judge();
    // The rows on show: before judging, where the deal comes from, what to do and the deals to
    // play again; after, the verdict and the why.
    Panel panel() const;
    // Deals the next hand: a missed deal that is due, else the next in turn of the mistakes'
    // lines and a close call.
    void next();

    // "Deals: 3, played best: 2, given up: 0,012 € (doubling well)".
    std::string tallyText() const;
    // The tally, then the deals still to be played again.
    Panel tallyRows() const;
    // The line a screen reader hears after each step: where the deal comes from or the verdict,
    // then the tally.
    std::string line() const;
    // A seat's lock as shown, "Lock 1", and as named to a screen reader, "Lock 1: ace of spades".
    static std::string lockCaption(int seat);
    std::string seatText(int seat) const;

    struct Tally {
        int deals = 0, best = 0;
        Fraction givenUpCents;
    };
    const Tally& tally() const { return tally_; }
    struct Missed {
        Deal deal{};
        int dueAt = 0;  // the number of deals dealt after which it comes back
    };
    const std::vector<Missed>& missed() const { return missed_; }
    const std::vector<TableLine>& lines() const { return lines_; }

  private:
    void dealOne();
    // A hold's kind as the table names it ("a pair").
    std::string kindOf(int mask) const;
    // Before the hold: a close call and its two kinds.
    std::string closeCallText() const;

    const DrawTables& tables_;
    std::mt19937_64 random_;
    std::vector<TableLine> lines_;
    Policy policy_;
    Currency stake_;
    int stakeCents_ = 0;

    Deal deal_{};
    Source source_ = Source::Any;
    int lineAt_ = -1;   // which of lines_ a Line deal was dealt for
    CloseHolds close_;  // a CloseCall deal's two holds
    int held_ = 0;
    bool judged_ = false;
    Panel verdict_;
    int dealt_ = 0;  // deals dealt so far, the one on show included
    int turn_ = 0;   // the next of lines_ and the close call, in turn
    Tally tally_;
    std::vector<Missed> missed_;
};

// The practice as it stands, as JSON text for the page, whose worker runs it: {"deal": [five
// codes], "held": bits, "judged": bool, "locks": [five captions], "seats": [five names],
// "panel": panelJson's rows, "line": text}.
std::string practiceJson(const Practice& practice);

}  // namespace vilkara::strategy
