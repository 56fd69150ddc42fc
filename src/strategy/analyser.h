#pragma once

// The hand analyser: any five cards (the joker too) and a stake of the ladder, picked by the
// player, and every hold of them ranked with both values, its rows in both strategy tables and,
// for a chosen hold, why it stands where it does against the best. The pick itself lives here as
// well, with every word the analyser shows or says, so the window and the page (whose worker
// holds one) behave and speak alike; a front end only draws.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "strategy/advice.h"
#include "strategy/engine.h"
#include "strategy/hand_analysis.h"

namespace vilkara::strategy {

// Holds are ranked, and their tables' rows named, for the trainer's values: doubling well unless
// the player has chosen each win taken at once.

// What keeps `codes` from being analysed ("Pick 2 more cards", "The ace of hearts is picked
// twice"); empty for five distinct cards.
std::string pickRefusal(std::span<const int> codes);

// The 32 holds best first under `policy` as text rows, each read whole: "1. the ace of hearts and
// the ace of spades (a pair): 0,226 € doubling well, 0,161 € taking each win; row 11 of 23 of the
// table without the joker, row 6 of 11 of the beginner's (a pair)", the ranking's value first.
// Each value column is told apart as far as its values differ, so equal texts mean equal values.
Panel rankedHolds(const HandAnalysis& analysis, Policy policy);
// Why the hold at `place` (1 = best under `policy`) stands there: against the best, or for the
// best against the next best of another kind.
Panel holdWhy(const HandAnalysis& analysis, int place, Policy policy);

// ---- The picker --------------------------------------------------------------------------------
// A grid of the pack: a row per suit (hearts, diamonds, clubs, spades), ace to king, and a last
// row with the joker alone.
inline constexpr int kPickerRows = 5;
inline constexpr int kPickerColumns = 13;
// The card at a place of the grid, 0 for none (the joker's row has one card).
int pickerCard(int row, int column);
// A card's label on the grid ("A", "10", "Q", "Joker") and its row's ("Hearts", "Joker").
std::string pickerLabel(int code);
std::string pickerRowName(int row);
// What the analyser's parts are called, on screen and aloud.
inline constexpr const char* kPickerName = "Cards";
inline constexpr const char* kStakeName = "Stake";
inline constexpr const char* kWhyName = "Why";
// The stakes offered: the ladder's, as "0,20 €".
std::string stakeText(int index);
int stakeCount();

class HandAnalyser {
  public:
    // Starts over from `cards` (up to five, in seat order; codes that name no card, repeats and
    // any past the fifth are left out) at `stake`, or the ladder's lowest if it is off the ladder,
    // ranking under `policy`.
    void start(std::span<const int> cards, Currency stake, Policy policy = Policy::Double);
    // The engine's tables, once built; the analysis waits for them.
    void setTables(const DrawTables* tables);

    // The player's moves; each returns what to say.
    std::string toggle(int code);
    std::string setStake(int index);
    // Chooses the hold at `place` (1 = best) of the ranked list.
    std::string choose(int place);

    const std::vector<int>& picked() const { return picked_; }
    bool isPicked(int code) const;
    // A card as a screen reader hears it on the grid: "ace of hearts, picked", "10 of clubs".
    std::string cardName(int code) const;
    int stakeIndex() const { return stake_; }
    Policy policy() const { return policy_; }
    // Where the pick stands, the heading of the ranked list: "Pick 2 more cards", "The trainer is
    // still getting ready", "Every hold at 0,20 €, ranked doubling well: ace of hearts, ...".
    std::string heading() const;
    // The ranked holds and the chosen one's why; empty until five cards are analysed.
    const Panel& ranked() const { return ranked_; }
    int chosen() const { return chosen_; }
    const Panel& why() const { return why_; }

  private:
    void analyse();
    std::string bestSaid() const;

    const DrawTables* tables_ = nullptr;
    std::vector<int> picked_;
    int stake_ = 0;
    Policy policy_ = Policy::Double;
    int chosen_ = 1;
    std::optional<HandAnalysis> analysis_;
    Panel ranked_, why_;
};

}  // namespace vilkara::strategy
