// The trainer's tables in the page: built once inside a worker, off the page's input path, and
// asked for the worth of one deal at a time. The answer is JSON text read by the main module's
// binding, so every amount crosses exactly (64-bit fractions never become JavaScript numbers).

#include <emscripten/emscripten.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "strategy/engine.h"

namespace {

using namespace vilkara::strategy;

std::unique_ptr<DrawTables> tables;
std::string text;

void list(std::string& out, const std::array<int, kHolds>& masks) {
    out += '[';
    for (std::size_t i = 0; i < masks.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(masks[i]);
    }
    out += ']';
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vk_build() {
    if (!tables) tables = std::make_unique<DrawTables>();
}

// The worth of every hold of a deal: {"stakeCents", "holds": [[collect num, den, doubled num,
// den] by mask], "collect": masks best first, "double": the same}; "" for a deal or stake the
// engine does not take. `stake` is in ten-thousandths of a euro.
EMSCRIPTEN_KEEPALIVE const char* vk_evaluate(int c1, int c2, int c3, int c4, int c5, int k1, int k2,
                                             int k3, int k4, int k5, double stake) {
    text.clear();
    if (!tables) return text.c_str();
    try {
        const DealWorth w = evaluate(*tables, Deal{c1, c2, c3, c4, c5},
                                     vilkara::Currency{static_cast<std::int64_t>(stake)},
                                     Slots{k1, k2, k3, k4, k5});
        text = "{\"stakeCents\":" + std::to_string(w.stakeCents) + ",\"holds\":[";
        for (std::size_t mask = 0; mask < w.holds.size(); ++mask) {
            const HoldWorth& h = w.holds[mask];
            if (mask) text += ',';
            text += '[' + std::to_string(h.collect.num) + ',' + std::to_string(h.collect.den) +
                    ',' + std::to_string(h.doubled.num) + ',' + std::to_string(h.doubled.den) + ']';
        }
        text += "],\"collect\":";
        list(text, w.collectOrder);
        text += ",\"double\":";
        list(text, w.doubleOrder);
        text += '}';
    } catch (const std::invalid_argument&) {
        text.clear();
    }
    return text.c_str();
}
}
