// The trainer's tables in the page: built once inside a worker, off the page's input path, and
// asked for the worth of one deal at a time. The answer is text (worth_text.h) read by the main
// module's binding, so every amount crosses exactly (64-bit fractions never become JavaScript
// numbers).

#include <emscripten/emscripten.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "strategy/engine.h"
#include "strategy/worth_text.h"

namespace {

using namespace vilkara::strategy;

std::unique_ptr<DrawTables> tables;
std::string text;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vk_build() {
    if (!tables) tables = std::make_unique<DrawTables>();
}

// The worth of every hold of a deal as worthText writes it; "" for a deal or stake the engine
// does not take. `stake` is in ten-thousandths of a euro.
EMSCRIPTEN_KEEPALIVE const char* vk_evaluate(int c1, int c2, int c3, int c4, int c5, int k1, int k2,
                                             int k3, int k4, int k5, double stake) {
    text.clear();
    if (!tables) return text.c_str();
    try {
        const DealWorth w = evaluate(*tables, Deal{c1, c2, c3, c4, c5},
                                     vilkara::Currency{static_cast<std::int64_t>(stake)},
                                     Slots{k1, k2, k3, k4, k5});
        text = worthText(w);
    } catch (const std::invalid_argument&) {
        text.clear();
    }
    return text.c_str();
}
}
