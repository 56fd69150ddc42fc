#pragma once

// A fresh machine, or a midend playing the game, with a scripted generator, and the few steps most
// tests take to reach a phase.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "midend/midend.h"
#include "midend_testing.h"
#include "reference/frmvl.h"
#include "rules/numbertext.h"

namespace vilkara {
// Amounts print as the machine writes them.
inline void PrintTo(const Currency& amount, std::ostream* os) {
    *os << numbertext(amount);
}
}  // namespace vilkara

namespace vilkara::testing {

inline Currency eur(double euros) {
    return Currency{static_cast<std::int64_t>(euros * 10000 + (euros < 0 ? -0.5 : 0.5))};
}

// The steps most tests take, given by any fixture with click(), stake(), queue(value).
template <typename Self>
class Steps : public ::testing::Test {
  public:
    // Queues the card codes that the next draws take.
    void cards(std::initializer_list<int> codes) {
        for (int code : codes) self().queue(valueForCard(code));
    }
    void doubleCard(int code) { self().queue(valueForDoubleCard(code)); }

    void newGame() { ASSERT_TRUE(self().click(ControlId::menudeal)); }
    // Drops coins by button: 1 = 2 euros, 2 = 1 euro, 3 = 50 cents, 4 = 20 cents.
    void coins(std::initializer_list<int> buttons) {
        for (int b : buttons) ASSERT_TRUE(self().click(kCoinButtons.number(b)));
    }
    // Presses Bet until the stake is `stake`; the ladder has five rungs, so five presses reach
    // any stake the credits allow, and a stake they cannot reach fails here instead of looping.
    void setStake(Currency stake) {
        for (int press = 0; press < 5 && self().stake() != stake; ++press) {
            ASSERT_TRUE(self().click(ControlId::cmdpanos));
        }
        ASSERT_EQ(self().stake(), stake) << "Bet cannot reach this stake";
    }
    // First Deal with the given five codes, locks the given positions, second Deal with `draw`.
    void playHand(std::initializer_list<int> deal, std::initializer_list<int> locks,
                  std::initializer_list<int> draw) {
        cards(deal);
        ASSERT_TRUE(self().click(ControlId::cmdjako));
        for (int p : locks) ASSERT_TRUE(self().click(kLockButtons.number(p)));
        cards(draw);
        ASSERT_TRUE(self().click(ControlId::cmdjako2));
    }

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

// The line-by-line machine on a scripted generator: the reference the game is compared with, and
// whose procedures these tests call one by one.
class Machine : public Steps<Machine> {
  public:
    Machine() { fresh(); }

    // Starts again from a new machine, as the program does.
    void fresh() {
        auto scripted = std::make_unique<ScriptedRandom>(std::vector<double>{});
        script = scripted.get();
        machine = std::make_unique<frmvl>(std::move(scripted));
    }

    frmvl& m() { return *machine; }
    Control& c(ControlId id) { return m().control(id); }
    bool click(ControlId id) { return machine->click(id); }
    Currency stake() { return m().bet; }
    void queue(double value) { script->append(value); }

    std::unique_ptr<frmvl> machine;
    ScriptedRandom* script = nullptr;
};

// The midend playing the game on a scripted generator, as a front end drives it.
class Played : public Steps<Played> {
  public:
    Played() { fresh(); }

    void fresh() { md = std::make_unique<Midend>(game::Generator::scripted({})); }

    Midend& mid() { return *md; }
    const game::Game& g() const { return md->game(); }
    const Control& c(ControlId id) const { return md->control(id); }
    bool click(ControlId id) { return md->click(id); }
    Currency stake() { return g().stake; }
    void queue(double value) { md->appendScripted(value); }
    // Sets up a state play reaches only slowly, as no player can.
    template <typename Change>
    void change(Change&& f) {
        MidendTesting::change(*md, std::forward<Change>(f));
    }

    std::unique_ptr<Midend> md;
};

}  // namespace vilkara::testing
