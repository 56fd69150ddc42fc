// The trainer's tables in the page: built once inside a worker, off the page's input path, and
// asked for the draws of one deal at a time. The answer is text (worth_text.h) read by the main
// module's binding, so every count crosses exactly (64-bit integers never become JavaScript
// numbers).

#include <emscripten/emscripten.h>

#include <memory>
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

// The draws of every hold of a deal counted, as outcomesText writes them; "" for a deal the
// engine does not take. The main module values and analyses them itself, as the window does.
EMSCRIPTEN_KEEPALIVE const char* vk_outcomes(int c1, int c2, int c3, int c4, int c5, int k1, int k2,
                                             int k3, int k4, int k5) {
    text.clear();
    if (!tables) return text.c_str();
    const Deal deal{c1, c2, c3, c4, c5};
    if (!validDeal(deal)) return text.c_str();
    text = outcomesText(tables->holdOutcomes(deal, Slots{k1, k2, k3, k4, k5}));
    return text.c_str();
}
}
