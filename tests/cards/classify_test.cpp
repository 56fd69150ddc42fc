/*
 * Checks hand classification against a table of five-card hands covering every category. Each hand
 * goes through classifyCodes and through the machine's own frmvl, whose tarkistus sorts the hand
 * and whose tarkistus2 sets handclass. A third test runs the sorted hands through handPatterns in
 * order, to show that each pattern is the first to match at least one hand. The last tests fix how
 * tied ranks sort, what tarkistus leaves in ranks and suits, and the names given to card codes.
 */
#include "rules/classify.h"

#include <gtest/gtest.h>

#include <set>

#include "card_codes.h"
#include "machine.h"
#include "rules/card.h"

namespace vilkara::testing {
namespace {

// J is a one-letter alias, so the rows of the table below stay aligned.
constexpr int J = Jo;

// The values run from None as 0 to TwoPairs as 8. They are compared as ints with what
// classifyCodes and handclass return, so this order must match theirs.
enum Category {
    None,
    FiveKind,
    StraightFlush,
    FourKind,
    FullHouse,
    Flush,
    Straight,
    Three,
    TwoPairs
};

struct Case {
    std::array<int, 5> codes;
    int category;
    const char* what;
};

// Codes come from card_codes.h, so H(7) is 7 and S(7) is 46; each string only labels a failure.
const Case kHands[] = {
    {{J, H(7), D(7), C(7), S(7)}, FiveKind, "joker with four sevens"},
    {{H(9), H(8), H(7), H(6), H(5)}, StraightFlush, "run of five in hearts"},
    {{C(1), C(2), C(3), C(4), C(5)}, StraightFlush, "ace low, one suit"},
    {{D(10), D(11), D(12), D(13), D(1)}, StraightFlush, "ten to ace, one suit"},
    {{J, S(12), S(11), S(10), S(1)}, StraightFlush, "J6 suited: the joker as the king"},
    {{J, S(13), S(11), S(10), S(1)}, StraightFlush, "J7 suited: the joker as the queen"},
    {{J, S(13), S(12), S(10), S(1)}, StraightFlush, "J8 suited: the joker as the jack"},
    {{J, S(13), S(12), S(11), S(1)}, StraightFlush, "J5 suited: the joker as the ten"},
    {{J, S(13), S(12), S(11), S(10)}, StraightFlush, "J1 suited: the joker as the ace"},
    {{J, H(4), H(3), H(2), H(1)}, StraightFlush, "J1 suited: the joker with ace to four"},
    {{J, D(9), D(7), D(6), D(5)}, StraightFlush, "J2 suited: the joker as the eight"},
    {{J, D(9), D(8), D(6), D(5)}, StraightFlush, "J3 suited: the joker as the seven"},
    {{J, D(9), D(8), D(7), D(5)}, StraightFlush, "J4 suited: the joker as the six"},
    {{H(7), D(7), C(7), S(7), H(2)}, FourKind, "four sevens, high"},
    {{H(2), D(2), C(2), S(2), H(7)}, FourKind, "four twos, low"},
    {{J, H(7), D(7), C(7), S(2)}, FourKind, "joker with three sevens, high"},
    {{J, H(2), D(2), C(2), S(7)}, FourKind, "joker with three twos, low"},
    {{H(9), D(9), C(9), S(4), H(4)}, FullHouse, "three high and a pair"},
    {{H(9), D(9), C(4), S(4), H(4)}, FullHouse, "a pair and three low"},
    {{J, H(7), D(7), C(2), S(2)}, FullHouse, "joker with two pairs"},
    {{H(13), H(9), H(5), H(2), H(11)}, Flush, "five hearts"},
    {{J, H(13), H(9), H(5), H(2)}, Flush, "joker with four hearts, no run"},
    {{H(9), D(8), C(7), S(6), H(5)}, Straight, "run of five, mixed"},
    {{H(1), D(2), C(3), S(4), H(5)}, Straight, "ace low, mixed"},
    {{H(10), D(11), C(12), S(13), H(1)}, Straight, "ten to ace, mixed"},
    {{J, H(13), D(12), C(11), S(10)}, Straight, "J1 mixed: the joker as the ace"},
    {{J, H(4), D(3), C(2), S(1)}, Straight, "J1 mixed: the joker with ace to four"},
    {{J, H(9), D(7), C(6), S(5)}, Straight, "J2 mixed"},
    {{J, H(9), D(8), C(6), S(5)}, Straight, "J3 mixed: the joker as the seven"},
    {{J, H(9), D(8), C(7), S(5)}, Straight, "J4 mixed"},
    {{J, H(13), D(12), C(11), S(1)}, Straight, "J5 mixed"},
    {{J, H(12), D(11), C(10), S(1)}, Straight, "J6 mixed"},
    {{J, H(13), D(11), C(10), S(1)}, Straight, "J7 mixed"},
    {{J, H(13), D(12), C(10), S(1)}, Straight, "J8 mixed"},
    {{H(9), D(9), C(9), S(4), H(2)}, Three, "three, high"},
    {{H(13), D(9), C(9), S(9), H(2)}, Three, "three, middle"},
    {{H(13), D(12), C(9), S(9), H(9)}, Three, "three, low"},
    {{J, H(13), D(13), C(7), S(2)}, Three, "joker with a pair, high"},
    {{J, H(13), D(7), C(7), S(2)}, Three, "joker with a pair, middle"},
    {{J, H(13), D(9), C(2), S(2)}, Three, "joker with a pair, low"},
    {{H(9), S(9), D(5), C(5), H(13)}, TwoPairs, "pairs middle and low"},
    {{H(13), S(13), D(5), C(5), H(2)}, TwoPairs, "pairs high and middle"},
    {{H(13), S(13), D(8), C(5), H(5)}, TwoPairs, "pairs high and low"},
    {{H(1), D(1), C(9), S(5), H(3)}, None, "a pair of aces"},
    {{H(13), D(13), C(9), S(5), H(3)}, None, "a pair of kings"},
    {{J, H(13), D(9), C(5), S(2)}, None, "the joker alone"},
    {{H(11), D(12), C(13), S(1), H(2)}, None, "jack to two wraps: no straight"},
    {{H(12), D(13), C(1), S(2), H(3)}, None, "queen to three wraps: no straight"},
    {{J, H(13), D(1), C(2), S(3)}, None, "joker and a wrap"},
    {{H(2), D(3), C(4), S(5), H(7)}, None, "a gap"},
};

TEST(Classify, EveryPatternOfEveryCategory) {
    for (const Case& c : kHands) {
        EXPECT_EQ(classifyCodes(c.codes), c.category) << c.what;
    }
}

TEST(Classify, TheMachineSortsAndClassifiesTheSameWay) {
    for (const Case& c : kHands) {
        frmvl f;
        // hand is indexed from 1: code p of the case goes to hand[p + 1], filling positions 1 to
        // 5.
        for (int p = 0; p < 5; ++p) f.hand[p + 1] = static_cast<std::int16_t>(c.codes[p]);
        f.tarkistus();
        // sortedranks must never rise from position 1 to position 5.
        for (int s = 1; s < 5; ++s) EXPECT_GE(f.sortedranks[s], f.sortedranks[s + 1]) << c.what;
        f.tarkistus2();
        EXPECT_EQ(f.handclass, c.category) << c.what;
        for (int s = 1; s <= 5; ++s) {
            // After tarkistus2, the four per-position values must add up to zero, as they do once
            // it has cleared them for the next hand.
            EXPECT_EQ(f.sortedranks[s] + f.ranks[s] + f.suits[s] + f.sortedsuits[s], 0);
        }
    }
}

TEST(Classify, EveryPatternIsReachedBySomeHand) {
    // Each pattern is the first to hold for at least one hand of the table above, so none is
    // dead and none is shadowed by an earlier one in the order.
    std::set<const char*> reached;
    for (const Case& c : kHands) {
        frmvl f;
        for (int p = 0; p < 5; ++p) f.hand[p + 1] = static_cast<std::int16_t>(c.codes[p]);
        f.tarkistus();
        SortedHand h;
        // R and S take the machine's sorted ranks and suits, so the patterns see the hand exactly
        // as tarkistus ordered it.
        for (int s = 1; s <= 5; ++s) h.R[s] = f.sortedranks[s], h.S[s] = f.sortedsuits[s];
        for (const auto& p : handPatterns()) {
            // Only the first pattern that holds is recorded, so a pattern always matched after an
            // earlier one would never be reached.
            if (p.holds(h)) {
                reached.insert(p.what);
                break;
            }
        }
    }
    for (const auto& p : handPatterns()) EXPECT_TRUE(reached.count(p.what)) << p.what;
}

TEST(Classify, SortsTiesInReversePositionOrderAndLocksEnd) {
    frmvl f;
    // Index 0 and the slots after position 5 are zero. The hand is the two of hearts, seven of
    // hearts, four of diamonds (17), seven of spades (46) and nine of clubs (35).
    f.hand = {0, H(2), H(7), D(4), S(7), C(9), 0, 0, 0, 0, 0};
    f.lbllukittu3.visible = true;
    f.tarkistus();
    EXPECT_EQ((std::array<int, 5>{f.sortedranks[1], f.sortedranks[2], f.sortedranks[3],
                                  f.sortedranks[4], f.sortedranks[5]}),
              (std::array<int, 5>{9, 7, 7, 4, 2}));
    EXPECT_EQ(f.sortedsuits[2], 4);  // the spade from position 4 comes first
    // The seven of hearts, suit 1, from position 2, follows the spade.
    EXPECT_EQ(f.sortedsuits[3], 1);
    // tarkistus hides lbllukittu3, which the test had shown.
    EXPECT_FALSE(f.lbllukittu3.visible);
    // ranks and suits keep hand order: the two in position 1 gives rank 2, and the four of
    // diamonds in position 3 gives suit 2.
    EXPECT_EQ(f.ranks[1], 2);
    EXPECT_EQ(f.suits[3], 2);
}

TEST(CardNames, SayRankAndSuit) {
    // Codes run 13 to a suit: 25 is D(12), 40 is S(1), 36 is C(10), and 53 is the joker.
    EXPECT_EQ(cardName(25), "Queen of diamonds");
    EXPECT_EQ(cardName(1), "Ace of hearts");
    EXPECT_EQ(cardName(40), "Ace of spades");
    EXPECT_EQ(cardName(36), "Ten of clubs");
    EXPECT_EQ(cardName(53), "Joker");
    EXPECT_EQ(cardName(0), "");
}

}  // namespace
}  // namespace vilkara::testing
