// Every input a player can give, in every phase: taken, or refused with the sentence that says
// why, which leaves the machine, the focus and the money as they were.

#include <array>
#include <functional>
#include <sstream>
#include <vector>

#include "machine.h"
#include "reference/card_faces.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

const std::initializer_list<int> kNothing = {2, 16, 30, 44, 11};
const std::initializer_list<int> kThreeAces = {1, 14, 27, 5, 6};

// Everything a refusal must leave as it was.
struct Snapshot {
    game::Game game;  // every amount, card, timer and the generator
    Form form;
    std::optional<ControlId> focus;

    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const Midend& mid) {
    return {mid.game(), mid.form(), mid.focus()};
}

constexpr const char* kTakes = "takes";
constexpr const char* kNoCard = "no card on show";

enum Column { NoGame, NoCredits, Credits, Locking, WinWaiting, CallWaiting, Paused, GameOver };
constexpr int kColumns = 8;
constexpr std::array<const char*, kColumns> kColumnNames = {
    "no game",       "no credits",     "credits, no hand", "locking",
    "a win waiting", "a call waiting", "paused",           "game over"};

// Each row's inputs all give the same answers. An input is a letter or digit (an access key),
// Space, Enter, F2, F5, F12, "card" (a click on the leftmost card on show), "Deal" (a click on
// the Deal button on show) or a button's name (a click on it).
struct Row {
    const char* inputs;
    std::array<const char*, kColumns> said;
};

const Row kTable[] = {
    {"e o c n cmdinsert1 cmdinsert2 cmdinsert3 cmdinsert4",
     {"Coins need a game in play", kTakes, kTakes, kTakes, kTakes, kTakes,
      "Coins are off during a pause", "Coins need a game in play"}},
    {"1 2 3 4 5 cmdlukitse1 cmdlukitse2 cmdlukitse3 cmdlukitse4 cmdlukitse5",
     {"Lock needs a game in play", "Lock works after a deal", "Lock works after a deal", kTakes,
      "Lock works after a deal", "Lock works after a deal", "Lock is off during a pause",
      "Lock needs a game in play"}},
    {"card",
     {kNoCard, kNoCard, kNoCard, kTakes, "Lock works after a deal", kNoCard, kNoCard, kNoCard}},
    {"p cmdvoitto",
     {"Pay needs a game in play", "Pay needs credits or a win", kTakes, "Pay is off during a hand",
      kTakes, "Pay waits for the call", "Pay is off during a pause", "Pay needs a game in play"}},
    {"s cmdpieni cmdsuuri",
     {"Small and Big need a game in play", "Small and Big wait for Double",
      "Small and Big wait for Double", "Small and Big wait for Double",
      "Small and Big wait for Double", kTakes, "Small and Big are off during a pause",
      "Small and Big need a game in play"}},
    // B is Bet's and Big's.
    {"b",
     {"Bet needs a game in play", "Bet needs 0,40 \u20ac in the credits", kTakes,
      "Bet is off during a hand", "Small and Big wait for Double", kTakes,
      "Bet is off during a pause", "Bet needs a game in play"}},
    {"cmdpanos",
     {"Bet needs a game in play", "Bet needs 0,40 \u20ac in the credits", kTakes,
      "Bet is off during a hand", "Bet is off while a win waits", "Bet waits for the call",
      "Bet is off during a pause", "Bet needs a game in play"}},
    // D is Deal's, the draw's and Double's.
    {"d",
     {"Deal needs a game in play", "Deal needs credits", kTakes, kTakes, kTakes,
      "Deal waits for the call", "Deal is off during a pause", "Deal needs a game in play"}},
    {"Deal",
     {"Deal needs a game in play", "Deal needs credits", kTakes, kTakes,
      "Deal is off while a win waits", "Deal waits for the call", "Deal is off during a pause",
      "Deal needs a game in play"}},
    {"cmdtuplaus",
     {"Double needs a game in play", "Double waits for a win", "Double waits for a win",
      "Double waits for a win", kTakes, "Double waits for the call", "Double is off during a pause",
      "Double needs a game in play"}},
    // Space and Enter press the focused button; here none has the focus.
    {"Space Enter",
     {"The buttons need a game in play", "No button has the focus, Tab puts it on one",
      "No button has the focus, Tab puts it on one", "No button has the focus, Tab puts it on one",
      "No button has the focus, Tab puts it on one", "No button has the focus, Tab puts it on one",
      "The buttons are off during a pause", "The buttons need a game in play"}},
    {"F2 F5", {kTakes, kTakes, kTakes, kTakes, kTakes, kTakes, kTakes, kTakes}},
    {"F12",
     {"Pause needs a game in play", kTakes, kTakes, "Pause is off during a hand",
      "Pause is off while a win waits", "Pause is off during a double-up", kTakes,
      "Pause needs a game in play"}},
};

