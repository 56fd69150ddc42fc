#include <gtest/gtest.h>

#include <array>

#include "machine.h"
#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

class Money : public Machine {};

TEST_F(Money, NewGameSetsTheStartOfAGame) {
    newGame();
    EXPECT_EQ(c(Id::lblrahaa).caption, " 10");
    for (Id id : {Id::lblvoitot, Id::lblpelit, Id::lblpanos}) EXPECT_EQ(c(id).caption, " 0");
    EXPECT_EQ(c(Id::lblmin).caption, " 15");
    EXPECT_EQ(c(Id::lblsek).caption, " 0");
    EXPECT_EQ(m().minutes, 15);
    EXPECT_TRUE(m().Timer13.enabled);
    EXPECT_FALSE(c(Id::lblwinc1).visible);
    EXPECT_FALSE(c(Id::imgjoker).visible);
    for (const Id b : kCoinButtons) {
        EXPECT_TRUE(c(b).enabled && c(b).visible);
    }
    EXPECT_TRUE(c(Id::cmdjako).visible);
    EXPECT_FALSE(c(Id::cmdjako).enabled);
    EXPECT_FALSE(c(Id::cmdjako2).visible);
    for (Id id : {Id::cmdpanos, Id::cmdvoitto, Id::cmdtuplaus, Id::cmdpieni, Id::cmdsuuri,
                  Id::cmdlukitse1, Id::cmdlukitse5}) {
        EXPECT_FALSE(c(id).enabled) << frmvl::controlName(id);
    }
    EXPECT_TRUE(c(Id::menupause).enabled);
    EXPECT_TRUE(c(Id::menustop).enabled);
    for (Id id : {Id::lbleuros, Id::lblwon, Id::lblcredits, Id::lblante, Id::lblmin,
                  Id::lblkaksoispiste, Id::lblsek}) {
        EXPECT_TRUE(c(id).visible) << frmvl::controlName(id);
    }
}

TEST_F(Money, NewGameFromAnyPhaseStartsOverAndKeepsReplacementSlots) {
    newGame();
    coins({1});
    playHand({1, 14, 5, 20, 33}, {1, 2}, {40, 41, 42});  // two aces kept: a pair, no win
    const auto slots = m().hand;
    coins({1});
    cards({2, 15, 28, 6, 7});
    click(Id::cmdjako);  // mid-hand, one lock set
    click(Id::cmdlukitse2);
    newGame();
    EXPECT_EQ(m().wallet, Currency::euros(10));
    EXPECT_EQ(m().credits, Currency{});
    EXPECT_FALSE(c(Id::cmdlukitse1).enabled);
    EXPECT_FALSE(c(Id::cmdjako2).visible);
    EXPECT_TRUE(c(Id::cmdjako).visible);
    EXPECT_FALSE(c(Id::lbllukittu2).visible);
    EXPECT_FALSE(c(Id::imghertta2).visible);
    for (int s = 6; s <= 10; ++s) EXPECT_EQ(m().hand[s], slots[s]);
    newGame();  // a second one changes nothing more
    EXPECT_EQ(c(Id::lblrahaa).caption, " 10");
}

TEST_F(Money, CoinsMoveMoneyAndSetTheFirstStake) {
    newGame();
    coins({4});
    EXPECT_EQ(c(Id::lblrahaa).caption, " 9.8");
    EXPECT_EQ(m().credits, eur(0.2));
    EXPECT_EQ(c(Id::lblpanos).caption, " .2");
    EXPECT_TRUE(c(Id::lblwinch8).visible && c(Id::lbleuro1).visible);
    EXPECT_TRUE(c(Id::cmdjako).enabled && c(Id::cmdvoitto).enabled);
    EXPECT_FALSE(c(Id::cmdpanos).enabled);
    coins({4});
    EXPECT_TRUE(c(Id::cmdpanos).enabled);  // 0.40 passes the Bet threshold
}

TEST_F(Money, RefusesACoinTheWalletCannotCover) {
    newGame();
    coins({1, 1, 1, 1, 2, 3, 4});  // 9.70 in, 0.30 left
    EXPECT_EQ(m().wallet, eur(0.3));
    m().advance(2500);  // the coin drops are over
    for (int b : {1, 2, 3}) {
        click(kCoinButtons.number(b));
        EXPECT_EQ(m().wallet, eur(0.3));
    }
    EXPECT_FALSE(c(Id::img1).visible || c(Id::img3).visible || c(Id::img5).visible);
    coins({4});
    EXPECT_EQ(m().wallet, eur(0.1));
    EXPECT_EQ(c(Id::lblrahaa).caption, " .1");
    coins({1, 2, 3, 4});
    EXPECT_EQ(m().wallet, eur(0.1));
    EXPECT_EQ(m().credits, eur(9.9));
}

TEST_F(Money, BetWalksTheLadderWithinTheCredits) {
    newGame();
    coins({1});
    std::vector<std::string> seen;
    for (int press = 0; press < 5; ++press) {
        click(Id::cmdpanos);
        seen.push_back(c(Id::lblpanos).caption);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{" .4", " .6", " .8", " 1", " .2"}));
    EXPECT_EQ(c(Id::lblwinch1).caption, "4");  // the pay table follows each press

    newGame();
    coins({3});  // 0.50
    setStake(eur(0.4));
    click(Id::cmdpanos);
    EXPECT_EQ(m().bet, eur(0.2));  // 0.60 would exceed the credits
    newGame();
    coins({4, 4});
    click(Id::cmdpanos);
    EXPECT_EQ(m().bet, eur(0.4));  // a stake equal to the credits is allowed
    click(Id::cmdpanos);
    EXPECT_EQ(m().bet, eur(0.2));
}

