// The virtual clock: timers fall due on it in order, ties to the lower timer number.

#include "reference/frmvl.h"

namespace vilkara {

void frmvl::enable(Timer& t) {
    if (t.enabled) return;  // a running timer keeps its phase
    t.enabled = true;
    t.due = now_ + t.interval;
}

void frmvl::disable(Timer& t) {
    t.enabled = false;
}

std::optional<std::int64_t> frmvl::nextDue() const {
    std::optional<std::int64_t> next;
    for (int number = 1; number <= kTimerCount; ++number) {
        const Timer& t = timer(number);
        if (number == 9 || !t.enabled) continue;
        if (!next || t.due < *next) next = t.due;
    }
    return next;
}

void frmvl::advance(std::int64_t ms) {
    advanceTo(now_ + ms);
}

void frmvl::advanceTo(std::int64_t t) {
    for (;;) {
        int due = 0;
        for (int number = 1; number <= kTimerCount; ++number) {
            const Timer& tm = timer(number);
            if (number == 9 || !tm.enabled || tm.due > t) continue;
            if (due == 0 || tm.due < timer(due).due) due = number;  // ties: lower number first
        }
        if (due == 0) break;
        Timer& tm = timer(due);
        if (tm.due > now_) now_ = tm.due;
        catchUpStirring();
        tm.due += tm.interval;
        fire(due);
    }
    if (t > now_) now_ = t;
    catchUpStirring();
}

// Timer9 runs from program start and never stops; its only lasting effect is one value taken
// from the generator per tick, so the generator jumps ahead instead of waking 200 times a second.
void frmvl::catchUpStirring() {
    const std::int64_t ticks = now_ / Timer9.interval;
    if (ticks > stirTicks_) {
        const auto count = static_cast<std::uint64_t>(ticks - stirTicks_);
        random_->skip(count);
        randomTaken_ += count;
        stirTicks_ = ticks;
    }
    Timer9.due = (stirTicks_ + 1) * Timer9.interval;
}

double frmvl::rnd() {
    ++randomTaken_;
    return random_->next();
}

void frmvl::fire(int number) {
    switch (number) {
        case 1:
            return Timer1_Timer();
        case 2:
            return Timer2_Timer();
        case 3:
            return Timer3_Timer();
        case 4:
            return Timer4_Timer();
        case 5:
            return Timer5_Timer();
        case 6:
            return Timer6_Timer();
        case 7:
            return Timer7_Timer();
        case 8:
            return Timer8_Timer();
        case 9:
            return Timer9_Timer();
        case 10:
            return Timer10_Timer();
        case 11:
            return Timer11_Timer();
        case 12:
            return Timer12_Timer();
        case 13:
            return Timer13_Timer();
        default:
            return;
    }
}

}  // namespace vilkara
