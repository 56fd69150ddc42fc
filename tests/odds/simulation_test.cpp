// The exact figures against the real machine played through its buttons, and the model of the
// machine's draw (kept replacement slots) against the machine itself.

#include "simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "reference/frmvl.h"
#include "rules/classify.h"
#include "tables.h"

namespace vilkara::odds {
namespace {

using testing::exactFigures;
using testing::tables;

TEST(KeptSlots, TheMachineRejectsAReplacementEqualToTheKeptSlotOfALockedLaterPosition) {
    auto scripted = std::make_unique<ScriptedRandom>(std::vector<double>{});
    ScriptedRandom& script = *scripted;
    frmvl m(std::move(scripted));
    auto cards = [&](std::initializer_list<int> codes) {
        for (int c : codes) script.append(valueForCard(c));
    };
    ASSERT_TRUE(m.click(ControlId::menudeal));
    ASSERT_TRUE(m.click(ControlId::cmdinsert1));
    // First hand: nothing locked, so every slot takes a replacement; slot 5 keeps 40.
    cards({1, 2, 3, 4, 5});
    ASSERT_TRUE(m.click(ControlId::cmdjako));
    cards({36, 20, 8, 43, 40});
    ASSERT_TRUE(m.click(ControlId::cmdjako2));
    ASSERT_EQ(m.handclass, 0);

    // Second hand: position 5 locked, so its slot still holds 40 while position 1 draws.
    const Deal deal = {14, 15, 16, 17, 18};
    cards({14, 15, 16, 17, 18});
    ASSERT_TRUE(m.click(ControlId::cmdjako));
    ASSERT_TRUE(m.click(ControlId::cmdlukitse5));
    const int mask = 0b10000;
    const std::array<int, 5> slots = {m.hand[6], m.hand[7], m.hand[8], m.hand[9], m.hand[10]};
    EXPECT_EQ(staleExclusions(deal, mask, slots), (StaleSlots{0, 0, 0, 0, 40}));

    // The first try gives position 1 the kept 40 and is thrown away whole; the second stands.
    cards({40, 41, 42, 43});
    cards({44, 45, 46, 47});
    ASSERT_TRUE(m.click(ControlId::cmdjako2));
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(m.hand[1], 44);
    EXPECT_EQ(m.hand[5], 18);
}

// Every ordered draw the machine would accept, counted one by one with the core's
// classification: the replacement of position p may equal no dealt card, no other replacement
// and no kept slot of a locked position after p.
CategoryCounts acceptedDraws(const Deal& deal, int mask, const StaleSlots& kept) {
    std::vector<int> open;
    for (int p = 0; p < 5; ++p) {
        if (!(mask & (1 << p))) open.push_back(p);
    }
    CategoryCounts counts{};
    Deal hand = deal;
    auto recurse = [&](auto&& self, std::size_t depth) -> void {
        if (depth == open.size()) {
            ++counts[classifyCodes(hand)];
            return;
        }
        const int p = open[depth];
        for (int code = 1; code <= kPackSize; ++code) {
            bool clash = std::find(deal.begin(), deal.end(), code) != deal.end();
            for (std::size_t e = 0; e < depth; ++e) clash = clash || hand[open[e]] == code;
            for (int q = p + 1; q < 5; ++q) clash = clash || ((mask >> q) & 1 && kept[q] == code);
            if (clash) continue;
            hand[p] = code;
            self(self, depth + 1);
        }
        hand[p] = deal[p];
    };
    recurse(recurse, 0);
    return counts;
}

TEST(KeptSlots, TheExactDrawMatchesEveryAcceptedDrawCountedOneByOne) {
    struct Case {
        Deal deal;
        int mask;
        StaleSlots kept;
    };
    const Case cases[] = {
        {{1, 14, 30, 45, 53}, 0b11100, {0, 0, 2, 3, 4}},    // three kept codes, two draws
        {{9, 10, 11, 40, 13}, 0b10110, {0, 12, 0, 0, 12}},  // one code kept in two slots
        {{5, 18, 31, 44, 20}, 0b11010, {0, 6, 0, 19, 0}},   // draws before and between
        {{5, 18, 31, 44, 20}, 0b01111, {0, 0, 0, 0, 0}},    // nothing kept: uniform
    };
    for (const Case& c : cases) {
        const CategoryCounts exact = drawWithExclusions(tables(), c.deal, c.mask, c.kept);
        EXPECT_EQ(exact, acceptedDraws(c.deal, c.mask, c.kept)) << "hold " << c.mask;
    }
}

// Hands on the real machine, with its own generator, against the exact return at that stake.
// Twenty thousand hands give a standard error of about two per cent of the stake: the test
// catches a strategy, a pay, a doubling or a bookkeeping that is wrong, not a shade of the last
// decimal. Every hand's result is also checked to be nothing or its win, doubled.
TEST(MachinePlay, ReturnAgreesWithTheExactFigureWithinItsStatisticalError) {
    constexpr int kStake = 100;
    constexpr std::int64_t kHands = 20000;
    const SimulationResult r = simulateMachine(tables(), kStake, kHands);
    const long double exact = exactFigures().at(Policy::Double, kStake).ret.value();

    EXPECT_EQ(r.hands, kHands);
    EXPECT_EQ(r.charged, kHands * Currency::cents(kStake).units);
    EXPECT_NEAR(static_cast<double>(r.collected) / static_cast<double>(r.charged),
                static_cast<double>(r.ret.mean()), 1e-12);
    EXPECT_GT(r.games, 1);  // the wallet and the clock ran out and a new game was started

    const long double se = r.ret.standardError();
    ASSERT_GT(se, 0);
    EXPECT_LT(std::fabs(r.ret.mean() - exact), 4 * se)
        << "played " << r.ret.mean() << " exact " << exact << " +- " << se;
    // The deals the machine gave were fair: their exact values average out to the figure.
    EXPECT_LT(std::fabs(r.expectedUniform.mean() - exact), 4 * r.expectedUniform.standardError());
    // Kept slots move a hand's expectation by far less than the noise of play.
    EXPECT_LT(std::fabs(r.staleShift.mean()), se / 10);
    EXPECT_GT(r.staleHands, 0);
}

TEST(MachinePlay, TheUniformModelAgreesWithTheExactFigureToo) {
    constexpr int kStake = 20;
    const SimulationResult r = simulateUniform(tables(), kStake, 20000, 12345);
    const long double exact = exactFigures().at(Policy::Double, kStake).ret.value();
    EXPECT_LT(std::fabs(r.ret.mean() - exact), 4 * r.ret.standardError());
    EXPECT_LT(std::fabs(r.expectedUniform.mean() - exact), 4 * r.expectedUniform.standardError());
}

}  // namespace
}  // namespace vilkara::odds
