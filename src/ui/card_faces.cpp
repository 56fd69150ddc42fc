#include <array>

#include "frmvl.h"

namespace vilkara {

void frmvl::asetakortti1() {
    static constexpr std::array<std::int16_t, 6> kSlotLeft = {0, 333, 460, 586, 714, 844};
    nollaus();
    for (i = 1; i <= 5; ++i) {
        cardleft = kSlotLeft[i];
        // A position holding 0 (the double-up's empty slots) shows no picture.
        for (int c = 1; c <= 53; ++c) {
            if (hand[i] == c) {
                Control& picture = control(cardPicture(c));
                picture.left = cardleft;
                picture.visible = true;
            }
        }
    }
}

}  // namespace vilkara
