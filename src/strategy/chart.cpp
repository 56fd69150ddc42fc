/*
 * Reduces the cards kept from a deal to one integer pattern and finds that pattern's row in
 * strategy tables. holdPattern encodes the kept cards' rank-group shape, the joker, suitedness and
 * how many five-rank runs could hold them, or the hand category when all five are kept.
 * patternName and partsOf decode the same mixed-radix code. The full tables are looked up by
 * pattern; the beginner's table is looked up by kinds, with beginnerKinds mapping a pattern to a
 * bit set of kinds. chartHold and beginnerHold scan every mask for the lowest-numbered matching
 * row.
 */
#include "strategy/chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "rules/card.h"
#include "rules/classify.h"

namespace vilkara::strategy {

namespace {

#include "strategy/chart_data.inc"

// Kept real cards by how many of each rank, largest group first; distinct ranks come first so
// that their number is their shape.
struct Shape {
    std::array<int, 4> groups;
    const char* plain;      // without the joker
    const char* withJoker;  // the joker joins the largest group
};
// Groups are sorted descending with trailing zeros so they compare equal to holdPattern's sorted
// counts. The first five have no names because patternName builds them from count, suit and runs.
// The empty joker names sit on shapes of four real cards, where the joker makes five kept.
constexpr std::array<Shape, 12> kShapes = {{
    {{0, 0, 0, 0}, "", ""},
    {{1, 0, 0, 0}, "", ""},
    {{1, 1, 0, 0}, "", ""},
    {{1, 1, 1, 0}, "", ""},
    {{1, 1, 1, 1}, "", ""},
    {{2, 0, 0, 0}, "a pair", "three of a kind with the joker"},
    {{2, 1, 0, 0}, "a pair and one more card", "three of a kind with the joker and a kicker"},
    {{2, 1, 1, 0}, "a pair and two more cards", ""},
    {{2, 2, 0, 0}, "two pairs", ""},
    {{3, 0, 0, 0}, "three of a kind", "four of a kind with the joker"},
    {{3, 1, 0, 0}, "three of a kind and a kicker", ""},
    {{4, 0, 0, 0}, "four of a kind", ""},
}};

constexpr int kAllFive = 900;  // + the category the five kept cards make
// Run counts go from 0 to 10, so 11 values per slot.
constexpr int kRunsSpan = 11;  // 0..10 runs

int code(bool joker, int shape, bool suited, int runs) {
    // Mixed radix 2·12·2·11 gives codes 0 to 527, all below kAllFive, so all-five patterns never
    // collide with these. Example: the joker, shape 5, unsuited, 0 runs gives ((1·12+5)·2+0)·11+0
    // = 374.
    return (((joker ? 1 : 0) * 12 + shape) * 2 + (suited ? 1 : 0)) * kRunsSpan + runs;
}

// The ten runs of five ranks as rank bits (bit r for rank r, ace 1): ace to five up to ten to
// ace.
constexpr std::array<unsigned, 10> kRuns = [] {
    std::array<unsigned, 10> runs{};
    for (int low = 1; low <= 10; ++low) {
        // Rank 14 maps to bit 1, so the run from ten uses the ace's bit; the run from 1 is ace to
        // five.
        for (int r = low; r < low + 5; ++r) runs[low - 1] |= 1u << (r == 14 ? 1 : r);
    }
    return runs;
}();

// How many of the ten runs hold every rank of `ranks`.
int runsHolding(unsigned ranks) {
    int runs = 0;
    // A run holds the ranks when no rank bit lies outside it. Ranks {5, 6} fit the runs from 2 to
    // 5, giving 4; the ace alone fits 2; no ranks fit all 10.
    for (unsigned run : kRuns) runs += (ranks & ~run) == 0 ? 1 : 0;
    return runs;
}

std::string runsText(int runs) {
    // Singular for one run: " (1 run)".
    return runs == 1 ? " (1 run)" : " (" + std::to_string(runs) + " runs)";
}

std::span<const int> rows(bool joker, Policy policy) {
    // Four tables, one for each joker case and policy; any policy other than Collect reads the
    // doubling tables.
    if (joker)
        return policy == Policy::Collect ? std::span<const int>(kJokerCollect)
                                         : std::span<const int>(kJokerDouble);
    return policy == Policy::Collect ? std::span<const int>(kNoJokerCollect)
                                     : std::span<const int>(kNoJokerDouble);
}

}  // namespace

int holdPattern(const Deal& deal, int mask) {
    if (!validDeal(deal)) throw std::invalid_argument("not five distinct cards");
    // Mask kHolds - 1 keeps every seat and is coded by the category classifyCodes gives, offset by
    // kAllFive.
    if (mask == kHolds - 1) return kAllFive + classifyCodes(deal);
    bool joker = false;
    std::array<int, 14> perRank{};
    unsigned ranks = 0;
    int real = 0, suit = 0;
    bool suited = true;
    for (int p = 0; p < 5; ++p) {
        // Only the seats set in the mask count; a kept joker is flagged but adds to no rank, suit
        // or count.
        if (!(mask & (1 << p))) continue;
        const int c = deal[p];
        if (c == kJoker) {
            joker = true;
            continue;
        }
        ++real;
        ++perRank[cardRank(c)];
        ranks |= 1u << cardRank(c);
        // suit stays 0 until the first real card, so that card never breaks suitedness; any later
        // card of another suit does.
        if (suit != 0 && cardSuit(c) != suit) suited = false;
        suit = cardSuit(c);
    }
    std::array<int, 4> groups{};
    int g = 0;
    // Only four or fewer seats are kept here, so at most four nonzero counts fill groups.
    for (int n : perRank) {
        if (n > 0) groups[static_cast<std::size_t>(g++)] = n;
    }
    std::sort(groups.begin(), groups.end(), std::greater<>());
    int shape = 0;
    while (kShapes[static_cast<std::size_t>(shape)].groups != groups) ++shape;
    // Groups larger than single cards are coded with suit and runs at zero, so a pair's suits and
    // ranks do not split its pattern.
    if (shape > 4) return code(joker, shape, false, 0);
    // Suitedness needs two real cards; runs stay 0 with no real card, because runsHolding(0) would
    // count all 10.
    return code(joker, shape, real >= 2 && suited, real >= 1 ? runsHolding(ranks) : 0);
}

std::string patternName(int pattern) {
    if (pattern >= kAllFive) {
        const int category = pattern - kAllFive;
        if (category == 0) return "all five kept, no win";
        return categoryName(category) + " (all five kept)";
    }
    // Decodes the radix of code(): 374 gives runs 0, unsuited, shape 17 % 12 = 5 and joker 17 / 12
    // = 1, so "three of a kind with the joker".
    const int runs = pattern % kRunsSpan;
    const bool suited = (pattern / kRunsSpan) % 2 == 1;
    const int shape = (pattern / kRunsSpan / 2) % 12;
    const bool joker = pattern / kRunsSpan / 2 / 12 == 1;
    const Shape& s = kShapes[static_cast<std::size_t>(shape)];
    if (shape > 4) return joker ? s.withJoker : s.plain;
    const int n = shape;
    // The joker counts as a held card in the number shown.
    const int held = n + (joker ? 1 : 0);
    if (held == 0) return "nothing: draw five";
    if (n == 0) return "the joker alone";
    // For example, an ace alone reads "one card (2 runs)".
    if (n == 1) return std::string(joker ? "the joker and one card" : "one card") + runsText(runs);
    std::string name = std::to_string(held);
    // The hearts 9, 10 and jack with the joker hold 4 and fit the runs from 7, 8 and 9, reading "4
    // to a straight flush with the joker (3 runs)".
    if (suited) {
        name += runs > 0 ? " to a straight flush" : " to a flush";
    } else {
        name += runs > 0 ? " to a straight" : " cards, no straight or flush";
    }
    if (joker) name += " with the joker";
    if (runs > 0) name += runsText(runs);
    return name;
}

// ---- The beginner's table ----------------------------------------------------------------------

namespace {

struct Parts {
    bool allFive = false;
    int category = 0;  // all five kept
    bool joker = false;
    int shape = 0;
    bool suited = false;
    int runs = 0;
};

// Uses the same decoding as patternName, returned as fields instead of a name.
Parts partsOf(int pattern) {
    Parts p;
    if (pattern >= kAllFive) {
        p.allFive = true;
        p.category = pattern - kAllFive;
        return p;
    }
    p.runs = pattern % kRunsSpan;
    p.suited = (pattern / kRunsSpan) % 2 == 1;
    p.shape = (pattern / kRunsSpan / 2) % 12;
    p.joker = pattern / kRunsSpan / 2 / 12 == 1;
    return p;
}

// The array index is the kind number that beginnerKinds uses as a bit; each policy's table lists
// these kinds in its own order.
constexpr std::array<const char*, kBeginnerKinds> kBeginnerNames = {
    "a straight or better: all five",
    "four of a kind",
    "three of a kind",
    "two pairs",
    "4 to a straight flush",
    "4 to a flush",
    "4 to a straight",
    "a pair",
    "3 to a straight flush",
    "3 to a flush",
    "3 to a straight",
    "2 to a straight flush",
    "the joker alone",
    "nothing: draw five",
};

// Shapes by index in kShapes.
constexpr int kPair = 5, kTwoPairs = 8, kThree = 9, kFour = 11;

std::span<const int> beginnerRows(Policy policy) {
    return policy == Policy::Collect ? std::span<const int>(kBeginnerCollect)
                                     : std::span<const int>(kBeginnerDouble);
}

}  // namespace

unsigned beginnerKinds(int pattern) {
    const Parts p = partsOf(pattern);
    auto bit = [](int kind) { return 1u << kind; };
    if (p.allFive) {
        // Five of a kind, straight flush, full house, flush, straight: nothing better to draw to.
        const int c = p.category;
        return c == 1 || c == 2 || c == 4 || c == 5 || c == 6 ? bit(0) : 0u;
    }
    // The joker counts as one more of the group, so the joker with three of a kind is four of a
    // kind and the joker with a pair is three of a kind.
    if (p.shape == (p.joker ? kThree : kFour)) return bit(1);
    if (p.shape == (p.joker ? kPair : kThree)) return bit(2);
    if (!p.joker && p.shape == kTwoPairs) return bit(3);
    if (!p.joker && p.shape == kPair) return bit(7);
    // A group kept with other cards, such as a pair and one more card, matches no kind, so only
    // the bare group's hold can match.
    if (p.shape > 4) return 0;
    const int held = p.shape + (p.joker ? 1 : 0);
    // Holds with no real card: nothing kept is kind 13, and the joker alone is kind 12.
    if (held == 0) return bit(13);
    if (p.shape == 0) return bit(12);
    const bool straight = p.runs > 0;
    // A draw to a straight flush is a draw to a flush and to a straight too.
    unsigned kinds = 0;
    // A draw may be several kinds at once, so it takes the row of whichever kind the policy places
    // highest. Two cards count only as a straight-flush draw, and one card as no kind.
    switch (held) {
        case 4:
            if (p.suited) kinds |= bit(5);
            if (straight) kinds |= bit(6);
            if (p.suited && straight) kinds |= bit(4);
            break;
        case 3:
            if (p.suited) kinds |= bit(9);
            if (straight) kinds |= bit(10);
            if (p.suited && straight) kinds |= bit(8);
            break;
        case 2:
            if (p.suited && straight) kinds |= bit(11);
            break;
        default:
            break;
    }
    return kinds;
}

std::string beginnerKindName(int kind) {
    // at() throws for a kind outside the fourteen names.
    return kBeginnerNames.at(static_cast<std::size_t>(kind));
}

std::span<const int> beginnerTable(Policy policy) {
    return beginnerRows(policy);
}

std::vector<std::string> beginnerLines(Policy policy) {
    std::vector<std::string> lines;
    for (int kind : beginnerRows(policy))
        lines.push_back(std::to_string(lines.size() + 1) + ". " + beginnerKindName(kind));
    return lines;
}

int beginnerRow(const Deal& deal, int mask, Policy policy) {
    return beginnerPatternRow(holdPattern(deal, mask), policy);
}

int beginnerPatternRow(int pattern, Policy policy) {
    const unsigned kinds = beginnerKinds(pattern);
    const auto rows = beginnerRows(policy);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The first row whose kind is in the set wins; 0 when none is, as for a pair with a
        // kicker.
        if (kinds & (1u << rows[r])) return static_cast<int>(r) + 1;
    }
    return 0;
}

