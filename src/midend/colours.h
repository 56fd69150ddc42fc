#pragma once

// Colour rules both front ends draw by.

#include "rules/controls.h"

namespace vilkara {

// WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(Rgb a, Rgb b);
// Whichever of black and white contrasts more with `face`.
Rgb blackOrWhiteOn(Rgb face);
// The machine gives every button black text, which vanishes on the dark resting faces (dark
// green Deal, dark red locks); there the caption is drawn in whichever of black and white reads.
Rgb readableText(Rgb text, Rgb face);

}  // namespace vilkara
