#pragma once

// Which artwork each picture control shows and what it shows in words, for every front end.

#include <string>

#include "rules/controls.h"

namespace vilkara {

// The artwork file of a picture control without its extension, as the artwork program writes
// it: "banner", "cards/14", "coins/img3". Empty for a control that is no picture.
std::string pictureFile(ControlId id);
// What the picture shows, as a screen reader should say it: "Vilkara", "Ace of diamonds",
// "2 euro coin".
std::string pictureName(ControlId id);

}  // namespace vilkara