int beginnerHold(const Deal& deal, Policy policy) {
    int best = 0, bestRow = 0;
    // Masks are scanned from 0, and the first mask reaching the smallest row is kept; if no mask
    // matches, mask 0, keeping no card, is returned.
    for (int mask = 0; mask < kHolds; ++mask) {
        const int row = beginnerRow(deal, mask, policy);
        if (row != 0 && (bestRow == 0 || row < bestRow)) {
            best = mask;
            bestRow = row;
        }
    }
    return best;
}

double beginnerCostPercent(Policy policy, int stakeCents) {
    // Cost arrays are indexed like kStakeCents; a stake not found gives 0.
    const auto& costs = policy == Policy::Collect ? kBeginnerCostCollect : kBeginnerCostDouble;
    for (std::size_t s = 0; s < kStakeCents.size(); ++s) {
        if (kStakeCents[s] == stakeCents) return costs[s];
    }
    return 0;
}

int patternHeld(int pattern) {
    const Parts p = partsOf(pattern);
    // All five kept is 5; otherwise the group sizes of the shape plus one for a kept joker.
    if (p.allFive) return 5;
    const auto& groups = kShapes[static_cast<std::size_t>(p.shape)].groups;
    int held = p.joker ? 1 : 0;
    for (int g : groups) held += g;
    return held;
}

