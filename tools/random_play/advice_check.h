#pragma once

// The trainer's promises for random play: what its hint, its top holds, the judgement of a draw,
// its warning before a costly draw and its doubling advice must say for the hand on show, worked
// out here from the engine's exact values (never from the trainer's own figures), and the checks
// of the midend's words against them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/currency.h"
#include "strategy/engine.h"

namespace vilkara::random_play {

// The engine's tables, built on first use and shared by the whole process (about 45 ms and
// 6.4 MB): a run that never turns the trainer on never builds them.
const strategy::DrawTables& sharedTables();

// A non-negative exact amount of cents, such as the gap between two holds' worths.
struct ExactCents {
    strategy::Int128 num = 0, den = 1;
    long double value() const;
};

// Every hold of one hand in its locking step, valued as the trainer values it (the machine's
// kept replacement slots, the stake the hand was charged, the best doubling of every win).
class HandWorth {
  public:
    HandWorth(const strategy::Deal& deal, const strategy::Slots& slots, Currency stake);

    const strategy::Deal& deal() const { return worth_.deal; }
    int stakeCents() const { return worth_.stakeCents; }
    const strategy::Fraction& value(int mask) const;
    // Whether hold `mask` is worth exactly as much as the best: ties are all best.
    bool isBest(int mask) const;
    // The best worth less the worth of hold `mask`.
    ExactCents gap(int mask) const;
    // Whether drawing with `mask` gives up more than the warning's share of the stake.
    bool costly(int mask) const;
    // The worths of the 32 holds, best first.
    const std::vector<strategy::Fraction>& ranked() const { return ranked_; }

    // "gives up 0,03 €, more than 5 % of the 0,20 € stake", for a failure's message.
    std::string costText(int mask) const;
    // What the trainer says of a draw with `mask` held, and its warning before one.
    std::string judgement(int mask) const;
    std::string warning(int mask) const;

    // What is wrong with `said` as the hint for this hand, whose mark (the seats of the hold it
    // names) the midend reported as `marked`; "" when nothing is.
    std::string hintProblem(const std::string& said, int marked) const;
    // What is wrong with the why's "Next best of another kind" row among the panel's `rows`,
    // shown with the hint for best hold `best`: it must name a hold of another kind than the
    // best's, worth less than the best and at least as much as every such hold, and stand
    // whenever such a hold exists; "" when nothing is.
    std::string nextBestProblem(const std::vector<std::string>& rows, int best) const;
    // What is wrong with the why's row on the table's pick, shown with the hint for best hold
    // `best`: where the table picks `best` it says so by name; elsewhere it names the table's
    // hold and, as the reason, a card of this deal.
    std::string tablePickProblem(const std::vector<std::string>& rows, int best) const;
    // What is wrong with `lines` as the `n` best holds of this hand with `held` locked.
    std::string topHoldsProblem(const std::vector<std::string>& lines, int n, int held) const;

  private:
    strategy::DealWorth worth_;
    std::vector<strategy::Fraction> ranked_;
};

// The trainer's clause at a waiting win, by the engine's doubling advice for it; "" for a win
// that doubling cannot gain on.
std::string doublingClause(Currency win);

// The sentence a hint or a top-holds list gives outside the locking step.
inline constexpr const char* kHintOutsideHand = "A hint comes once the cards are dealt";
inline constexpr const char* kHoldsOutsideHand = "The holds are listed once the cards are dealt";
// What a hint or a top-holds list in a hand says before the tables arrive.
inline constexpr const char* kGettingReady = "The trainer is still getting ready";
// What turning the trainer on or off says, until the machine next changes.
inline constexpr const char* kSwitchedOn = "Trainer on: values assume the best doubling, H hints";
inline constexpr const char* kSwitchedOff = "Trainer off";
// The warning switched, said in the trainer's panel.
inline constexpr const char* kWarningsOn =
    "Warnings on: a draw giving up over 5 % of the stake waits for a second Deal";
inline constexpr const char* kWarningsOff = "Warnings off";

// The draws judged since the program started, as the record must sum them up.
struct JudgedDraws {
    std::uint64_t hands = 0, best = 0;
    long double givenUpCents = 0;
    std::vector<long double> costliest;  // the three largest gaps, largest first

    void add(const HandWorth& worth, int mask);
    std::string recordProblem(const std::vector<std::string>& lines) const;
};

}  // namespace vilkara::random_play
