// The midend played from the fuzzer's bytes as a player gives it input: clicks on any control,
// access keys (letters and digits in either case, held or not), Space, Enter, F2 and F12 (held
// or not), Tab as the toolkit moves the focus, the focus put on any button or on nothing, clicks
// on any picture, and clock advances. Random play's referee, its machine inside a midend, checks
// after every step the machine's invariants, the money, the focus rule and that the status
// sentence and the spoken names agree with the machine. A broken check aborts with the inputs as
// readable steps; VILKARA_FUZZ_SHOW=1 prints every step, the state, the focus and the sentence
// after it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_bytes.h"

namespace {

using vilkara::ControlId;
using vilkara::kButtons;
using vilkara::kControlCount;
using vilkara::Key;
using namespace vilkara::fuzzing;
using namespace vilkara::random_play;

// After the clicks and advances (read as the machine's target reads them, so its seeds play here
// too), the player's other means.
constexpr int kCard = kAfterAdvances;  // then a byte: the control clicked as a picture
constexpr int kTab = kCard + 1;
constexpr int kPresses = kTab + 1;    // 8: Space, Enter, F2, F12, then each held
constexpr int kFocus = kPresses + 8;  // then a byte: a button, or nothing
constexpr int kLetters = kFocus + 1;  // one byte a letter or digit
constexpr std::string_view kKeys = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kHeldLetters = kLetters + static_cast<int>(kKeys.size());  // the same, held

static_assert(kHeldLetters < 256 && kHeldLetters + static_cast<int>(kKeys.size()) > 256,
              "the held letters fill the byte");

Input read(Bytes& in, const vilkara::frmvl& machine, std::int64_t& budget) {
    const std::uint8_t b = in.byte();
    if (b < kAfterAdvances) return clickOrAdvance(b, in, machine, budget);
    Input input;
    if (b == kCard) {
        input.kind = Input::Kind::Card;
        input.id = static_cast<ControlId>(in.byte() % kControlCount);
    } else if (b == kTab) {
        input.kind = Input::Kind::Tab;
    } else if (b < kFocus) {
        static constexpr std::array<Key, 4> kPressed = {Key::Space, Key::Enter, Key::F2, Key::F12};
        input.kind = Input::Kind::Press;
        input.key = kPressed[static_cast<std::size_t>((b - kPresses) % 4)];
        input.repeat = b - kPresses >= 4;
    } else if (b == kFocus) {
        input.kind = Input::Kind::Focus;
        const int to = in.byte() % (kButtons.size + 1);
        input.toNothing = to == kButtons.size;
        if (!input.toNothing) input.id = kButtons[to];
    } else {
        input.kind = Input::Kind::AccessKey;
        input.repeat = b >= kHeldLetters;
        input.letter =
            kKeys[static_cast<std::size_t>(b - (input.repeat ? kHeldLetters : kLetters))];
    }
    return input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Referee referee(true);
    Bytes in(data, size);
    std::int64_t budget = kBudget;
    std::vector<Input> played;
    // Set to watch an input step by step (the target run on one file).
    static const bool show = std::getenv("VILKARA_FUZZ_SHOW") != nullptr;
    while (!in.empty()) {
        const Input input = read(in, referee.machine(), budget);
        played.push_back(input);
        const std::string broken = referee.step(input);
        if (show) {
            const auto focus = referee.midend()->focus();
            std::fprintf(stderr, "%zu. %s\n  %s\n  focus %s: \"%s\"\n", played.size(),
                         describe(input).c_str(), referee.state().c_str(),
                         focus ? vilkara::frmvl::controlName(*focus).data() : "nothing",
                         referee.midend()->status().c_str());
        }
        if (!broken.empty()) {
            std::fprintf(stderr, "broken at step %zu: %s\n  state: %s\n  inputs:\n", played.size(),
                         broken.c_str(), referee.state().c_str());
            for (std::size_t k = 0; k < played.size(); ++k) {
                std::fprintf(stderr, "  %zu. %s\n", k + 1, describe(played[k]).c_str());
            }
            std::abort();
        }
        if (referee.machine().exitRequested()) break;  // the program has ended
    }
    return 0;
}
