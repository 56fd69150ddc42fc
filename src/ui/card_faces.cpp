#include "ui/card_faces.h"

#include <array>

#include "frmvl.h"

namespace vilkara {

void frmvl::asetakortti1() {
    nollaus();
    for (i = 1; i <= 5; ++i) {
        cardleft = static_cast<std::int16_t>(kCardSlotLefts[i - 1]);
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
