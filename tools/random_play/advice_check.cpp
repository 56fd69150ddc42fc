/*
 * Works out from the engine's exact hold worths what the trainer's texts must say for the hand on
 * show, and checks the midend's lines against that. HandWorth evaluates every hold once when
 * built, from the process-wide tables, and keeps their worths ranked best first. Each of its
 * *Problem methods parses the midend's words, turns the cards they name into a hold mask with
 * holdNamed, and compares worths as exact fractions. Each returns "" when the words are right, or
 * a message saying what is wrong. JudgedDraws sums the gaps of the draws passed to add, and
 * recordProblem checks the record's summary against those sums at whatever precision the record
 * shows.
 */
#include "advice_check.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <regex>
#include <sstream>

#include "midend/status.h"
#include "midend/trainer.h"
#include "rules/card.h"
#include "strategy/advice.h"
#include "strategy/amount_text.h"
#include "strategy/chart.h"

namespace vilkara::random_play {

namespace {

using strategy::Fraction;
using strategy::Int128;

// Every worth here is taken under the trainer's own policy, so the figures agree with what it
// claims.
constexpr strategy::Policy kPolicy = Trainer::kDefaultPolicy;
constexpr strategy::AmountUnit kEuros = strategy::AmountUnit::Euros;

// Cross-multiplies in 128 bits, so no rounding enters; the sign of the result relies on positive
// denominators. For example, 1/3 against 2/5 compares 5 with 6 and gives -1.
int compare(const Fraction& a, const Fraction& b) {
    const Int128 left = static_cast<Int128>(a.num) * b.den;
    const Int128 right = static_cast<Int128>(b.num) * a.den;
    return left < right ? -1 : left > right ? 1 : 0;
}

// To the nearest cent, a half cent up.
std::int64_t roundedCents(const ExactCents& x) {
    // Works only on the non-negative amounts ExactCents holds. For example, 7/2 gives whole 3 and
    // rest 1, and since 2*1 >= 2 it rounds up to 4.
    const Int128 whole = x.num / x.den, rest = x.num % x.den;
    return static_cast<std::int64_t>(whole + (2 * rest >= x.den ? 1 : 0));
}

std::string euros(const ExactCents& x) {
    return euroText(Currency::cents(roundedCents(x)));
}

std::string euros(const Fraction& f) {
    return euros(ExactCents{f.num, f.den});
}

// llround sends halves away from zero.
std::string euros(long double cents) {
    return euroText(Currency::cents(static_cast<std::int64_t>(std::llround(cents))));
}

// Finer than the trainer says it, for a failure's message: "12.3456 cents".
std::string centsText(long double cents) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(4) << static_cast<double>(cents) << " cents";
    return out.str();
}

void eraseAll(std::string& text, const std::string& part) {
    // Searches again from the start after each erase, so an occurrence formed by joining the text
    // on either side of an erase is removed too.
    for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

// The hold a hint or a top-holds line names: the cards on show it lists (then the pattern in
// brackets), "nothing, draw five new" or "all five cards". None when it names anything else.
std::optional<int> holdNamed(std::string text, const strategy::Deal& deal) {
    if (text == "nothing, draw five new") return 0;
    // kHolds - 1 is the mask with all five seats set.
    if (text == "all five cards") return strategy::kHolds - 1;
    const std::size_t bracket = text.find(" (");
    // Any other hold's words end with its pattern in brackets; without that bracket the text is
    // not a hold.
    if (bracket == std::string::npos || !text.ends_with(")")) return std::nullopt;
    text.resize(bracket);
    // Cards of one suit name it once: "the nine, ten and jack of clubs".
    for (const char* suit : {" of hearts", " of diamonds", " of clubs", " of spades"}) {
        const std::size_t of = text.find(suit);
        if (of == std::string::npos) continue;
        // Finds the "the " that opens the group ending at this suit.
        const std::size_t start = text.rfind("the ", of);
        if (start == std::string::npos) continue;
        std::string ranks = text.substr(start + 4, of - start - 4);
        // A single card such as "ten" has no space, so it already reads in full.
        if (ranks.find(' ') == std::string::npos) continue;  // a single card
        std::string named;
        std::size_t from = 0;
        for (;;) {
            // Whichever separator comes first ends the rank: ", " is skipped by 2 characters and "
            // and " by 5.
            std::size_t cut = ranks.find(", ", from), step = 2;
            const std::size_t andAt = ranks.find(" and ", from);
            if (andAt != std::string::npos && (cut == std::string::npos || andAt < cut))
                cut = andAt, step = 5;
            if (!named.empty()) named += ", ";
            named += "the " + ranks.substr(from, cut - from) + suit;
            if (cut == std::string::npos) break;
            from = cut + step;
        }
        // Swaps the whole group, from its "the " to the end of the suit, for the expanded list.
        text.replace(start, of + std::string(suit).size() - start, named);
    }
    int mask = 0;
    for (std::size_t p = 0; p < deal.size(); ++p) {
        const std::string name = "the " + cardNameInSentence(deal[p]);
        const std::size_t at = text.find(name);
        if (at == std::string::npos) continue;
        mask |= 1 << p;
        text.erase(at, name.size());
    }
    eraseAll(text, " and ");
    eraseAll(text, ", ");
    // Leftover words mean a card not in the deal. Masks 0 and all-five are rejected here because
    // they have their own texts, checked above.
    if (!text.empty() || mask == 0 || mask == strategy::kHolds - 1) return std::nullopt;
    return mask;
}

}  // namespace

// Built on the first call only; the initialisation of a function-local static is thread-safe in
// C++11.
const strategy::DrawTables& sharedTables() {
    static const strategy::DrawTables built;
    return built;
}

long double ExactCents::value() const {
    return static_cast<long double>(num) / static_cast<long double>(den);
}

// stable_sort keeps holds of equal worth in mask order.
HandWorth::HandWorth(const strategy::Deal& deal, const strategy::Slots& slots, Currency stake)
    : worth_(strategy::evaluate(sharedTables(), deal, stake, slots)) {
    for (const strategy::HoldWorth& hold : worth_.holds) ranked_.push_back(hold.worth(kPolicy));
    std::stable_sort(ranked_.begin(), ranked_.end(),
                     [](const Fraction& a, const Fraction& b) { return compare(a, b) > 0; });
}

const Fraction& HandWorth::value(int mask) const {
    return worth_.holds[static_cast<std::size_t>(mask)].worth(kPolicy);
}

bool HandWorth::isBest(int mask) const {
    // Exact comparison, so every hold tying the top worth counts as best.
    return compare(value(mask), ranked_.front()) == 0;
}

// Best less held as one fraction, reduced by the gcd. For example, best 3/2 and held 1/4 give
// 10/8, which reduces to 5/4.
ExactCents HandWorth::gap(int mask) const {
    const Fraction &held = value(mask), &best = ranked_.front();
    ExactCents g{
        static_cast<Int128>(best.num) * held.den - static_cast<Int128>(held.num) * best.den,
        static_cast<Int128>(best.den) * held.den};
    const Int128 common = strategy::gcd128(g.num, g.den);
    if (common > 1) g.num /= common, g.den /= common;
    return g;
}

// The warning's line is judged exactly, not on amounts as shown: more than the percentage of
// the stake, by however little.
bool HandWorth::costly(int mask) const {
    const ExactCents g = gap(mask);
    // Tests gap > stake × percent / 100 with the division multiplied out. At a 20-cent stake and 5
    // %, a gap of 101/100 gives 10100 > 10000, so it is costly.
    return g.num * 100 > static_cast<Int128>(stakeCents()) * Trainer::kWarnPercent * g.den;
}

std::string HandWorth::costText(int mask) const {
    return "gives up " + centsText(gap(mask).value()) +
           (costly(mask) ? ", more than " : ", not more than ") +
           std::to_string(Trainer::kWarnPercent) + " % of the " +
           euroText(Currency::cents(stakeCents())) + " stake";
}

std::string HandWorth::judgement(int mask) const {
    if (isBest(mask)) {
        return "Best hold, worth " +
               strategy::amountText(ranked_.front(), strategy::leastStyle(kEuros, stakeCents())) +
               " doubling well";
    }
    // In the decimals of the warning before the draw, so the two read the same.
    const strategy::Comparison c = strategy::judgeCost(value(mask), ranked_.front(), stakeCents(),
                                                       Trainer::kWarnPercent, kEuros)
                                       .amounts;
    // The amounts come from the engine's judgeCost, so they share its rounding and wording.
    return "Your hold " + c.held + ", best " + c.best + ": " + c.givenUp +
           " given up (doubling well)";
}

std::string HandWorth::warning(int mask) const {
    const strategy::CostWarning w = strategy::judgeCost(value(mask), ranked_.front(), stakeCents(),
                                                        Trainer::kWarnPercent, kEuros);
    return "This hold gives up " + w.amounts.givenUp + ", over " + w.limit + " (" +
           std::to_string(Trainer::kWarnPercent) + " % of the stake): Deal again to draw anyway";
}

std::string HandWorth::hintProblem(const std::string& said, int marked) const {
    const std::string head = "Best hold: ";
    const std::string tail =
        ", worth " +
        strategy::amountText(ranked_.front(), strategy::leastStyle(kEuros, stakeCents())) +
        " doubling well";
    // The size check rejects text too short to hold both the head and the tail without their
    // overlapping.
    if (!said.starts_with(head) || !said.ends_with(tail) ||
        said.size() < head.size() + tail.size()) {
        return "the hint \"" + said + "\" is not \"" + head + "...\" with the best worth, " +
               euros(ranked_.front());
    }
    const auto mask =
        holdNamed(said.substr(head.size(), said.size() - head.size() - tail.size()), deal());
    if (!mask) return "the hint \"" + said + "\" names no hold of the cards on show";
    if (!isBest(*mask)) {
        return "the hint \"" + said + "\" names a hold worth " + euros(value(*mask)) +
               " but the best is worth " + euros(ranked_.front());
    }
    // The seats the midend marks must be exactly those of the hold the hint names.
    if (*mask != marked) {
        return "the hint \"" + said + "\" names hold " + std::to_string(*mask) +
               " but marks the seats of hold " + std::to_string(marked);
    }
    return {};
}

std::string HandWorth::nextBestProblem(const std::vector<std::string>& rows, int best) const {
    const std::string head = "Next best of another kind, ";
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const std::string& r) { return r.starts_with(head); });
    // The holds of another kind than the best's that are worth less: the row names their best.
    const int kind = strategy::holdPattern(deal(), best);
    // This takes the first mask of the highest such worth. The check below still accepts any hold
    // of that worth.
    std::optional<int> wanted;
    for (int mask = 0; mask < strategy::kHolds; ++mask) {
        // A hold tying the best is left out even when it is of another kind.
        if (strategy::holdPattern(deal(), mask) == kind || isBest(mask)) continue;
        if (!wanted || compare(value(mask), value(*wanted)) > 0) wanted = mask;
    }
    if (!wanted) {
        // No such hold exists, so the row must be absent.
        if (row != rows.end()) return "\"" + *row + "\" where every other kind is worth the best";
        return {};
    }
    const std::string should = ", but the best hold of another kind is worth " +
                               centsText(value(*wanted).value()) + ", as " +
                               strategy::holdText(deal(), *wanted) + " is";
    if (row == rows.end()) return "the why names no next best of another kind" + should;
    // The hold's words end at its kind's bracket (or are one of the two without one), before its
    // table rows.
    const std::string rest = row->substr(head.size());
    std::string named;
    for (const char* whole : {"nothing, draw five new", "all five cards"}) {
        if (rest.starts_with(std::string(whole) + ": ")) named = whole;
    }
    // This keeps the text through the ")" of the first "): ". Without that marker, npos + 1 wraps
    // to 0 and gives "", which holdNamed rejects.
    if (named.empty()) named = rest.substr(0, rest.find("): ") + 1);
    const auto mask = holdNamed(named, deal());
    if (!mask) return "\"" + *row + "\" names no hold of the cards on show";
    if (strategy::holdPattern(deal(), *mask) == kind) {
        return "\"" + *row + "\" names a hold of the best's own kind" + should;
    }
    if (compare(value(*mask), value(*wanted)) != 0) {
        return "\"" + *row + "\" names a hold worth " + centsText(value(*mask).value()) + should;
    }
    return {};
}

