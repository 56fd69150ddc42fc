// The coin drop: a coin's whole picture gives way to its sinking one, which then goes; Timer12
// clears whatever is left on the tray.

#include "game/procedures.h"

namespace vilkara::game {

// Timer1, 3, 5, 7: img 1, 3, 5, 7 give way to img 2, 4, 6, 8.
void coinFrameEnds(Turn& t, int timer) {
    t.game.coinFrames[static_cast<std::size_t>(timer - 1)] = false;
    t.game.coinFrames[static_cast<std::size_t>(timer)] = true;
    disable(t, timer);
}

// Timer2, 4, 6, 8: the sinking picture of the same number goes.
void coinSunk(Turn& t, int timer) {
    t.game.coinFrames[static_cast<std::size_t>(timer - 1)] = false;
    disable(t, timer);
    enable(t, 12);
}

void Timer12_Timer(Turn& t) {
    t.game.coinFrames = {};
    disable(t, 12);
}

}  // namespace vilkara::game
