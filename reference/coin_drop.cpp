/*
 * Animates dropped coins. Each coin has a pair of timers: the first swaps the whole coin picture
 * for the sunk one, and the second hides the sunk picture and starts Timer12. Each timer disables
 * itself, so it fires once per enable.
 */
#include "reference/frmvl.h"

namespace vilkara {

void frmvl::coinFrameEnds(ControlId whole, ControlId sunk, Timer& self) {
    control(whole).visible = false;
    control(sunk).visible = true;
    disable(self);
}

void frmvl::coinSunk(ControlId sunk, Timer& self) {
    control(sunk).visible = false;
    disable(self);
    // enable leaves a running Timer12 in its phase, so a second coin sinking before it fires does
    // not delay the clearing.
    enable(Timer12);
}

void frmvl::Timer1_Timer() {
    coinFrameEnds(ControlId::img1, ControlId::img2, Timer1);
}
void frmvl::Timer2_Timer() {
    coinSunk(ControlId::img2, Timer2);
}
void frmvl::Timer3_Timer() {
    coinFrameEnds(ControlId::img3, ControlId::img4, Timer3);
}
void frmvl::Timer4_Timer() {
    coinSunk(ControlId::img4, Timer4);
}
void frmvl::Timer5_Timer() {
    coinFrameEnds(ControlId::img5, ControlId::img6, Timer5);
}
void frmvl::Timer6_Timer() {
    coinSunk(ControlId::img6, Timer6);
}
void frmvl::Timer7_Timer() {
    coinFrameEnds(ControlId::img7, ControlId::img8, Timer7);
}
void frmvl::Timer8_Timer() {
    coinSunk(ControlId::img8, Timer8);
}

// A catch-all that clears the coin spot whatever the frame timers left on it.
void frmvl::Timer12_Timer() {
    for (const ControlId c : kCoinPictures) control(c).visible = false;
    disable(Timer12);
}

}  // namespace vilkara
