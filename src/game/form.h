#pragma once

#include <array>

#include "form/controls.h"
#include "game/game.h"

namespace vilkara::game {

// Every control as the game shows it: the design, with each caption, visibility, enablement,
// colour and left edge written from the game. The form is drawn from the game, never read.
std::array<Control, kControlCount> draw(const Game& g);

}  // namespace vilkara::game
