// soak --steps N --seed S [--ci] [--keyboard] [--replay FILE]
//
// Long random play against the machine's invariants, the random-play test's player and checks
// without its step budget, and with month-long waits in the locking step and in a pause. Prints
// what it covered; on a broken invariant prints the seed, step and recent inputs and exits 1.
// --ci plays exactly as the random-play test does (no month-long waits), to reproduce a failure
// it reported. --keyboard gives the input through the midend, keys and the Trainer menu and all,
// and checks its focus, status sentence and spoken names too, and with the trainer on its hint, top
// holds, judgement of each draw, warning before a costly draw, doubling advice and record against
// the strategy engine. --replay FILE writes the failing machine's inputs, from its start, as the
// replay tool's JSON lines (with --keyboard, the clicks the keys came to; the replay tool has no
// trainer, so the trainer's commands and the draws its warning held back are left out).

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "random_play.h"

namespace {

int usage() {
    std::cerr << "usage: soak --steps N --seed S [--ci] [--keyboard] [--replay FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vilkara::random_play;
    Options options;
    options.steps = 1'000'000;
    options.monthWaits = true;
    std::string replayPath;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        const bool hasValue = a + 1 < argc;
        try {
            if (arg == "--steps" && hasValue) {
                options.steps = std::stoull(argv[++a]);
            } else if (arg == "--seed" && hasValue) {
                options.seed = std::stoull(argv[++a]);
            } else if (arg == "--ci") {
                options.monthWaits = false;
            } else if (arg == "--keyboard") {
                options.keyboard = true;
            } else if (arg == "--replay" && hasValue) {
                replayPath = argv[++a];
                options.keepLog = true;
            } else {
                return usage();
            }
        } catch (const std::exception&) {
            return usage();
        }
    }

    // Wall time is only reported here, never checked: it says how fast the soak ran.
    const auto start = std::chrono::steady_clock::now();
    options.progress = [&](const Coverage& sofar) {
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "after " << elapsed << " s: " << summary(sofar) << std::endl;
    };
    const Result result = play(options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::cout << "seed " << options.seed << ": " << summary(result.coverage) << '\n';
    std::cout << "wall time " << seconds << " s, "
              << static_cast<double>(result.coverage.steps) / seconds << " steps/s\n";
    if (!result.failure) return 0;

    std::cout << "BROKEN at " << result.failure->report();
    if (!replayPath.empty()) {
        std::ofstream out(replayPath);
        for (const auto& input : result.failure->log) out << replayLine(input) << '\n';
        std::cout << result.failure->log.size() << " inputs of the failing machine written to "
                  << replayPath << '\n';
    }
    return 1;
}
