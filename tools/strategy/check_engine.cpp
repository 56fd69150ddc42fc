// check_engine: the strategy engine against every draw counted one by one, on random deals.
// Each hold's draws are enumerated and judged by the core's classification (read from a table
// the core fills hand by hand, not from the engine); the exact worth of every hold at every
// stake, taken at once and with the best doubling, must equal the engine's.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "brute_force.h"
#include "rules/classify.h"
#include "rules/pay_table.h"
#include "strategy/engine.h"

namespace {

using namespace vilkara::strategy;
using namespace vilkara::strategy::brute_force;

// Every hand of the pack by the rank of its sorted codes, each classified by the core itself.
class Census {
  public:
    // Walks every set of five distinct codes in increasing order and classifies each one once,
    // filling all choose(kPackSize, 5) slots.
    Census() : category_(static_cast<std::size_t>(choose(kPackSize, 5))) {
        for (int a = 1; a <= kPackSize; ++a)
            for (int b = a + 1; b <= kPackSize; ++b)
                for (int c = b + 1; c <= kPackSize; ++c)
                    for (int d = c + 1; d <= kPackSize; ++d)
                        for (int e = d + 1; e <= kPackSize; ++e) {
                            category_[index({a, b, c, d, e})] =
                                static_cast<std::uint8_t>(vilkara::classifyCodes({a, b, c, d, e}));
                        }
    }
    // The hand is taken by value, so sorting it leaves the caller's deal untouched, and every
    // order of the same five cards reads the same entry.
    int operator()(Deal hand) const {
        std::sort(hand.begin(), hand.end());
        return category_[index(hand)];
    }

  private:
    // Ranks a strictly increasing hand as the sum of choose(code - 1, position + 1), which numbers
    // the hands densely from 0. For example, {1,2,3,4,5} gives 0+0+0+0+0 = 0, and {1,2,3,4,6}
    // differs only in choose(5,5) = 1, giving 1.
    static std::size_t index(const Deal& sorted) {
        // Built once on first use. A function-local static is initialised only once, even when
        // several threads reach it together.
        static const auto binomials = [] {
            std::array<std::array<std::size_t, 6>, kPackSize + 1> b{};
            for (int n = 0; n <= kPackSize; ++n)
                for (int k = 0; k <= 5; ++k) b[n][k] = static_cast<std::size_t>(choose(n, k));
            return b;
        }();
        std::size_t r = 0;
        for (int i = 0; i < 5; ++i) r += binomials[sorted[i] - 1][i + 1];
        return r;
    }
    std::vector<std::uint8_t> category_;
};

struct Tally {
    std::int64_t deals = 0, holds = 0, values = 0, mismatches = 0;
};

// Each hold's enumerated draw counts must equal the engine's. Then, for every stake and policy, so
// must each hold's exact worth, and the worth of the hold the engine calls best. Mismatches go to
// `report` and are counted in the caller's own Tally.
void check(const DrawTables& tables, const Census& census, const Deal& deal, Tally& t,
           std::FILE* report) {
    const auto counts = everyDraw(deal, census);
    const HoldOutcomes outcomes = tables.holdOutcomes(deal);
    auto mismatch = [&](const std::string& what) {
        ++t.mismatches;
        std::fprintf(report, "mismatch: deal %d %d %d %d %d: %s\n", deal[0], deal[1], deal[2],
                     deal[3], deal[4], what.c_str());
    };
    for (int mask = 0; mask < kHolds; ++mask) {
        ++t.holds;
        if (outcomes[mask] != counts[mask]) mismatch("counts of hold " + std::to_string(mask));
    }
    for (std::size_t s = 0; s < vilkara::kStakeLadder.size(); ++s) {
        const DealWorth w = evaluate(tables, deal, vilkara::kStakeLadder[s]);
        for (Policy policy : {Policy::Collect, Policy::Double}) {
            std::optional<Ratio> best;
            for (int mask = 0; mask < kHolds; ++mask) {
                const Ratio counted = average(counts[mask], kStakeCents[s], policy);
                ++t.values;
                // Compares by cross-multiplying, so the Ratio and the engine's Fraction need not
                // be in lowest terms.
                if (!(counted == w.holds[mask].worth(policy)))
                    mismatch("worth of hold " + std::to_string(mask) + " at stake " +
                             std::to_string(kStakeCents[s]) + " " + policyName(policy));
                // A strict comparison keeps the first of several holds of equal worth.
                if (!best || greater(counted, *best)) best = counted;
            }
            // Worths are compared, not masks, so ties between equally good holds are never
            // reported as mismatches.
            if (!(*best == w.holds[w.best(policy)].worth(policy)))
                mismatch(std::string("best hold, ") + policyName(policy));
        }
    }
    ++t.deals;
}

}  // namespace