class Refusals : public Played {
  protected:
    void reach(Column column) {
        if (column == NoGame) return;
        newGame();
        if (column == NoCredits) return;
        coins({1});
        switch (column) {
            case Locking:
                cards(kNothing);
                click(Id::cmdjako);
                break;
            case WinWaiting:
            case CallWaiting:
                playHand(kThreeAces, {1, 2, 3, 4, 5}, {});
                if (column == CallWaiting) {
                    doubleCard(20);
                    click(Id::cmdtuplaus);
                }
                break;
            case Paused:
                click(Id::menupause);
                break;
            case GameOver:
                click(Id::menustop);
                break;
            default:
                break;
        }
    }

    // Gives the input; false when there is nothing on show to click.
    std::optional<bool> give(const std::string& input) {
        if (input.size() == 1) return mid().accessKey(input[0]);
        const std::pair<const char*, Key> keys[] = {
            {"Space", Key::Space}, {"Enter", Key::Enter}, {"F2", Key::F2},
            {"F5", Key::F5},       {"F12", Key::F12},
        };
        for (const auto& [name, key] : keys) {
            if (input == name) return mid().press(key);
        }
        if (input == "card") {
            for (int seat = 1; seat <= 5; ++seat) {
                if (const int code = cardAtSeat(g(), seat))
                    return mid().clickCard(cardPicture(code));
            }
            return std::nullopt;
        }
        if (input == "Deal") return click(c(Id::cmdjako).visible ? Id::cmdjako : Id::cmdjako2);
        return click(*findControl(input));
    }
};

TEST_F(Refusals, EveryInputInEveryPhaseActsOrSaysWhyAndChangesNothing) {
    for (const Row& row : kTable) {
        std::istringstream inputs(row.inputs);
        for (std::string input; inputs >> input;) {
            for (int column = 0; column < kColumns; ++column) {
                SCOPED_TRACE(input + " in " + kColumnNames[column]);
                const std::string expected = row.said[column];
                fresh();
                reach(static_cast<Column>(column));
                // For an input that deals, draws or calls.
                cards({3, 17, 31, 45, 12, 4, 18, 32, 46, 13});
                const Snapshot before = snapshot(mid());
                const std::string statusBefore = mid().status();
                const std::optional<bool> took = give(input);
                if (expected == kNoCard) {
                    EXPECT_FALSE(took.has_value()) << "a card is on show";
                    continue;
                }
                ASSERT_TRUE(took.has_value()) << "no card on show";
                if (expected == kTakes) {
                    EXPECT_TRUE(*took);
                    continue;
                }
                EXPECT_FALSE(*took);
                EXPECT_TRUE(snapshot(mid()) == before) << "the refusal changed the machine";
                EXPECT_EQ(mid().events().noteText(), expected);
                // The reason stands in place of what the last step did, which was said already;
                // where the player stands and what comes next follow it as they stood.
                const std::string status = mid().status();
                const std::size_t cut = statusBefore.rfind(". ");
                const std::string standing =
                    cut == std::string::npos ? statusBefore : statusBefore.substr(cut + 2);
                EXPECT_TRUE(status.starts_with(expected + ". ") && status.ends_with(standing))
                    << status << " after " << statusBefore;
                // Given again it leaves the status line as it is, so nothing is said twice.
                const std::string said = mid().status();
                EXPECT_FALSE(*give(input));
                EXPECT_EQ(mid().status(), said);
            }
        }
    }
}

TEST_F(Refusals, TheSentenceStandsUntilTheMachineChanges) {
    reach(Locking);
    mid().accessKey('b');
    mid().advance(5000);  // the clock alone changes nothing a player would call a change
    EXPECT_EQ(mid().status(),
              "Bet is off during a hand. Lock the cards to keep, then Deal draws the rest");
    mid().accessKey('s');
    EXPECT_EQ(mid().events().noteText(), "Small and Big wait for Double");
    click(Id::cmdlukitse2);
    EXPECT_EQ(mid().status(), "1 card held: Deal draws 4 new");
}

}  // namespace
}  // namespace vilkara::testing
