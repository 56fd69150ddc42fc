#pragma once

// Deals for practice: hands whose best hold falls on a chosen row of a strategy table, and close
// calls. Each comes from the random source alone (no distribution of the standard library, whose
// results differ between the window's and the page's libraries), so a seed gives the same deals
// everywhere; nothing is kept between calls.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "strategy/engine.h"

namespace vilkara::strategy {

enum class TableLevel { Full, Beginner };

struct TableLine {
    TableLevel level = TableLevel::Full;
    bool joker = false;  // which list of the full table; the beginner's has one for both
    int row = 0;         // counting from 1; 0: no row
    bool operator==(const TableLine&) const = default;
};

// The line of `level` that hold `mask` of `deal` falls on.
TableLine lineOf(const Deal& deal, int mask, TableLevel level, Policy policy);
// The line's name as its table shows it ("4 to a flush"); empty for no row.
std::string lineName(const TableLine& line, Policy policy);

// A deal whose best hold at `stake` under `policy` falls on `line`. Nothing if none turned up
// within a bounded search: a row whose holds are never the best at that stake, or no such row.
std::optional<Deal> dealOnLine(const DrawTables& tables, const TableLine& line, Currency stake,
                               Policy policy, std::mt19937_64& random);

// Any five distinct cards of the pack, each deal alike.
Deal randomDeal(std::mt19937_64& random);

// A close call: the best hold and the best one of another kind differ in value, by no more than
// kCloseCallPercent per cent of the stake. Nothing if none turned up within a bounded search.
inline constexpr int kCloseCallPercent = 1;
std::optional<Deal> closeCall(const DrawTables& tables, Currency stake, Policy policy,
                              std::mt19937_64& random);
// The two holds of a close call as closeCall judges them: the best, and the best of another
// kind with a lower value (-1 when every other kind's hold is worth as much or none exists).
struct CloseHolds {
    int best = 0;
    int second = -1;
    Fraction gapCents;  // best minus second
};
CloseHolds closeHolds(const DealWorth& worth, Policy policy);

}  // namespace vilkara::strategy
