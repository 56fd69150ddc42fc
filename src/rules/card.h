#pragma once

#include <string>

namespace vilkara {

// Card codes: 1..13 hearts, 14..26 diamonds, 27..39 clubs, 40..52 spades, each ace (1) to king
// (13); 53 the joker. The joker's rank 14 and suit 5 sort above and differ from every real card.
inline constexpr int kJoker = 53;
inline constexpr int kJokerRank = 14;
inline constexpr int kJokerSuit = 5;

// Rank 1..14 and suit 1..5 of a card code; 0 for a code that names no card.
constexpr int cardRank(int code) {
    if (code >= 1 && code < 14) return code;
    if (code > 13 && code < 27) return code - 13;
    if (code > 26 && code < 40) return code - 26;
    if (code > 39 && code < 53) return code - 39;
    if (code == kJoker) return kJokerRank;
    return 0;
}

constexpr int cardSuit(int code) {
    if (code >= 1 && code < 14) return 1;
    if (code > 13 && code < 27) return 2;
    if (code > 26 && code < 40) return 3;
    if (code > 39 && code < 53) return 4;
    if (code == kJoker) return kJokerSuit;
    return 0;
}

// The card's name as a player says it: "Queen of diamonds", "Joker".
std::string cardName(int code);
// The same inside a sentence: "queen of diamonds", "joker".
std::string cardNameInSentence(int code);

}  // namespace vilkara
