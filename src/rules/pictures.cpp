/*
 * Maps a picture control to its artwork file and to its spoken name; both functions test the
 * banner, then the card pictures, then the coin pictures, and return an empty string for anything
 * else.
 */
#include "rules/pictures.h"

#include <array>

#include "rules/card.h"

namespace vilkara {

std::string pictureFile(ControlId id) {
    if (id == ControlId::imgotsikko) return "banner";
    // Positions count from 0, so position 13 becomes "cards/14".
    if (kCardPictures.contains(id)) return "cards/" + std::to_string(kCardPictures.indexOf(id) + 1);
    if (kCoinPictures.contains(id))
        return "coins/img" + std::to_string(kCoinPictures.indexOf(id) + 1);
    return {};
}

std::string pictureName(ControlId id) {
    if (id == ControlId::imgotsikko) return "Vilkara";
    if (kCardPictures.contains(id)) return cardName(kCardPictures.indexOf(id) + 1);
    // img1..img8: two frames of each coin, largest first.
    static constexpr std::array<const char*, 4> kCoins = {"2 euro coin", "1 euro coin",
                                                          "50 cent coin", "20 cent coin"};
    // Each coin has two frames, so index 2 (img3) halves to 1, the 1 euro coin.
    if (kCoinPictures.contains(id))
        return kCoins[static_cast<std::size_t>(kCoinPictures.indexOf(id) / 2)];
    return {};
}

}  // namespace vilkara
