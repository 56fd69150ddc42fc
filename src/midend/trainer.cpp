#include "midend/trainer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "cards/card.h"
#include "midend/status.h"
#include "strategy/amount_text.h"
#include "strategy/chart.h"

namespace vilkara {

namespace {

using strategy::Fraction;

constexpr const char* kGettingReady = "The trainer is still getting ready";
constexpr std::size_t kMistakesKept = 3;
// Every value the trainer states counts each win as doubled as well as it can be, which is why a
// dealt full house is worth more than the pay table says.
constexpr const char* kDoubling = "doubling well";

std::string euros(long double cents) {
    return euroText(Currency::cents(static_cast<std::int64_t>(std::llround(cents))));
}

// Values differ by fractions of a cent; one that rounds to nothing still says so.
std::string givenUp(long double cents) {
    if (cents < 0.5L) return "less than " + euroText(Currency::cents(1));
    return euros(cents);
}

long double minus(const Fraction& a, const Fraction& b) {
    return a.value() - b.value();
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

std::string dealText(const strategy::Deal& deal) {
    std::string said;
    for (const int code : deal) {
        if (!said.empty()) said += ", ";
        said += cardNameInSentence(code);
    }
    return said;
}

std::string listed(const std::vector<std::string>& names) {
    std::string said;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) said += i + 1 == names.size() ? " and " : ", ";
        said += names[i];
    }
    return said;
}

// The held cards in seat order; cards of one suit name it once ("the nine, ten and jack of
// clubs"), which keeps a long hint within the status line.
std::string heldCards(const strategy::Deal& deal, int mask) {
    std::vector<int> cards;
    bool joker = false;
    for (int p = 0; p < 5; ++p) {
        if (!(mask & (1 << p))) continue;
        if (deal[p] == kJoker) {
            joker = true;
        } else {
            cards.push_back(deal[p]);
        }
    }
    const bool oneSuit =
        cards.size() >= 2 && std::all_of(cards.begin(), cards.end(), [&](int code) {
            return cardSuit(code) == cardSuit(cards.front());
        });
    if (!oneSuit) {
        std::vector<std::string> names;
        for (int p = 0; p < 5; ++p) {
            if (mask & (1 << p)) names.push_back("the " + cardNameInSentence(deal[p]));
        }
        return listed(names);
    }
    std::vector<std::string> ranks;
    std::string suit;
    for (const int code : cards) {
        const std::string name = cardNameInSentence(code);
        const std::size_t of = name.find(" of ");
        ranks.push_back(name.substr(0, of));
        suit = name.substr(of);
    }
    const std::string same = "the " + listed(ranks) + suit;
    return joker ? "the joker and " + same : same;
}

// "the queen of hearts and the queen of spades (a pair)", "nothing, draw five new".
std::string holdText(const strategy::Deal& deal, int mask) {
    if (mask == 0) return "nothing, draw five new";
    if (mask == strategy::kHolds - 1) return "all five cards";
    return heldCards(deal, mask) + " (" + strategy::patternName(strategy::holdPattern(deal, mask)) +
           ")";
}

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
    hintMask_ = 0;
    hintText_.clear();
    warnedMask_.reset();
    warning_.clear();
    verdict_.clear();
    note_.clear();
    noteAt_.reset();
    // Said as an answer is, so the player and a screen reader hear that the switch took; it
    // stands from the moment the machine is next observed.
    if (switched)
        note_ = on ? "Trainer on: values assume the best doubling, H hints" : "Trainer off";
}

void Trainer::observe(const Readings& before, const Readings& now) {
    if (before.phase == Phase::Locking && now.phase != Phase::Locking) {
        hintMask_ = 0;
        hintText_.clear();
        warnedMask_.reset();
        warning_.clear();
    }
    // A warning stands for the hold it was about: Deal again means at once, with that hold.
    if (before.held != now.held) {
        warnedMask_.reset();
        warning_.clear();
    }
    // The judgement goes with the drawn cards: the next hand, the double-up, Pay and New Game.
    if (now.phase == Phase::Locking || now.phase == Phase::CallWaiting ||
        now.phase == Phase::NoGame || now.phase == Phase::GameOver || now.cardsOnShow == 0) {
        verdict_.clear();
    }
    if (!note_.empty() && !noteAt_) noteAt_ = now;
    if (noteAt_ && !sameHand(*noteAt_, now)) {
        note_.clear();
        noteAt_.reset();
    }
}

void Trainer::say(std::string note, const Readings& r) {
    note_ = std::move(note);
    noteAt_ = r;
}

