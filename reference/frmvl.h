#pragma once

// The machine: the window's variables, its controls and timers, and every procedure that acts on
// them. No toolkit code lives here; a front end mirrors the controls and feeds in clicks and time.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "rules/controls.h"
#include "rules/currency.h"
#include "rules/form_variables.h"
#include "rules/random.h"

namespace vilkara {

// Scratch counters shared by the looping procedures; no value means anything between events, so
// they stay out of the comparable variables. They count seats and cards, so a plain int indexes
// arrays on 32-bit targets too.
struct ScratchCounters {
    int i = 0, pos = 0, j = 0, k = 0;
    std::int16_t n = 0;
};

class frmvl : public Variables, public ScratchCounters {
  public:
    // The program's own generator unless a test or a replay brings a scripted one.
    explicit frmvl(std::unique_ptr<RandomSource> random = std::make_unique<MachineRandom>());
    frmvl(const frmvl&) = delete;
    frmvl& operator=(const frmvl&) = delete;

    // ---- Input: the only ways in ------------------------------------------------------------
    // A click on a button or a menu command. A control that is disabled or hidden (or has no
    // handler) refuses it and nothing changes. Returns whether the handler ran.
    bool click(ControlId id);
    // Whether click(id) would run a handler now: an enabled menu command, or an enabled and
    // visible button. Front ends and tools ask this instead of reading the controls themselves.
    bool accepts(ControlId id) const;
    // Runs the virtual clock `ms` milliseconds on, firing every timer that falls due. The clock
    // must stay within kClockEnd, where every timer's next due time still fits in 64 bits.
    void advance(std::int64_t ms);
    void advanceTo(std::int64_t t);
    std::int64_t now() const { return now_; }
    static constexpr std::int64_t kClockEnd = vilkara::kClockEnd;
    // When the next timer that changes something is due (Timer9's stirring never needs a wake-up).
    std::optional<std::int64_t> nextDue() const;
    // Values the generator has given since program start, Timer9's included.
    std::uint64_t randomTaken() const { return randomTaken_; }
    // "Exit" asks for the program to end; the front end ends it.
    bool exitRequested() const { return exitRequested_; }

    const Variables& variables() const { return *this; }
    Control& control(ControlId id);
    const Control& control(ControlId id) const;
    Timer& timer(int number);  // 1..13
    const Timer& timer(int number) const;
    static std::string_view controlName(ControlId id);
    static std::optional<ControlId> findControl(std::string_view name);

    // ---- Controls and timers ------------------------------------------------------------------
#define VILKARA_MEMBER(name) Control name;
    VILKARA_CONTROLS(VILKARA_MEMBER)
#undef VILKARA_MEMBER
#define VILKARA_MEMBER(name) Timer name;
    VILKARA_TIMERS(VILKARA_MEMBER)
#undef VILKARA_MEMBER

    // ---- Procedures and handlers ---------------------------------------------------------------
    // New game and reset
    void menudeal_Click();
    void nollaus();
    void piilota();
    // Money in and bet
    void cmdinsert1_Click();
    void cmdinsert2_Click();
    void cmdinsert3_Click();
    void cmdinsert4_Click();
    void panos();
    void cmdpanos_Click();
    // Pay table and pay-out
    void winchance();
    void cmdvoitto_Click();
    // Game clock, pause and game over
    void Timer13_Timer();
    void menupause_Click();
    void menustop_Click();
    void menuexit_Click();
    void gameover();
    // Card drawing, deal, lock and draw
    void arvokortti();
    void arvokortti2();
    void cmdjako_Click();
    void lukitus();
    void cmdlukitse1_Click();
    void cmdlukitse2_Click();
    void cmdlukitse3_Click();
    void cmdlukitse4_Click();
    void cmdlukitse5_Click();
    void cmdjako2_Click();
    // Classification and award
    void tarkistus();
    void tarkistus2();
    // Double-up
    void cmdtuplaus_Click();
    void cmdpieni_Click();
    void cmdsuuri_Click();
    // Card faces
    void asetakortti1();
    // Coin drop
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer12_Timer();
    // Blink and stir
    void Timer9_Timer();
    void Timer10_Timer();
    void Timer11_Timer();

    // Timers are switched through these so the clock knows when each falls due: enabling a
    // running timer keeps its phase, enabling a stopped one starts its interval from now.
    void enable(Timer& t);
    void disable(Timer& t);

    // The shared rule of the idle test: no hand, offered win or double-up card is waiting.
    bool idle() const;

  private:
    double rnd();
    void insertCoin(Currency amount, ControlId picture, Timer& first, Timer& second);
    // The eight pay-table amounts for `bet`, as winchance writes them, without its other effect:
    // panos sets the stake too, and the table must not show another stake's amounts.
    void writePayAmounts();
    void clearPlay(bool coinsEnabled);
    void toggleLock(ControlId label);
    void coinFrameEnds(ControlId whole, ControlId sunk, Timer& self);
    void coinSunk(ControlId sunk, Timer& self);
    void callDoubleUp(bool correct);
    void fitStake(bool enablePauseWhenEmpty);
    void closingRefresh(bool clearCardArrays);
    void catchUpStirring();
    void fire(int number);

    std::unique_ptr<RandomSource> random_;
    std::uint64_t randomTaken_ = 0;
    std::int64_t now_ = 0;
    std::int64_t stirTicks_ = 0;  // Timer9 ticks already taken from the generator
    bool exitRequested_ = false;
};

}  // namespace vilkara
