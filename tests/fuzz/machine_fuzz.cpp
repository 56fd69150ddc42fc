// The machine played from the fuzzer's bytes: each step is a click on any control at all (usable
// or not, labels and pictures included) or a clock advance, from a millisecond to two hours, and
// random play's referee checks every invariant after each step. A broken invariant aborts with
// the inputs as the replay tool's lines, so the failure can be watched step by step.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frmvl.h"
#include "random_play.h"

namespace {

using vilkara::ControlId;
using vilkara::kControlCount;
using namespace vilkara::random_play;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
// The virtual time one input may spend in all: past the game's 15 minutes and well into a hand
// left over time, but every virtual second in a game fires the clock and the blinking (about
// 25 ms of the fuzzer's time per virtual hour under the sanitizers), and the fuzzer learns more
// from many short inputs. The soak leaves hands and pauses for a month.
constexpr std::int64_t kBudget = 2 * 60 * kMinute;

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

// A byte below the number of controls clicks that control; any other byte advances the clock,
// its value choosing how far and the next bytes giving the amount.
Input read(Bytes& in, const vilkara::frmvl& machine, std::int64_t& budget) {
    const std::uint8_t b = in.byte();
    if (b < kControlCount) return Input{Input::Kind::Click, static_cast<ControlId>(b), 0};
    const auto due = machine.nextDue();
    std::int64_t ms = 0;
    switch ((b - kControlCount) % 6) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Referee referee;
    Bytes in(data, size);
    std::int64_t budget = kBudget;
    std::vector<Input> played;
    while (!in.empty()) {
        const Input input = read(in, referee.machine(), budget);
        played.push_back(input);
        const std::string broken = referee.step(input);
        if (!broken.empty()) {
            std::fprintf(stderr, "broken at step %zu: %s\n  state: %s\n  inputs:\n", played.size(),
                         broken.c_str(), referee.state().c_str());
            for (const Input& i : played) std::fprintf(stderr, "%s\n", replayLine(i).c_str());
            std::abort();
        }
        if (referee.machine().exitRequested()) break;  // the program has ended
    }
    return 0;
}
