#pragma once

// The status line: one sentence under the machine that says what just happened and what the
// player can do next. Read from the named readings, so every front end shows the same words.

#include <string>

#include "frmvl.h"
#include "midend/readings.h"
#include "state/currency.h"

namespace vilkara {

// `machine` says only which buttons take a click now.
std::string statusLine(const frmvl& machine, const Readings& readings);

// Money as the pay table writes it, with two decimals and the sign: "0,40 €".
std::string euroText(Currency amount);

}  // namespace vilkara
