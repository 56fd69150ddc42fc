#include "ui/status.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "cards/card.h"
#include "cards/pay_table.h"
#include "state/numbertext.h"
#include "state/stakes.h"

namespace vilkara {

namespace {

// The smallest coin: with less in the wallet no coin can be dropped.
constexpr Currency kSmallestCoin = Currency::cents(20);

int cardsOnShow(const frmvl& m) {
    int shown = 0;
    for (const ControlId picture : kCardPictures) shown += m.control(picture).visible ? 1 : 0;
    return shown;
}

// The pay-table row lit by the last hand (1..8), or 0. It stays lit until the next deal, Double
// or Pay, also when a win of 10 euros went straight into the credits.
int litRow(const frmvl& m) {
    for (int row = 1; row <= 8; ++row) {
        if (m.control(kPayNames.number(row)).back == kLitRow) return row;
    }
    return 0;
}

// What the cards on show tell about the last step; empty when nothing is on the table.
std::string whatHappened(const frmvl& m) {
    const int shown = cardsOnShow(m);
    if (shown == 5) {
        const int row = litRow(m);
        if (row == 0) return std::string(kHandNames[0]);
        std::string said(kHandNames[static_cast<std::size_t>(row)]);
        if (m.winnings > Currency{}) return said + " pays " + euroText(m.winnings);
        return said + ", paid into the credits";
    }
    if (shown == 1 && m.hand[3] != 0) {
        std::string said = "The card was the " + cardNameInSentence(m.hand[3]);
        if (m.winnings > Currency{}) return said + ", the call won " + euroText(m.winnings);
        // A won call of 10 euros or more goes into the credits and leaves Pause as the second
        // Deal left it, off; a lost one with 0.40 or more in credits turns Pause on.
        if (m.credits >= kDoubleUpCeiling && !m.menupause.enabled) {
            return said + ", the call won and went into the credits";
        }
        return said + ", the call lost";
    }
    return {};
}

// What a player can do next between hands.
std::string nextStep(const frmvl& m) {
    if (m.accepts(ControlId::cmdjako)) {
        std::string said = "Deal plays a hand at " + euroText(m.bet);
        if (m.accepts(ControlId::cmdpanos)) said += ", Bet changes the stake";
        return said;
    }
    if (m.wallet >= kSmallestCoin) return "Drop a coin";
    if (m.accepts(ControlId::cmdvoitto)) return "Pay returns the credits to the wallet";
    return "Too little for a coin: Stop the game ends it";
}

std::string joined(const std::string& happened, const std::string& next) {
    return happened.empty() ? next : happened + ": " + next;
}

}  // namespace

std::string euroText(Currency amount) {
    return twoDecimals(amount, ',') + " \u20ac";
}

std::string statusLine(const frmvl& m) {
    if (!m.minutes) return "F2 starts a new game";
    // Game over hides the coin buttons and New Game shows them again; the total stays on show.
    if (!m.cmdinsert1.visible) {
        const Currency total = amountShown(m.lblrahaa.caption).value_or(Currency{});
        if (total == Currency{}) return "Game over: all the money is gone; F2 starts a new game";
        return "Game over: you leave with " + euroText(total) + "; F2 starts a new game";
    }
    if (m.cmdpieni.enabled) return "Small wins on ace to seven, Big on seven to king";
    if (m.cmdlukitse1.enabled) {
        if (*m.minutes < 0) return "Time is up: finish this hand";
        int held = 0;
        for (const ControlId label : kLockLabels) held += m.control(label).visible ? 1 : 0;
        if (held == 0) return "Lock the cards to keep, then Deal draws the rest";
        if (held == 5) return "All five cards held: Deal keeps the hand";
        return std::to_string(held) + (held == 1 ? " card" : " cards") + " held: Deal draws " +
               std::to_string(5 - held) + " new";
    }
    if (m.cmdtuplaus.enabled) {
        return joined(whatHappened(m), "Pay takes the win, Double gambles it");
    }
    if (m.paused != 0) return "Paused: F12 resumes";
    return joined(whatHappened(m), nextStep(m));
}

}  // namespace vilkara