// Euros with a decimal comma and no trailing zeros, as the pay table writes them ("1,6", "4").
std::string payTableAmount(Currency amount) {
    const std::int64_t cents = amount.units / (Currency::kPerEuro / 100);
    std::string text = std::to_string(cents / 100);
    if (cents % 100 != 0) {
        text += ',' + std::to_string(cents % 100 / 10);
        if (cents % 10 != 0) text += std::to_string(cents % 10);
    }
    return text;
}

TEST_F(Money, PayTableCaptionsFollowEveryStake) {
    for (const Currency stake : kStakeLadder) {
        SCOPED_TRACE(numbertext(stake));
        m().bet = stake;
        m().winchance();
        for (int r = 0; r < 8; ++r) {
            EXPECT_EQ(c(kPayAmounts[r]).caption, payTableAmount(stake * kMultiplier[r + 1]));
        }
    }
    m().menupause.enabled = false;
    m().bet = Currency{};
    m().winchance();  // no stake: captions stay, Pause still comes on
    EXPECT_EQ(c(Id::lblwinch1).caption, "20");
    EXPECT_TRUE(c(Id::menupause).enabled);
}

TEST_F(Money, NewGamePutsTheSmallestStakesAmountsBackOnThePayTable) {
    newGame();
    coins({1});
    setStake(eur(1.0));
    ASSERT_EQ(c(Id::lblwinch1).caption, "20");
    newGame();
    const char* expected[8] = {"4", "3", "2", "1,6", "1,2", "0,8", "0,4", "0,4"};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(c(kPayAmounts[r]).caption, expected[r]) << r + 1;
    coins({4});  // the first stake shows the table with these amounts
    for (int r = 0; r < 8; ++r) {
        EXPECT_TRUE(c(kPayAmounts[r]).visible);
        EXPECT_EQ(c(kPayAmounts[r]).caption, expected[r]) << r + 1;
    }
}

TEST_F(Money, PayCollectsAWinThenCashesOut) {
    newGame();
    coins({2, 4});                                     // 1.20
    playHand({1, 14, 27, 5, 6}, {1, 2, 3}, {43, 48});  // three aces: 0.40 waiting
    ASSERT_EQ(m().winnings, eur(0.4));
    ASSERT_EQ(m().credits, eur(1.0));
    click(Id::cmdvoitto);
    EXPECT_EQ(m().credits, eur(1.4));
    EXPECT_EQ(c(Id::lblvoitot).caption, " 0");
    EXPECT_FALSE(c(Id::cmdtuplaus).enabled);
    EXPECT_TRUE(c(Id::cmdjako).enabled && c(Id::cmdpanos).enabled && c(Id::cmdvoitto).enabled);
    EXPECT_EQ(c(Id::lblwinc7).back, (Rgb{0, 0, 0}));
    EXPECT_FALSE(c(Id::imghertta1).visible);

    click(Id::cmdvoitto);
    EXPECT_EQ(m().wallet, eur(8.8) + eur(1.4));
    EXPECT_EQ(m().credits, Currency{});
    EXPECT_EQ(c(Id::lblpanos).caption, " 0");
    EXPECT_FALSE(c(Id::cmdvoitto).enabled || c(Id::cmdjako).enabled || c(Id::cmdpanos).enabled);
    EXPECT_TRUE(c(Id::lblwinc1).visible);  // the pay table stays up with its last amounts
}

TEST_F(Money, PayHidesEveryCardTheJokerToo) {
    newGame();
    coins({1});
    playHand({53, 1, 14, 27, 40}, {1, 2, 3, 4, 5}, {});  // five of a kind: 4.00 waits
    ASSERT_TRUE(c(Id::imgjoker).visible);
    click(Id::cmdvoitto);
    EXPECT_FALSE(c(Id::imgjoker).visible);
    for (const Id p : kCardPictures) EXPECT_FALSE(c(p).visible) << frmvl::controlName(p);
}

// panos used to set the stake without the amounts, so after a cash-out at 1.00 the next coin
// played at 0.20 under the 1.00 amounts.
TEST_F(Money, WhenACoinSetsTheStakeThePayTableShowsItsAmounts) {
    const std::array<const char*, 8> kAtTwenty = {"4", "3", "2", "1,6", "1,2", "0,8", "0,4", "0,4"};
    newGame();
    coins({1});
    setStake(eur(1.0));
    click(Id::cmdvoitto);
    m().menupause.enabled = false;
    coins({1});
    EXPECT_EQ(m().bet, eur(0.2));
    for (int r = 0; r < 8; ++r) EXPECT_EQ(c(kPayAmounts[r]).caption, kAtTwenty[r]) << r;
    EXPECT_FALSE(c(Id::menupause).enabled) << "only the amounts: Pause is not winchance's to give";

    // The step that sets the stake at exactly 0.20 in credits lowers a higher one the same way.
    newGame();
    coins({1});
    setStake(eur(0.8));
    m().credits = Currency{};  // a state play does not reach while nothing is in play
    coins({4});
    EXPECT_EQ(m().bet, eur(0.2));
    for (int r = 0; r < 8; ++r) EXPECT_EQ(c(kPayAmounts[r]).caption, kAtTwenty[r]) << r;
}

}  // namespace
}  // namespace vilkara::testing
