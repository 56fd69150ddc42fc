/*
 * Places the card pictures at the five seats and reads them back. asetakortti1 moves each hand
 * card's picture to its seat's left edge and shows it, and the queries recover seats from those
 * pictures' left positions and visibility. cardAtSeat counts a card only when its picture sits at
 * that seat, so a hand code without its picture there reads as empty.
 */
#include "reference/card_faces.h"

#include <array>

namespace vilkara {

void frmvl::asetakortti1() {
    nollaus();
    for (i = 1; i <= 5; ++i) {
        cardleft = static_cast<std::int16_t>(kCardSlotLefts[i - 1]);
        // A position holding 0 (the double-up's empty slots) shows no picture.
        for (int c = 1; c <= 53; ++c) {
            // Only codes 1 to 53 are tried, so any other value in hand places nothing.
            if (hand[i] == c) {
                Control& picture = control(cardPicture(c));
                picture.left = cardleft;
                picture.visible = true;
            }
        }
    }
}

std::optional<int> seatOf(const frmvl& m, ControlId picture) {
    if (!kCardPictures.contains(picture)) return std::nullopt;
    const Control& c = m.control(picture);
    if (!c.visible) return std::nullopt;
    for (int seat = 1; seat <= 5; ++seat) {
        if (c.left == kCardSlotLefts[static_cast<std::size_t>(seat - 1)]) return seat;
    }
    return std::nullopt;
}

int cardAtSeat(const frmvl& m, int seat) {
    const int code = m.hand[static_cast<std::size_t>(seat)];
    if (code < 1 || code > 53) return 0;
    return seatOf(m, cardPicture(code)) == seat ? code : 0;
}

std::vector<ControlId> picturesAtSeats(const frmvl& m, int mask) {
    std::vector<ControlId> pictures;
    for (int seat = 1; seat <= 5; ++seat) {
        const int code = cardAtSeat(m, seat);
        // Bit seat-1 of mask picks the seat; for example, mask 5 picks seats 1 and 3.
        if ((mask & (1 << (seat - 1))) && code != 0) pictures.push_back(cardPicture(code));
    }
    return pictures;
}

}  // namespace vilkara
