#pragma once

// The strategy table: kinds of hold ("four to a flush", "a pair", ...) in an order worked out
// from the exact worth of every deal; a deal is played by holding the highest row it contains.
// tools/strategy/strategy_table derives the order and writes chart_data.inc and
// docs/strategy.md.

#include <span>
#include <string>
#include <vector>

#include "strategy/engine.h"

namespace vilkara::strategy {

// What a hold keeps, whatever the suits and the positions: a number that names a kind of hold.
// All five kept: the category they make. Fewer: the joker or not; how many cards of each rank;
// for distinct ranks, whether the real cards share a suit and how many of the ten runs of five
// ranks (ace to five up to ten to ace) hold them all.
int holdPattern(const Deal& deal, int mask);
// The kind's name as the table shows it: "4 to a flush", "a pair", "three of a kind with the
// joker", "3 to a straight flush (2 runs)".
std::string patternName(int pattern);

// The rows of the table, best first, for deals without the joker or with it, taking wins at once
// or doubling as well as possible (one order for every stake).
std::span<const int> chartPatterns(bool joker, Policy policy);
// The same as lines of text, numbered: "1. five of a kind (all five kept)".
std::vector<std::string> chartLines(bool joker, Policy policy);
// The whole table as shown to a player: without the joker, then with it, each under a heading.
std::vector<std::string> strategyTableLines(Policy policy);
// The hold the table picks for `deal`: the cards of its highest row (between holds of the same
// kind, the leftmost cards). Throws std::invalid_argument for a deal that is not five distinct
// codes.
int chartHold(const Deal& deal, Policy policy);
// The row of the table that holds `mask` of `deal` falls under, counting from 1; 0 if none.
int chartRow(const Deal& deal, int mask, Policy policy);
// The same for a kind of hold, in the list for deals with or without the joker.
int patternRow(int pattern, bool joker, Policy policy);

// ---- The beginner's table ----------------------------------------------------------------------
// About ten rows a learner can keep in mind, one list for deals with and without the joker. Each
// row is a plain kind of hold that takes in several kinds above, in its plain sense: "4 to a
// flush" is any four cards of a suit, straight flush draws too, whatever their runs; the joker
// counts as one of the cards ("three of a kind" is also a pair and the joker). A hold falls on
// the highest row it fits. The same tool orders the rows and measures what they cost against
// the full table.

inline constexpr int kBeginnerKinds = 14;
// The beginner's kinds (bit k for kind k, 0 .. kBeginnerKinds - 1) a kind of hold fits.
unsigned beginnerKinds(int pattern);
// "4 to a flush", "a straight or better: all five".
std::string beginnerKindName(int kind);
// The rows, best first, as kinds.
std::span<const int> beginnerTable(Policy policy);
// Numbered lines: "1. a straight or better: all five".
std::vector<std::string> beginnerLines(Policy policy);
// The beginner's row that holds `mask` of `deal` falls under, counting from 1; 0 if none.
int beginnerRow(const Deal& deal, int mask, Policy policy);
// The same for a kind of hold.
int beginnerPatternRow(int pattern, Policy policy);
// The hold the beginner's table picks: the cards of its highest row, between holds of the same
// row the lowest mask (as chartHold). Throws std::invalid_argument as chartHold does.
int beginnerHold(const Deal& deal, Policy policy);
// What playing by the beginner's table instead of the full one loses on average over all first
// deals, in per cent of the stake, at a stake of the ladder (0 for any other).
double beginnerCostPercent(Policy policy, int stakeCents);

// For dealing a hold of a kind: how many cards it keeps, and whether the joker is one of them
// (false for all five kept, where that depends on the deal).
int patternHeld(int pattern);
bool patternHoldsJoker(int pattern);

}  // namespace vilkara::strategy
