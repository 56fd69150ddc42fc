#pragma once

// The strategy tables for the core's tests: built once for the whole program (about half a
// second), whichever test asks first.

#include "strategy/engine.h"

namespace vilkara::testing {

inline const strategy::DrawTables& sharedTables() {
    static const strategy::DrawTables built;
    return built;
}

}  // namespace vilkara::testing