std::string HandWorth::tablePickProblem(const std::vector<std::string>& rows, int best) const {
    const auto row = std::find_if(rows.begin(), rows.end(), [](const std::string& r) {
        return r.starts_with("The table picks ");
    });
    if (row == rows.end()) return "the why says nothing of the table's pick";
    // The pick the strategy table makes for this deal under the trainer's policy.
    const int pick = strategy::chartHold(deal(), kPolicy);
    if (pick == best) {
        if (*row != "The table picks the best hold too: the highest row these cards make")
            return "\"" + *row + "\" where the table picks the best hold";
        return {};
    }
    const std::string head =
        "The table picks " + strategy::holdText(deal(), pick) + ", an exception here at ";
    if (!row->starts_with(head)) return "\"" + *row + "\" should begin \"" + head + "\"";
    const std::size_t reason = row->find("): it goes by the ");
    if (reason == std::string::npos) return "\"" + *row + "\" gives no reason";
    // Card names are searched for only after the reason marker. The joker is never accepted as the
    // named card.
    const bool named = std::any_of(deal().begin(), deal().end(), [&](int code) {
        return code != kJoker &&
               row->find("the " + cardNameInSentence(code), reason) != std::string::npos;
    });
    if (!named) return "\"" + *row + "\" names no card of the deal as the reason";
    return {};
}

