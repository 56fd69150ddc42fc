#include "strategy/drills.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "rules/card.h"
#include "strategy/chart.h"

namespace vilkara::strategy {

namespace {

// Bounds of the searches, about a tenth of a second each: most rows take well under a
// millisecond, the rarest as best hold (4 to a straight with the joker, 1 run) tens of them.
constexpr int kProposals = 400000;
constexpr int kEvaluations = 20000;
constexpr int kCloseCallDeals = 20000;

// A uniform number below n, by rejection (n > 0).
std::uint64_t below(std::mt19937_64& random, std::uint64_t n) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    for (;;) {
        const std::uint64_t r = random();
        if (r < limit) return r % n;
    }
}

int realCard(int rank, int suit) {
    return (suit - 1) * 13 + rank;
}

int ladderCents(Currency stake) {
    const auto cents = static_cast<int>(stake.units / (Currency::kPerEuro / 100));
    if (std::find(kStakeCents.begin(), kStakeCents.end(), cents) == kStakeCents.end() ||
        Currency::cents(cents) != stake)
        throw std::invalid_argument("not a stake of the ladder");
    return cents;
}

bool hasJoker(const Deal& deal) {
    return std::find(deal.begin(), deal.end(), kJoker) != deal.end();
}

// A kind of hold to deal, and whether the deal has the joker.
struct Target {
    int pattern;
    bool joker;
};

std::vector<Target> targetsOf(const TableLine& line, Policy policy) {
    std::vector<Target> targets;
    if (line.row < 1) return targets;
    if (line.level == TableLevel::Full) {
        const auto rows = chartPatterns(line.joker, policy);
        if (line.row <= static_cast<int>(rows.size()))
            targets.push_back({rows[static_cast<std::size_t>(line.row - 1)], line.joker});
        return targets;
    }
    const auto rows = beginnerTable(policy);
    if (line.row > static_cast<int>(rows.size())) return targets;
    const int kind = rows[static_cast<std::size_t>(line.row - 1)];
    // The kinds of hold of the full table that fit the row, with their list's joker.
    for (bool joker : {false, true}) {
        for (int pattern : chartPatterns(joker, policy)) {
            if (beginnerKinds(pattern) & (1u << kind)) targets.push_back({pattern, joker});
        }
    }
    return targets;
}

// Five cards of which the first `held` could make `pattern`: the joker if the kind holds it,
// then real cards leaning to the suit, rank or neighbourhood of those already picked, so that
// rare kinds turn up in a few thousand tries; the rest of the deal at random. Positions shuffled.
struct Proposal {
    Deal deal;
    int mask;
};
Proposal propose(const Target& t, std::mt19937_64& random) {
    const int held = patternHeld(t.pattern);
    const bool jokerHeld = patternHoldsJoker(t.pattern) || (held == 5 && t.joker);
    std::array<int, 5> cards{};
    int n = 0;
    auto taken = [&](int code) {
        return std::find(cards.begin(), cards.begin() + n, code) != cards.begin() + n;
    };
    if (jokerHeld) cards[n++] = kJoker;
    const int firstReal = n;
    while (n < held) {
        // One draw to a statement: the order of a call's arguments differs between compilers.
        const int anyRank = static_cast<int>(below(random, 13)) + 1;
        const int anySuit = static_cast<int>(below(random, 4)) + 1;
        int code = realCard(anyRank, anySuit);
        if (n > firstReal) {
            const int anchor = cards[static_cast<std::size_t>(
                firstReal +
                static_cast<int>(below(random, static_cast<std::uint64_t>(n - firstReal))))];
            const int rank = cardRank(anchor), suit = cardSuit(anchor);
            switch (below(random, 4)) {
                case 0:  // same suit
                    code = realCard(cardRank(code), suit);
                    break;
                case 1:  // same rank
                    code = realCard(rank, cardSuit(code));
                    break;
                case 2: {  // a rank within four, the ace both low and high
                    const int step = static_cast<int>(below(random, 9)) - 4;
                    code = realCard((rank - 1 + step + 13) % 13 + 1, suit);
                    break;
                }
                default:
                    break;
            }
        }
        if (!taken(code)) cards[static_cast<std::size_t>(n++)] = code;
    }
    if (t.joker && !jokerHeld) cards[static_cast<std::size_t>(n++)] = kJoker;
    while (n < 5) {
        const int code = static_cast<int>(below(random, 52)) + 1;
        if (!taken(code)) cards[static_cast<std::size_t>(n++)] = code;
    }
    // Shuffle the positions, remembering where the held cards go.
    std::array<int, 5> from = {0, 1, 2, 3, 4};
    for (int i = 4; i > 0; --i)
        std::swap(from[static_cast<std::size_t>(i)],
                  from[static_cast<std::size_t>(below(random, static_cast<std::uint64_t>(i + 1)))]);
    Proposal p{};
    for (int pos = 0; pos < 5; ++pos) {
        p.deal[static_cast<std::size_t>(pos)] = cards[static_cast<std::size_t>(from[pos])];
        if (from[static_cast<std::size_t>(pos)] < held) p.mask |= 1 << pos;
    }
    return p;
}

}  // namespace

