/*
 * Decides which winning category, if any, a five-card hand falls into. Hands arrive as a
 * SortedHand with ranks highest first, so the joker (rank 14) can only sit at position 1, equal
 * ranks lie next to each other, and an ace (rank 1) sorts last. Small predicates test those
 * positions, each table row combines them into one pay-table pattern, and classify walks the table
 * in order and returns the category of the first row that holds. classifyCodes first builds the
 * SortedHand from raw card codes.
 */
#include "rules/classify.h"

#include <algorithm>

#include "rules/card.h"

namespace vilkara {

namespace {

using H = SortedHand;

// Rank 14 sorts above every real card, so a joker in the hand is always R1 and the four real cards
// are then R2..R5.
bool joker(const H& h) {
    return h.R[1] == kJokerRank;
}
bool allSuited(const H& h) {
    return h.S[1] == h.S[2] && h.S[2] == h.S[3] && h.S[3] == h.S[4] && h.S[4] == h.S[5];
}
// Skips S1, which holds the joker's suit 5 when the joker is present, so only the four real cards
// must share a suit.
bool fourSuited(const H& h) {
    return h.S[2] == h.S[3] && h.S[3] == h.S[4] && h.S[4] == h.S[5];
}
// Each rank is one below the one before, e.g. 9, 8, 7, 6, 5. An ace counts low here; the ace-high
// run sorts as 13, 12, 11, 10, 1 and is left to tenToAce.
bool runOfFive(const H& h) {
    return h.R[1] == h.R[2] + 1 && h.R[1] == h.R[3] + 2 && h.R[1] == h.R[4] + 3 &&
           h.R[1] == h.R[5] + 4;
}
bool ranksAre(const H& h, int a, int b, int c, int d, int e) {
    return h.R[1] == a && h.R[2] == b && h.R[3] == c && h.R[4] == d && h.R[5] == e;
}
bool tenToAce(const H& h) {
    return ranksAre(h, 13, 12, 11, 10, 1);
}
bool fourAre(const H& h, int b, int c, int d, int e) {
    return h.R[2] == b && h.R[3] == c && h.R[4] == d && h.R[5] == e;
}

// The joker fills the one missing rank of a straight among the four real cards R2 > .. > R5.
bool jokerStraight(const H& h) {
    const auto& R = h.R;
    // j1 to j4 need R2 exactly 3 or 4 above R5: e.g. 9, 8, 7, 6 fits j1, 9, 7, 6, 5 fits j2, 9, 8,
    // 6, 5 fits j3 and 9, 8, 7, 5 fits j4. The ace-high cases sort the ace last, so j5 to j8 list
    // them directly.
    const bool j1 = R[2] == R[3] + 1 && R[2] == R[4] + 2 && R[2] == R[5] + 3;  // above or below
    const bool j2 = R[2] == R[3] + 2 && R[2] == R[4] + 3 && R[2] == R[5] + 4;  // between R2, R3
    const bool j3 = R[2] == R[3] + 1 && R[2] == R[4] + 3 && R[2] == R[5] + 4;  // between R3, R4
    const bool j4 = R[2] == R[3] + 1 && R[2] == R[4] + 2 && R[2] == R[5] + 4;  // between R4, R5
    const bool j5 = fourAre(h, 13, 12, 11, 1);                                 // the ten
    const bool j6 = fourAre(h, 12, 11, 10, 1);                                 // the king
    const bool j7 = fourAre(h, 13, 11, 10, 1);                                 // the queen
    const bool j8 = fourAre(h, 13, 12, 10, 1);                                 // the jack
    return j1 || j2 || j3 || j4 || j5 || j6 || j7 || j8;
}

// Positions are 1-based. Because ranks are sorted, equal ranks form adjacent runs, so comparing
// neighbours is enough to find pairs, threes and fours.
bool eq(const H& h, int a, int b) {
    return h.R[a] == h.R[b];
}
bool eq3(const H& h, int a, int b, int c) {
    return eq(h, a, b) && eq(h, b, c);
}
bool eq4(const H& h, int a, int b, int c, int d) {
    return eq3(h, a, b, c) && eq(h, c, d);
}

// clang-format off
constexpr HandPattern kPatterns[] = {
    {1, "joker with four of a kind",       [](const H& h) { return joker(h) && eq4(h, 2, 3, 4, 5); }},
    {2, "five of one suit in a run",       [](const H& h) { return runOfFive(h) && allSuited(h); }},
    {2, "ten to ace of one suit",          [](const H& h) { return tenToAce(h) && allSuited(h); }},
    {2, "joker with a suited straight",    [](const H& h) { return joker(h) && fourSuited(h) && jokerStraight(h); }},
    {3, "four of a kind, high",            [](const H& h) { return eq4(h, 1, 2, 3, 4); }},
    {3, "four of a kind, low",             [](const H& h) { return eq4(h, 2, 3, 4, 5); }},
    {3, "joker with three, high",          [](const H& h) { return joker(h) && eq3(h, 2, 3, 4); }},
    {3, "joker with three, low",           [](const H& h) { return joker(h) && eq3(h, 3, 4, 5); }},
    {4, "three high and a pair",           [](const H& h) { return eq3(h, 1, 2, 3) && eq(h, 4, 5); }},
    {4, "a pair and three low",            [](const H& h) { return eq(h, 1, 2) && eq3(h, 3, 4, 5); }},
    {4, "joker with two pairs",            [](const H& h) { return joker(h) && eq(h, 2, 3) && eq(h, 4, 5); }},
    {5, "five of one suit",                [](const H& h) { return allSuited(h); }},
    {5, "joker with four of one suit",     [](const H& h) { return joker(h) && fourSuited(h); }},
    {6, "a run of five",                   [](const H& h) { return runOfFive(h); }},
    {6, "ten to ace",                      [](const H& h) { return tenToAce(h); }},
    {6, "joker with a straight",           [](const H& h) { return joker(h) && jokerStraight(h); }},
    {7, "three, high",                     [](const H& h) { return eq3(h, 1, 2, 3); }},
    {7, "three, middle",                   [](const H& h) { return eq3(h, 2, 3, 4); }},
    {7, "three, low",                      [](const H& h) { return eq3(h, 3, 4, 5); }},
    {7, "joker with a pair, high",         [](const H& h) { return joker(h) && eq(h, 2, 3); }},
    {7, "joker with a pair, middle",       [](const H& h) { return joker(h) && eq(h, 3, 4); }},
    {7, "joker with a pair, low",          [](const H& h) { return joker(h) && eq(h, 4, 5); }},
    {8, "pairs high and middle",           [](const H& h) { return eq(h, 1, 2) && eq(h, 3, 4); }},
    {8, "pairs high and low",              [](const H& h) { return eq(h, 1, 2) && eq(h, 4, 5); }},
    {8, "pairs middle and low",            [](const H& h) { return eq(h, 2, 3) && eq(h, 4, 5); }},
};
// clang-format on

}  // namespace

// A view of the same table classify walks, in the same order.
std::span<const HandPattern> handPatterns() {
    return kPatterns;
}

int classify(const SortedHand& hand) {
    // Row order settles hands that fit several rows: a joker with four kings also passes "four of
    // a kind, low", but the category 1 row comes first. A lone pair without the joker matches no
    // row, so it gives 0.
    for (const auto& p : kPatterns) {
        if (p.holds(hand)) return p.category;
    }
    return 0;
}

// Codes become (rank, suit) pairs; e.g. {53, 1, 14, 27, 40} gives ranks 14, 1, 1, 1, 1 and so
// category 1, joker with four aces.
int classifyCodes(const std::array<int, 5>& codes) {
    std::array<std::pair<int, int>, 5> cards{};
    for (std::size_t c = 0; c < 5; ++c) cards[c] = {cardRank(codes[c]), cardSuit(codes[c])};
    // Suits among equal ranks never decide a category, so any descending order will do.
    std::sort(cards.begin(), cards.end(), [](auto a, auto b) { return a.first > b.first; });
    // Fills positions 1..5, leaving element 0 of R and S at its zero default.
    SortedHand h;
    for (std::size_t c = 0; c < 5; ++c) {
        h.R[c + 1] = cards[c].first;
        h.S[c + 1] = cards[c].second;
    }
    return classify(h);
}

}  // namespace vilkara
