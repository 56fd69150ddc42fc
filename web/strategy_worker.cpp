// The trainer's tables in the page: built once inside a worker, off the page's input path, and
// asked for the draws of one deal at a time. The answer is text (worth_text.h) read by the main
// module's binding, so every count crosses exactly (64-bit integers never become JavaScript
// numbers).

#include <emscripten/emscripten.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "strategy/engine.h"
#include "strategy/practice.h"
#include "strategy/worth_text.h"

namespace {

using namespace vilkara::strategy;

std::unique_ptr<DrawTables> tables;
std::string text;

// Practice runs here beside the tables; the page shows what practiceJson says after each step.
std::unique_ptr<Practice> practice;
std::vector<TableLine> practiceLines;

const char* practiceState() {
    text = practice ? practiceJson(*practice) : std::string();
    return text.c_str();
}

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

// A line of the player's mistakes to practise, given before vk_practice_start.
EMSCRIPTEN_KEEPALIVE void vk_practice_line(int level, int joker, int row) {
    practiceLines.push_back(
        {level == 1 ? TableLevel::Beginner : TableLevel::Full, joker != 0, row});
}

// Practice anew from the lines given since the last start, with this seed (a whole number below
// 2^53, as JavaScript holds it) at `stake` in ten-thousandths of a euro, valued under `policy`
// (engine.h's Policy); "" for a stake the engine does not take.
EMSCRIPTEN_KEEPALIVE const char* vk_practice_start(double seed, double stake, int policy) {
    practice.reset();
    std::vector<TableLine> lines;
    lines.swap(practiceLines);
    if (!tables || !(seed >= 0 && seed < 9007199254740992.0) || seed != std::trunc(seed))
        return practiceState();
    try {
        practice = std::make_unique<Practice>(
            *tables, static_cast<std::uint64_t>(seed), std::move(lines),
            policy == static_cast<int>(Policy::Double) ? Policy::Double : Policy::Collect,
            vilkara::Currency{static_cast<std::int64_t>(stake)});
    } catch (const std::invalid_argument&) {
        practice.reset();
    }
    return practiceState();
}

EMSCRIPTEN_KEEPALIVE const char* vk_practice_toggle(int seat) {
    if (practice) practice->toggle(seat);
    return practiceState();
}

EMSCRIPTEN_KEEPALIVE const char* vk_practice_judge() {
    if (practice) practice->judge();
    return practiceState();
}

EMSCRIPTEN_KEEPALIVE const char* vk_practice_next() {
    if (practice) practice->next();
    return practiceState();
}
}
