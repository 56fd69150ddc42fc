#pragma once

// The game and the form drawn from it, as the status sentence, the spoken names and the trainer
// look at them: whether a button takes a click is the game's answer, and a caption is what the
// drawing wrote. Nothing here reads a control to learn the game.

#include <array>

#include "game/game.h"
#include "rules/controls.h"

namespace vilkara {

using Form = std::array<Control, kControlCount>;

struct Shown {
    const game::Game& game;
    const Form& form;

    const Control& control(ControlId id) const { return form[static_cast<std::size_t>(id)]; }
    bool accepts(ControlId id) const { return game::accepts(game, id); }
    // Whether the control is on show: the game's rule, from which the form's visibility is drawn.
    bool shows(ControlId id) const { return game::shown(game, id); }
};

}  // namespace vilkara
