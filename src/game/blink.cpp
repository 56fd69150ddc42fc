// The blinking: Timer10 lights every offered game button, Timer11 returns them to rest.

#include "game/procedures.h"
#include "rules/game_buttons.h"

namespace vilkara::game {

void Timer10_Timer(Turn& t) {
    for (std::size_t k = 0; k < kGameButtons.size(); ++k) {
        if (offered(t.game, kGameButtons[k].id)) {
            t.game.lit[k] = true;
            enable(t, 11);
        }
    }
}

// Only offered buttons return to rest; a button taken away while lit keeps its lit colour.
void Timer11_Timer(Turn& t) {
    for (std::size_t k = 0; k < kGameButtons.size(); ++k) {
        if (offered(t.game, kGameButtons[k].id)) t.game.lit[k] = false;
    }
    disable(t, 11);
}

void rest(Turn& t, ControlId button) {
    for (std::size_t k = 0; k < kGameButtons.size(); ++k) {
        if (kGameButtons[k].id == button) t.game.lit[k] = false;
    }
}

void restAll(Turn& t) {
    t.game.lit = {};
}

}  // namespace vilkara::game
