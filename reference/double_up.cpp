/*
 * Runs the double-up. cmdtuplaus_Click doubles the waiting win and puts one card in the middle
 * seat, and cmdpieni_Click and cmdsuuri_Click compare its rank with 7 through callDoubleUp. A
 * right call below kDoubleUpCeiling offers another double, a right call at or above it banks the
 * win, and a wrong call loses the win and re-enables whatever the credits allow.
 */
#include <cmath>

#include "reference/frmvl.h"
#include "rules/card.h"
#include "rules/game_buttons.h"
#include "rules/numbertext.h"
#include "rules/stakes.h"

namespace vilkara {

void frmvl::cmdtuplaus_Click() {
    cmdvoitto.enabled = false;
    cmdvoitto.back = restingColour(ControlId::cmdvoitto);
    cmdtuplaus.enabled = false;
    cmdtuplaus.back = restingColour(ControlId::cmdtuplaus);
    cmdpieni.enabled = true;
    cmdsuuri.enabled = true;
    enable(Timer10);
    // Only seat 3 gets a card; the other seats hold 0, so asetakortti1 shows no picture there.
    hand[1] = 0;
    hand[2] = 0;
    // Any of the 52 real cards, never the joker; no card is held back.
    hand[3] = static_cast<std::int16_t>(std::floor(rnd() * 52.0) + 1);
    hand[4] = 0;
    hand[5] = 0;
    nollaus();
    ranks[3] = static_cast<std::int16_t>(cardRank(hand[3]));
    // The win is doubled before the guess, so a wrong call clears the doubled amount.
    winnings = winnings * 2;
    lblvoitot.caption = numbertext(winnings);
}

// Small wins on ace to seven, Big on seven to king: the seven wins both ways.
void frmvl::cmdpieni_Click() {
    callDoubleUp(ranks[3] <= 7);
}
void frmvl::cmdsuuri_Click() {
    callDoubleUp(ranks[3] >= 7);
}

void frmvl::callDoubleUp(bool correct) {
    // The card's picture is placed only now, after the guess.
    asetakortti1();
    cmdpieni.enabled = false;
    cmdpieni.back = restingColour(ControlId::cmdpieni);
    cmdsuuri.enabled = false;
    cmdsuuri.back = restingColour(ControlId::cmdsuuri);
    if (correct && winnings < kDoubleUpCeiling) {
        cmdtuplaus.enabled = true;
        cmdvoitto.enabled = true;
        enable(Timer10);
    }
    if (correct && winnings >= kDoubleUpCeiling) {
        credits += winnings;
        winnings = Currency{};
        cmdvoitto.enabled = true;
        cmdjako.enabled = true;
        cmdpanos.enabled = true;
        enable(Timer10);
    }
    if (!correct) {
        winnings = Currency{};
        // Below kLowestStake no stake fits, so the stake becomes 0 and piilota runs.
        if (credits < kLowestStake) {
            piilota();
            bet = Currency{};
            lblpanos.caption = numbertext(bet);
        }
        if (credits > Currency{}) {
            cmdvoitto.enabled = true;
            enable(Timer10);
        }
        if (credits >= kLowestStake) {
            cmdjako.enabled = true;
            enable(Timer10);
        }
        if (credits >= kBetThreshold) {
            cmdpanos.enabled = true;
            menupause.enabled = true;
            enable(Timer10);
        }
    }
    // With false, an emptied purse here does not turn menupause on.
    fitStake(false);
    closingRefresh(false);
}

}  // namespace vilkara
