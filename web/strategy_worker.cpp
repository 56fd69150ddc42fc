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

#include "strategy/analyser.h"
#include "strategy/engine.h"
#include "strategy/practice.h"
#include "strategy/worth_text.h"

namespace {

using namespace vilkara::strategy;

std::unique_ptr<DrawTables> tables;
std::string text;

// The hand analyser's pick, held here so the page's moves apply in the order they were made.
HandAnalyser analyser;

const char* handed(std::string said) {
    text = std::move(said);
    return text.c_str();
}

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

// ---- The hand analyser. Each move returns what to say; the page then reads what to show. Texts
// come back one at a time (the ranked holds and the why as panelJson), so this module needs no
// JSON of its own.
extern "C" {

// Starts over from the cards given (0: none) at `stake`, in ten-thousandths of a euro, ranked
// doubling well or taking each win.
EMSCRIPTEN_KEEPALIVE const char* vk_analyser_start(int c1, int c2, int c3, int c4, int c5,
                                                   double stake, int doubling) {
    analyser.setTables(tables.get());
    const int cards[] = {c1, c2, c3, c4, c5};
    analyser.start(cards, vilkara::Currency{static_cast<std::int64_t>(stake)},
                   doubling ? Policy::Double : Policy::Collect);
    return handed(analyser.heading());
}
EMSCRIPTEN_KEEPALIVE const char* vk_analyser_toggle(int code) {
    return handed(analyser.toggle(code));
}
EMSCRIPTEN_KEEPALIVE const char* vk_analyser_stake(int index) {
    return handed(analyser.setStake(index));
}
EMSCRIPTEN_KEEPALIVE const char* vk_analyser_choose(int place) {
    return handed(analyser.choose(place));
}
// What the dialog shows now: 1 for a picked card, its spoken name, the stake's place on the
// ladder, the list's heading, the ranked holds and the chosen hold's why.
EMSCRIPTEN_KEEPALIVE int vk_analyser_picked(int code) {
    return analyser.isPicked(code) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* vk_analyser_name(int code) {
    return handed(analyser.cardName(code));
}
EMSCRIPTEN_KEEPALIVE int vk_analyser_stake_index() {
    return analyser.stakeIndex();
}
EMSCRIPTEN_KEEPALIVE int vk_analyser_chosen() {
    return analyser.chosen();
}
EMSCRIPTEN_KEEPALIVE const char* vk_analyser_heading() {
    return handed(analyser.heading());
}
EMSCRIPTEN_KEEPALIVE const char* vk_analyser_ranked() {
    return handed(panelJson(analyser.ranked()));
}
EMSCRIPTEN_KEEPALIVE const char* vk_analyser_why() {
    return handed(panelJson(analyser.why()));
}
// The grid's fixed words: the card at a place (0: none), its label, a row's name, a stake.
EMSCRIPTEN_KEEPALIVE int vk_picker_card(int row, int column) {
    return pickerCard(row, column);
}
EMSCRIPTEN_KEEPALIVE const char* vk_picker_label(int code) {
    return handed(pickerLabel(code));
}
EMSCRIPTEN_KEEPALIVE const char* vk_picker_row(int row) {
    return handed(row >= 0 && row < kPickerRows ? pickerRowName(row) : std::string());
}
// The names of the grid, the stake and the why, in that order; "" past them.
EMSCRIPTEN_KEEPALIVE const char* vk_analyser_word(int which) {
    const char* words[] = {kPickerName, kStakeName, kWhyName};
    return handed(which >= 0 && which < 3 ? words[which] : "");
}
EMSCRIPTEN_KEEPALIVE const char* vk_stake_text(int index) {
    return handed(index >= 0 && index < stakeCount() ? stakeText(index) : std::string());
}
}
