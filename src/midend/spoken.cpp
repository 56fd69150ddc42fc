#include "midend/spoken.h"

#include <array>
#include <cstdint>
#include <utility>

#include "rules/card.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"

namespace vilkara {

namespace {

std::string units(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 || count == -1 ? one : many);
}

}  // namespace

std::string spokenCaption(std::string_view caption) {
    std::string spoken;
    bool blank = false;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        char ch = caption[k];
        if (ch == '&') {
            if (k + 1 >= caption.size() || caption[k + 1] != '&') continue;
            ++k;
        }
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            blank = true;
            continue;
        }
        if (blank && !spoken.empty()) spoken += ' ';
        blank = false;
        spoken += ch;
    }
    return spoken;
}

ShownCaption shownCaption(std::string_view caption) {
    ShownCaption shown;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        if (caption[k] == '&' && k + 1 < caption.size()) {
            ++k;
            if (caption[k] != '&' && shown.keyAt == std::string::npos) {
                shown.keyAt = shown.text.size();
            }
        }
        shown.text += caption[k];
    }
    return shown;
}

std::string spokenName(const Shown& m, const Readings& r, ControlId id) {
    if (kLockButtons.contains(id)) {
        // The name begins with the caption as it shows ("Lock1"), so a player who says what they
        // see reaches it.
        const int seat = kLockButtons.indexOf(id) + 1;
        std::string said = spokenCaption(m.control(id).caption);
        if (const int code = r.seatCards[static_cast<std::size_t>(seat - 1)]) {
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
        Currency value = amount == ControlId::lblrahaa    ? r.wallet
                         : amount == ControlId::lblpelit  ? r.credits
                         : amount == ControlId::lblvoitot ? r.winnings
                                                          : r.bet;
        if (amount == ControlId::lblrahaa && r.phase == Phase::GameOver) value = r.leaving;
        return spokenCaption(m.control(heading).caption) + ' ' + twoDecimals(value, '.') + " euros";
    }

    if (id == ControlId::lblmin) {
        if (r.timeUp) return "Time is up";
        return "Time left " + units(r.minutes, "minute", "minutes") + ' ' +
               units(r.seconds, "second", "seconds");
    }
    if (id == ControlId::lblkaksoispiste || id == ControlId::lblsek) return {};

    // The pay table is read by rows: the hand's name says its amount, the other two columns
    // nothing of their own.
    if (kPayNames.contains(id)) {
        const int row = kPayNames.indexOf(id) + 1;
        std::string said = spokenCaption(m.control(id).caption);
        // The table shows the amounts of the stake. After a cash-out the stake is 0 and the
        // table keeps its last amounts on show: then the row says what it shows.
        const Currency stake = r.bet > Currency{} ? r.bet : m.game.payTableStake;
        if (stake > Currency{}) {
            said += ": " + twoDecimals(stake * kMultiplier[static_cast<std::size_t>(row)], '.') +
                    " euros";
        }
        return row == r.litRow ? "Winning hand: " + said : said;
    }
    if (kPayAmounts.contains(id) || kPayEuros.contains(id)) return {};
    return spokenCaption(m.control(id).caption);
}

std::optional<bool> heldState(const Readings& r, ControlId id) {
    if (!kLockButtons.contains(id)) return std::nullopt;
    return r.held[static_cast<std::size_t>(kLockButtons.indexOf(id))];
}

}  // namespace vilkara
