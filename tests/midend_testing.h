#pragma once

// What no player can do: change the game behind the midend's back, for a test that sets up a state
// play reaches only slowly. The midend draws the form again and tells what changed, as after a
// step.

#include <utility>

#include "midend/midend.h"

namespace vilkara {

struct MidendTesting {
    template <typename Change>
    static void change(Midend& midend, Change&& change) {
        game::Outcome out{midend.game_, {}, true};
        std::forward<Change>(change)(out.game);
        midend.apply(std::move(out), false);
    }
    // Moves a control on the form by `dx` pixels: no drawing of the game writes a button's place.
    static void move(Midend& midend, ControlId id, int dx) {
        midend.form_[static_cast<std::size_t>(id)].left += dx;
    }
};

}  // namespace vilkara