std::string HandWorth::topHoldsProblem(const std::vector<std::string>& lines, int n,
                                       int held) const {
    // The line count wanted is n clamped to 0..kHolds: an n of 34 expects kHolds lines, and a
    // negative n expects none.
    const auto wanted = static_cast<std::size_t>(std::clamp(n, 0, strategy::kHolds));
    if (lines.size() != wanted) {
        return "the top " + std::to_string(n) + " holds came as " + std::to_string(lines.size()) +
               " lines";
    }
    std::vector<int> seen;
    const std::vector<Fraction> listedWorths(ranked_.begin(),
                                             ranked_.begin() + static_cast<long>(wanted));
    // One style is chosen for all the listed worths together, so every line uses the same
    // decimals.
    const strategy::AmountStyle style = strategy::rankingStyle(listedWorths, kEuros, stakeCents());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string number = std::to_string(i + 1) + ". ";
        // Uses rfind so that the amount is taken after the last colon.
        const std::size_t colon = line.rfind(": ");
        if (!line.starts_with(number) || colon == std::string::npos || colon < number.size()) {
            return "top-holds line \"" + line + "\" is not numbered " + std::to_string(i + 1);
        }
        const auto mask = holdNamed(line.substr(number.size(), colon - number.size()), deal());
        if (!mask) return "top-holds line \"" + line + "\" names no hold of the cards on show";
        if (std::find(seen.begin(), seen.end(), *mask) != seen.end()) {
            return "top-holds line \"" + line + "\" names a hold listed before";
        }
        seen.push_back(*mask);
        // Order is judged by worth, not by mask, so holds that tie may come in either order.
        if (compare(value(*mask), ranked_[i]) != 0) {
            return "top-holds line \"" + line + "\" is out of order: the hold is worth " +
                   centsText(value(*mask).value()) + " but the " + std::to_string(i + 1) +
                   ". best is worth " + centsText(ranked_[i].value());
        }
        // Only the first line adds the doubling note, and only the locked hold is marked as yours.
        const std::string amount = strategy::amountText(value(*mask), style) +
                                   (i == 0 ? std::string(" doubling well") : std::string()) +
                                   (*mask == held ? std::string(" (your hold)") : std::string());
        if (line.substr(colon + 2) != amount) {
            return "top-holds line \"" + line + "\" should end \"" + amount + "\"";
        }
    }
    return {};
}