void Trainer::forgetNote() {
    note_.clear();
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

const strategy::DealWorth* Trainer::worth(const Shown& m, const Readings& r) {
    if (!ready() || r.phase != Phase::Locking) return nullptr;
    const Question q = questionOf(m, r);
    if (key_ != q && tables_) {
        key_ = q;
        worth_.reset();
        try {
            worth_ = strategy::evaluate(*tables_, q.deal, r.bet, q.kept);
        } catch (const std::invalid_argument&) {
            // Not a hand the engine knows (no cards yet, a stake off the ladder): no advice.
        }
    }
    return key_ == q && worth_ ? &*worth_ : nullptr;
}

std::optional<Trainer::Question> Trainer::wanted(const Shown& m, const Readings& r) const {
    if (!on_ || !answering_ || tables_ || r.phase != Phase::Locking) return std::nullopt;
    const Question q = questionOf(m, r);
    if (key_ == q) return std::nullopt;
    return q;
}

void Trainer::provide(const Question& q, const strategy::DealWorth& worth) {
    key_ = q;
    worth_ = worth;
    if (note_ == kGettingReady) forgetNote();
}

bool Trainer::holdBackDraw(const Shown& m, const Readings& r) {
    if (!on_) return false;
    const strategy::DealWorth* w = worth(m, r);
    if (!w) return false;
    const int held = heldMask(r);
    const int best = w->best(kPolicy);
    const Fraction& bestWorth = w->holds[best].worth(kPolicy);
    const Fraction& heldWorth = w->holds[held].worth(kPolicy);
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

    ++hands_;
    judged_ = questionOf(m, r);
    if (shown.tie) {
        ++playedBest_;
        verdict_ = "Best hold, worth " + shown.best + " " + kDoubling;
    } else {
        const long double cost = minus(bestWorth, heldWorth);
        givenUpCents_ += cost;
        verdict_ = "Your hold " + shown.held + ", best " + shown.best + ": " + shown.givenUp +
                   " given up (" + kDoubling + ")";
        costliest_.push_back({w->deal, held, best, cost});
        std::stable_sort(costliest_.begin(), costliest_.end(),
                         [](const Mistake& a, const Mistake& b) { return a.cents > b.cents; });
        if (costliest_.size() > kMistakesKept) costliest_.resize(kMistakesKept);
    }
    return false;
}

std::string Trainer::hint(const Shown& m, const Readings& r) {
    if (!on_) return {};
    if (r.phase != Phase::Locking) {
        say("A hint comes once the cards are dealt", r);
        return note_;
    }
    const strategy::DealWorth* w = worth(m, r);
    if (!w) {
        say(kGettingReady, r);
        return note_;
    }
    hintMask_ = w->best(kPolicy);
    hintText_ = "Best hold: " + holdText(w->deal, hintMask_) + ", worth " +
                amount(w->holds[hintMask_].worth(kPolicy), w->stakeCents) + " " + kDoubling;
    // The hint is what was asked for: it takes the place of a warning or a note in the sentence
    // (Deal again still draws the warned hold).
    warning_.clear();
    forgetNote();
    return hintText_;
}

std::vector<std::string> Trainer::topHolds(const Shown& m, const Readings& r, int n) {
    if (r.phase != Phase::Locking) return {"The holds are listed once the cards are dealt"};
    const strategy::DealWorth* w = worth(m, r);
    if (!w) return {kGettingReady};
    const int held = heldMask(r);
    const auto& order = w->order(kPolicy);
    const int shownCount = std::min(n, strategy::kHolds);
    // Told apart as far as they differ, so equal texts mean equal values.
    std::vector<Fraction> values;
    for (int i = 0; i < shownCount; ++i) {
        values.push_back(w->holds[order[static_cast<std::size_t>(i)]].worth(kPolicy));
    }
    const strategy::AmountStyle style =
        strategy::rankingStyle(values, strategy::AmountUnit::Euros, w->stakeCents);
    std::vector<std::string> lines;
    for (int i = 0; i < shownCount; ++i) {
        const int mask = order[static_cast<std::size_t>(i)];
        std::string line = std::to_string(i + 1) + ". " + holdText(w->deal, mask) + ": " +
                           strategy::amountText(values[static_cast<std::size_t>(i)], style);
        if (i == 0) line += std::string(" ") + kDoubling;
        if (mask == held) line += " (your hold)";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> Trainer::record() const {
    if (hands_ == 0) return {"No hands drawn with the trainer on yet"};
    std::vector<std::string> lines;
    lines.push_back("Hands: " + std::to_string(hands_));
    lines.push_back(
        "Played best: " + std::to_string(playedBest_) + " of " + std::to_string(hands_) + " (" +
        std::to_string(static_cast<int>(std::lround(100.0 * playedBest_ / hands_))) + " %)");
    lines.push_back("Given up: " + euros(givenUpCents_) + " in all, " +
                    euros(givenUpCents_ * 100 / hands_) + " per 100 hands");
    for (const Mistake& mistake : costliest_) {
        lines.push_back("Dealt " + dealText(mistake.deal) + ": held " +
                        holdText(mistake.deal, mistake.held) + ", best " +
                        holdText(mistake.deal, mistake.best) + ", " + givenUp(mistake.cents) +
                        " given up");
    }
    return lines;
}

std::string Trainer::amend(std::string status, const Readings& r) const {
    // Off, the only clause is the one saying it was switched off.
    if (!note_.empty()) return withClause(std::move(status), note_);
    if (!on_) return status;
    if (r.phase == Phase::Locking) {
        if (warnedMask_ && *warnedMask_ == heldMask(r) && !warning_.empty()) return warning_;
        return withClause(std::move(status), hintText_);
    }
    status = withClause(std::move(status), verdict_);
    if (r.phase == Phase::WinWaiting && r.winnings > Currency{}) {
        // Below the ceiling a right call is likelier than not, so doubling always gains; a win
        // that cannot gain is never offered, and nothing is said then.
        const strategy::DoubleAdvice advice = strategy::adviseDouble(r.winnings);
        if (advice.doubleIt) {
            status = withClause(std::move(status),
                                "Doubling well adds " + amount(advice.gain, stakeCentsOf(r)));
        }
    }
    return status;
}

}  // namespace vilkara
