#include <cmath>

#include "reference/frmvl.h"

namespace vilkara {

namespace {
// floor(r * 53) in double precision: exact for the generator's 24-bit values.
std::int16_t cardFrom(double r) {
    return static_cast<std::int16_t>(std::floor(r * 53.0) + 1);
}
}  // namespace

void frmvl::arvokortti() {
    for (;;) {
        for (int p = 1; p <= 5; ++p) hand[p] = cardFrom(rnd());
        bool clash = false;
        for (int a = 1; a <= 4 && !clash; ++a) {
            for (int b = a + 1; b <= 5 && !clash; ++b) clash = hand[a] == hand[b];
        }
        if (!clash) return;
    }
}

void frmvl::arvokortti2() {
    const auto locked = [this](int p) { return control(kLockLabels.number(p)).visible; };
    for (;;) {
        for (int p = 1; p <= 5; ++p) {
            if (!locked(p)) hand[p + 5] = cardFrom(rnd());
        }
        // A replacement may equal no card of the deal and no later slot; the slot of a locked
        // later position still holds its old replacement and takes part in the test.
        bool clash = false;
        for (int p = 1; p <= 5 && !clash; ++p) {
            if (locked(p)) continue;
            for (int x = 1; x <= 10 && !clash; ++x) {
                if (x > 5 && x <= p + 5) continue;
                clash = hand[p + 5] == hand[x];
            }
        }
        if (!clash) break;
    }
    for (int p = 1; p <= 5; ++p) {
        if (!locked(p)) hand[p] = hand[p + 5];
    }
}

}  // namespace vilkara
