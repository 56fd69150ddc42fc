/*
 * Computes the exact whole-pack figures. Every five-card set is enumerated by its highest card,
 * and those items are shared out among threads. Each thread sums, for every pay policy and stake,
 * its deals' best-hold values into its own integer totals. Deals can be cut to one per
 * suit-permutation class, each counted with the size of its class. Once all threads join, the
 * totals are merged and turned into exact ratios over a common denominator, so no floating point
 * enters the figures.
 */
#include "analysis.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace vilkara::odds {

namespace {

// Runs work(item) for items 0..count-1 on `threads` threads, items handed out one at a time.
template <typename Work>
void parallelFor(std::int64_t count, int threads, Work work) {
    // A shared counter hands out the next item, so a thread that finishes early takes more. Worker
    // 0 is the calling thread, so threads = 1 starts no extra thread, and count <= 0 does no work.
    std::atomic<std::int64_t> next{0};
    auto loop = [&](int worker) {
        for (std::int64_t item; (item = next.fetch_add(1)) < count;) work(item, worker);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(loop, t);
    loop(0);
    // Joining before returning lets the caller read every worker's totals without locks.
    for (auto& th : pool) th.join();
}

// Calls visit(set) for every five-card set (card indices 0..52, rising) whose highest card is
// `top`: the unit of work the threads share out.
template <typename Visit>
void forEachHandWithTop(int top, Visit visit) {
    int set[5];
    set[4] = top;
    // Each lower card starts at the least value that leaves room below it, so the sets with top t
    // number choose(t, 4); top = 4 gives only {0,1,2,3,4}.
    for (set[3] = 3; set[3] < top; ++set[3])
        for (set[2] = 2; set[2] < set[3]; ++set[2])
            for (set[1] = 1; set[1] < set[2]; ++set[1])
                for (set[0] = 0; set[0] < set[1]; ++set[0]) visit(set);
}

}  // namespace

std::int64_t drawLcm() {
    std::int64_t l = 1;
    // With choose(48, 0) = 1 and choose(48, 1) = 48, the multiple is 48 after k = 1; each later
    // term widens it.
    for (int k = 0; k <= 5; ++k) l = std::lcm(l, choose(48, k));
    return l;
}

// ---- Exact ratios ------------------------------------------------------------------------------

std::string toString(Int128 v) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    if (negative) v = -v;
    std::string s;
    while (v > 0) {
        // Digits come out least significant first and the sign is pushed last, so for -120 the
        // string "021-" reverses to "-120".
        s.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    if (negative) s.push_back('-');
    return {s.rbegin(), s.rend()};
}

std::string BigRatio::fraction() const {
    const Int128 g = gcd128(num, den);
    return toString(num / g) + "/" + toString(den / g);
}

std::string BigRatio::decimal(int factor, int decimals) const {
    Int128 scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Adding den before dividing by 2·den rounds half up. For 1/3 with factor 100 and 2 decimals,
    // scale is 100 and q = 20003 / 6 = 3333, which prints as 33.33.
    const Int128 q = (num * factor * scale * 2 + den) / (den * 2);
    std::string whole = toString(q / scale);
    if (decimals == 0) return whole;
    std::string frac = toString(q % scale);
    // Restores the leading zeros the remainder loses: q % scale = 5 with 2 decimals becomes "05".
    frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
    return whole + "." + frac;
}

// ---- Suit classes ------------------------------------------------------------------------------

std::int64_t suitClassWeight(const Deal& deal) {
    std::array<unsigned, 4> ranks{};
    for (int code : deal) {
        // Each suit gets a 13-bit mask of its ranks; codes from kPackSize up have no suit and stay
        // out of the masks.
        if (code < kPackSize) ranks[(code - 1) / 13] |= 1u << ((code - 1) % 13);
    }
    // Only the ordering with non-increasing masks stands for the class, so each class is counted
    // once.
    if (!(ranks[0] >= ranks[1] && ranks[1] >= ranks[2] && ranks[2] >= ranks[3])) return 0;
    std::int64_t weight = 24;
    for (int i = 0; i < 4;) {
        int j = i;
        while (j < 4 && ranks[j] == ranks[i]) ++j;
        // Equal masks sit next to each other once sorted, so dividing 24 by the factorial of each
        // run counts the distinct suit permutations: two distinct masks and two empty suits give
        // 24 / 2 = 12.
        for (int f = 2; f <= j - i; ++f) weight /= f;
        i = j;
    }
    return weight;
}

void forEachDealClass(const std::function<void(const Deal&, std::int64_t)>& visit) {
    for (int top = 4; top < kPackSize; ++top) {
        forEachHandWithTop(top, [&](const int* set) {
            const Deal deal = {set[0] + 1, set[1] + 1, set[2] + 1, set[3] + 1, set[4] + 1};
            if (const std::int64_t weight = suitClassWeight(deal)) visit(deal, weight);
        });
    }
}

// ---- The whole pack ----------------------------------------------------------------------------

const StrategyFigures& Analysis::at(Policy policy, int stakeCents) const {
    // Throws when no entry matches, for instance a stake outside kStakeCents.
    for (const auto& f : figures) {
        if (f.pay.policy == policy && f.pay.stakeCents == stakeCents) return f;
    }
    throw std::out_of_range("no figures for that stake");
}

Analysis analyse(const DrawTables& tables, int threads, bool useSymmetry,
                 const std::function<bool(const Deal&)>& only) {
    threads = std::max(1, threads);
    std::vector<Payoffs> pays;
    for (int stake : kStakeCents) {
        pays.push_back(payoffs(Policy::Collect, stake));
        pays.push_back(payoffs(Policy::Double, stake));
    }
    const std::int64_t lcm = drawLcm();

    struct Sums {
        Int128 value = 0;
        std::array<std::int64_t, kCategories> categories{};
        std::array<std::int64_t, 6> held{};
    };
    struct Worker {
        std::vector<Sums> sums;
        std::int64_t examined = 0;
        std::int64_t weight = 0;
    };
    std::vector<Worker> workers(static_cast<std::size_t>(threads));
    for (auto& w : workers) w.sums.resize(pays.size());

    parallelFor(kPackSize - 4, threads, [&](std::int64_t item, int worker) {
        Worker& w = workers[static_cast<std::size_t>(worker)];
        // Items start from the highest top, whose choose(top, 4) sets are the most, so the short
        // items come last and the threads finish close together.
        const int top = kPackSize - 1 - static_cast<int>(item);
        forEachHandWithTop(top, [&](const int* set) {
            const Deal deal = {set[0] + 1, set[1] + 1, set[2] + 1, set[3] + 1, set[4] + 1};
            if (only && !only(deal)) return;
            // Suits are interchangeable: a deal stands for its whole class when its
            // suits' rank sets come in falling order (the joker has no suit).
            std::int64_t weight = 1;
            if (useSymmetry) {
                weight = suitClassWeight(deal);
                if (weight == 0) return;
            }
            // examined counts evaluations, while weight counts the deals they stand for; with the
            // symmetry off, both rise by one.
            ++w.examined;
            w.weight += weight;
            const HoldOutcomes outcomes = tables.holdOutcomes(deal);
            for (std::size_t s = 0; s < pays.size(); ++s) {
                const int mask = bestHold(outcomes, pays[s]);
                const HoldValue h = holdValue(outcomes[mask], mask, pays[s]);
                // Dividing lcm by the hold's denominator puts each deal's value over the single
                // denominator lcm, scaled by its class size, so the sums stay exact integers.
                const std::int64_t spread = weight * (lcm / h.den);
                Sums& sum = w.sums[s];
                sum.value += h.num * spread;
                for (int c = 0; c < kCategories; ++c)
                    sum.categories[c] += outcomes[mask][c] * spread;
                sum.held[heldCount(mask)] += weight;
            }
        });
    });

    Analysis a;
    for (const auto& w : workers) {
        a.dealsExamined += w.examined;
        a.deals += w.weight;
    }
    for (std::size_t s = 0; s < pays.size(); ++s) {
        Sums total;
        for (const auto& w : workers) {
            total.value += w.sums[s].value;
            for (int c = 0; c < kCategories; ++c) total.categories[c] += w.sums[s].categories[c];
            for (int k = 0; k <= 5; ++k) total.held[k] += w.sums[s].held[k];
        }
        StrategyFigures f;
        f.pay = pays[s];
        f.ret = {total.value,
                 static_cast<Int128>(a.deals) * lcm * pays[s].scale * pays[s].stakeCents};
        for (int c = 0; c < kCategories; ++c)
            f.categories[c] = {total.categories[c], static_cast<Int128>(a.deals) * lcm};
        for (int k = 0; k <= 5; ++k) f.held[k] = {total.held[k], a.deals};
        a.figures.push_back(f);
    }
    return a;
}

}  // namespace vilkara::odds
