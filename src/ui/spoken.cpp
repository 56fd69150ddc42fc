/*
 * Builds the words a screen reader says for the machine's controls. spokenCaption cleans a raw
 * caption. spokenName chooses a case by control (lock button, amount label, clock, pay-table row)
 * and adds the seat's card, the amount's heading or the row's payout. Any other control falls back
 * to its cleaned caption. heldState reads a lock button's LOCKED label.
 */
#include "ui/spoken.h"

#include <array>
#include <cstdint>
#include <utility>

#include "cards/card.h"
#include "cards/pay_table.h"
#include "state/numbertext.h"
#include "state/stakes.h"
#include "ui/card_faces.h"

namespace vilkara {

namespace {

std::string units(std::int64_t count, const char* one, const char* many) {
    // Both 1 and -1 take the singular, so "1 minute" and "-1 minute", but "0 minutes" and "2
    // minutes".
    return std::to_string(count) + ' ' + (count == 1 || count == -1 ? one : many);
}

std::int64_t wholeShown(const std::string& caption) {
    // A caption that amountShown cannot read gives 0; otherwise the result is its whole count of
    // Currency::kPerEuro units.
    return amountShown(caption).value_or(Currency{}).units / Currency::kPerEuro;
}

// A pay-table row as one text: its name and what its amount caption pays ("Three of a kind:
// 0.40 euros"). The caption is one of the machine's fixed texts, so it is looked up, not read.
std::string payRow(const frmvl& m, int row) {
    std::string said = spokenCaption(m.control(kPayNames[row]).caption);
    const std::string& amount = m.control(kPayAmounts[row]).caption;
    for (const Currency stake : kStakeLadder) {
        // The shown amount is matched against each stake's captions for this row. The first stake
        // that matches gives stake times the row's multiplier, and kMultiplier is indexed one past
        // the row. When no stake matches, only the name is said.
        if (payCaptions(stake).value()[static_cast<std::size_t>(row)] == amount) {
            const int multiplier = kMultiplier[static_cast<std::size_t>(row) + 1];
            return said + ": " + twoDecimals(stake * multiplier, '.') + " euros";
        }
    }
    return said;
}

}  // namespace

std::string spokenCaption(std::string_view caption) {
    std::string spoken;
    bool blank = false;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        char ch = caption[k];
        if (ch == '&') {
            // A lone '&', including one at the very end, is an access-key marker and is dropped.
            // "&&" skips the second '&' and keeps one.
            if (k + 1 >= caption.size() || caption[k + 1] != '&') continue;
            ++k;
        }
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            blank = true;
            continue;
        }
        // A space is added only before a following visible character, so leading and trailing
        // blanks vanish: "  A \t b " gives "A b".
        if (blank && !spoken.empty()) spoken += ' ';
        blank = false;
        spoken += ch;
    }
    return spoken;
}

std::string spokenName(const frmvl& m, ControlId id) {
    if (kLockButtons.contains(id)) {
        const int seat = kLockButtons.indexOf(id) + 1;
        std::string said = "Lock " + std::to_string(seat);
        // Code 0 means an empty seat, so the card's name is left out.
        if (const int code = cardAtSeat(m, seat)) {
            said += ": " + cardNameInSentence(code);
        }
        return said;
    }

    static constexpr std::array<std::pair<ControlId, ControlId>, 4> kAmounts = {{
        {ControlId::lblrahaa, ControlId::lbleuros},
        {ControlId::lblpelit, ControlId::lblcredits},
        {ControlId::lblvoitot, ControlId::lblwon},
        {ControlId::lblpanos, ControlId::lblante},
    }};
    for (const auto& [amount, heading] : kAmounts) {
        if (id != amount) continue;
        const std::string& caption = m.control(amount).caption;
        const std::optional<Currency> shown = amountShown(caption);
        // An amount caption that does not parse falls through to the plain caption at the end.
        if (!shown) break;
        return spokenCaption(m.control(heading).caption) + ' ' + twoDecimals(*shown, '.') +
               " euros";
    }

    if (id == ControlId::lblmin) {
        // A negative minutes count replaces the clock reading.
        if (m.minutes && *m.minutes < 0) return "Time is up";
        return "Time left " + units(wholeShown(m.lblmin.caption), "minute", "minutes") + ' ' +
               units(wholeShown(m.lblsek.caption), "second", "seconds");
    }
    if (id == ControlId::lblkaksoispiste || id == ControlId::lblsek) return {};

    if (kPayNames.contains(id)) {
        const std::string row = payRow(m, kPayNames.indexOf(id));
        // The kLitRow background marks the row of the last winning hand.
        return m.control(id).back == kLitRow ? "Winning hand: " + row : row;
    }
    // A row's amount and currency are said with its name.
    if (kPayAmounts.contains(id) || kPayEuros.contains(id)) return {};
    return spokenCaption(m.control(id).caption);
}

std::optional<bool> heldState(const frmvl& m, ControlId id) {
    if (!kLockButtons.contains(id)) return std::nullopt;
    // The LOCKED label at the same index as the lock button decides.
    return m.control(kLockLabels[kLockButtons.indexOf(id)]).visible;
}

}  // namespace vilkara
