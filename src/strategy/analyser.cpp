/*
 * Turns the player's pick and stake into the analyser's texts. pickRefusal decides whether a pick
 * can be analysed. Once it passes and tables are set, HandAnalyser::analyse runs analyseHand and
 * builds the ranked panel and the chosen hold's why panel. Each move that changes the pick, the
 * stake or the tables calls analyse, which first clears every derived member, so a refused pick or
 * absent tables leave them empty. choose rebuilds only why_ from the stored analysis.
 */
#include "strategy/analyser.h"

#include <algorithm>
#include <stdexcept>

#include "rules/card.h"
#include "rules/stakes.h"
#include "strategy/amount_text.h"

namespace vilkara::strategy {

namespace {

// Reached only when the pick passes pickRefusal but analysis_ is empty, which analyse allows only
// while tables_ is null.
constexpr const char* kGettingReady = "The trainer is still getting ready";

bool isCard(int code) {
    return code >= 1 && code <= kPackSize;
}

std::string moreCards(std::size_t missing) {
    return "Pick " + std::to_string(missing) + (missing == 1 ? " more card" : " more cards");
}

// The values of one column of the ranked list, in its order, in the style that tells them apart.
std::vector<std::string> column(const HandAnalysis& analysis, Policy ranking, Policy worth) {
    // Values are taken in the order of the `ranking` policy but read under `worth`, so the second
    // column lines up row for row with the first even though it is not sorted by its own values.
    std::vector<Fraction> values;
    for (int place = 1; place <= kHolds; ++place)
        values.push_back(
            analysis.worth.holds[static_cast<std::size_t>(analysis.ranked(ranking, place).mask)]
                .worth(worth));
    // One style for the whole column: the fewest decimals at which any two unequal values read
    // differently.
    const AmountStyle style = rankingStyle(values, AmountUnit::Euros, analysis.worth.stakeCents);
    std::vector<std::string> texts;
    for (const Fraction& value : values) texts.push_back(amountText(value, style));
    return texts;
}

}  // namespace

// Codes are checked in order, and the first bad code or repeat is reported before the count, so
// for {3, 3} the repeat is named rather than "Pick 3 more cards".
std::string pickRefusal(std::span<const int> codes) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!isCard(codes[i])) return "Code " + std::to_string(codes[i]) + " names no card";
        for (std::size_t j = 0; j < i; ++j) {
            if (codes[j] == codes[i])
                return "The " + cardNameInSentence(codes[i]) +
                       " is picked twice: each card of the pack is in it once";
        }
    }
    // The count is judged only once every code is a distinct card: three codes give "Pick 2 more
    // cards", seven give "unpick 2".
    if (codes.size() < 5) return moreCards(5 - codes.size());
    if (codes.size() > 5) return "Five cards at most: unpick " + std::to_string(codes.size() - 5);
    return {};
}

Panel rankedHolds(const HandAnalysis& analysis, Policy policy) {
    // The beside column is read under the other policy, so every row states both values.
    const Policy other = policy == Policy::Double ? Policy::Collect : Policy::Double;
    const std::vector<std::string> ranking = column(analysis, policy, policy);
    const std::vector<std::string> beside = column(analysis, policy, other);
    Panel rows;
    for (int place = 1; place <= kHolds; ++place) {
        const int mask = analysis.ranked(policy, place).mask;
        const std::size_t i = static_cast<std::size_t>(place - 1);
        // bestSaid depends on the "<place>. " prefix built here to strip the place number.
        rows.push_back(textRow(std::to_string(place) + ". " + holdText(analysis.worth.deal, mask) +
                               ": " + ranking[i] + " " + valuesAssume(policy) + ", " + beside[i] +
                               " " + valuesAssume(other) + "; " +
                               tableRowsText(analysis, mask, policy)));
    }
    return rows;
}

Panel holdWhy(const HandAnalysis& analysis, int place, Policy policy) {
    // HandAnalyser::choose and analyse keep chosen_ inside this range, so they never reach this
    // throw.
    if (place < 1 || place > kHolds) throw std::out_of_range("no such place");
    // The best hold is shown against the best one of another kind, as the hint shows it.
    return whyRows(analysis, place == 1 ? -1 : analysis.ranked(policy, place).mask, policy);
}

// ---- The picker --------------------------------------------------------------------------------

int pickerCard(int row, int column) {
    // Anything outside the grid gives 0, as does every column past the first on the joker's row.
    if (row < 0 || row >= kPickerRows || column < 0 || column >= kPickerColumns) return 0;
    if (row == kPickerRows - 1) return column == 0 ? kJoker : 0;
    // Suit rows count on from 1 across the rows: row 1, column 0 gives 14.
    return row * kPickerColumns + column + 1;
}

std::string pickerLabel(int code) {
    if (code == kJoker) return "Joker";
    // Ranks 1, 11, 12 and 13 get letters; every other rank shows its number, so 10 reads "10".
    switch (cardRank(code)) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(cardRank(code));
    }
}

std::string pickerRowName(int row) {
    static constexpr std::array<const char*, kPickerRows> kNames = {"Hearts", "Diamonds", "Clubs",
                                                                    "Spades", "Joker"};
    // at() throws for a row outside the five names instead of reading past them.
    return kNames.at(static_cast<std::size_t>(row));
}

