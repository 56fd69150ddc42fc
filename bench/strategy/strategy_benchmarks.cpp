// What the strategy engine costs: building its tables once, then the worth of every hold of a
// deal at one stake, as the trainer asks for it after each deal.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "strategy/engine.h"

namespace vilkara::strategy {
namespace {

// A fixed spread of deals, the joker in some of them, so every run does the same work.
std::vector<Deal> someDeals() {
    std::mt19937 random(7);
    std::vector<int> pack(kPackSize);
    for (int c = 0; c < kPackSize; ++c) pack[c] = c + 1;
    std::vector<Deal> deals;
    for (int n = 0; n < 1024; ++n) {
        std::shuffle(pack.begin(), pack.end(), random);
        deals.push_back({pack[0], pack[1], pack[2], pack[3], pack[4]});
    }
    return deals;
}

const DrawTables& sharedTables() {
    static const DrawTables built;
    return built;
}

void buildTables(benchmark::State& state) {
    for (auto _ : state) {
        const DrawTables tables;
        benchmark::DoNotOptimize(&tables);
    }
    state.counters["MB"] = static_cast<double>(sharedTables().memoryBytes()) / 1e6;
}
BENCHMARK(buildTables)->Unit(benchmark::kMillisecond);

// The draw counts of the 32 holds alone.
void holdOutcomesOfADeal(benchmark::State& state) {
    const DrawTables& tables = sharedTables();
    const std::vector<Deal> deals = someDeals();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tables.holdOutcomes(deals[k++ & 1023U]));
    }
}
BENCHMARK(holdOutcomesOfADeal);

// Everything the trainer shows: both worths of the 32 holds as exact fractions, and both orders.
void everyHoldOfADeal(benchmark::State& state) {
    const DrawTables& tables = sharedTables();
    const std::vector<Deal> deals = someDeals();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(tables, deals[k++ & 1023U], Currency::cents(20)));
    }
}
BENCHMARK(everyHoldOfADeal);

// The same as the machine draws, with a kept replacement slot in every position.
void everyHoldOfADealWithKeptSlots(benchmark::State& state) {
    const DrawTables& tables = sharedTables();
    const std::vector<Deal> deals = someDeals();
    std::size_t k = 0;
    for (auto _ : state) {
        const Deal& deal = deals[k & 1023U];
        const Deal& before = deals[(k + 1) & 1023U];
        ++k;
        benchmark::DoNotOptimize(evaluate(tables, deal, Currency::cents(20), before));
    }
}
BENCHMARK(everyHoldOfADealWithKeptSlots);

}  // namespace
}  // namespace vilkara::strategy
