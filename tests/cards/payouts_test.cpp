// What each winning hand pays, played through the machine and checked against amounts written out
// here: the code, random play and the odds tool all read the same multiplier table, so only fixed
// numbers catch a wrong multiplier.

#include <gtest/gtest.h>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

class Payouts : public Machine {};

TEST_F(Payouts, EveryCategoryPaysItsAmountAtEveryStake) {
    // One hand per category, held whole, in pay-table order.
    const std::initializer_list<int> hands[8] = {
        {53, 1, 14, 27, 40},  // five of a kind: four aces and the joker
        {5, 6, 7, 8, 9},      // straight flush: five to nine of hearts
        {1, 14, 27, 40, 5},   // four of a kind
        {1, 14, 27, 2, 15},   // full house: three aces, two twos
        {1, 3, 5, 8, 10},     // flush: hearts
        {2, 16, 30, 44, 6},   // straight: two to six
        {1, 14, 27, 5, 6},    // three of a kind
        {9, 48, 18, 31, 13},  // two pairs
    };
    const struct {
        int stakeCents;
        int paidCents[8];
    } rows[] = {
        {20, {400, 300, 200, 160, 120, 80, 40, 40}},
        {40, {800, 600, 400, 320, 240, 160, 80, 80}},
        {60, {1200, 900, 600, 480, 360, 240, 120, 120}},
        {80, {1600, 1200, 800, 640, 480, 320, 160, 160}},
        {100, {2000, 1500, 1000, 800, 600, 400, 200, 200}},
    };
    for (const auto& row : rows) {
        for (int category = 0; category < 8; ++category) {
            SCOPED_TRACE(::testing::Message()
                         << "stake " << row.stakeCents << " cents, row " << category + 1);
            newGame();
            coins({1});
            setStake(Currency::cents(row.stakeCents));
            playHand(hands[category], {1, 2, 3, 4, 5}, {});
            const Currency before = eur(2.0) - Currency::cents(row.stakeCents);
            const Currency paid = Currency::cents(row.paidCents[category]);
            EXPECT_EQ(m().credits + m().winnings - before, paid);
            // From 10 euros on the win goes straight into the credits; below it waits.
            EXPECT_EQ(m().winnings, paid >= eur(10.0) ? Currency{} : paid);
            EXPECT_EQ(c(kPayNames[category]).back, (Rgb{0, 0, 255}));
        }
    }
}

}  // namespace
}  // namespace vilkara::testing
