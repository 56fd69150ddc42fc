#pragma once

// Card codes by rank (1 ace .. 13 king) and suit, so a test's hands read as hands: H(12) is the
// queen of hearts, S(1) the ace of spades.

#include "rules/card.h"

namespace vilkara::testing {

constexpr int H(int rank) {
    return rank;
}
constexpr int D(int rank) {
    return 13 + rank;
}
constexpr int C(int rank) {
    return 26 + rank;
}
constexpr int S(int rank) {
    return 39 + rank;
}
constexpr int Jo = kJoker;

}  // namespace vilkara::testing