std::string doublingClause(Currency win) {
    const strategy::DoubleAdvice advice = strategy::adviseDouble(win);
    // No clause when the advice is not to double.
    if (!advice.doubleIt) return {};
    return "Doubling well adds " +
           strategy::amountText(advice.gain, strategy::leastStyle(kEuros, 1));
}

void JudgedDraws::add(const HandWorth& worth, int mask) {
    ++hands;
    // Best draws add nothing to what was given up.
    if (worth.isBest(mask)) {
        ++best;
        return;
    }
    const long double cents = worth.gap(mask).value();
    givenUpCents += cents;
    costliest.push_back(cents);
    // Sorted and cut back to three after every push, so it never holds more than four values.
    std::stable_sort(costliest.begin(), costliest.end(), std::greater<>());
    if (costliest.size() > 3) costliest.resize(3);
}

namespace {

// Whether `shown` ("2,379") is `cents` rounded to the decimals it has.
bool roundsTo(long double cents, const std::string& shown) {
    // Relies on a comma being present, which the callers' regexes ensure. The decimal comma is
    // turned into a point for stold.
    const std::size_t comma = shown.find(',');
    const std::size_t decimals = shown.size() - comma - 1;
    const long double euros = std::stold(shown.substr(0, comma) + "." + shown.substr(comma + 1));
    // Half a unit of the last decimal shown. For example, "2,379" allows a half of 0.0005 €, so it
    // accepts any amount from 237.85 to 237.95 cents; 1e-12 absorbs float error.
    const long double half = 0.5L * std::pow(10.0L, -static_cast<long double>(decimals));
    return std::fabs(euros - cents / 100) <= half + 1e-12L;
}

}  // namespace

