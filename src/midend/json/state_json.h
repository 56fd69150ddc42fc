#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "midend/midend.h"
#include "rules/form_variables.h"

namespace vilkara {

// Everything a player could see or the rules could read, as one JSON object: the clock, the
// money (in ten-thousandths of a euro), the hand arrays, the buttons, labels and pictures, the
// timers, the menu commands, how many values the generator has given, and the status line.
// Made from its parts, so that the line-by-line machine can be written the same way.
struct StateParts {
    const Form& form;
    const Variables& variables;
    std::array<bool, kTimerCount> timers;  // which run
    std::int64_t now;
    std::uint64_t randomTaken;
    std::string status;
};
nlohmann::json machineState(const StateParts& parts);
// The midend's game, drawn.
nlohmann::json machineState(const Midend& midend);

}  // namespace vilkara