int stakeCount() {
    return static_cast<int>(kStakeLadder.size());
}

std::string stakeText(int index) {
    const int cents = kStakeCents.at(static_cast<std::size_t>(index));
    // Two decimals of a euro, so 20 cents gives 2000/100 = 20 units and reads "0,20 €".
    return amountText({cents, 1}, {AmountUnit::Euros, cents, 2});
}

void HandAnalyser::start(std::span<const int> cards, Currency stake, Policy policy) {
    policy_ = policy;
    picked_.clear();
    for (const int code : cards) {
        // Codes keep their given order; invalid codes, repeats and any code after the fifth kept
        // one are skipped.
        if (isCard(code) && !isPicked(code) && picked_.size() < 5) picked_.push_back(code);
    }
    const auto on = std::find(kStakeLadder.begin(), kStakeLadder.end(), stake);
    // A stake off the ladder falls back to index 0, the first stake.
    stake_ = on == kStakeLadder.end() ? 0 : static_cast<int>(on - kStakeLadder.begin());
    chosen_ = 1;
    analyse();
}

void HandAnalyser::setTables(const DrawTables* tables) {
    tables_ = tables;
    analyse();
}

bool HandAnalyser::isPicked(int code) const {
    return std::find(picked_.begin(), picked_.end(), code) != picked_.end();
}

std::string HandAnalyser::cardName(int code) const {
    // The name holds the label on the card's button, so a spoken command that names what is seen
    // ("2 of hearts") finds it: ranks two to ten go by their figures.
    std::string name = cardNameInSentence(code);
    // The rank word is replaced by its figures while everything from " of " on is kept, so only
    // the rank part changes.
    if (const int rank = cardRank(code); rank >= 2 && rank <= 10)
        name = std::to_string(rank) + name.substr(name.find(" of "));
    return isPicked(code) ? name + ", picked" : name;
}

void HandAnalyser::analyse() {
    // Cleared before the early return so a stale analysis never outlives a change to the pick or
    // the tables.
    analysis_.reset();
    ranked_.clear();
    why_.clear();
    if (!tables_ || !pickRefusal(picked_).empty()) return;
    Deal deal{};
    // pickRefusal has just passed, so picked_ holds exactly five distinct cards and fills the
    // deal.
    std::copy(picked_.begin(), picked_.end(), deal.begin());
    analysis_ = analyseHand(*tables_, deal, kStakeLadder[static_cast<std::size_t>(stake_)]);
    ranked_ = rankedHolds(*analysis_, policy_);
    // Keeps chosen_ in 1..kHolds, because holdWhy throws outside that range.
    chosen_ = std::clamp(chosen_, 1, kHolds);
    why_ = holdWhy(*analysis_, chosen_, policy_);
}

std::string HandAnalyser::heading() const {
    // A refused pick takes precedence over the tables not being ready.
    if (const std::string missing = pickRefusal(picked_); !missing.empty()) return missing;
    if (!analysis_) return kGettingReady;
    return "Every hold at " + stakeText(stake_) + ", ranked " + valuesAssume(policy_) + ": " +
           dealText(analysis_->worth.deal);
}

// What the list's first line says, after the pick that completed it or a new stake.
std::string HandAnalyser::bestSaid() const {
    // The first row's text from its first ". " on, so "1. " is dropped and the hold and its values
    // remain.
    if (ranked_.empty()) return heading();
    const std::string& first = ranked_.front().text;
    return "Best hold: " + first.substr(first.find(". ") + 2);
}

std::string HandAnalyser::toggle(int code) {
    // A code that names no card changes nothing and returns nothing to say.
    if (!isCard(code)) return {};
    const std::string name = cardNameInSentence(code);
    if (isPicked(code)) {
        std::erase(picked_, code);
        chosen_ = 1;
        analyse();
        // After an unpick fewer than five cards remain, so the heading asks for more.
        return "Unpicked the " + name + ". " + heading();
    }
    // With five picked nothing changes and analyse is not rerun.
    if (picked_.size() >= 5) return "Five cards are picked: unpick one to pick the " + name;
    picked_.push_back(code);
    chosen_ = 1;
    analyse();
    // If this pick completes the five, the best hold is said; otherwise bestSaid falls back to the
    // heading, as in "Pick 3 more cards".
    return "Picked the " + name + ". " + bestSaid();
}

std::string HandAnalyser::setStake(int index) {
    // An index off the ladder leaves the stake as it is and says nothing.
    if (index < 0 || index >= stakeCount()) return {};
    stake_ = index;
    chosen_ = 1;
    analyse();
    return "Stake " + stakeText(stake_) + ". " + bestSaid();
}

std::string HandAnalyser::choose(int place) {
    // Without an analysis nothing is chosen; otherwise only why_ is rebuilt and ranked_ is left as
    // it is.
    if (!analysis_ || place < 1 || place > kHolds) return {};
    chosen_ = place;
    why_ = holdWhy(*analysis_, chosen_, policy_);
    return ranked_[static_cast<std::size_t>(place - 1)].text;
}

}  // namespace vilkara::strategy
