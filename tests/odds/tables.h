#pragma once

// The draw tables and the whole-pack figures take a moment to build, so each test program makes
// them once.

#include "analysis.h"

namespace vilkara::odds::testing {

inline const DrawTables& tables() {
    static const DrawTables built;
    return built;
}

inline const Analysis& exactFigures() {
    static const Analysis figures = analyse(tables(), 2);
    return figures;
}

}  // namespace vilkara::odds::testing
