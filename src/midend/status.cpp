#include "midend/status.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "midend/spoken.h"
#include "rules/card.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara {

namespace {

using Kind = Event::Kind;

// The smallest coin: with less in the wallet no coin can be dropped.
constexpr Currency kSmallestCoin = Currency::cents(20);

std::string joined(std::initializer_list<std::string> parts, std::string_view between) {
    std::string said;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!said.empty()) said += between;
        said += part;
    }
    return said;
}

std::string handName(const Readings& r) {
    return std::string(kHandNames[static_cast<std::size_t>(r.litRow)]);
}

std::string callCard(const Readings& r) {
    return "The card was the " + cardNameInSentence(r.callCard);
}

// The last step in words; empty when it moved nothing worth saying.
std::string whatHappened(const Event& e, const Readings& r) {
    switch (e.kind) {
        case Kind::None:
            break;
        case Kind::NewGame:
            if (e.amount == Currency{}) return "New game";
            return "New game, the last one ended with " + euroText(e.amount) + " in it";
        case Kind::Coin:
            return euroText(e.amount) + " in";
        case Kind::HandEnded:
            if (e.amount == Currency{}) return handName(r);
            return handName(r) + ", " + euroText(e.amount) + " into the credits";
        case Kind::Collected:
            return "Pay took " + euroText(e.amount);
        case Kind::CashedOut:
            return "Cashed out " + euroText(e.amount);
        case Kind::CallWon:
            if (e.amount == Currency{}) return callCard(r) + ", the call won";
            return callCard(r) + ", the call won " + euroText(e.amount) + " into the credits";
        case Kind::CallLost:
            return callCard(r) + ", the call lost " + euroText(e.amount);
        case Kind::EndedByTime:
            return "Game over, the time ran out";
        case Kind::EndedByStop:
            return "Game over, the game was stopped";
        case Kind::EndedWithNoMoney:
            return "Game over, the money ran out";
    }
    if (r.phase == Phase::GameOver) return "Game over";
    return {};
}

// Between hands: the credits, and the wallet when it just changed or is where the next coin
// comes from; then what the buttons that take a click now will do.
std::string betweenHands(const Shown& m, const Readings& r, const Event& e) {
    const bool canDeal = m.accepts(ControlId::cmdjako);
    std::string standing = "Wallet " + euroText(r.wallet);
    if (r.credits > Currency{}) {
        standing = "Credits " + euroText(r.credits);
        if (e.kind == Kind::Coin || !canDeal) standing += ", wallet " + euroText(r.wallet);
    }
    std::string next;
    if (canDeal) {
        next = "Deal plays a hand at " + euroText(r.bet);
        if (m.accepts(ControlId::cmdpanos)) next += ", Bet changes the stake";
        // Pay stays lit after it takes a win; pressed again it empties the credits.
        if (e.kind == Kind::Collected && m.accepts(ControlId::cmdvoitto)) {
            next += ", Pay again returns " + euroText(r.credits) + " to the wallet";
        }
    } else if (r.wallet >= kSmallestCoin) {
        next = "Drop a coin";
    } else if (m.accepts(ControlId::cmdvoitto)) {
        next = "Pay returns " + euroText(r.credits) + " to the wallet";
    } else {
        next = "too little for a coin, Stop the game ends it";
    }
    return standing + ": " + next;
}

std::string afterTheGame(const Readings& r) {
    if (r.leaving == Currency{}) return "F2 starts a new game";
    return "You leave with " + euroText(r.leaving) + ": F2 starts a new game";
}

