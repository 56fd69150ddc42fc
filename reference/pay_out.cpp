/*
 * Pay with no win waiting returns the credits to the wallet and zeroes the stake. A waiting win
 * moves into the credits instead. Deal and Bet are then offered again as the credits allow, the
 * labels are refreshed, and the buttons and pay rows are put at rest.
 */
#include "reference/frmvl.h"
#include "rules/game_buttons.h"
#include "rules/numbertext.h"
#include "rules/stakes.h"

namespace vilkara {

void frmvl::cmdvoitto_Click() {
    cmdtuplaus.enabled = false;
    cmdtuplaus.back = restingColour(ControlId::cmdtuplaus);
    if (winnings == Currency{}) {
        wallet += credits;
        credits = Currency{};
        bet = Currency{};
        cmdvoitto.enabled = false;
        cmdjako.enabled = false;
        cmdpanos.enabled = false;
    }
    if (winnings > Currency{}) {
        credits += winnings;
        winnings = Currency{};
    }
    // After a cash-out the credits are 0, so Deal and Bet stay off.
    if (credits >= kLowestStake) cmdjako.enabled = true;
    if (credits >= kBetThreshold) cmdpanos.enabled = true;
    lblvoitot.caption = numbertext(winnings);
    lblrahaa.caption = numbertext(wallet);
    lblpelit.caption = numbertext(credits);
    lblpanos.caption = numbertext(bet);
    cmdjako.back = restingColour(ControlId::cmdjako);
    cmdpanos.back = restingColour(ControlId::cmdpanos);
    cmdvoitto.back = restingColour(ControlId::cmdvoitto);
    nollaus();
}

}  // namespace vilkara
