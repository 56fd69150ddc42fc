// What the strategy engine costs: building its tables once, then the worth of every hold of a
// deal at one stake, as the trainer asks for it after each deal; the whole analysis of a deal,
// a practice deal, and the amount texts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "strategy/amount_text.h"
#include "strategy/chart.h"
#include "strategy/drills.h"
#include "strategy/engine.h"
#include "strategy/hand_analysis.h"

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

// Every hold ranked both ways, with its table rows and its chances: the analyser's table.
void analyseADeal(benchmark::State& state) {
    const DrawTables& tables = sharedTables();
    const std::vector<Deal> deals = someDeals();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyseHand(tables, deals[k++ & 1023U], Currency::cents(20)));
    }
}
BENCHMARK(analyseADeal);

// A drill's next deal on each row of the full table in turn (both lists), and on each row of
// the beginner's.
void dealOnAFullRow(benchmark::State& state) {
    const DrawTables& tables = sharedTables();
    std::mt19937_64 random(3);
    std::vector<TableLine> lines;
    for (bool joker : {false, true}) {
        const int rows = static_cast<int>(chartPatterns(joker, Policy::Double).size());
        for (int row = 1; row <= rows; ++row) lines.push_back({TableLevel::Full, joker, row});
    }
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dealOnLine(tables, lines[k++ % lines.size()], Currency::cents(20),
                                            Policy::Double, random));
    }
    state.SetLabel("rows of both lists in turn");
}
BENCHMARK(dealOnAFullRow)->Unit(benchmark::kMicrosecond);

void dealOnABeginnersRow(benchmark::State& state) {
    const DrawTables& tables = sharedTables();
    std::mt19937_64 random(3);
    const int rows = static_cast<int>(beginnerTable(Policy::Double).size());
    int row = 0;
    for (auto _ : state) {
        const TableLine line{TableLevel::Beginner, false, row++ % rows + 1};
        benchmark::DoNotOptimize(
            dealOnLine(tables, line, Currency::cents(20), Policy::Double, random));
    }
}
BENCHMARK(dealOnABeginnersRow)->Unit(benchmark::kMicrosecond);

void dealACloseCall(benchmark::State& state) {
    const DrawTables& tables = sharedTables();
    std::mt19937_64 random(3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(closeCall(tables, Currency::cents(20), Policy::Double, random));
    }
}
BENCHMARK(dealACloseCall)->Unit(benchmark::kMicrosecond);

// The texts of a verdict and of a list of all 32 holds.
void amountTexts(benchmark::State& state) {
    const DrawTables& tables = sharedTables();
    std::vector<DealWorth> worths;
    for (const Deal& deal : someDeals())
        worths.push_back(evaluate(tables, deal, Currency::cents(20)));
    std::size_t k = 0;
    for (auto _ : state) {
        const DealWorth& w = worths[k++ & 1023U];
        std::vector<Fraction> values;
        for (const HoldWorth& h : w.holds) values.push_back(h.doubled);
        const AmountStyle style = rankingStyle(values, AmountUnit::Euros, w.stakeCents);
        for (const Fraction& v : values) benchmark::DoNotOptimize(amountText(v, style));
        benchmark::DoNotOptimize(judgeCost(w.holds[w.doubleOrder[5]].doubled,
                                           w.holds[w.best(Policy::Double)].doubled, w.stakeCents, 5,
                                           AmountUnit::Euros));
    }
}
BENCHMARK(amountTexts);

}  // namespace
}  // namespace vilkara::strategy
