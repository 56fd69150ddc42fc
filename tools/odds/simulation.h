#pragma once

// Play-throughs that check the exact figures: the real machine driven through its buttons on the
// virtual clock, and a plain model that draws uniformly from the 48 codes not dealt.

#include <array>
#include <cstdint>
#include <ostream>

#include "analysis.h"

namespace vilkara::odds {

// The machine's draw with its kept replacement slots is part of the strategy engine.
using strategy::drawWithExclusions;
using strategy::staleExclusions;
using strategy::StaleSlots;

struct Moments {
    std::int64_t n = 0;
    long double sum = 0, sumSquares = 0;
    void add(long double x) {
        ++n;
        sum += x;
        sumSquares += x * x;
    }
    long double mean() const { return n ? sum / n : 0; }
    long double standardError() const;
};

struct SimulationResult {
    std::int64_t hands = 0;
    std::int64_t charged = 0;    // ten-thousandths of a euro, taken by the first Deal
    std::int64_t collected = 0;  // ten-thousandths of a euro, back in the credits after the hand
    std::int64_t games = 0;      // New Games started
    Moments ret;                 // collected / stake, per hand
    // Exact expectation of each hand once dealt and held (per stake): drawing from the 48, and
    // drawing as the machine does, avoiding the kept slots; their difference per hand.
    Moments expectedUniform, expectedMachine, staleShift;
    std::int64_t staleHands = 0;  // hands whose draw had to avoid a kept slot
};

// Hands on a machine with its own generator: New Game, coins, the stake, Deal, the best hold
// (best doubling at this stake) by the lock buttons, Deal, then Double and Small, or Pay.
SimulationResult simulateMachine(const DrawTables& tables, int stakeCents, std::int64_t hands);
// The same strategy on a plain model: a uniform deal, a uniform draw from the 48, a fair card.
SimulationResult simulateUniform(const DrawTables& tables, int stakeCents, std::int64_t hands,
                                 std::uint64_t seed);

void printSimulation(const DrawTables& tables, int stakeCents, const SimulationResult& machine,
                     const SimulationResult& uniform, int threads, std::ostream& out);

}  // namespace vilkara::odds
