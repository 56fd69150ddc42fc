#include "midend/spoken.h"

#include "machine.h"
#include "reference/card_faces.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

class Spoken : public Played {
  protected:
    std::string said(Id id) { return mid().view(id).spoken; }
    std::optional<bool> held(Id id) { return mid().view(id).held; }
};

TEST(SpokenCaption, DropsAccessKeyMarkersAndSpareBlanks) {
    EXPECT_EQ(spokenCaption(" Drop     1   Eur&o"), "Drop 1 Euro");
    EXPECT_EQ(spokenCaption("Lock&1"), "Lock1");
    EXPECT_EQ(spokenCaption("Fish && &Chips"), "Fish & Chips");
    EXPECT_EQ(spokenCaption(" .2"), ".2");
    EXPECT_EQ(spokenCaption(""), "");
}

// The last minute and second, with a hand held open so the game outlives its clock: the clock's
// name, the where-you-stand sentence (F5) and the hand's sentence say time is up only once the
// clock has gone past 0:00, and say the minute and second that show until then.
TEST_F(Spoken, TheClockAtTheEndOfTheGame) {
    const struct {
        std::int64_t left;  // seconds on the clock; -1 is one tick past 0:00
        const char* name;
        const char* where;
        bool finishThisHand;
    } cases[] = {
        {61, "Time left 1 minute 1 second", "1:01 left", false},
        {60, "Time left 1 minute 0 seconds", "1:00 left", false},
        {59, "Time left 0 minutes 59 seconds", "0:59 left", false},
        {10, "Time left 0 minutes 10 seconds", "0:10 left", false},
        {1, "Time left 0 minutes 1 second", "0:01 left", false},
        {0, "Time left 0 minutes 0 seconds", "0:00 left", false},
        {-1, "Time is up", "time is up", true},
        {-100, "Time is up", "time is up", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        fresh();
        newGame();
        coins({1});
        cards({2, 16, 30, 44, 11});
        click(Id::cmdjako);
        mid().advance((15 * 60 - c.left) * 1000);
        EXPECT_EQ(said(Id::lblmin), c.name);
        EXPECT_EQ(mid().status().find("Time is up: finish this hand") != std::string::npos,
                  c.finishThisHand)
            << mid().status();
        mid().press(Key::F5);
        EXPECT_NE(mid().status().find(c.where), std::string::npos) << mid().status();
    }
}

// Tabbing through the locks reads the hand in seat order, each with whether it is held.
TEST_F(Spoken, LockButtonsSayTheirSeatAndCardAndWhetherItIsHeld) {
    newGame();
    EXPECT_EQ(said(Id::cmdlukitse2), "Lock2");  // no card on the table
    EXPECT_EQ(held(Id::cmdlukitse2), false);
    EXPECT_EQ(held(Id::cmdjako), std::nullopt);
    coins({1});
    cards({53, 51, 14, 27, 40});
    click(Id::cmdjako);
    click(Id::cmdlukitse2);
    click(Id::cmdlukitse4);
    const char* const names[] = {"Lock1: joker", "Lock2: queen of spades", "Lock3: ace of diamonds",
                                 "Lock4: ace of clubs", "Lock5: ace of spades"};
    for (int seat = 1; seat <= 5; ++seat) {
        EXPECT_EQ(said(kLockButtons.number(seat)), names[seat - 1]);
        EXPECT_EQ(held(kLockButtons.number(seat)), seat == 2 || seat == 4) << seat;
    }

    // Five of a kind, doubled: the double-up card sits in the middle seat alone.
    for (const int seat : {1, 3, 5}) click(kLockButtons.number(seat));
    click(Id::cmdjako2);
    doubleCard(7);
    click(Id::cmdtuplaus);
    EXPECT_EQ(said(Id::cmdlukitse3), "Lock3");  // face down
    click(Id::cmdpieni);
    EXPECT_EQ(said(Id::cmdlukitse3), "Lock3: seven of hearts");
    EXPECT_EQ(said(Id::cmdlukitse1), "Lock1");
}

TEST_F(Spoken, AmountsSayTheirHeadingAndUnit) {
    newGame();
    coins({2, 4});
    setStake(eur(0.4));
    EXPECT_EQ(said(Id::lblrahaa), "Euros: 8.80 euros");
    EXPECT_EQ(said(Id::lblpelit), "Credits: 1.20 euros");
    EXPECT_EQ(said(Id::lblvoitot), "Won: 0.00 euros");
    EXPECT_EQ(said(Id::lblpanos), "Bet: 0.40 euros");
    EXPECT_EQ(said(Id::lbleuros), "Euros:");
    click(Id::menustop);
    EXPECT_EQ(said(Id::lblrahaa), "Euros: 10.00 euros");  // the total on show, wallet is 0
}

TEST_F(Spoken, TheClockIsOneText) {
    newGame();
    EXPECT_EQ(said(Id::lblmin), "Time left 15 minutes 0 seconds");
    mid().advance(53'000);
    EXPECT_EQ(said(Id::lblmin), "Time left 14 minutes 7 seconds");
    EXPECT_EQ(said(Id::lblkaksoispiste), "");
    EXPECT_EQ(said(Id::lblsek), "");
    mid().advance((13 * 60 + 6) * 1000);
    EXPECT_EQ(said(Id::lblmin), "Time left 1 minute 1 second");
    coins({1});
    cards({2, 16, 30, 44, 11});
    click(Id::cmdjako);
    mid().advance(62'000);
    EXPECT_EQ(said(Id::lblmin), "Time is up");
}

TEST_F(Spoken, ThePayTableIsReadByRowsWithTheWinningRowNamed) {
    newGame();
    coins({1});
    playHand({1, 14, 27, 5, 6}, {1, 2, 3, 4, 5}, {});
    EXPECT_EQ(said(Id::lblwinc7), "Winning hand: Three of a kind: 0.40 euros");
    EXPECT_EQ(said(Id::lblwinc8), "Two pairs: 0.40 euros");
    EXPECT_EQ(said(Id::lblwinch7), "");  // the row's amount and unit are said with its name
    EXPECT_EQ(said(Id::lbleuro7), "");
    click(Id::cmdvoitto);
    EXPECT_EQ(said(Id::lblwinc7), "Three of a kind: 0.40 euros");
    setStake(eur(1.0));
    EXPECT_EQ(said(Id::lblwinc1), "Five of a kind: 20.00 euros");
    // Cashed out, the stake is 0 and the table keeps its amounts on show: so does the reading.
    click(Id::cmdvoitto);
    ASSERT_EQ(g().stake, Currency{});
    ASSERT_TRUE(c(Id::lblwinc1).visible);
    EXPECT_EQ(said(Id::lblwinc1), "Five of a kind: 20.00 euros");
}

// The page draws the access key itself: the markers go, and the key's place is where its letter
// stands in what is left.
TEST(ShownCaption, DropsTheMarkersAndSaysWhereTheKeyStands) {
    const struct {
        const char* caption;
        const char* text;
        std::size_t keyAt;
    } cases[] = {
        {"&Deal", "Deal", 0},
        {" Drop     1   Eur&o", " Drop     1   Euro", 17},
        {"Lock&1", "Lock1", 4},
        {"A&&B", "A&B", std::string::npos},
        {"&&&Pay", "&Pay", 1},
        {"Pay", "Pay", std::string::npos},
        {"end&", "end&", std::string::npos},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownCaption(c.caption), (ShownCaption{c.text, c.keyAt})) << c.caption;
    }
}

// A click on a card picture reaches the lock button of the seat it lies in, and only while it
// is on show.
TEST_F(Spoken, ACardOnShowKnowsItsSeat) {
    newGame();
    EXPECT_EQ(seatOf(g(), Id::imgpata12), std::nullopt);
    coins({1});
    cards({53, 51, 14, 27, 40});
    click(Id::cmdjako);
    EXPECT_EQ(seatOf(g(), Id::imgjoker), 1);
    EXPECT_EQ(seatOf(g(), Id::imgpata12), 2);
    EXPECT_EQ(seatOf(g(), Id::imgpata1), 5);
    EXPECT_EQ(seatOf(g(), Id::imghertta1), std::nullopt);
    EXPECT_EQ(seatOf(g(), Id::cmdlukitse1), std::nullopt);
    EXPECT_EQ(cardAtSeat(g(), 2), 51);
}

}  // namespace
}  // namespace vilkara::testing
