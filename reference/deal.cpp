#include "reference/frmvl.h"
#include "rules/game_buttons.h"
#include "rules/numbertext.h"

namespace vilkara {

void frmvl::cmdjako_Click() {
    // A pause without Bet leaves Deal usable; such a hand must not take away the only way to
    // resume, or the game stays paused with nothing left to press but Stop.
    if (paused == 0) menupause.enabled = false;
    cmdpanos.enabled = false;
    cmdvoitto.enabled = false;
    cmdjako.enabled = false;
    cmdjako.back = restingColour(ControlId::cmdjako);
    cmdpanos.back = restingColour(ControlId::cmdpanos);
    cmdvoitto.back = restingColour(ControlId::cmdvoitto);
    credits -= bet;
    lblpelit.caption = numbertext(credits);
    arvokortti();
    asetakortti1();
    lukitus();
}

void frmvl::lukitus() {
    for (const ControlId b : kLockButtons) control(b).enabled = true;
    enable(Timer10);
    cmdjako.visible = false;
    cmdjako2.visible = true;
    cmdjako2.enabled = true;
}

// The lock state lives only in the label's visibility.
void frmvl::toggleLock(ControlId label) {
    control(label).visible = !control(label).visible;
}

void frmvl::cmdlukitse1_Click() {
    toggleLock(ControlId::lbllukittu1);
}
void frmvl::cmdlukitse2_Click() {
    toggleLock(ControlId::lbllukittu2);
}
void frmvl::cmdlukitse3_Click() {
    toggleLock(ControlId::lbllukittu3);
}
void frmvl::cmdlukitse4_Click() {
    toggleLock(ControlId::lbllukittu4);
}
void frmvl::cmdlukitse5_Click() {
    toggleLock(ControlId::lbllukittu5);
}

void frmvl::cmdjako2_Click() {
    nollaus();
    if (paused == 0) menupause.enabled = false;
    for (const ControlId b : kLockButtons) control(b).enabled = false;
    cmdjako2.back = restingColour(ControlId::cmdjako2);
    cmdjako2.enabled = false;
    cmdjako2.visible = false;
    cmdjako.visible = true;
    for (const ControlId b : kLockButtons) control(b).back = restingColour(b);
    arvokortti2();
    asetakortti1();
    tarkistus();
    tarkistus2();
}

}  // namespace vilkara
