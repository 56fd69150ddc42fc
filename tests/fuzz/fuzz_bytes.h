#pragma once

// The fuzzer's bytes read as the player's steps, shared by the machine's and the midend's targets
// so that each one's seeds play in the other: a byte below the number of controls clicks that
// control; the next six advance the clock, the byte choosing how far and the bytes after it
// giving the amount.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "random_play.h"
#include "reference/frmvl.h"

namespace vilkara::fuzzing {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
// The virtual time one input may spend in all: past the game's 15 minutes and well into a hand
// left over time, but every virtual second in a game fires the clock and the blinking (about
// 25 ms of the fuzzer's time per virtual hour under the sanitizers), and the fuzzer learns more
// from many short inputs. The soak leaves hands and pauses for a month.
constexpr std::int64_t kBudget = 2 * 60 * kMinute;

// Every byte from kAdvances on advances, its value modulo 6 choosing how; the midend's target
// gives the bytes from kAfterAdvances meanings of its own.
constexpr int kAdvances = kControlCount;
constexpr int kAfterAdvances = kAdvances + 6;
static_assert(kControlCount < 200, "a byte names a control and leaves room for the advances");

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ == size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::int64_t word() { return byte() | (std::int64_t{byte()} << 8); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A click for a byte below kAdvances, else an advance; spends `budget`.
inline random_play::Input clickOrAdvance(std::uint8_t b, Bytes& in, const frmvl& machine,
                                         std::int64_t& budget) {
    using random_play::Input;
    if (b < kAdvances) return Input{Input::Kind::Click, static_cast<ControlId>(b), 0};
    const auto due = machine.nextDue();
    std::int64_t ms = 0;
    switch ((b - kAdvances) % 6) {
        case 0:  // exactly onto the next timer
            ms = due ? *due - machine.now() : 1;
            break;
        case 1:  // a millisecond short of it
            ms = due ? std::max<std::int64_t>(0, *due - machine.now() - 1) : 0;
            break;
        case 2:
            ms = in.byte();
            break;
        case 3:
            ms = in.word();
            break;
        case 4:
            ms = in.word() * kSecond;
            break;
        default:  // minutes: as long as the budget allows
            ms = in.word() * kMinute;
            break;
    }
    ms = std::min(ms, budget);
    budget -= ms;
    return Input{Input::Kind::Advance, ControlId{}, ms};
}

}  // namespace vilkara::fuzzing
