/*
 * Renders a Game value onto the form's controls. It starts from the design and overwrites what the
 * game decides: enablement and visibility from offered() and shown(), the money and clock labels,
 * the pay table's amounts and lit row, the blinking buttons' colours, and each card picture's left
 * edge. The copying overload runs the in-place one on a fresh copy of the design.
 */
#include "game/form.h"

#include "rules/card_seats.h"
#include "rules/design.h"
#include "rules/game_buttons.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"

namespace vilkara::game {

namespace {

using Id = ControlId;

const Control& designed(Id id) {
    return designControls()[static_cast<std::size_t>(id)];
}

// An amount label: empty until the first game.
std::string amountText(const Game& g, Currency amount) {
    return g.phase == Phase::NoGame ? std::string() : numbertext(amount);
}

// The clock's two numbers; both read 0 once the time is up.
std::string clockText(const Game& g, std::int64_t value) {
    if (!g.clock.minutes) return {};
    return g.clock.timeUp() ? " 0" : numbertext(value);
}

}  // namespace

std::array<Control, kControlCount> draw(const Game& g) {
    std::array<Control, kControlCount> form = designControls();
    draw(g, form);
    return form;
}

void draw(const Game& g, std::array<Control, kControlCount>& form) {
    const auto at = [&form](Id id) -> Control& { return form[static_cast<std::size_t>(id)]; };

    for (const Id id : kAllControls) {
        at(id).enabled = offered(g, id);
        at(id).visible = shown(g, id);
    }

    // After game over the wallet is zeroed, so the wallet label shows what the player left with
    // instead.
    at(Id::lblrahaa).caption = amountText(g, g.phase == Phase::GameOver ? g.leftWith : g.wallet);
    at(Id::lblpelit).caption = amountText(g, g.credits);
    at(Id::lblvoitot).caption = amountText(g, g.winnings);
    at(Id::lblpanos).caption = amountText(g, g.stake);
    at(Id::lblmin).caption = clockText(g, g.clock.minutes.value_or(0));
    at(Id::lblsek).caption = clockText(g, g.clock.seconds);

    const PayCaptions amounts = *payCaptions(g.payTableStake);
    // r runs 0..7 while litRow counts rows 1..8 with 0 for none. For example, litRow 3 lights r =
    // 2 in all three columns, and every other row gets its designed colour back.
    for (int r = 0; r < 8; ++r) {
        at(kPayAmounts[r]).caption = amounts[static_cast<std::size_t>(r)];
        for (const ControlRange column : {kPayNames, kPayAmounts, kPayEuros}) {
            at(column[r]).back = g.litRow == r + 1 ? kLitRow : designed(column[r]).back;
        }
    }

    for (std::size_t k = 0; k < kGameButtons.size(); ++k) {
        at(kGameButtons[k].id).back = g.lit[k] ? kGameButtons[k].lit : kGameButtons[k].rest;
    }

    // A card's picture stays at the seat it was last shown at.
    for (int code = 1; code <= 53; ++code) {
        const int seat = g.lastSeat[static_cast<std::size_t>(code - 1)];
        // Seats 1..5 map to kCardSlotLefts[0..4]; a code never shown (lastSeat 0) keeps its
        // designed left edge.
        at(cardPicture(code)).left = seat == 0 ? designed(cardPicture(code)).left
                                               : kCardSlotLefts[static_cast<std::size_t>(seat - 1)];
    }
}

}  // namespace vilkara::game
