/*
 * Runs one practice session at one stake under one policy: deal a hand, let the player lock seats,
 * judge the locked hold against the best, and keep a tally and a list of missed deals that come
 * back. The constructor and next() both go through dealOne, which chooses in turn a missed deal
 * that is due, the next chosen table line, a close call, and finally any deal. judge() works once
 * per deal and keeps its rows in verdict_; toggle is refused after that. panel(), line() and
 * practiceJson only read this state.
 */
#include "strategy/practice.h"

#include <algorithm>
#include <stdexcept>

#include "rules/card.h"
#include "strategy/amount_text.h"
#include "strategy/chart.h"
#include "strategy/hand_analysis.h"

namespace vilkara::strategy {

namespace {

// For example plural(1, "deal", "deals") gives "1 deal" and plural(3, ...) gives "3 deals".
std::string plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

Practice::Practice(const DrawTables& tables, std::uint64_t seed, std::vector<TableLine> lines,
                   Policy policy, Currency stake)
    : tables_(tables), random_(seed), policy_(policy), stake_(stake) {
    // A stake off the ladder is refused by the first deal's search.
    stakeCents_ = static_cast<int>(stake.units / (Currency::kPerEuro / 100));
    // A line twice would come up twice as often; a hold on no row has nothing to practise.
    for (const TableLine& line : lines) {
        // Skips rows below 1 and lines already kept, so each line has one turn in dealOne's
        // rotation.
        if (line.row > 0 && std::find(lines_.begin(), lines_.end(), line) == lines_.end())
            lines_.push_back(line);
    }
    // This must run after lines_ is filled, because dealOne picks from it; dealt_ becomes 1 here.
    dealOne();
}

bool Practice::toggle(int seat) {
    // Held seats cannot change once judged, so held_ stays the hold that verdict_ describes. The
    // XOR flips one bit, for example seat 2 flips 4.
    if (judged_ || seat < 0 || seat > 4) return false;
    held_ ^= 1 << seat;
    return true;
}

Panel Practice::judge() {
    // A second call returns the stored rows, so the tally does not count the deal twice.
    if (judged_) return verdict_;
    judged_ = true;
    const HandAnalysis analysis = analyseHand(tables_, deal_, stake_);
    const DealWorth& worth = analysis.worth;
    const int best = worth.best(policy_);
    const Fraction& bestWorth = worth.holds[static_cast<std::size_t>(best)].worth(policy_);
    // held_ is a mask of bits 0 to 4, so it indexes the 32 holds directly.
    const Fraction& heldWorth = worth.holds[static_cast<std::size_t>(held_)].worth(policy_);
    const Comparison shown =
        compareHolds(heldWorth, bestWorth, AmountUnit::Euros, worth.stakeCents);
    const std::string assumed = valuesAssume(policy_);

    ++tally_.deals;
    const auto again = std::find_if(missed_.begin(), missed_.end(),
                                    [&](const Missed& m) { return m.deal == deal_; });
    verdict_.clear();
    if (shown.tie) {
        // A tie counts as best, and a missed deal played best leaves the list of missed deals.
        ++tally_.best;
        verdict_.push_back(textRow("Best hold, worth " + shown.best + " " + assumed));
        if (again != missed_.end()) missed_.erase(again);
    } else {
        // The best hold comes first in the order, so bestWorth is not below heldWorth, as minus
        // needs.
        tally_.givenUpCents = plus(tally_.givenUpCents, minus(bestWorth, heldWorth));
        verdict_.push_back(textRow("Your hold " + shown.held + ", best " + shown.best + ": " +
                                   shown.givenUp + " given up (" + assumed + ")"));
        if (again != missed_.end()) {
            // A missed deal missed again is rescheduled rather than listed twice.
            again->dueAt = dealt_ + kRepeatAfter;
        } else {
            missed_.push_back({deal_, dealt_ + kRepeatAfter});
        }
        verdict_.push_back(textRow("This deal comes back later, until it is played best"));
    }
    // close_ is set only when dealOne chose a close call.
    if (source_ == Source::CloseCall) {
        const Comparison gap =
            compareHolds(worth.holds[static_cast<std::size_t>(close_.second)].worth(policy_),
                         bestWorth, AmountUnit::Euros, worth.stakeCents);
        verdict_.push_back(textRow("The close call: " + kindOf(close_.best) + " is best, " +
                                   kindOf(close_.second) + " worth " + gap.givenUp + " less (" +
                                   assumed + ")"));
    }
    if (source_ == Source::Line) {
        verdict_.push_back(textRow("Like a deal you missed at the machine, whose best hold was " +
                                   lineName(lines_[static_cast<std::size_t>(lineAt_)], policy_)));
    }
    // Explains the best hold when the player matched it, and the player's own hold otherwise.
    const Panel why = whyRows(analysis, shown.tie ? best : held_, policy_);
    verdict_.insert(verdict_.end(), why.begin(), why.end());
    return verdict_;
}

std::string Practice::kindOf(int mask) const {
    return patternName(holdPattern(deal_, mask));
}

std::string Practice::closeCallText() const {
    // Both kinds named before the hold, in the order of their names so the order gives nothing
    // away.
    std::string one = kindOf(close_.best), other = kindOf(close_.second);
    // Alphabetical order, so the order of the names does not give away which kind is best.
    if (other < one) std::swap(one, other);
    return "A close call: " + one + " or " + other + ", within " +
           std::to_string(kCloseCallPercent) + " % of the stake of each other";
}

Panel Practice::panel() const {
    if (judged_) return verdict_;
    Panel rows;
    switch (source_) {
        case Source::Repeat:
            rows.push_back(textRow("Again, a deal you missed"));
            break;
        case Source::Line:
            rows.push_back(textRow("A deal like one you missed at the machine"));
            break;
        case Source::CloseCall:
            rows.push_back(textRow(closeCallText()));
            break;
        case Source::Any:
            rows.push_back(textRow("A deal"));
            break;
    }
    rows.push_back(textRow("Dealt " + dealText(deal_)));
    rows.push_back(textRow("Lock the cards to keep (1 to 5), then Judge (Enter)"));
    const Panel again = tallyRows();
    // Skips the first row, the tally line itself, and keeps the list of missed deals that follows
    // it.
    rows.insert(rows.end(), again.begin() + 1, again.end());
    return rows;
}

void Practice::next() {
    // A missed deal passed over without a judgement waits its turn again.
    if (!judged_) {
        // Without this, a missed deal that was skipped would stay due and come straight back.
        for (Missed& m : missed_) {
            if (m.deal == deal_) m.dueAt = dealt_ + kRepeatAfter;
        }
    }
    dealOne();
}

void Practice::dealOne() {
    ++dealt_;
    held_ = 0;
    judged_ = false;
    verdict_.clear();
    lineAt_ = -1;

    // Takes the earliest dueAt. A deal missed while dealt_ is d is due at d + kRepeatAfter and
    // returns on deal d + kRepeatAfter + 1, because dealt_ is raised first.
    const auto due =
        std::min_element(missed_.begin(), missed_.end(),
                         [](const Missed& a, const Missed& b) { return a.dueAt < b.dueAt; });
    // Due once kRepeatAfter other deals have been dealt since it was missed.
    if (due != missed_.end() && due->dueAt < dealt_) {
        deal_ = due->deal;
        source_ = Source::Repeat;
        return;
    }
    // The mistakes' lines in turn, then a close call.
    const int turns = static_cast<int>(lines_.size()) + 1;
    // turn_ advances only here. With two lines there are three turns: 0 and 1 are the lines and 2
    // is a close call. If a line yields no deal, that turn falls through to a close call.
    const int turn = turn_++ % turns;
    if (turn < static_cast<int>(lines_.size())) {
        if (const auto dealt = dealOnLine(tables_, lines_[static_cast<std::size_t>(turn)], stake_,
                                          policy_, random_)) {
            deal_ = *dealt;
            source_ = Source::Line;
            lineAt_ = turn;
            return;
        }
    }
    if (const auto dealt = closeCall(tables_, stake_, policy_, random_)) {
        deal_ = *dealt;
        source_ = Source::CloseCall;
        // closeCall returns only the deal, so its two holds are worked out again for judge and
        // closeCallText.
        close_ = closeHolds(evaluate(tables_, deal_, stake_), policy_);
        return;
    }
    // Reached only when no missed deal was due and neither search found a deal.
    deal_ = randomDeal(random_);
    source_ = Source::Any;
}

std::string Practice::tallyText() const {
    return "Deals: " + std::to_string(tally_.deals) +
           ", played best: " + std::to_string(tally_.best) + ", given up: " +
           amountText(tally_.givenUpCents, leastStyle(AmountUnit::Euros, stakeCents_)) + " (" +
           valuesAssume(policy_) + ")";
}

Panel Practice::tallyRows() const {
    Panel rows{textRow(tallyText())};
    if (missed_.empty()) return rows;
    rows.push_back(textRow("To play again until played best: " +
                           plural(static_cast<int>(missed_.size()), "deal", "deals")));
    for (const Missed& m : missed_) rows.push_back(textRow(dealText(m.deal)));
    return rows;
}

std::string Practice::line() const {
    // Uses the first row of the verdict or of the panel, followed by the tally.
    return (judged_ ? verdict_ : panel()).front().text + ". " + tallyText();
}

std::string Practice::lockCaption(int seat) {
    return "Lock " + std::to_string(seat + 1);
}

std::string Practice::seatText(int seat) const {
    // at() throws std::out_of_range for a seat outside 0 to 4.
    return lockCaption(seat) + ": " + cardNameInSentence(deal_.at(static_cast<std::size_t>(seat)));
}

std::string practiceJson(const Practice& practice) {
    std::string deal, locks, seats;
    for (int seat = 0; seat < 5; ++seat) {
        // Appended piece by piece: `const char* + std::string&&` inserts at the front, where
        // GCC 12 at -O3 sees an overlap that cannot happen (-Wrestrict).
        if (seat > 0) {
            // Commas go between items only, never before the first one.
            deal += ',';
            locks += ',';
            seats += ',';
        }
        deal += std::to_string(practice.deal()[static_cast<std::size_t>(seat)]);
        locks += jsonString(Practice::lockCaption(seat));
        seats += jsonString(practice.seatText(seat));
    }
    // Builds the object held, judged, locks, seats, panel and line, quoting text through
    // jsonString and panelJson.
    return "{\"deal\":[" + deal + "],\"held\":" + std::to_string(practice.held()) +
           ",\"judged\":" + (practice.judged() ? "true" : "false") + ",\"locks\":[" + locks +
           "],\"seats\":[" + seats + "],\"panel\":" + panelJson(practice.panel()) +
           ",\"line\":" + jsonString(practice.line()) + "}";
}

}  // namespace vilkara::strategy
