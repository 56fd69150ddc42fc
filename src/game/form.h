#pragma once

#include <array>

#include "game/game.h"
#include "rules/controls.h"

namespace vilkara::game {

// Every control as the game shows it: the design, with each caption, visibility, enablement,
// colour and left edge written from the game. The form is drawn from the game, never read.
std::array<Control, kControlCount> draw(const Game& g);
// The same onto a form that holds the designed controls or an earlier drawing: every property
// the game changes is written, so drawing again and again into one form needs no copy.
void draw(const Game& g, std::array<Control, kControlCount>& form);

}  // namespace vilkara::game
