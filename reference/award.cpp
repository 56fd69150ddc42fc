/*
 * Settles a finished draw: tarkistus2 classifies the sorted hand, lights its pay-table row, sets
 * winnings and then chooses which buttons the next step allows. A win at or above kDoubleUpCeiling
 * goes straight into credits and clears handclass, so only smaller wins can be doubled. fitStake
 * and closingRefresh are shared with callDoubleUp: the first trims the stake to the credits, and
 * the second rewrites the money captions.
 */
#include <array>
#include <utility>

#include "reference/frmvl.h"
#include "rules/classify.h"
#include "rules/game_buttons.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara {

void frmvl::tarkistus2() {
    SortedHand sorted;
    for (int s = 1; s <= 5; ++s) {
        sorted.R[s] = sortedranks[s];
        sorted.S[s] = sortedsuits[s];
    }
    // classify reads only the sorted copies; the unsorted ranks and suits are not used here.
    handclass = static_cast<std::int16_t>(classify(sorted));

    // Classes 1 to 8 map to rows 0 to 7, and each of the three columns lights the same row.
    if (handclass >= 1 && handclass <= 8) {
        const int row = handclass - 1;
        for (const ControlRange column : {kPayNames, kPayAmounts, kPayEuros}) {
            control(column[row]).back = kLitRow;
        }
        winnings = bet * kMultiplier[handclass];
    }
    // Below the ceiling the win waits and cmdtuplaus is offered; at or above it the win is banked
    // at once and handclass becomes 0, which the later tests read as no win waiting.
    if (winnings < kDoubleUpCeiling && handclass > 0) cmdtuplaus.enabled = true;
    if (winnings >= kDoubleUpCeiling && handclass > 0) {
        credits += winnings;
        winnings = Currency{};
        handclass = 0;
    }
    if (credits > Currency{} || handclass > 0) {
        cmdvoitto.enabled = true;
        enable(Timer10);
    }
    if (credits >= kLowestStake && handclass == 0) cmdjako.enabled = true;
    if (credits >= kBetThreshold && handclass == 0) {
        cmdpanos.enabled = true;
        menupause.enabled = true;
    }
    // This runs after the button choices because fitStake returns early while winnings are
    // waiting, so a banked win is counted before the stake is trimmed.
    fitStake(true);
    closingRefresh(true);
}

// Lowers the stake to what the credits can cover once no win is waiting; with nothing left to
// stake, the stake goes to 0 and the pay table away.
void frmvl::fitStake(bool enablePauseWhenEmpty) {
    if (winnings != Currency{}) return;
    static constexpr std::array<std::pair<int, int>, 8> kRows = {
        {{90, 80}, {80, 80}, {70, 60}, {60, 60}, {50, 40}, {40, 40}, {30, 20}, {20, 20}}};
    // Each row matches exact credits: 70 cents with a stake of 80 lowers the stake to 60 and
    // rewrites the pay table through winchance, while 75 cents matches no row and changes nothing.
    for (const auto& [creditCents, stakeCents] : kRows) {
        if (credits == Currency::cents(creditCents) && bet > Currency::cents(stakeCents)) {
            bet = Currency::cents(stakeCents);
            winchance();
        }
    }
    // Only tarkistus2 passes true, so only after a draw may an emptied purse turn menupause on.
    if (credits <= Currency::cents(10)) {
        if (enablePauseWhenEmpty) menupause.enabled = true;
        bet = Currency{};
        piilota();
    }
}

void frmvl::closingRefresh(bool clearCardArrays) {
    lblpanos.caption = numbertext(bet);
    if (clearCardArrays) {
        for (j = 1; j <= 5; ++j) {
            ranks[j] = 0;
            sortedsuits[j] = 0;
            suits[j] = 0;
            sortedranks[j] = 0;
        }
    }
    lblvoitot.caption = numbertext(winnings);
    lblpelit.caption = numbertext(credits);
    // The game ends only when the wallet, credits and winnings are all zero at once.
    if (wallet == Currency{} && credits == Currency{} && winnings == Currency{}) gameover();
}

}  // namespace vilkara
