// Input enters the machine only here: a click on a disabled or hidden control is refused.

#include "reference/frmvl.h"

namespace vilkara {

// A control must be enabled to take a click. Enabled menu commands are then accepted without
// checking visibility, except menufile. A button must also be visible, and labels, pictures and
// lines are never accepted.
bool frmvl::accepts(ControlId id) const {
    const Control& c = control(id);
    if (!c.enabled) return false;
    if (c.kind == ControlKind::Menu)
        return id != ControlId::menufile;  // the bar's title only opens
    return c.kind == ControlKind::Button && c.visible;
}

// catchUpStirring runs before the check, so even a refused click calls it. The result is true only
// when a handler ran; a refused control or an id with no case gives false and changes nothing else
// here.
bool frmvl::click(ControlId id) {
    catchUpStirring();
    if (!accepts(id)) return false;
    switch (id) {
        case ControlId::menudeal:
            menudeal_Click();
            break;
        case ControlId::menupause:
            menupause_Click();
            break;
        case ControlId::menustop:
            menustop_Click();
            break;
        case ControlId::menuexit:
            menuexit_Click();
            break;
        case ControlId::cmdinsert1:
            cmdinsert1_Click();
            break;
        case ControlId::cmdinsert2:
            cmdinsert2_Click();
            break;
        case ControlId::cmdinsert3:
            cmdinsert3_Click();
            break;
        case ControlId::cmdinsert4:
            cmdinsert4_Click();
            break;
        case ControlId::cmdlukitse1:
            cmdlukitse1_Click();
            break;
        case ControlId::cmdlukitse2:
            cmdlukitse2_Click();
            break;
        case ControlId::cmdlukitse3:
            cmdlukitse3_Click();
            break;
        case ControlId::cmdlukitse4:
            cmdlukitse4_Click();
            break;
        case ControlId::cmdlukitse5:
            cmdlukitse5_Click();
            break;
        case ControlId::cmdvoitto:
            cmdvoitto_Click();
            break;
        case ControlId::cmdpieni:
            cmdpieni_Click();
            break;
        case ControlId::cmdsuuri:
            cmdsuuri_Click();
            break;
        case ControlId::cmdtuplaus:
            cmdtuplaus_Click();
            break;
        case ControlId::cmdpanos:
            cmdpanos_Click();
            break;
        case ControlId::cmdjako:
            cmdjako_Click();
            break;
        case ControlId::cmdjako2:
            cmdjako2_Click();
            break;
        // Any accepted id the switch does not name ends here, reported as refused.
        default:
            return false;  // menufile has no handler
    }
    return true;
}

}  // namespace vilkara
