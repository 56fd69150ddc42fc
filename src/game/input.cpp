// What takes a click now, and the clicks themselves. The form's enablement and visibility are
// drawn from offered() and shown(), so what the player sees and what the game takes are one rule.

#include "game/procedures.h"
#include "rules/design.h"

namespace vilkara::game {

namespace {

using Id = ControlId;

// Coins and the credit, win and stake labels belong to a game in play, from New Game until game
// over.
bool inGame(const Game& g) {
    return g.phase != Phase::NoGame && g.phase != Phase::GameOver;
}

const Control& designed(Id id) {
    return designControls()[static_cast<std::size_t>(id)];
}

}  // namespace

// Only BetweenHands, NoGame and GameOver are idle. While a hand, offered win or call is pending,
// the clock defers game over and a coin leaves Deal, Bet and Pay alone.
bool idle(const Game& g) {
    return g.phase != Phase::Locking && g.phase != Phase::WinOffered && g.phase != Phase::Calling;
}

// Range checks for coin and lock buttons come first; the rest follow the phase or the offers
// flags, and controls with no rule keep their designed enablement.
bool offered(const Game& g, Id id) {
    if (kCoinButtons.contains(id)) return g.offers.coins;
    if (kLockButtons.contains(id)) return g.phase == Phase::Locking;
    switch (id) {
        case Id::menupause:
            return g.offers.pause;
        case Id::menustop:
            return g.offers.stop;
        case Id::cmdvoitto:
            return g.offers.pay;
        case Id::cmdpieni:
        case Id::cmdsuuri:
            return g.phase == Phase::Calling;
        case Id::cmdtuplaus:
            return g.phase == Phase::WinOffered;
        case Id::cmdpanos:
            return g.offers.bet;
        case Id::cmdjako:
            return g.offers.deal;
        // The second Deal takes the first one's place only while cards can be held.
        case Id::cmdjako2:
            return g.phase == Phase::Locking;
        default:
            return designed(id).enabled;
    }
}

bool shown(const Game& g, Id id) {
    if (kCoinButtons.contains(id)) return inGame(g);
    // Lock labels are in seat order: label i shows while seats[i] is held.
    if (kLockLabels.contains(id))
        return g.seats[static_cast<std::size_t>(kLockLabels.indexOf(id))].held;
    if (kPayTable.contains(id)) return g.payTableShown;
    if (kCoinPictures.contains(id)) {
        return g.coinFrames[static_cast<std::size_t>(kCoinPictures.indexOf(id))];
    }
    if (kCardPictures.contains(id)) {
        if (!g.cardsOnShow) return false;
        // Picture i stands for card code i + 1; it shows only while cards are on show and some
        // seat holds that code.
        const int code = kCardPictures.indexOf(id) + 1;
        for (const Seat& s : g.seats) {
            if (s.card == code) return true;
        }
        return false;
    }
    switch (id) {
        case Id::Lblpause:
            return g.paused;
        case Id::lbleuros:
        // The wallet and clock labels stay up after game over, where the wallet label shows what
        // was paid out.
        case Id::lblrahaa:
        case Id::lblmin:
        case Id::lblkaksoispiste:
        case Id::lblsek:
            return g.phase != Phase::NoGame;
        case Id::lblcredits:
        case Id::lblpelit:
        case Id::lblwon:
        case Id::lblvoitot:
        case Id::lblante:
        case Id::lblpanos:
            return inGame(g);
        case Id::cmdjako:
            // Exactly one of the two Deal buttons is shown in any phase.
            return g.phase != Phase::Locking;
        case Id::cmdjako2:
            return g.phase == Phase::Locking;
        default:
            return designed(id).visible;
    }
}

bool accepts(const Game& g, Id id) {
    if (!offered(g, id)) return false;
    // Menus need only be enabled; buttons must also be shown, and no other kind takes a click.
    const ControlKind kind = designed(id).kind;
    if (kind == ControlKind::Menu) return id != Id::menufile;  // the bar's title only opens
    return kind == ControlKind::Button && shown(g, id);
}

Outcome click(Game g, Id id) {
    Outcome out{std::move(g), {}, true};
    // Stirring is caught up before the check, so even a refused click returns the generator moved
    // on to the current time.
    catchUpStirring(out.game);
    if (!accepts(out.game, id)) {
        out.handled = false;
        return out;
    }
    // Handlers change out.game in place and append their events to out.events through the turn.
    Turn t{out.game, out.events};
    if (kCoinButtons.contains(id)) {
        insertCoin(t, kCoinButtons.indexOf(id));
    } else if (kLockButtons.contains(id)) {
        cmdlukitse_Click(t, kLockButtons.indexOf(id) + 1);
    } else {
        switch (id) {
            case Id::menudeal:
                menudeal_Click(t);
                break;
            case Id::menupause:
                menupause_Click(t);
                break;
            case Id::menustop:
                menustop_Click(t);
                break;
            case Id::menuexit:
                out.game.exitRequested = true;
                t.tell({Event::Kind::ExitRequested});
                break;
            case Id::cmdvoitto:
                cmdvoitto_Click(t);
                break;
            case Id::cmdpieni:
                callDoubleUp(t, true);
                break;
            case Id::cmdsuuri:
                callDoubleUp(t, false);
                break;
            case Id::cmdtuplaus:
                cmdtuplaus_Click(t);
                break;
            case Id::cmdpanos:
                cmdpanos_Click(t);
                break;
            case Id::cmdjako:
                cmdjako_Click(t);
                break;
            case Id::cmdjako2:
                cmdjako2_Click(t);
                break;
            default:
                // An accepted control with no handler is reported as refused; only the stirring
                // has moved.
                out.handled = false;  // no handler
                break;
        }
    }
    return out;
}

}  // namespace vilkara::game