// Where the player stands in the phase, and what can be done next.
std::string standingAndNext(const Shown& m, const Readings& r, const Event& e) {
    switch (r.phase) {
        case Phase::NoGame:
            return "F2 starts a new game";
        case Phase::GameOver:
            return afterTheGame(r);
        case Phase::CallWaiting:
            return euroText(r.winnings) +
                   " on the call: Small wins on ace to seven, Big on seven to king";
        case Phase::Locking: {
            if (r.timeUp) return "Time is up: finish this hand";
            const int held = r.heldCount();
            if (held == 0) return "Lock the cards to keep, then Deal draws the rest";
            if (held == 5) return "All five cards held: Deal keeps the hand";
            return std::to_string(held) + (held == 1 ? " card" : " cards") + " held: Deal draws " +
                   std::to_string(5 - held) + " new";
        }
        case Phase::WinWaiting:
            return "Credits " + euroText(r.credits) + ": Pay takes the " + euroText(r.winnings) +
                   " win, Double gambles it";
        case Phase::Paused:
            return "Paused: F12 resumes";
        case Phase::Idle:
            break;
    }
    return betweenHands(m, r, e);
}

std::string clockText(const Readings& r) {
    if (r.timeUp) return "time is up";
    return std::to_string(r.minutes) + (r.seconds < 10 ? ":0" : ":") + std::to_string(r.seconds) +
           " left";
}

}  // namespace

std::string euroText(Currency amount) {
    return twoDecimals(amount, ',') + " \u20ac";
}

std::string statusLine(const Shown& m, const Readings& r, const EventRecord& record) {
    if (record.noteIsWhole()) return record.noteText();
    if (record.noteIsRefusal()) {
        // The game's end is the one thing the line keeps saying while it stands.
        const std::string over = r.phase == Phase::GameOver ? "Game over" : "";
        return joined({record.noteText(), over, standingAndNext(m, r, record.last())}, ". ");
    }
    return joined(
        {record.noteText(), whatHappened(record.last(), r), standingAndNext(m, r, record.last())},
        ". ");
}

// Pause is turned off by either Deal and back on by Bet (or the stake lowered to fit the
// credits), by a hand or a lost call that leaves no win waiting and 0,40 € or more in the
// credits, by a hand that leaves 0,10 € or less, and by a new game.
std::string pauseRefused(const Shown& m, const Readings& r) {
    switch (r.phase) {
        case Phase::NoGame:
        case Phase::GameOver:
            return "Pause needs a game in play";
        case Phase::Locking:
            return "Pause is off during a hand";
        case Phase::WinWaiting:
            return "Pause is off while a win waits";
        case Phase::CallWaiting:
            return "Pause is off during a double-up";
        case Phase::Paused:
        case Phase::Idle:
            break;
    }
    if (m.accepts(ControlId::cmdpanos)) return "Pause is off now, Bet turns it back on";
    // With less than 0,40 € a hand that ends with no win waiting leaves 0,10 € or less.
    return "Pause is off now, a hand that ends with no win waiting turns it back on";
}

namespace {

// A button as a refusal names it: one word, or the family it belongs to.
struct Named {
    std::string name;
    bool plural = false;

    std::string is() const { return name + (plural ? " are " : " is "); }
    std::string needs() const { return name + (plural ? " need " : " needs "); }
};

Named namedForRefusal(const Shown& m, ControlId id) {
    if (kCoinButtons.contains(id)) return {"Coins", true};
    if (kLockButtons.contains(id)) return {"Lock"};
    if (id == ControlId::cmdpieni || id == ControlId::cmdsuuri) return {"Small and Big", true};
    return {spokenCaption(m.control(id).caption)};
}

// Between hands Deal, Bet and Pay follow the credits: a coin turns on what they then cover.
std::string idleRefused(const Readings& r, ControlId id, const Named& named) {
    switch (id) {
        case ControlId::cmdjako:
        case ControlId::cmdjako2:
            if (r.credits == Currency{}) return "Deal needs credits";
            if (r.credits < kLowestStake) {
                return "Deal needs " + euroText(kLowestStake) + " in the credits";
            }
            return "Deal is off now, a coin turns it on";
        case ControlId::cmdpanos:
            if (r.credits < kBetThreshold) {
                return "Bet needs " + euroText(kBetThreshold) + " in the credits";
            }
            return "Bet is off now, a coin turns it on";
        case ControlId::cmdvoitto:
            if (r.credits == Currency{}) return "Pay needs credits or a win";
            return "Pay is off now, a coin turns it on";
        default:
            return named.is() + "off now";
    }
}

}  // namespace