Deal randomDeal(std::mt19937_64& random) {
    Deal deal{};
    for (int n = 0; n < 5;) {
        const int code = static_cast<int>(below(random, kPackSize)) + 1;
        if (std::find(deal.begin(), deal.begin() + n, code) == deal.begin() + n)
            deal[static_cast<std::size_t>(n++)] = code;
    }
    return deal;
}

TableLine lineOf(const Deal& deal, int mask, TableLevel level, Policy policy) {
    TableLine line;
    line.level = level;
    line.joker = level == TableLevel::Full && hasJoker(deal);
    line.row =
        level == TableLevel::Full ? chartRow(deal, mask, policy) : beginnerRow(deal, mask, policy);
    return line;
}

std::string lineName(const TableLine& line, Policy policy) {
    const auto rows =
        line.level == TableLevel::Full ? chartPatterns(line.joker, policy) : beginnerTable(policy);
    if (line.row < 1 || line.row > static_cast<int>(rows.size())) return {};
    const int code = rows[static_cast<std::size_t>(line.row - 1)];
    return line.level == TableLevel::Full ? patternName(code) : beginnerKindName(code);
}

std::optional<Deal> dealOnLine(const DrawTables& tables, const TableLine& line, Currency stake,
                               Policy policy, std::mt19937_64& random) {
    const std::vector<Target> targets = targetsOf(line, policy);
    if (targets.empty()) return std::nullopt;
    const Payoffs pay = payoffs(policy, ladderCents(stake));
    int evaluations = 0;
    for (int tries = 0; tries < kProposals && evaluations < kEvaluations; ++tries) {
        const Target& t = targets[static_cast<std::size_t>(below(random, targets.size()))];
        const Proposal p = propose(t, random);
        if (holdPattern(p.deal, p.mask) != t.pattern) continue;
        ++evaluations;
        const int best = bestHold(tables.holdOutcomes(p.deal), pay);
        if (lineOf(p.deal, best, line.level, policy) == line) return p.deal;
    }
    return std::nullopt;
}

CloseHolds closeHolds(const DealWorth& worth, Policy policy) {
    CloseHolds c;
    const auto& order = worth.order(policy);
    c.best = order[0];
    const Fraction& top = worth.holds[static_cast<std::size_t>(c.best)].worth(policy);
    const int kind = holdPattern(worth.deal, c.best);
    for (int i = 1; i < kHolds; ++i) {
        const int mask = order[static_cast<std::size_t>(i)];
        const Fraction& v = worth.holds[static_cast<std::size_t>(mask)].worth(policy);
        if (holdPattern(worth.deal, mask) == kind) continue;
        if (static_cast<Int128>(v.num) * top.den == static_cast<Int128>(top.num) * v.den) continue;
        c.second = mask;
        const Int128 num =
            static_cast<Int128>(top.num) * v.den - static_cast<Int128>(v.num) * top.den;
        const Int128 den = static_cast<Int128>(top.den) * v.den;
        const Int128 g = gcd128(num, den);
        c.gapCents = {static_cast<std::int64_t>(num / g), static_cast<std::int64_t>(den / g)};
        break;
    }
    return c;
}

std::optional<Deal> closeCall(const DrawTables& tables, Currency stake, Policy policy,
                              std::mt19937_64& random) {
    const std::int64_t stakeCents = stake.units / (Currency::kPerEuro / 100);
    for (int tries = 0; tries < kCloseCallDeals; ++tries) {
        const Deal deal = randomDeal(random);
        const CloseHolds c = closeHolds(evaluate(tables, deal, stake), policy);
        if (c.second < 0) continue;
        // gap <= stake * percent / 100, exactly.
        if (static_cast<Int128>(c.gapCents.num) * 100 <=
            static_cast<Int128>(stakeCents) * kCloseCallPercent * c.gapCents.den)
            return deal;
    }
    return std::nullopt;
}

}  // namespace vilkara::strategy