bool patternHoldsJoker(int pattern) {
    return partsOf(pattern).joker;
}

std::span<const int> chartPatterns(bool joker, Policy policy) {
    return rows(joker, policy);
}

std::vector<std::string> chartLines(bool joker, Policy policy) {
    std::vector<std::string> lines;
    for (int p : rows(joker, policy))
        lines.push_back(std::to_string(lines.size() + 1) + ". " + patternName(p));
    return lines;
}

int chartRow(const Deal& deal, int mask, Policy policy) {
    // The table follows whether the deal holds the joker anywhere, not whether this hold keeps it.
    const bool joker = std::find(deal.begin(), deal.end(), kJoker) != deal.end();
    return patternRow(holdPattern(deal, mask), joker, policy);
}

int patternRow(int pattern, bool joker, Policy policy) {
    const auto table = rows(joker, policy);
    const auto at = std::find(table.begin(), table.end(), pattern);
    // Rows count from 1; 0 means the pattern is in no row of the table.
    return at == table.end() ? 0 : static_cast<int>(at - table.begin()) + 1;
}

int chartHold(const Deal& deal, Policy policy) {
    int best = 0, bestRow = 0;
    // The same scan as beginnerHold, with the full table's rows.
    for (int mask = 0; mask < kHolds; ++mask) {
        const int row = chartRow(deal, mask, policy);
        if (row != 0 && (bestRow == 0 || row < bestRow)) {
            best = mask;
            bestRow = row;
        }
    }
    return best;
}

