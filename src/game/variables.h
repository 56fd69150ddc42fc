#pragma once

#include "game/game.h"
#include "rules/form_variables.h"

namespace vilkara::game {

// The game in the form's own variable names, as the whole-state JSON writes them and as the
// comparison with the line-by-line machine reads them.
Variables variablesOf(const Game& g);

}  // namespace vilkara::game
