/*
 * A coin moves money from the wallet to the credits, shows its picture and starts that coin's two
 * drop timers. panos then sets the stake and offers Deal, Pay and Bet. Every offer in panos waits
 * for idle(), which holds between hands, and Bet steps the stake within the credits.
 */
#include "reference/frmvl.h"
#include "rules/numbertext.h"
#include "rules/stakes.h"

namespace vilkara {

// Between hands means the first lock, Double and Small are all off.
bool frmvl::idle() const {
    return !cmdlukitse1.enabled && !cmdtuplaus.enabled && !cmdpieni.enabled;
}

// When the wallet is short, no money moves and no picture shows, but the blink and tray timers
// still start and panos still runs. Timer10 is enabled only if it is off, while Timer12 is enabled
// on every insert.
void frmvl::insertCoin(Currency amount, ControlId picture, Timer& first, Timer& second) {
    if (wallet >= amount) {
        wallet -= amount;
        credits += amount;
        lblrahaa.caption = numbertext(wallet);
        lblpelit.caption = numbertext(credits);
        control(picture).visible = true;
        enable(first);
        enable(second);
    }
    if (!Timer10.enabled) enable(Timer10);
    enable(Timer12);
    panos();
}

void frmvl::cmdinsert1_Click() {
    insertCoin(Currency::euros(2), ControlId::img1, Timer1, Timer2);
}
void frmvl::cmdinsert2_Click() {
    insertCoin(Currency::euros(1), ControlId::img3, Timer3, Timer4);
}
void frmvl::cmdinsert3_Click() {
    insertCoin(Currency::cents(50), ControlId::img5, Timer5, Timer6);
}
void frmvl::cmdinsert4_Click() {
    insertCoin(Currency::cents(20), ControlId::img7, Timer7, Timer8);
}

// The first branch sets a stake only when none is set, so a stake already chosen survives later
// coins.
void frmvl::panos() {
    if (credits >= kLowestStake && bet == Currency{}) {
        bet = kLowestStake;
        writePayAmounts();
        for (const ControlId l : kPayTable) control(l).visible = true;
        lblpanos.caption = numbertext(bet);
    }
    if (credits >= kLowestStake && idle()) {
        cmdjako.enabled = true;
        cmdvoitto.enabled = true;
    }
    if (credits >= kBetThreshold && idle()) cmdpanos.enabled = true;
    // Only between hands: a coin dropped during a hand must not change the stake that hand was
    // charged, or it would be paid at a smaller stake than it cost.
    if (credits == kLowestStake && idle()) {
        bet = kLowestStake;
        writePayAmounts();
        lblpanos.caption = numbertext(bet);
    }
}

// Each press raises the stake by one step and wraps to the lowest stake once it passes the credits
// or the highest stake. For example, a step that leaves the stake above the credits returns it to
// the lowest stake.
void frmvl::cmdpanos_Click() {
    bet += kStakeStep;
    if (bet > credits) bet = kLowestStake;
    if (bet > kHighestStake) bet = kLowestStake;
    lblpanos.caption = numbertext(bet);
    winchance();
}

}  // namespace vilkara
