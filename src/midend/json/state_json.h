#pragma once

#include <nlohmann/json.hpp>

#include "midend/midend.h"

namespace vilkara {

// Everything a player could see or the rules could read, as one JSON object: the clock, the
// money (in ten-thousandths of a euro), the hand arrays, the buttons, labels and pictures, the
// timers, the menu commands, how many values the generator has given, and the status line.
nlohmann::json machineState(Midend& midend);

}  // namespace vilkara
