/*
 * Turns a card code into its English name, such as "Ace of hearts" or "Joker", and gives the same
 * name with a lowercase first letter for use inside a sentence.
 */
#include "rules/card.h"

#include <array>

namespace vilkara {

std::string cardName(int code) {
    static constexpr std::array<const char*, 14> kRanks = {"",     "Ace",  "Two",   "Three", "Four",
                                                           "Five", "Six",  "Seven", "Eight", "Nine",
                                                           "Ten",  "Jack", "Queen", "King"};
    static constexpr std::array<const char*, 5> kSuits = {"", "hearts", "diamonds", "clubs",
                                                          "spades"};
    if (code == kJoker) return "Joker";
    const int rank = cardRank(code);
    // A code of rank 0 names no card, so it gives the empty string.
    if (rank == 0) return "";
    return std::string(kRanks[rank]) + " of " + kSuits[cardSuit(code)];
}

std::string cardNameInSentence(int code) {
    std::string name = cardName(code);
    // Every name begins with a capital letter, so shifting from 'A' to 'a' lowercases it; "Joker"
    // becomes "joker".
    if (!name.empty()) name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

}  // namespace vilkara
