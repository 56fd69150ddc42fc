#include "reference/frmvl.h"
#include "rules/game_buttons.h"
#include "rules/numbertext.h"

namespace vilkara {

void frmvl::Timer13_Timer() {
    seconds = static_cast<std::int16_t>(seconds - 1);
    if (seconds == -1) {
        minutes = minutes.value_or(0) - 1;
        seconds = 59;
    }
    const bool timeUp = minutes.value_or(0) < 0;
    if (timeUp) {
        lblmin.caption = " 0";
        lblsek.caption = " 0";
    } else {
        lblmin.caption = numbertext(minutes);
        lblsek.caption = numbertext(seconds);
    }
    if (timeUp && idle()) gameover();
}

void frmvl::menupause_Click() {
    if (paused == 0) {
        disable(Timer13);
        disable(Timer10);
        if (cmdpanos.enabled) {
            cmdjako.enabled = false;
            cmdpanos.enabled = false;
            cmdvoitto.enabled = false;
            resumeplay = 1;
        } else {
            resumeplay = 0;
        }
        for (const ControlId c : kCoinButtons) control(c).enabled = false;
        Lblpause.visible = true;
        paused = 1;
    } else {
        enable(Timer13);
        enable(Timer10);
        Lblpause.visible = false;
        if (resumeplay == 1) {
            cmdjako.enabled = true;
            cmdpanos.enabled = true;
            cmdvoitto.enabled = true;
        }
        for (const ControlId c : kCoinButtons) control(c).enabled = true;
        paused = 0;
    }
}

void frmvl::menustop_Click() {
    // Double doubles the win before its call; until the call is made the doubling is not won,
    // so Stop pays the win as it stood before Double.
    if (cmdpieni.enabled) winnings = Currency{winnings.units / 2};
    menustop.enabled = false;
    menupause.enabled = false;
    Lblpause.visible = false;
    paused = 0;
    gameover();
}

void frmvl::menuexit_Click() {
    exitRequested_ = true;
}

// The start and the end of a game both leave no hand in play: every play button off with the
// first Deal showing, the coins as the caller wants them, every button at rest, nothing locked.
void frmvl::clearPlay(bool coinsEnabled) {
    cmdjako.enabled = false;
    cmdjako.visible = true;
    cmdjako2.enabled = false;
    cmdjako2.visible = false;
    for (ControlId b : {ControlId::cmdpanos, ControlId::cmdtuplaus, ControlId::cmdpieni,
                        ControlId::cmdsuuri, ControlId::cmdvoitto}) {
        control(b).enabled = false;
    }
    for (const ControlId b : kLockButtons) control(b).enabled = false;
    for (const ControlId c : kCoinButtons) control(c).enabled = coinsEnabled;
    for (const auto& b : kGameButtons) control(b.id).back = b.rest;
    for (const ControlId l : kLockLabels) control(l).visible = false;
}

void frmvl::gameover() {
    disable(Timer13);
    clearPlay(false);
    lblcredits.visible = lblwon.visible = lblante.visible = false;
    lblpelit.visible = lblvoitot.visible = false;
    for (const ControlId c : kCoinButtons) control(c).visible = false;
    lblpanos.visible = false;
    menustop.enabled = false;
    // A finished game cannot be paused: resuming would restart the clock, and its next tick
    // would end the game again and overwrite the final total with 0.
    menupause.enabled = false;

    bet = Currency{};
    wallet = wallet + credits;
    wallet = wallet + winnings;
    winnings = Currency{};
    credits = Currency{};
    lblrahaa.caption = numbertext(wallet);
    wallet = Currency{};
    lblpelit.caption = numbertext(credits);
    lblvoitot.caption = numbertext(winnings);
    lblpanos.caption = numbertext(bet);
    piilota();
}

}  // namespace vilkara
