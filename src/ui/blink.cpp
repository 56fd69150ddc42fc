#include "frmvl.h"
#include "ui/game_buttons.h"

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

}  // namespace vilkara
