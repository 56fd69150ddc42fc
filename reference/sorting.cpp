#include "reference/frmvl.h"
#include "rules/card.h"

namespace vilkara {

void frmvl::tarkistus() {
    for (const ControlId l : kLockLabels) control(l).visible = false;
    for (i = 1; i <= 5; ++i) {
        sortedranks[i] = 0;
        ranks[i] = 0;
    }
    for (i = 1; i <= 5; ++i) {
        ranks[i] = static_cast<std::int16_t>(cardRank(hand[i]));
        suits[i] = static_cast<std::int16_t>(cardSuit(hand[i]));
    }
    // Insertion sort, highest rank first; a card goes in front of earlier cards of equal rank.
    for (k = 1; k <= 5; ++k) {
        pos = 1;
        for (j = 1; j <= 5; ++j) {
            if (ranks[k] < sortedranks[j]) ++pos;
        }
        for (n = 5; n >= pos; --n) {
            sortedranks[n] = sortedranks[n - 1];
            sortedsuits[n] = sortedsuits[n - 1];
        }
        sortedranks[pos] = ranks[k];
        sortedsuits[pos] = suits[k];
    }
}

}  // namespace vilkara
