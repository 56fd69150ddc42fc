/*
 * Tests how the machine deals and redraws cards, queuing values with cards() and checking hand and
 * the number of values taken. hand holds positions 1 to 5, and at 6 to 10 a slot for each position
 * in the same order. A position whose lock label is shown keeps its card. The last test runs
 * frmvl's own generator and checks its first deals for repeats and for uniformity.
 */
#include <gtest/gtest.h>

#include <set>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

class Drawing : public Machine {
  protected:
    std::array<int, 5> positions() {
        return {m().hand[1], m().hand[2], m().hand[3], m().hand[4], m().hand[5]};
    }
    // Showing position p's lock label is what marks that position locked for arvokortti2.
    void lock(std::initializer_list<int> ps) {
        for (int p : ps) c(kLockLabels.number(p)).visible = true;
    }
};

TEST_F(Drawing, ARepeatedFirstDealIsDrawnAgainWhole) {
    // The fifth value repeats the first, so all five positions are drawn again from the next five
    // values: ten values are taken and none are left.
    cards({1, 2, 3, 4, 1, 5, 6, 7, 8, 9});
    m().arvokortti();
    EXPECT_EQ(positions(), (std::array{5, 6, 7, 8, 9}));
    EXPECT_EQ(script->remaining(), 0U);
    EXPECT_EQ(m().randomTaken(), 10U);
}

TEST_F(Drawing, AReplacementEqualToADealtCardOrAnotherSlotIsDrawnAgain) {
    const struct {
        std::initializer_list<int> firstTry;
        const char* why;
    } clashes[] = {
        {{1, 10, 11, 12, 13}, "the card it replaces"},
        {{10, 11, 12, 13, 5}, "another dealt card"},
        {{10, 11, 12, 11, 13}, "another replacement"},
    };
    for (const auto& clash : clashes) {
        // Each case starts from the same dealt hand of 1 to 5 with empty slots. The clashing try
        // must be discarded whole, so that the second set fills every position and uses up the
        // queue.
        m().hand = {0, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0};
        cards(clash.firstTry);
        cards({20, 21, 22, 23, 24});
        m().arvokortti2();
        EXPECT_EQ(positions(), (std::array{20, 21, 22, 23, 24})) << clash.why;
        EXPECT_EQ(script->remaining(), 0U) << clash.why;
    }
}

TEST_F(Drawing, LockedPositionsKeepTheirCardsAndSlotsAndTakeNoValue) {
    m().hand = {0, 1, 2, 3, 4, 5, 30, 31, 32, 33, 34};
    lock({2, 4});
    cards({10, 11, 12});
    m().arvokortti2();
    // Only the unlocked positions 1, 3 and 5 draw, taking the three values in order. The locked
    // positions 2 and 4 keep their cards and their slots 7 and 9.
    EXPECT_EQ(positions(), (std::array{10, 2, 11, 4, 12}));
    EXPECT_EQ(m().hand[7], 31);
    EXPECT_EQ(m().hand[9], 33);
    EXPECT_EQ(m().randomTaken(), 3U);

    // Positions 2 and 4 are still locked, so locking 1, 3 and 5 locks every position: nothing
    // changes and the count of values taken stays at 3.
    lock({1, 3, 5});
    const auto before = m().hand;
    m().arvokortti2();
    EXPECT_EQ(m().hand, before);
    EXPECT_EQ(m().randomTaken(), 3U);
}

TEST_F(Drawing, TheStaleSlotOfALockedLaterPositionRejectsAReplacement) {
    // Slot 7 still holds 40 from an earlier draw; position 2 is locked now.
    m().hand = {0, 1, 2, 3, 4, 5, 0, 40, 0, 0, 0};
    lock({2, 3, 4, 5});
    cards({40, 41});
    m().arvokortti2();
    // Only position 1 draws. It rejects 40, which slot 7 still holds, and takes 41.
    EXPECT_EQ(m().hand[1], 41);
    // A stale slot of an earlier position does not matter: the test looks only at later slots.
    m().hand = {0, 1, 2, 3, 4, 5, 40, 0, 0, 0, 0};
    // The locks on 3 to 5 are still shown from above, so only position 2 draws.
    c(Id::lbllukittu1).visible = true;
    c(Id::lbllukittu2).visible = false;
    cards({40});
    m().arvokortti2();
    EXPECT_EQ(m().hand[2], 40);
}

TEST(DrawingWithTheMachinesGenerator, FirstDealsAreUniformAndNeverRepeatACode) {
    frmvl f;  // fixed start state: the same deals every run
    constexpr int kDeals = 40'000;
    // Counts per code; index 0 is unused and codes run 1 to 53.
    std::array<int, 54> seen{};
    for (int d = 0; d < kDeals; ++d) {
        f.arvokortti();
        std::set<int> codes;
        for (int p = 1; p <= 5; ++p) {
            ASSERT_GE(f.hand[p], 1);
            ASSERT_LE(f.hand[p], 53);
            codes.insert(f.hand[p]);
            ++seen[f.hand[p]];
        }
        ASSERT_EQ(codes.size(), 5U) << "deal " << d;
    }
    // Pearson's chi-square over 53 codes (52 degrees of freedom); 99.9 % quantile is 90.6.
    const double expected = kDeals * 5.0 / 53.0;
    double chi2 = 0;
    for (int code = 1; code <= 53; ++code) {
        chi2 += (seen[code] - expected) * (seen[code] - expected) / expected;
    }
    EXPECT_LT(chi2, 90.6);
}

}  // namespace
}  // namespace vilkara::testing
