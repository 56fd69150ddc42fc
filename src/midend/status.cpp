#include "midend/status.h"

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

// What the cards on show tell about the last step; empty when nothing is on the table.
std::string whatHappened(const Readings& r) {
    if (r.cardsOnShow == 5) {
        if (r.litRow == 0) return std::string(kHandNames[0]);
        std::string said(kHandNames[static_cast<std::size_t>(r.litRow)]);
        if (r.winnings > Currency{}) return said + " pays " + euroText(r.winnings);
        return said + ", paid into the credits";
    }
    if (r.callCard != 0) {
        std::string said = "The card was the " + cardNameInSentence(r.callCard);
        if (!r.callWon) return said + ", the call lost";
        if (r.winnings > Currency{}) return said + ", the call won " + euroText(r.winnings);
        return said + ", the call won and went into the credits";
    }
    return {};
}

// What a player can do next between hands.
std::string nextStep(const frmvl& m, const Readings& r) {
    if (m.accepts(ControlId::cmdjako)) {
        std::string said = "Deal plays a hand at " + euroText(r.bet);
        if (m.accepts(ControlId::cmdpanos)) said += ", Bet changes the stake";
        return said;
    }
    if (r.wallet >= kSmallestCoin) return "Drop a coin";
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

std::string statusLine(const frmvl& m, const Readings& r) {
    switch (r.phase) {
        case Phase::NoGame:
            return "F2 starts a new game";
        case Phase::GameOver:
            if (r.leaving == Currency{}) {
                return "Game over: all the money is gone; F2 starts a new game";
            }
            return "Game over: you leave with " + euroText(r.leaving) + "; F2 starts a new game";
        case Phase::CallWaiting:
            return "Small wins on ace to seven, Big on seven to king";
        case Phase::Locking: {
            if (r.timeUp) return "Time is up: finish this hand";
            const int held = r.heldCount();
            if (held == 0) return "Lock the cards to keep, then Deal draws the rest";
            if (held == 5) return "All five cards held: Deal keeps the hand";
            return std::to_string(held) + (held == 1 ? " card" : " cards") + " held: Deal draws " +
                   std::to_string(5 - held) + " new";
        }
        case Phase::WinWaiting:
            return joined(whatHappened(r), "Pay takes the win, Double gambles it");
        case Phase::Paused:
            return "Paused: F12 resumes";
        case Phase::Idle:
            break;
    }
    return joined(whatHappened(r), nextStep(m, r));
}

}  // namespace vilkara
