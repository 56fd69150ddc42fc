/*
 * Writes the table's eight amounts for the current stake; a stake without captions leaves them
 * unchanged.
 */
#include "reference/frmvl.h"
#include "rules/pay_table.h"

namespace vilkara {

void frmvl::writePayAmounts() {
    if (const auto captions = payCaptions(bet)) {
        for (int r = 0; r < 8; ++r) control(kPayAmounts[r]).caption = (*captions)[r];
    }
}

void frmvl::winchance() {
    writePayAmounts();
    menupause.enabled = true;
}

}  // namespace vilkara
