#pragma once

// The check both window tests make after every step: each widget and menu command shows what its
// control says.

#include <string>

#include "window/machine_window.h"

namespace vilkara::testing {

// The first widget or command that differs from its control (place, visibility, enabled state,
// caption, colours, name, spoken name, checked state) or the status line, said as a sentence;
// "" when every one matches.
std::string mirrorProblem(qt::MachineWindow& window);

}  // namespace vilkara::testing
