#pragma once

#include <array>

#include "form/controls.h"

namespace vilkara {

// Every control as the program starts, indexed by ControlId.
const std::array<Control, kControlCount>& designControls();

}  // namespace vilkara
