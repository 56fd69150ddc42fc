// The midend's focus rule: where the focus goes when its button gives way, what it remembers and
// when it forgets, and that it never moves on its own onto a button that moves money.

#include <functional>
#include <random>

#include "machine.h"
#include "midend/readings.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

constexpr std::initializer_list<int> kNothing = {2, 16, 30, 44, 11};
constexpr std::initializer_list<int> kThreeAces = {1, 14, 27, 5, 6};
// Five other cards, for a draw after kNothing.
constexpr std::initializer_list<int> kOthers = {3, 17, 31, 45, 12};

class Focus : public Played {
  protected:
    std::optional<Id> focus() { return mid().focus(); }
    void focusOn(Id id) { mid().playerFocused(id); }
    void space() { mid().press(Key::Space); }
    // A game with 2 euros in and a hand dealt with the focus on the second Deal.
    void dealtFromDeal(std::initializer_list<int> deal) {
        newGame();
        coins({1});
        focusOn(Id::cmdjako);
        cards(deal);
        space();
    }
};

// Which button stands in for which is the rule's own table, not where the buttons are drawn:
// with the second Deal a pixel away from the first, and the first moved too, the focus still
// goes from one to the other and back, and a run of Spaces plays hand after hand.
TEST_F(Focus, HandsOverWhateverThePlacesOfTheButtons) {
    MidendTesting::move(mid(), Id::cmdjako2, 1);
    MidendTesting::move(mid(), Id::cmdjako, -40);
    ASSERT_NE(c(Id::cmdjako).left, c(Id::cmdjako2).left);
    dealtFromDeal(kNothing);
    EXPECT_EQ(focus(), Id::cmdjako2);
    cards(kOthers);
    space();
    EXPECT_EQ(focus(), Id::cmdjako);
    EXPECT_EQ(c(Id::cmdjako2).left, c(Id::cmdjako).left + 41);  // the game drew over neither
}

TEST_F(Focus, GoesWhereTheButtonThatGaveWayStandsOrNowhere) {
    const struct {
        const char* what;
        std::function<void()> play;
        std::optional<Id> focus;
    } cases[] = {
        {"Deal gives way to the second Deal", [&] { dealtFromDeal(kNothing); }, Id::cmdjako2},
        {"the second Deal gives way to Deal, which deals again",
         [&] {
             dealtFromDeal(kNothing);
             cards(kOthers);
             space();
         },
         Id::cmdjako},
        {"a win waits: Deal cannot deal yet, so nothing has the focus",
         [&] {
             dealtFromDeal(kThreeAces);
             for (const Id lock : kLockButtons) click(lock);
             space();
         },
         std::nullopt},
        {"Pay takes the win: Deal can deal and takes the focus back",
         [&] {
             dealtFromDeal(kThreeAces);
             for (const Id lock : kLockButtons) click(lock);
             space();
             click(Id::cmdvoitto);
         },
         Id::cmdjako},
        {"a lock at the draw waits for the next hand's locking step",
         [&] {
             dealtFromDeal(kNothing);
             focusOn(Id::cmdlukitse2);
             cards(kOthers);
             click(Id::cmdjako2);
             cards(kNothing);
             click(Id::cmdjako);
         },
         Id::cmdlukitse2},
        {"Double gives way: the call buttons gamble, so nothing has the focus",
         [&] {
             dealtFromDeal(kThreeAces);
             for (const Id lock : kLockButtons) click(lock);
             click(Id::cmdjako2);
             focusOn(Id::cmdtuplaus);
             doubleCard(20);
             space();
         },
         std::nullopt},
        {"after the call Double is usable again, but the focus does not go back to it",
         [&] {
             dealtFromDeal(kThreeAces);
             for (const Id lock : kLockButtons) click(lock);
             click(Id::cmdjako2);
             focusOn(Id::cmdtuplaus);
             doubleCard(20);
             space();
             click(Id::cmdpieni);
         },
         std::nullopt},
        {"the player moved away from a waiting Deal: it is forgotten",
         [&] {
             dealtFromDeal(kThreeAces);
             for (const Id lock : kLockButtons) click(lock);
             space();  // the focus waits for Deal
             focusOn(Id::cmdtuplaus);
             mid().playerFocused(std::nullopt);
             click(Id::cmdvoitto);  // Deal can deal again
         },
         std::nullopt},
        {"game over forgets a waiting place",
         [&] {
             dealtFromDeal(kThreeAces);
             for (const Id lock : kLockButtons) click(lock);
             space();
             click(Id::menustop);
             newGame();
             coins({1});
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.play();
        EXPECT_EQ(focus(), c.focus);
    }
}

// Random keyboard input, as a player could give it: whatever the keys, the focus lands on a
// button that moves money only when the player put it there (Tab, an access key that cycles).
TEST(KeyboardSafety, TheFocusNeverMovesOnItsOwnOntoMoneyOrAGamble) {
    constexpr int kInputs = 100'000;
    std::mt19937_64 rng(20261213);
    Midend midend;
    const std::string letters = "eocn12345psbdq";
    int moneyFocused = 0;
    for (int k = 0; k < kInputs; ++k) {
        const std::optional<ControlId> before = midend.focus();
        const auto roll = rng() % 100;
        bool playerMove = false;
        if (roll < 15) {
            // Tab: the next button that takes the focus, as a toolkit would move it.
            std::vector<ControlId> usable;
            for (const ControlId id : kButtons) {
                if (midend.accepts(id)) usable.push_back(id);
            }
            if (!usable.empty()) midend.playerFocused(usable[rng() % usable.size()]);
            playerMove = true;
        } else if (roll < 45) {
            midend.press(rng() % 2 ? Key::Space : Key::Enter, rng() % 8 == 0);
        } else if (roll < 75) {
            midend.accessKey(letters[rng() % letters.size()], rng() % 8 == 0);
            playerMove = true;  // several buttons sharing the key: it moves the focus among them
        } else if (roll < 78) {
            midend.press(rng() % 3 == 0 ? Key::F2 : Key::F12);
        } else if (roll < 85) {
            midend.clickCard(cardPicture(static_cast<int>(rng() % 53) + 1));
        } else {
            const std::int64_t steps[] = {1, 40, 300, 1000, 60'000, 400'000};
            midend.advance(steps[rng() % 6]);
        }
        const std::optional<ControlId> after = midend.focus();
        if (after && takesFocusOnlyFromPlayer(*after)) ++moneyFocused;
        if (!playerMove && after != before) {
            ASSERT_FALSE(after && takesFocusOnlyFromPlayer(*after))
                << "input " << k << " moved the focus on its own to " << controlName(*after);
        }
        if (after) {
            ASSERT_TRUE(midend.accepts(*after)) << "input " << k;
        }
    }
    // The run reached the buttons it guards, so the property was put to the test.
    EXPECT_GT(moneyFocused, 1000);
}

}  // namespace
}  // namespace vilkara::testing