int main(int argc, char** argv) {
    std::int64_t deals = 10000;
    std::uint64_t seed = 1;
    // hardware_concurrency may report 0; the floor of 1 keeps at least one worker.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // A missing value throws here. stoll, stoull and stoi throw on bad or out-of-range
            // numbers, and every case ends in the usage message with status 2.
            auto next = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--deals") {
                deals = std::stoll(next());
            } else if (arg == "--seed") {
                seed = std::stoull(next());
            } else if (arg == "--threads") {
                threads = std::stoi(next());
            } else {
                throw std::invalid_argument("unknown option " + arg);
            }
        }
        // Zero deals is allowed: it prints zero counts and exits 0.
        if (deals < 0 || threads < 1) throw std::invalid_argument("a count below its minimum");
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "check_engine: %s\nusage: check_engine [--deals N] [--seed S] [--threads T]\n",
                     e.what());
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const DrawTables tables;
    const Census census;

    // The deals, drawn up front so the result does not depend on the thread count.
    std::mt19937_64 random(seed);
    std::vector<Deal> sample;
    // The pack is never reset between deals; each deal just shuffles on from the last permutation,
    // and that permutation is still a full pack.
    std::array<int, kPackSize> pack{};
    for (int c = 0; c < kPackSize; ++c) pack[c] = c + 1;
    for (std::int64_t n = 0; n < deals; ++n) {
        // A partial Fisher–Yates shuffle: position i swaps with a uniform pick from i to the end,
        // so the five codes are distinct and uniformly chosen.
        for (int i = 0; i < 5; ++i) {
            std::uniform_int_distribution<int> pick(i, kPackSize - 1);
            std::swap(pack[i], pack[pick(random)]);
        }
        sample.push_back({pack[0], pack[1], pack[2], pack[3], pack[4]});
    }

    // Workers take deal indices from this shared counter. Each one writes only to its own Tally,
    // and the tallies are summed once every thread has joined.
    std::atomic<std::size_t> next{0};
    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (std::size_t k; (k = next.fetch_add(1)) < sample.size();)
                check(tables, census, sample[k], tallies[static_cast<std::size_t>(t)], stdout);
        });
    }
    for (auto& th : pool) th.join();
    Tally total;
    for (const Tally& t : tallies) {
        total.deals += t.deals;
        total.holds += t.holds;
        total.values += t.values;
        total.mismatches += t.mismatches;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // std::clock measures the program's processor time; it is printed beside the wall time.
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf(
        "%lld random deals (seed %llu): %lld holds' draw counts and %lld exact worths (5 stakes, "
        "taken at once and with the best doubling) against every draw classified by the core\n"
        "mismatches: %lld\ntime: %.1f s wall, %.1f s CPU, %d threads\n",
        static_cast<long long>(total.deals), static_cast<unsigned long long>(seed),
        static_cast<long long>(total.holds), static_cast<long long>(total.values),
        static_cast<long long>(total.mismatches), wall, cpu, threads);
    // Any mismatch exits 1; usage errors exit 2 above.
    return total.mismatches == 0 ? 0 : 1;
}