std::string JudgedDraws::recordProblem(const std::vector<std::string>& lines) const {
    const auto said = [&](const std::string& wrong) {
        std::string all;
        for (const std::string& line : lines) all += (all.empty() ? "" : " / ") + line;
        return "the record " + wrong + ", but says \"" + all + "\"";
    };
    if (hands == 0) {
        // With no hands judged, the record must be exactly this one line.
        if (lines != std::vector<std::string>{"No hands drawn with the trainer on yet"}) {
            return said("should say no hands were drawn with the trainer on");
        }
        return {};
    }
    const std::string count = std::to_string(hands);
    // Each costliest hand in three lines: the deal, the hold, the best and what it gave up.
    if (lines.size() != 3 + 3 * costliest.size()) {
        return said("should have " + std::to_string(3 + 3 * costliest.size()) + " lines");
    }
    if (lines[0] != "Hands: " + count) return said("should count " + count + " hands");
    if (!lines[1].starts_with("Played best: " + std::to_string(best) + " of " + count + " (")) {
        return said("should count " + std::to_string(best) + " of " + count + " played best");
    }
    // The record writes each amount to the precision that tells it from nothing; whatever the
    // precision, the amount shown is the exact one rounded to it.
    const std::regex totalRe(
        "^Given up: ([0-9]+,[0-9]+) € in all, ([0-9]+,[0-9]+) € per 100 hands$");
    std::smatch m;
    if (!std::regex_match(lines[2], m, totalRe)) return said("should say what was given up");
    // Per-hundred figure, derived from the long double total, not from the rounded text shown.
    const long double per100 = givenUpCents * 100 / static_cast<long double>(hands);
    if (!roundsTo(givenUpCents, m[1].str()) || !roundsTo(per100, m[2].str())) {
        return said("should give up " + euros(givenUpCents) + " in all, " + euros(per100) +
                    " per 100 hands, to the precision shown");
    }
    const std::regex endingRe(", ([0-9]+,[0-9]+) € given up$");
    for (std::size_t k = 0; k < costliest.size(); ++k) {
        // The amount given up ends the third line of each hand's group, and the group's first line
        // must begin "Dealt ".
        const std::string& line = lines[3 + 3 * k + 2];
        if (!lines[3 + 3 * k].starts_with("Dealt ") || !std::regex_search(line, m, endingRe) ||
            !roundsTo(costliest[k], m[1].str())) {
            return said("should end its " + std::to_string(k + 1) + ". costliest hand with " +
                        euros(costliest[k]) + " given up, to the precision shown");
        }
    }
    return {};
}

}  // namespace vilkara::random_play
