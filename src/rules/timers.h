#pragma once

#include <array>

#include "rules/controls.h"

namespace vilkara {

// Every timer's interval in milliseconds, by number (Timer1 first), and what it paces.
inline constexpr std::array<int, kTimerCount> kTimerIntervals = {
    300,   // Timer1: the 2-euro coin's whole picture gives way to its sinking one
    400,   // Timer2: the sinking 2-euro coin disappears
    300,   // Timer3: the same two frames for the 1-euro coin
    400,   // Timer4
    300,   // Timer5: the 50-cent coin
    400,   // Timer6
    300,   // Timer7: the 20-cent coin
    400,   // Timer8
    5,     // Timer9: stirs the pack, one value from the generator per tick
    1000,  // Timer10: lights the enabled game buttons
    500,   // Timer11: returns them to their resting colour
    2000,  // Timer12: clears whatever coin picture is left on the tray
    1000,  // Timer13: the game clock's second
};

}  // namespace vilkara
