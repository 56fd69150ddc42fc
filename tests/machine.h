#pragma once

// A fresh machine with a scripted generator, and the few steps most tests take to reach a phase.
// Input goes through the midend that owns the machine, as a front end's does.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "frmvl.h"
#include "midend/midend.h"
#include "state/numbertext.h"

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

class Machine : public ::testing::Test {
  protected:
    Machine() { fresh(); }

    // Starts again from a new machine, as the program does.
    void fresh() {
        auto scripted = std::make_unique<ScriptedRandom>(std::vector<double>{});
        script = scripted.get();
        md = std::make_unique<Midend>(std::move(scripted));
    }

    Midend& mid() { return *md; }
    frmvl& m() { return md->machine(); }
    Control& c(ControlId id) { return m().control(id); }
    bool click(ControlId id) { return md->click(id); }

    // Queues the card codes that the next draws take.
    void cards(std::initializer_list<int> codes) {
        for (int code : codes) script->append(valueForCard(code));
    }
    void doubleCard(int code) { script->append(valueForDoubleCard(code)); }

    void newGame() { ASSERT_TRUE(click(ControlId::menudeal)); }
    // Drops coins by button: 1 = 2 euros, 2 = 1 euro, 3 = 50 cents, 4 = 20 cents.
    void coins(std::initializer_list<int> buttons) {
        for (int b : buttons) ASSERT_TRUE(click(kCoinButtons.number(b)));
    }
    // Presses Bet until the stake is `stake`; the ladder has five rungs, so five presses reach
    // any stake the credits allow, and a stake they cannot reach fails here instead of looping.
    void setStake(Currency stake) {
        for (int press = 0; press < 5 && m().bet != stake; ++press) {
            ASSERT_TRUE(click(ControlId::cmdpanos));
        }
        ASSERT_EQ(m().bet, stake) << "Bet cannot reach this stake with " << numbertext(m().credits)
                                  << " in credits";
    }
    // First Deal with the given five codes, locks the given positions, second Deal with `draw`.
    void playHand(std::initializer_list<int> deal, std::initializer_list<int> locks,
                  std::initializer_list<int> draw) {
        cards(deal);
        ASSERT_TRUE(click(ControlId::cmdjako));
        for (int p : locks) ASSERT_TRUE(click(kLockButtons.number(p)));
        cards(draw);
        ASSERT_TRUE(click(ControlId::cmdjako2));
    }

    std::unique_ptr<Midend> md;
    ScriptedRandom* script = nullptr;
};

}  // namespace vilkara::testing