// Every refusal says first why, by the phase; where the player stands follows it and says what
// can be done instead.
std::string clickRefused(const Shown& m, const Readings& r, ControlId id) {
    if (m.accepts(id)) return {};
    if (id == ControlId::menupause) return pauseRefused(m, r);
    if (!kButtons.contains(id)) return {};
    const Named named = namedForRefusal(m, id);
    if (r.phase == Phase::NoGame || r.phase == Phase::GameOver) {
        return named.needs() + "a game in play";
    }
    if (r.paused) return named.is() + "off during a pause";
    const bool gamble = id == ControlId::cmdpieni || id == ControlId::cmdsuuri;
    switch (r.phase) {
        case Phase::Locking:
            if (id == ControlId::cmdtuplaus) return "Double waits for a win";
            if (gamble) return "Small and Big wait for Double";
            if (!kLockButtons.contains(id)) return named.is() + "off during a hand";
            break;
        case Phase::WinWaiting:
            if (gamble) return "Small and Big wait for Double";
            if (kLockButtons.contains(id)) return "Lock works after a deal";
            return named.is() + "off while a win waits";
        case Phase::CallWaiting:
            if (kLockButtons.contains(id)) return "Lock works after a deal";
            return named.name + (named.plural ? " wait" : " waits") + " for the call";
        case Phase::Idle:
            if (id == ControlId::cmdtuplaus) return "Double waits for a win";
            if (gamble) return "Small and Big wait for Double";
            if (kLockButtons.contains(id)) return "Lock works after a deal";
            return idleRefused(r, id, named);
        case Phase::NoGame:
        case Phase::GameOver:
        case Phase::Paused:
            break;
    }
    return named.is() + "off now";
}

// A key that two buttons share speaks for the one on show (Deal or the draw); B for Big while a
// win waits for Double, and for Bet, the later of the two, otherwise.
std::optional<ControlId> refusedKeyOwner(const Shown& m, const Readings& r, char key) {
    std::optional<ControlId> owner;
    for (const ControlId id : kButtons) {
        if (accessKeyOf(m.control(id).caption) != key) continue;
        if (id == ControlId::cmdsuuri && r.phase == Phase::WinWaiting) return id;
        if (!owner || m.shows(id)) owner = id;
    }
    return owner;
}

std::string pressRefused(const Shown& m, const Readings& r) {
    bool usable = false;
    for (const ControlId id : kButtons) usable = usable || m.accepts(id);
    if (usable) return "No button has the focus, Tab puts it on one";
    if (r.phase == Phase::NoGame || r.phase == Phase::GameOver) {
        return "The buttons need a game in play";
    }
    if (r.paused) return "The buttons are off during a pause";
    return "No button takes a press now";
}

std::string whereYouStand(const Readings& r) {
    if (r.phase == Phase::NoGame) return "No game in play: F2 starts a new game";
    if (r.phase == Phase::GameOver) {
        return "Game over. " + afterTheGame(r);
    }
    std::string money = "Credits " + euroText(r.credits);
    if (r.winnings > Currency{}) money += ", win " + euroText(r.winnings);
    if (r.bet > Currency{}) money += ", stake " + euroText(r.bet);
    money += ", wallet " + euroText(r.wallet) + ", " + clockText(r);
    if (r.paused) money += ", paused";
    std::string cards;
    if (r.callCard != 0) {
        cards = "Card: " + cardNameInSentence(r.callCard);
    } else if (r.cardsOnShow > 0) {
        cards = "Cards:";
        const char* comma = " ";
        for (std::size_t k = 0; k < r.seatCards.size(); ++k) {
            if (r.seatCards[k] == 0) continue;
            cards += comma + cardNameInSentence(r.seatCards[k]);
            if (r.held[k]) cards += " held";
            comma = ", ";
        }
    }
    return joined({money, cards}, ". ");
}

}  // namespace vilkara
