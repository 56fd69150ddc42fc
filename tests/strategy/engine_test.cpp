// The strategy engine against draws counted one by one with the core's classification: every
// hold of hard deals and of a random sample, at every stake, taking wins at once and with the
// best doubling; the machine's own draw with its kept replacement slots; the doubling advice.

#include "strategy/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "brute_force.h"
#include "card_codes.h"
#include "midend/tables.h"
#include "rules/classify.h"
#include "rules/pay_table.h"

namespace vilkara::strategy {
namespace {

using vilkara::testing::C, vilkara::testing::D, vilkara::testing::H, vilkara::testing::S;
using vilkara::testing::Jo;

const DrawTables& tables() {
    return vilkara::testing::sharedTables();
}

using namespace brute_force;

// Every hold's draws from the 48 codes not dealt, judged by the core's classification.
std::array<CategoryCounts, kHolds> everyDraw(const Deal& deal) {
    return brute_force::everyDraw(deal, [](const Deal& hand) { return classifyCodes(hand); });
}

// The machine's draw of one hold, as it does it: each unlocked position, left to right, takes
// any of the 53 codes; the whole draw is thrown away if a replacement equals a dealt card,
// another replacement, or what the slot of a locked position further right still keeps. Every
// draw that stands is equally likely.
CategoryCounts machineDraws(const Deal& deal, const Slots& slots, int mask) {
    std::vector<int> open;
    for (int p = 0; p < 5; ++p) {
        if (!(mask & (1 << p))) open.push_back(p);
    }
    CategoryCounts counts{};
    std::array<int, 5> replacement = slots;
    auto draw = [&](auto&& self, std::size_t depth) -> void {
        if (depth == open.size()) {
            for (int p : open) {
                const bool dealt =
                    std::find(deal.begin(), deal.end(), replacement[p]) != deal.end();
                bool later = false;
                for (int q = p + 1; q < 5; ++q) later = later || replacement[q] == replacement[p];
                if (dealt || later) return;
            }
            Deal hand = deal;
            for (int p : open) hand[p] = replacement[p];
            ++counts[classifyCodes(hand)];
            return;
        }
        for (int code = 1; code <= kPackSize; ++code) {
            replacement[open[depth]] = code;
            self(self, depth + 1);
        }
    };
    draw(draw, 0);
    return counts;
}

// The engine's worth of every hold at one stake against the counted draws; and its best hold is
// worth at least every other.
void expectWorth(const DealWorth& w, const std::array<CategoryCounts, kHolds>& counts) {
    for (Policy policy : {Policy::Collect, Policy::Double}) {
        const Ratio top = average(counts[w.best(policy)], w.stakeCents, policy);
        for (int mask = 0; mask < kHolds; ++mask) {
            const Ratio brute = average(counts[mask], w.stakeCents, policy);
            EXPECT_TRUE(brute == w.holds[mask].worth(policy))
                << "hold " << mask << " at " << w.stakeCents << " cents, " << policyName(policy)
                << ": counted " << show(brute) << ", engine "
                << static_cast<double>(w.holds[mask].worth(policy).value());
            EXPECT_GE(top.num * brute.den, brute.num * top.den) << "hold " << mask;
        }
    }
}

void expectWorthAtEveryStake(const Deal& deal, const std::array<CategoryCounts, kHolds>& counts) {
    for (Currency stake : kStakeLadder) expectWorth(evaluate(tables(), deal, stake), counts);
}

struct HardDeal {
    const char* what;
    Deal deal;
};

const HardDeal kHardDeals[] = {
    {"nothing at all", {H(2), D(5), C(9), S(11), D(13)}},
    {"the joker and nothing else", {Jo, H(2), D(7), C(9), S(12)}},
    {"four to a flush against a pair", {H(2), H(7), H(9), H(12), D(7)}},
    {"the joker, three to a flush and a pair", {Jo, S(3), S(8), S(11), C(8)}},
    {"four to a straight flush against a pair", {D(5), D(6), D(7), D(8), C(8)}},
    {"a royal flush dealt", {S(10), S(11), S(12), S(13), S(1)}},
    {"five of a kind dealt", {Jo, H(1), D(1), C(1), S(1)}},
    {"the joker and three to a royal", {Jo, H(10), H(11), H(13), C(2)}},
    {"a full house made with the joker", {Jo, H(4), D(4), C(9), S(9)}},
    {"ace to four of mixed suits", {H(1), D(2), C(3), S(4), D(9)}},
};

class HardDeals : public ::testing::TestWithParam<HardDeal> {};

TEST_P(HardDeals, EveryHoldIsWorthItsDrawsCountedOneByOne) {
    const Deal& deal = GetParam().deal;
    const auto counts = everyDraw(deal);
    const HoldOutcomes outcomes = tables().holdOutcomes(deal);
    for (int mask = 0; mask < kHolds; ++mask) EXPECT_EQ(outcomes[mask], counts[mask]) << mask;
    expectWorthAtEveryStake(deal, counts);
}

INSTANTIATE_TEST_SUITE_P(Table, HardDeals, ::testing::ValuesIn(kHardDeals),
                         [](const auto& param) { return "deal" + std::to_string(param.index); });

TEST(RandomDeals, EveryHoldIsWorthItsDrawsCountedOneByOne) {
    std::mt19937 random(20240611);
    std::vector<int> pack(kPackSize);
    for (int c = 0; c < kPackSize; ++c) pack[c] = c + 1;
    for (int n = 0; n < 3; ++n) {
        std::shuffle(pack.begin(), pack.end(), random);
        const Deal deal = {pack[0], pack[1], pack[2], pack[3], pack[4]};
        SCOPED_TRACE(::testing::Message() << "deal " << deal[0] << " " << deal[1] << " " << deal[2]
                                          << " " << deal[3] << " " << deal[4]);
        expectWorthAtEveryStake(deal, everyDraw(deal));
    }
}

// ---- The machine's draw with kept slots
// -----------------------------------------------------------

TEST(KeptSlots, EveryHoldIsWorthTheMachinesOwnDrawsCountedOneByOne) {
    struct Case {
        Deal deal;
        Slots slots;
        bool matters;  // some slot rules out a card that could be drawn
    };
    const Case cases[] = {
        // Nothing suited dealt; the slots keep cards that would pair or straighten.
        {{H(1), D(2), C(3), S(4), D(9)}, {C(9), H(5), S(1), D(3), H(2)}, true},
        // Spades to draw to while the slots keep spades, one of them twice.
        {{Jo, S(3), S(8), S(11), C(8)}, {0, S(5), S(6), S(5), S(9)}, true},
        // Kept codes that are dealt again rule out nothing more.
        {{H(4), D(4), C(9), S(9), H(13)}, {H(4), C(9), 0, D(4), H(13)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "deal " << c.deal[0] << " " << c.deal[1] << " ...");
        const HoldOutcomes uniform = tables().holdOutcomes(c.deal);
        const HoldOutcomes outcomes = tables().holdOutcomes(c.deal, c.slots);
        std::array<CategoryCounts, kHolds> counts{};
        int differ = 0;
        for (int mask = 0; mask < kHolds; ++mask) {
            differ += outcomes[mask] != uniform[mask];
            const bool kept = staleExclusions(c.deal, mask, c.slots) != StaleSlots{};
            if (heldCount(mask) < 2) {
                // Four or five draws: too many to count by the machine's way here; with no slot
                // to avoid they are the uniform draws counted above.
                if (!kept) {
                    EXPECT_EQ(outcomes[mask], uniform[mask]) << mask;
                }
                counts[mask] = outcomes[mask];
                continue;
            }
            counts[mask] = machineDraws(c.deal, c.slots, mask);
            // The machine counts ordered draws; the engine counts sets where no slot matters.
            std::int64_t engine = 0, machine = 0;
            for (int k = 0; k < kCategories; ++k) {
                engine += outcomes[mask][k];
                machine += counts[mask][k];
            }
            CategoryCounts scaled = outcomes[mask];
            for (auto& v : scaled) v = v * machine / engine;
            EXPECT_EQ(scaled, counts[mask]) << "hold " << mask;
        }
        EXPECT_EQ(differ > 0, c.matters);
        for (Currency stake : kStakeLadder) {
            expectWorth(evaluate(tables(), c.deal, stake, c.slots), counts);
        }
    }
}

// ---- Tables, order and doubling -----------------------------------------------------------------

TEST(Tables, EveryHandOfThePackHasTheCoresCategory) {
    std::int64_t hands = 0, wrong = 0;
    for (int a = 1; a <= kPackSize; ++a)
        for (int b = a + 1; b <= kPackSize; ++b)
            for (int c = b + 1; c <= kPackSize; ++c)
                for (int d = c + 1; d <= kPackSize; ++d)
                    for (int e = d + 1; e <= kPackSize; ++e) {
                        const Deal hand = {e, c, a, d, b};
                        wrong += tables().category(hand) != classifyCodes(hand);
                        ++hands;
                    }
    EXPECT_EQ(hands, 2869685);
    EXPECT_EQ(wrong, 0);
}

TEST(Order, BestFirstThenMoreCardsThenTheLowerMask) {
    // Hearts and diamonds play alike here, so the two deuces alone are worth exactly the same.
    const Deal deal = {H(2), D(2), C(7), S(9), C(12)};
    const DealWorth w = evaluate(tables(), deal, Currency::cents(60));
    for (Policy policy : {Policy::Collect, Policy::Double}) {
        const auto& order = w.order(policy);
        std::array<int, kHolds> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int m = 0; m < kHolds; ++m) EXPECT_EQ(sorted[m], m);
        for (int i = 1; i < kHolds; ++i) {
            const Fraction a = w.holds[order[i - 1]].worth(policy);
            const Fraction b = w.holds[order[i]].worth(policy);
            const Int128 l = static_cast<Int128>(a.num) * b.den;
            const Int128 r = static_cast<Int128>(b.num) * a.den;
            ASSERT_GE(l, r);
            if (l == r) {
                ASSERT_GE(heldCount(order[i - 1]), heldCount(order[i]));
                if (heldCount(order[i - 1]) == heldCount(order[i])) {
                    ASSERT_LT(order[i - 1], order[i]);
                }
            }
        }
        EXPECT_EQ(w.holds[0b00001].worth(policy), w.holds[0b00010].worth(policy));
        const auto first = std::find(order.begin(), order.end(), 0b00001);
        EXPECT_EQ(*(first + 1), 0b00010);
        EXPECT_EQ(w.best(policy), 0b00011);  // the pair
    }
}

TEST(Evaluate, RefusesWhatIsNotADealOrAStake) {
    EXPECT_THROW(evaluate(tables(), {1, 2, 3, 4, 4}, Currency::cents(20)), std::invalid_argument);
    EXPECT_THROW(evaluate(tables(), {0, 2, 3, 4, 5}, Currency::cents(20)), std::invalid_argument);
    EXPECT_THROW(evaluate(tables(), {1, 2, 3, 4, 54}, Currency::cents(20)), std::invalid_argument);
    EXPECT_THROW(evaluate(tables(), {1, 2, 3, 4, 5}, Currency::cents(30)), std::invalid_argument);
    EXPECT_THROW(evaluate(tables(), {1, 2, 3, 4, 5}, Currency{}), std::invalid_argument);
}

TEST(Doubling, AdviceFollowsTheBestPlayUpToTheCeiling) {
    struct Case {
        Currency win;
        Fraction worth;  // cents
        bool doubleIt;
    };
    const Case cases[] = {
        {Currency::cents(40), {1280 * 16807, 371293}, true},  // five wins to 12.80
        {Currency::cents(500), {1000 * 7, 13}, true},         // one win reaches 10 euros
        {Currency::cents(640), {1280 * 7, 13}, true},
        {Currency::cents(990), {1980 * 7, 13}, true},
        {Currency::euros(10), {1000, 1}, false},  // credited at once, never offered
        {Currency::euros(16), {1600, 1}, false},
        {Currency{}, {0, 1}, false},
    };
    for (const Case& c : cases) {
        const DoubleAdvice a = adviseDouble(c.win);
        const std::int64_t cents = c.win.units / 100;
        EXPECT_TRUE(bestDoubling(cents) == a.worth) << cents;
        EXPECT_TRUE(normal({c.worth.num, c.worth.den}) == a.worth) << cents;
        EXPECT_EQ(a.doubleIt, c.doubleIt) << cents;
        EXPECT_TRUE((Ratio{c.worth.num - cents * c.worth.den, c.worth.den}) == a.gain) << cents;
        EXPECT_NEAR(a.gainEuros(), static_cast<double>(c.worth.value() - cents) / 100, 1e-9);
        EXPECT_EQ(a.doubleIt, shouldDouble(cents));
    }
}

}  // namespace
}  // namespace vilkara::strategy
