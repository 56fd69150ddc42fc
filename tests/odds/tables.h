#pragma once

// The draw tables take a moment to build, so each test program builds them once.

#include "analysis.h"

namespace vilkara::odds::testing {

inline const DrawTables& tables() {
    static const DrawTables built(2);
    return built;
}

}  // namespace vilkara::odds::testing
