// The game model played beside the machine it was written from: the same generator, clicks and
// clock, and after every step every control drawn from the game, every variable, timer, the
// clock and the generator must equal the machine's. Then the events the commands tell.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "card_codes.h"
#include "midend/readings.h"
#include "reference.h"
#include "rules/numbertext.h"
#include "rules/random.h"
#include "rules/stakes.h"

namespace vilkara::random_play {
namespace {

using namespace vilkara::testing;
using Id = ControlId;
using Kind = game::Event::Kind;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;

// A directed sequence: clicks, clock advances and the cards the next draws take.
struct Advance {
    std::int64_t ms;
};
struct Cards {
    std::vector<int> codes;
};
struct DoubleCard {
    int code;
};
using Step = std::variant<Id, Advance, Cards, DoubleCard>;

// Plays the steps side by side; the first difference fails with the step it came at.
void play(SideBySide& both, std::initializer_list<Step> steps) {
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        std::string d;
        std::string what;
        if (const auto* id = std::get_if<Id>(&s)) {
            what = "click " + std::string(frmvl::controlName(*id));
            d = both.click(*id);
        } else if (const auto* a = std::get_if<Advance>(&s)) {
            what = "advance " + std::to_string(a->ms) + " ms";
            d = both.advance(a->ms);
        } else if (const auto* c = std::get_if<Cards>(&s)) {
            for (const int code : c->codes) both.append(valueForCard(code));
        } else {
            both.append(valueForDoubleCard(std::get<DoubleCard>(s).code));
        }
        ASSERT_EQ(d, "") << "step " << n << " (" << what << ")";
    }
}

bool told(const SideBySide& both, Kind kind) {
    const auto& e = both.events();
    return std::any_of(e.begin(), e.end(), [kind](const game::Event& x) { return x.kind == kind; });
}

const game::Event& first(const SideBySide& both, Kind kind) {
    for (const auto& e : both.events()) {
        if (e.kind == kind) return e;
    }
    static const game::Event none{Kind::ExitRequested};
    ADD_FAILURE() << "no such event";
    return none;
}

TEST(GameGenerator, StreamsAsTheMachinesGeneratorAndAScriptIgnoresTheStirring) {
    MachineRandom machine;
    game::Generator stream;
    for (const std::uint64_t skip : {0ULL, 1ULL, 7ULL, 1000ULL, 123456789ULL}) {
        machine.skip(skip);
        stream.skip(skip);
        EXPECT_EQ(machine.next(), stream.next()) << "after skipping " << skip;
    }
    game::Generator script = game::Generator::scripted({0.25});
    script.skip(1000);
    script.append(0.5);
    EXPECT_EQ(script.next(), 0.25);
    EXPECT_EQ(script.next(), 0.5);
    EXPECT_THROW(script.next(), std::runtime_error);
}

// The game is a value: equal games compare equal, and any step that moves the generator alone
// makes them differ.
TEST(GameValue, ComparesWithEquals) {
    const game::Game a = game::Game::start();
    game::Game b = a;
    EXPECT_EQ(a, b);
    b = game::click(std::move(b), Id::Label1).game;  // refused, but the stirring caught up
    EXPECT_EQ(a, b);
    b = game::advanceTo(std::move(b), 5).game;
    EXPECT_NE(a, b);
}

TEST(GameBesideMachine, StartsAsTheProgramDoes) {
    SideBySide both;
    EXPECT_EQ(gameDifference(both.machine(), both.game()), "");
    play(both, {Id::cmdjako, Id::cmdinsert1, Id::Label1, Advance{5 * kMinute}, Id::menupause});
}

TEST(GameBesideMachine, AWholeHandWonAndCollected) {
    SideBySide both{std::vector<double>{}};
    play(both, {Id::menudeal, Id::cmdinsert2, Id::cmdpanos, Cards{{H(1), C(1), S(9), D(4), H(12)}},
                Id::cmdjako});
    EXPECT_EQ(first(both, Kind::HandDealt).amount, Currency::cents(40));
    play(both, {Id::cmdlukitse1, Id::cmdlukitse2, Advance{1500}, Id::cmdlukitse3, Id::cmdlukitse3,
                Cards{{S(1), D(2), H(3)}}, Id::cmdjako2});
    // Three aces: the row lit, the win waits for Pay or Double.
    const game::Event& ended = first(both, Kind::HandEnded);
    EXPECT_EQ(ended.category, 7);
    EXPECT_EQ(ended.amount, Currency::cents(80));
    EXPECT_FALSE(ended.credited);
    EXPECT_EQ(both.game().phase, game::Phase::WinOffered);
    play(both, {Advance{2500}, Id::cmdvoitto});
    EXPECT_EQ(first(both, Kind::Collected).amount, Currency::cents(80));
    play(both, {Advance{900}, Id::cmdvoitto});
    EXPECT_EQ(first(both, Kind::CashedOut).amount, Currency::cents(140));
}

TEST(GameBesideMachine, ADoubleUpWonThenLost) {
    SideBySide both{std::vector<double>{}};
    play(both, {Id::menudeal, Id::cmdinsert4, Cards{{H(5), C(5), S(9), D(4), H(12)}}, Id::cmdjako,
                Id::cmdlukitse1, Id::cmdlukitse2, Cards{{S(5), D(2), H(3)}}, Id::cmdjako2,
                DoubleCard{H(7)}, Id::cmdtuplaus});
    EXPECT_EQ(first(both, Kind::DoubleUp).amount, Currency::cents(80));
    // The seven wins both calls.
    play(both, {Advance{700}, Id::cmdsuuri});
    EXPECT_TRUE(told(both, Kind::CallWon));
    play(both, {DoubleCard{S(13)}, Id::cmdtuplaus, Advance{1000}, Id::cmdpieni});
    EXPECT_EQ(first(both, Kind::CallLost).amount, Currency::cents(160));
    // No credits left for a stake: it goes to 0 and the pay table away.
    EXPECT_EQ(both.game().stake, Currency{});
    EXPECT_FALSE(both.game().payTableShown);
    play(both, {Advance{3 * kSecond}, Id::menudeal});
}

TEST(GameBesideMachine, EveryCoinFrameAndTheTraysClearing) {
    SideBySide both;
    play(both, {Id::menudeal, Id::cmdinsert1, Advance{100}, Id::cmdinsert2, Advance{150},
                Id::cmdinsert3, Id::cmdinsert4});
    for (int ms = 0; ms < 3000; ms += 50) ASSERT_EQ(both.advance(50), "") << "at " << ms << " ms";
    // A coin the wallet cannot pay for is refused but still restarts the tray's timer.
    play(both, {Id::cmdinsert1, Id::cmdinsert1, Id::cmdinsert1, Id::cmdinsert1});
    EXPECT_TRUE(told(both, Kind::CoinRefused));
    play(both, {Advance{400}, Advance{1700}});
}

TEST(GameBesideMachine, PauseDuringAHandAndBetweenHands) {
    SideBySide both{std::vector<double>{}};
    play(both, {Id::menudeal, Id::cmdinsert4, Id::menupause, Advance{3 * kSecond},
                // Deal stays usable in a pause without Bet, and the hand keeps Pause usable.
                Cards{{H(1), C(3), S(9), D(4), H(12)}}, Id::cmdjako, Advance{kMinute},
                Cards{{S(2), D(6), H(8), C(10), D(13)}}, Id::cmdjako2, Id::menupause,
                Advance{2 * kSecond}, Id::menupause, Id::cmdinsert2, Id::menupause,
                Advance{kSecond}, Id::menupause});
}

TEST(GameBesideMachine, ACoinDroppedDuringAHandKeepsTheStakeItWasCharged) {
    SideBySide both{std::vector<double>{}};
    play(both, {Id::menudeal, Id::cmdinsert2, Id::cmdpanos, Id::cmdpanos, Id::cmdpanos,
                Id::cmdpanos, Cards{{H(1), C(3), S(9), D(4), H(12)}}, Id::cmdjako, Id::cmdinsert4});
    EXPECT_EQ(both.game().stake, Currency::cents(100));
    play(both, {Cards{{S(1), D(6), H(8), C(10), D(13)}}, Id::cmdjako2});
}

TEST(GameBesideMachine, StopDuringTheCallPaysTheWinBeforeDouble) {
    SideBySide both{std::vector<double>{}};
    play(both, {Id::menudeal, Id::cmdinsert2, Cards{{H(5), C(5), S(9), D(4), H(12)}}, Id::cmdjako,
                Id::cmdlukitse1, Id::cmdlukitse2, Cards{{S(5), D(2), H(3)}}, Id::cmdjako2,
                DoubleCard{H(2)}, Id::cmdtuplaus, Id::menustop});
    // 9 euros in the wallet, 0.80 in the credits and the win of 0.40 as it was before Double.
    const game::Event& over = first(both, Kind::GameOver);
    EXPECT_EQ(over.ending, game::Ending::Stop);
    EXPECT_EQ(over.amount, Currency::cents(1020));
}

TEST(GameBesideMachine, GameOverByTimeAndAHandThatRunsOver) {
    SideBySide byTime;
    play(byTime, {Id::menudeal, Id::cmdinsert3, Advance{14 * kMinute}});
    EXPECT_TRUE(told(byTime, Kind::OneMinuteLeft));
    play(byTime, {Advance{kMinute + kSecond}});
    EXPECT_EQ(first(byTime, Kind::GameOver).ending, game::Ending::Time);

    SideBySide runsOver{std::vector<double>{}};
    play(runsOver, {Id::menudeal, Id::cmdinsert2, Advance{14 * kMinute + 59 * kSecond},
                    Cards{{H(1), C(3), S(9), D(4), H(12)}}, Id::cmdjako, Advance{5 * kMinute},
                    Cards{{S(1), D(6), H(8), C(10), D(13)}}, Id::cmdjako2, Advance{1500},
                    Id::cmdvoitto, Advance{3 * kSecond}, Id::menudeal});
}

// Seeded random play on the program's own generator: any control clicked, usable or not, and
// the clock moved by a millisecond to twenty minutes, sometimes exactly onto the next timer.
TEST(GameBesideMachine, ThousandsOfRandomSteps) {
    constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6};
    constexpr int kSteps = 4000;
    for (const std::uint64_t seed : kSeeds) {
        std::cout << "seed " << seed << '\n';
        std::mt19937_64 rng(seed);
        const auto uniform = [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); };
        SideBySide both;
        for (int step = 1; step <= kSteps; ++step) {
            std::string d;
            std::string what;
            const double a = uniform();
            if (a < 0.3) {
                std::int64_t ms = 0;
                const auto due = game::nextDue(both.game());
                if (a < 0.1 && due) {
                    ms = std::max<std::int64_t>(1, *due - both.game().now - (a < 0.03 ? 1 : 0));
                } else if (a < 0.25) {
                    ms = 1 + static_cast<std::int64_t>(uniform() * 2000);
                } else {
                    ms = 1 + static_cast<std::int64_t>(uniform() * 20 * kMinute);
                }
                what = "advance " + std::to_string(ms);
                d = both.advance(ms);
            } else {
                Id id{};
                if (a < 0.93) {
                    // Mostly what the game takes now, New Game and Stop rarely.
                    std::vector<Id> usable;
                    for (const Id c : kAllControls) {
                        if (!game::accepts(both.game(), c) || c == Id::menuexit) continue;
                        if ((c == Id::menudeal || c == Id::menustop) &&
                            both.game().phase != game::Phase::GameOver &&
                            both.game().phase != game::Phase::NoGame && uniform() > 0.02) {
                            continue;
                        }
                        usable.push_back(c);
                    }
                    id = usable.empty() ? Id::menudeal
                                        : usable[static_cast<std::size_t>(
                                              uniform() * static_cast<double>(usable.size()))];
                } else if (a < 0.999) {
                    id = static_cast<Id>(static_cast<int>(uniform() * kControlCount));
                } else {
                    id = Id::menuexit;
                }
                what = "click " + std::string(frmvl::controlName(id));
                d = both.click(id);
            }
            ASSERT_EQ(d, "") << "seed " << seed << ", step " << step << " (" << what << ")";
            if (both.game().exitRequested) both = SideBySide();
        }
    }
}

}  // namespace
}  // namespace vilkara::random_play
