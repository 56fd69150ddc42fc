// What the core costs per player action (the line-by-line machine, the game model that replaced
// it, and the midend a front end talks to), and what an idle hour of stirring costs.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "game/game.h"
#include "midend/midend.h"
#include "reference/frmvl.h"
#include "rules/classify.h"
#include "rules/numbertext.h"

namespace vilkara {
namespace {

void numbertextOfAnAmount(benchmark::State& state) {
    const std::array<Currency, 4> amounts = {Currency{128000}, Currency{2000}, Currency{12345},
                                             Currency::euros(150)};
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbertext(amounts[k++ & 3U]));
    }
}
BENCHMARK(numbertextOfAnAmount);

// A 20-cent coin, then Pay with nothing won, which cashes the credits back out: the machine
// ends each round where it began, so every round does the same work.
void coinDropAndCashOut(benchmark::State& state) {
    frmvl m;
    m.click(ControlId::menudeal);
    for (auto _ : state) {
        m.click(ControlId::cmdinsert4);
        m.click(ControlId::cmdvoitto);
    }
    if (m.wallet != Currency::euros(10)) state.SkipWithError("the round did not return the coin");
}
BENCHMARK(coinDropAndCashOut);

// Hands of five distinct codes (the joker among them), from the machine's own generator so the
// set is the same on every run.
std::vector<std::array<int, 5>> fixedHands(std::size_t count) {
    MachineRandom random;
    std::vector<std::array<int, 5>> hands;
    while (hands.size() < count) {
        std::array<int, 5> hand{};
        for (std::size_t c = 0; c < 5; ++c) {
            bool repeated = true;
            while (repeated) {
                hand[c] = static_cast<int>(random.nextBits() % 53U) + 1;
                repeated = false;
                for (std::size_t d = 0; d < c; ++d) repeated = repeated || hand[d] == hand[c];
            }
        }
        hands.push_back(hand);
    }
    return hands;
}

void classifyOneHand(benchmark::State& state) {
    const auto hands = fixedHands(4096);
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(classifyCodes(hands[k++ & 4095U]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(classifyOneHand);

// Deal, lock the first two, draw, classify and award, then collect any win that waits, all with
// the program's own generator. When the credits no longer cover a stake, the whole wallet goes in
// as 2-euro coins (after a New Game if it holds less than one), outside the timing. `Table` gives
// click(id), wallet(), winnings() and canDeal() of whatever plays the hand.
template <typename Table>
void fullHands(benchmark::State& state, Table& t) {
    const auto refill = [&t] {
        if (t.wallet() < Currency::euros(2)) t.click(ControlId::menudeal);
        while (t.wallet() >= Currency::euros(2)) t.click(ControlId::cmdinsert1);
    };
    refill();
    std::int64_t refills = 0;
    for (auto _ : state) {
        t.click(ControlId::cmdjako);
        t.click(ControlId::cmdlukitse1);
        t.click(ControlId::cmdlukitse2);
        t.click(ControlId::cmdjako2);
        if (t.winnings() > Currency{}) t.click(ControlId::cmdvoitto);
        if (!t.canDeal()) {
            state.PauseTiming();
            refill();
            ++refills;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["refills"] = static_cast<double>(refills);
}

// On the line-by-line machine.
void oneFullHand(benchmark::State& state) {
    struct {
        frmvl m;
        void click(ControlId id) { m.click(id); }
        Currency wallet() const { return m.wallet; }
        Currency winnings() const { return m.winnings; }
        bool canDeal() const { return m.cmdjako.enabled; }
    } machine;
    fullHands(state, machine);
}
BENCHMARK(oneFullHand);

// On the game model: each click returns the next game and its events.
void oneFullHandOfTheGame(benchmark::State& state) {
    struct {
        game::Game g = game::Game::start();
        void click(ControlId id) { g = game::click(std::move(g), id).game; }
        Currency wallet() const { return g.wallet; }
        Currency winnings() const { return g.winnings; }
        bool canDeal() const { return game::accepts(g, ControlId::cmdjako); }
    } model;
    fullHands(state, model);
}
BENCHMARK(oneFullHandOfTheGame);

// As a front end plays it: each click through the midend (the form drawn, the readings, the
// status sentence, the focus) and then the changes it reports, spoken names and all.
void oneFullHandThroughTheMidend(benchmark::State& state) {
    struct {
        Midend m;
        void click(ControlId id) {
            m.click(id);
            benchmark::DoNotOptimize(m.changes());
        }
        Currency wallet() const { return m.game().wallet; }
        Currency winnings() const { return m.game().winnings; }
        bool canDeal() const { return m.accepts(ControlId::cmdjako); }
    } front;
    fullHands(state, front);
}
BENCHMARK(oneFullHandThroughTheMidend);

// One idle hour of Timer9 (720 000 ticks) on a machine that has only just started: Timer12 has
// had its one tick, nothing else runs, so the generator's catch-up is all there is.
void stirringCatchUpOfOneHour(benchmark::State& state) {
    frmvl m;
    m.advance(2001);
    for (auto _ : state) {
        m.advance(3'600'000);
    }
    benchmark::DoNotOptimize(m.randomTaken());
    state.SetItemsProcessed(state.iterations() * 720'000);
}
BENCHMARK(stirringCatchUpOfOneHour);

}  // namespace
}  // namespace vilkara
