#pragma once

#include <array>
#include <span>

namespace vilkara {

// Five (rank, suit) pairs sorted by rank, highest first, indexed 1..5 as R1..R5 and S1..S5
// (element 0 unused), as the sort of the final hand leaves them.
struct SortedHand {
    std::array<int, 6> R{};
    std::array<int, 6> S{};
};

// One winning pattern of the pay table: the category it gives and the test on the sorted hand.
struct HandPattern {
    int category;  // 1..8, the pay-table row
    const char* what;
    bool (*holds)(const SortedHand&);
};

// Every pattern, in the order they are tried; the first that holds gives the category.
std::span<const HandPattern> handPatterns();

// The category of a sorted hand: 0 for no win, else 1..8 in pay-table order.
int classify(const SortedHand& hand);

// The same for five card codes in any order, for tools that judge many hands.
int classifyCodes(const std::array<int, 5>& codes);

}  // namespace vilkara
