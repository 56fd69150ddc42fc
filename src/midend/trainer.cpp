#include "midend/trainer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "midend/status.h"
#include "rules/card.h"
#include "strategy/advice.h"
#include "strategy/amount_text.h"
#include "strategy/chart.h"

namespace vilkara {

namespace {

using strategy::Fraction;

constexpr const char* kGettingReady = "The trainer is still getting ready";
constexpr std::size_t kMistakesKept = 3;

const char* valuesAssumeWords(strategy::Policy policy) {
    return strategy::valuesAssume(policy);
}

// What the values assume, said when the trainer or the values are switched.
const char* policyWords(strategy::Policy policy) {
    return policy == strategy::Policy::Double ? "the best doubling" : "each win taken at once";
}

// A single value, to a tenth of a cent: the precision hold values are told apart at.
std::string amount(const Fraction& cents, int stakeCents) {
    return strategy::amountText(cents,
                                strategy::leastStyle(strategy::AmountUnit::Euros, stakeCents));
}

// The stake in cents for an amount's style; a euro amount's text does not depend on it.
int stakeCentsOf(const Readings& r) {
    return std::max(1, static_cast<int>(r.bet.units / (Currency::kPerEuro / 100)));
}

int heldMask(const Readings& r) {
    int mask = 0;
    for (int p = 0; p < 5; ++p) {
        if (r.held[static_cast<std::size_t>(p)]) mask |= 1 << p;
    }
    return mask;
}

using strategy::dealText;
using strategy::holdText;
using strategy::textRow;

// The clock ticking on leaves a note standing; anything the player or the machine does clears it.
bool sameHand(const Readings& a, const Readings& b) {
    return a.phase == b.phase && a.paused == b.paused && a.held == b.held &&
           a.seatCards == b.seatCards && a.callCard == b.callCard && a.wallet == b.wallet &&
           a.credits == b.credits && a.winnings == b.winnings && a.bet == b.bet;
}

std::string withClause(std::string said, const std::string& clause) {
    if (clause.empty()) return said;
    if (said.empty()) return clause;
    return said + ". " + clause;
}

}  // namespace

void Trainer::setOn(bool on) {
    const bool switched = on != on_;
    on_ = on;
    forgetAdvice();
    verdict_.clear();
    judged_.reset();
    forgetNote();
    // Said in the status line, as the answer to a menu command is, so the player and a screen
    // reader hear that the switch took (the panel goes with the trainer); it stands from the
    // moment the machine is next observed.
    if (switched) {
        note_ = on ? std::string("Trainer on: values assume ") + policyWords(policy_) + ", H hints"
                   : "Trainer off";
        noteInStatus_ = true;
    }
}

void Trainer::setWarn(bool warn) {
    if (warn == warn_) return;
    warn_ = warn;
    warnedMask_.reset();
    warning_.clear();
    if (on_) {
        forgetNote();
        note_ = warn ? "Warnings on: a draw giving up over " + std::to_string(kWarnPercent) +
                           " % of the stake waits for a second Deal"
                     : "Warnings off";
    }
}

void Trainer::setPolicy(strategy::Policy policy) {
    if (policy == policy_) return;
    policy_ = policy;
    // Advice stated in the other values would now contradict the next: it goes, and the switch
    // is said.
    forgetAdvice();
    verdict_.clear();
    judged_.reset();
    forgetNote();
    if (on_) {
        note_ = std::string("Values now assume ") + policyWords(policy_);
        noteInStatus_ = false;
    }
}

void Trainer::forgetAdvice() {
    hintMask_ = 0;
    hintText_.clear();
    warnedMask_.reset();
    warning_.clear();
}

void Trainer::observe(const Readings& before, const Readings& now) {
    if (before.phase == Phase::Locking && now.phase != Phase::Locking) forgetAdvice();
    // A warning stands for the hold it was about: Deal again means at once, with that hold.
    if (before.held != now.held) {
        warnedMask_.reset();
        warning_.clear();
    }
    // The judgement goes with the drawn cards: the next hand, the double-up, Pay and New Game.
    if (now.phase == Phase::Locking || now.phase == Phase::CallWaiting ||
        now.phase == Phase::NoGame || now.phase == Phase::GameOver || now.cardsOnShow == 0) {
        verdict_.clear();
        judged_.reset();
    }
    history_.observe(before, now);
    if (!note_.empty() && !noteAt_) noteAt_ = now;
    if (noteAt_ && !sameHand(*noteAt_, now)) forgetNote();
}

void Trainer::say(std::string note, const Readings& r) {
    note_ = std::move(note);
    noteInStatus_ = false;
    noteAt_ = r;
}

void Trainer::forgetNote() {
    note_.clear();
    noteInStatus_ = false;
    noteAt_.reset();
}

void Trainer::setTables(const strategy::DrawTables* tables) {
    tables_ = tables;
    if (tables_ && note_ == kGettingReady) forgetNote();
}

Trainer::Question Trainer::questionOf(const Shown& m, const Readings& r) {
    Question q;
    for (std::size_t p = 0; p < 5; ++p) {
        q.deal[p] = m.game.seats[p].card;
        q.kept[p] = m.game.replacements[p];
    }
    q.stake = r.bet.units;
    return q;
}

const strategy::HandAnalysis* Trainer::analysis(const Shown& m, const Readings& r) {
    if (!ready() || r.phase != Phase::Locking) return nullptr;
    const Question q = questionOf(m, r);
    if (key_ != q && tables_) {
        key_ = q;
        analysis_.reset();
        try {
            analysis_ = strategy::analyseHand(*tables_, q.deal, r.bet, q.kept);
        } catch (const std::invalid_argument&) {
            // Not a hand the engine knows (no cards yet, a stake off the ladder): no advice.
        }
    }
    return key_ == q && analysis_ ? &*analysis_ : nullptr;
}

std::optional<Trainer::Question> Trainer::wanted(const Shown& m, const Readings& r) const {
    if (!on_ || !answering_ || tables_ || r.phase != Phase::Locking) return std::nullopt;
    const Question q = questionOf(m, r);
    if (key_ == q) return std::nullopt;
    return q;
}

void Trainer::provide(const Question& q, const strategy::HandAnalysis& analysis) {
    key_ = q;
    analysis_ = analysis;
    if (note_ == kGettingReady) forgetNote();
}

bool Trainer::holdBackDraw(const Shown& m, const Readings& r) {
    if (!on_) return false;
    const strategy::HandAnalysis* analysed = analysis(m, r);
    if (!analysed) return false;
    const strategy::DealWorth* w = &analysed->worth;
    const int held = heldMask(r);
    const int best = w->best(policy_);
    const Fraction& bestWorth = w->holds[best].worth(policy_);
    const Fraction& heldWorth = w->holds[held].worth(policy_);
    // Judged on the amounts as shown, so the warning and the texts it states agree.
    const strategy::CostWarning judged = strategy::judgeCost(
        heldWorth, bestWorth, w->stakeCents, kWarnPercent, strategy::AmountUnit::Euros);
    const strategy::Comparison& shown = judged.amounts;

    if (warn_ && judged.warn && warnedMask_ != held) {
        warnedMask_ = held;
        forgetNote();
        warning_ = "This hold gives up " + shown.givenUp + ", over " + judged.limit + " (" +
                   std::to_string(kWarnPercent) + " % of the stake): Deal again to draw anyway";
        return true;
    }

    history_.judged(w->deal, held, best, heldWorth, bestWorth, w->stakeCents);
    judged_ = Judged{*analysed, held};
    if (shown.tie) {
        verdict_ = "Best hold, worth " + shown.best + " " + valuesAssumeWords(policy_);
    } else {
        verdict_ = "Your hold " + shown.held + ", best " + shown.best + ": " + shown.givenUp +
                   " given up (" + valuesAssumeWords(policy_) + ")";
    }
    return false;
}

std::string Trainer::hint(const Shown& m, const Readings& r) {
    if (!on_) return {};
    if (r.phase != Phase::Locking) {
        say("A hint comes once the cards are dealt", r);
        return note_;
    }
    const strategy::HandAnalysis* a = analysis(m, r);
    if (!a) {
        say(kGettingReady, r);
        return note_;
    }
    const strategy::DealWorth& w = a->worth;
    hintMask_ = w.best(policy_);
    hintText_ = "Best hold: " + holdText(w.deal, hintMask_) + ", worth " +
                amount(w.holds[hintMask_].worth(policy_), w.stakeCents) + " " +
                valuesAssumeWords(policy_);
    // The hint is what was asked for: it takes the place of a warning or a note in the panel
    // (Deal again still draws the warned hold).
    warning_.clear();
    forgetNote();
    return hintText_;
}

std::vector<std::string> Trainer::topHolds(const Shown& m, const Readings& r, int n) {
    if (r.phase != Phase::Locking) return {"The holds are listed once the cards are dealt"};
    const strategy::HandAnalysis* a = analysis(m, r);
    if (!a) return {kGettingReady};
    const strategy::DealWorth* w = &a->worth;
    const int held = heldMask(r);
    const auto& order = w->order(policy_);
    const int shownCount = std::min(n, strategy::kHolds);
    // Told apart as far as they differ, so equal texts mean equal values.
    std::vector<Fraction> values;
    for (int i = 0; i < shownCount; ++i) {
        values.push_back(w->holds[order[static_cast<std::size_t>(i)]].worth(policy_));
    }
    const strategy::AmountStyle style =
        strategy::rankingStyle(values, strategy::AmountUnit::Euros, w->stakeCents);
    std::vector<std::string> lines;
    for (int i = 0; i < shownCount; ++i) {
        const int mask = order[static_cast<std::size_t>(i)];
        std::string line = std::to_string(i + 1) + ". " + holdText(w->deal, mask) + ": " +
                           strategy::amountText(values[static_cast<std::size_t>(i)], style);
        if (i == 0) line += std::string(" ") + valuesAssumeWords(policy_);
        if (mask == held) line += " (your hold)";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<Trainer::Question> Trainer::judged() const {
    if (verdict_.empty() || !judged_) return std::nullopt;
    Question q;
    q.deal = judged_->analysis.worth.deal;
    q.stake = Currency::cents(judged_->analysis.worth.stakeCents).units;
    return q;
}

std::vector<std::string> Trainer::record() const {
    std::vector<std::string> lines = history_.counts();
    // A mistake in three short lines rather than one that ran off the dialog's right edge.
    for (const HandPoint& mistake : history_.costliest(kMistakesKept)) {
        lines.push_back("Dealt " + dealText(mistake.deal) + ":");
        lines.push_back("  held " + holdText(mistake.deal, mistake.held) + ",");
        lines.push_back("  best " + holdText(mistake.deal, mistake.best) + ", " +
                        mistake.givenUpText + " given up");
    }
    return lines;
}

std::vector<strategy::TableLine> Trainer::mistakeLines() const {
    std::vector<strategy::TableLine> lines;
    for (const HandPoint& mistake : history_.costliest(kMistakesKept)) {
        lines.push_back(
            strategy::lineOf(mistake.deal, mistake.best, strategy::TableLevel::Full, policy_));
    }
    return lines;
}

std::string Trainer::amend(std::string status, const Readings&) const {
    // The status line keeps to the game; the trainer's words are in its panel. Only its switch
    // is said there, since switching off takes the panel away.
    if (noteInStatus_) return withClause(std::move(status), note_);
    return status;
}

strategy::Panel Trainer::panel(const Readings& r) const {
    if (!on_) return {};
    strategy::Panel rows;
    if (!note_.empty() && !noteInStatus_) rows.push_back(textRow(note_));
    if (r.phase == Phase::Locking) {
        if (warnedMask_ && *warnedMask_ == heldMask(r) && !warning_.empty() && analysis_) {
            rows.push_back(textRow(warning_));
            const strategy::Panel why = strategy::whyRows(*analysis_, *warnedMask_, policy_);
            rows.insert(rows.end(), why.begin(), why.end());
        } else if (!hintText_.empty() && analysis_) {
            rows.push_back(textRow(hintText_));
            const strategy::Panel why = strategy::whyRows(*analysis_, -1, policy_);
            rows.insert(rows.end(), why.begin(), why.end());
        } else if (rows.empty()) {
            rows.push_back(textRow("H names the best hold and says why"));
        }
        return rows;
    }
    if (!verdict_.empty()) rows.push_back(textRow(verdict_));
    if (r.phase == Phase::WinWaiting && r.winnings > Currency{}) {
        // Below the ceiling a right call is likelier than not, so doubling always gains; a win
        // that cannot gain is never offered, and nothing is said then.
        const strategy::DoubleAdvice advice = strategy::adviseDouble(r.winnings);
        if (advice.doubleIt) {
            rows.push_back(textRow("Doubling well adds " + amount(advice.gain, stakeCentsOf(r))));
        }
    }
    if (!verdict_.empty() && judged_) {
        rows.push_back(textRow("A analyses this deal: every hold ranked"));
        const strategy::Panel why = strategy::whyRows(judged_->analysis, judged_->held, policy_);
        rows.insert(rows.end(), why.begin(), why.end());
    }
    if (rows.empty()) {
        rows.push_back(textRow(
            "The trainer judges each draw; H names the best hold once the cards are dealt"));
    }
    return rows;
}

}  // namespace vilkara