namespace {

// A percentage with a decimal comma and two places, as the machine writes amounts.
std::string percentText(double percent) {
    // Rounded to hundredths and then split: 1.456 gives 146, read "1,46 %"; 0.05 gives 5, padded
    // to "0,05 %".
    const long hundredths = std::lround(percent * 100);
    const long tenths = hundredths % 100;
    return std::to_string(hundredths / 100) + ',' + (tenths < 10 ? "0" : "") +
           std::to_string(tenths) + " %";
}

}  // namespace

std::vector<std::string> strategyTableLines(Policy policy) {
    // The beginner's rows first: short enough to learn, with what they give up said in full.
    const double lowest = beginnerCostPercent(policy, 20),
                 highest = beginnerCostPercent(policy, 100);
    // The two stakes' costs are ordered, and the range collapses to one figure when both read
    // alike at two places.
    const auto [least, most] = std::minmax(lowest, highest);
    std::string cost = percentText(least);
    if (percentText(most) != cost) cost += " to " + percentText(most);
    std::vector<std::string> lines{
        "A short table to start with (it gives up " + cost + " of the stake against the full one):",
        "hold the highest row the deal contains, joker or not."};
    // The beginner's rows come first, then a blank line, the table without the joker, another
    // blank line and the table with it.
    for (std::string& line : beginnerLines(policy)) lines.push_back(std::move(line));
    lines.push_back("");
    lines.push_back("The full table. Without the joker, hold the highest row the deal contains:");
    for (std::string& line : chartLines(false, policy)) lines.push_back(std::move(line));
    lines.push_back("");
    lines.push_back("With the joker:");
    for (std::string& line : chartLines(true, policy)) lines.push_back(std::move(line));
    return lines;
}

}  // namespace vilkara::strategy
