// The machine played from the fuzzer's bytes: each step is a click on any control at all (usable
// or not, labels and pictures included) or a clock advance, from a millisecond to two hours, and
// random play's referee checks every invariant after each step. A broken invariant aborts with
// the inputs as the replay tool's lines, so the failure can be watched step by step.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_bytes.h"

namespace {

using namespace vilkara::fuzzing;
using vilkara::random_play::Input;
using vilkara::random_play::Referee;
using vilkara::random_play::replayLine;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Referee referee;
    Bytes in(data, size);
    std::int64_t budget = kBudget;
    std::vector<Input> played;
    while (!in.empty()) {
        const Input input = clickOrAdvance(in.byte(), in, referee.machine(), budget);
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
