#include <cmath>

#include "reference/frmvl.h"
#include "rules/game_buttons.h"

namespace vilkara {

void frmvl::Timer10_Timer() {
    for (const auto& b : kGameButtons) {
        if (control(b.id).enabled) {
            control(b.id).back = b.lit;
            enable(Timer11);
        }
    }
}

// Only enabled buttons return to rest; a button disabled while lit keeps its lit colour.
void frmvl::Timer11_Timer() {
    for (const auto& b : kGameButtons) {
        if (control(b.id).enabled) control(b.id).back = b.rest;
    }
    disable(Timer11);
}

// Timer9 stirs the pack: one value from the generator every 5 ms, whether or not anything is
// in play. The clock catches it up without waking (see catchUpStirring).
void frmvl::Timer9_Timer() {
    i = static_cast<int>(std::floor(rnd() * 53));
}

}  // namespace vilkara
