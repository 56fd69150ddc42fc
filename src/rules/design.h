#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "rules/controls.h"

namespace vilkara {

// Every control as the program starts, indexed by ControlId.
const std::array<Control, kControlCount>& designControls();

// A control's name, which is its id in both front ends and in scripts; and the control of a name.
std::string_view controlName(ControlId id);
std::optional<ControlId> findControl(std::string_view name);

}  // namespace vilkara
