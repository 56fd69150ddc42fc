#pragma once

// The trainer's words about the holds of one deal, shared by the advice beside the machine,
// practice and the analyser: a hold named, the strategy-table rows it falls on, and how its draws
// end. They come as rows of a panel that both front ends draw alike (text, a row of small cards
// with a hold outlined, or bars), so the window and the page say and show the same.

#include <cstdint>
#include <string>
#include <vector>

#include "strategy/engine.h"
#include "strategy/hand_analysis.h"

namespace vilkara::strategy {

struct PanelRow {
    enum class Kind : std::uint8_t { Text, Cards, Bars };
    Kind kind = Kind::Text;
    // What the row says, and all a screen reader needs of it: a cards row names its cards and
    // which are outlined, a bars row its figures.
    std::string text;
    Deal cards{};    // Cards: five codes, left to right
    int marked = 0;  // Cards: bit p outlines card p
    // Bars: one bar per hold compared (the best first), each a chance from 0 to 1.
    std::vector<double> bars;
    bool operator==(const PanelRow&) const = default;
};
using Panel = std::vector<PanelRow>;

PanelRow textRow(std::string text);

// What every value assumes, said beside it: "doubling well", "taking each win".
const char* valuesAssume(Policy policy);

// "the queen of hearts and the queen of spades (a pair)", "nothing, draw five new", "all five
// cards"; cards of one suit name it once ("the nine, ten and jack of clubs").
std::string holdText(const Deal& deal, int mask);
// "the ace of spades, the joker, ..." in seat order.
std::string dealText(const Deal& deal);

// Where a hold stands in the strategy tables: "row 11 of 23 of the table without the joker, row 6
// of 11 of the beginner's (a pair)"; a hold a table leaves out says so.
std::string tableRowsText(const HandAnalysis& analysis, int mask, Policy policy);

// Why the best hold is best, as panel rows: the dealt cards with it outlined (and with `held`
// outlined in a second row when that differs), the table rows of both, whether the table's own
// pick is this deal's best, and how the draws of each end in words and bars. `held` < 0 compares
// the best with the best hold of another kind instead (the hint, before the player has chosen).
Panel whyRows(const HandAnalysis& analysis, int held, Policy policy);

// How the draws of the holds end, best first: a heading row and one bars row per category any of
// them can reach, "no win" last.
Panel outcomeRows(const HandAnalysis& analysis, const std::vector<int>& masks,
                  const std::vector<std::string>& names);

}  // namespace vilkara::strategy

namespace vilkara::strategy {

// A panel as JSON text for the page, written without a JSON library so the page's worker can
// send one too: [{"kind": "text" | "cards" | "bars", "text": ..., "cards": [five codes],
// "marked": bits, "bars": [chances]}], each field only where its kind has it.
std::string panelJson(const Panel& panel);
// `text` as a JSON string, quoted and escaped as panelJson writes its texts.
std::string jsonString(const std::string& text);

}  // namespace vilkara::strategy
