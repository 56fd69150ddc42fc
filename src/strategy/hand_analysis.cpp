/*
 * Builds everything said about one deal: evaluate supplies both worths and both orders of the
 * holds, and then each of the 32 holds gets its kind, its draw counts and their total, its row in
 * the full and the beginner's table under each policy, and its place in each order. The two
 * analyseHand overloads only count the draws with the tables, plainly or with the kept slots, and
 * pass them to analyseOutcomes.
 */
#include "strategy/hand_analysis.h"

#include <algorithm>
#include <numeric>

#include "rules/card.h"
#include "strategy/chart.h"

namespace vilkara::strategy {

Fraction HoldAnalysis::chance(int category) const {
    // The gcd reduces the chance, for example 12 of 1128 draws gives 1/94. g is 0 only when the
    // count and draws are both 0, which gives 0/1 instead of a division by zero.
    const std::int64_t n = counts.at(static_cast<std::size_t>(category));
    const std::int64_t g = std::gcd(n, draws);
    return g == 0 ? Fraction{0, 1} : Fraction{n / g, draws / g};
}

HandAnalysis analyseOutcomes(const HoldOutcomes& outcomes, const Deal& deal, Currency stake) {
    HandAnalysis a;
    a.worth = evaluate(outcomes, deal, stake);
    // The joker picks which list of the full table a kind's row comes from; the beginner's table
    // has one list for both.
    const bool joker = std::find(deal.begin(), deal.end(), kJoker) != deal.end();
    for (int mask = 0; mask < kHolds; ++mask) {
        HoldAnalysis& h = a.holds[static_cast<std::size_t>(mask)];
        h.mask = mask;
        h.pattern = holdPattern(deal, mask);
        h.counts = outcomes[static_cast<std::size_t>(mask)];
        h.draws = std::accumulate(h.counts.begin(), h.counts.end(), std::int64_t{0});
        for (Policy policy : {Policy::Collect, Policy::Double}) {
            const std::size_t p = policyIndex(policy);
            h.fullRow[p] = patternRow(h.pattern, joker, policy);
            h.beginnerRow[p] = beginnerPatternRow(h.pattern, policy);
        }
    }
    for (Policy policy : {Policy::Collect, Policy::Double}) {
        const auto& order = a.worth.order(policy);
        // Each order lists masks best first, so the mask at index i gets place i + 1.
        for (int i = 0; i < kHolds; ++i)
            a.holds[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]
                .place[policyIndex(policy)] = i + 1;
    }
    return a;
}

HandAnalysis analyseHand(const DrawTables& tables, const Deal& deal, Currency stake) {
    return analyseOutcomes(tables.holdOutcomes(deal), deal, stake);
}

HandAnalysis analyseHand(const DrawTables& tables, const Deal& deal, Currency stake,
                         const Slots& slots) {
    return analyseOutcomes(tables.holdOutcomes(deal, slots), deal, stake);
}

}  // namespace vilkara::strategy
