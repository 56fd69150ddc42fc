/*
 * Looks up the eight pay table captions for a stake in a fixed table, one row per ladder step;
 * each caption is the stake times a category's multiplier, written with a decimal comma.
 */
#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara {

std::optional<PayCaptions> payCaptions(Currency stake) {
    struct Row {
        Currency stake;
        PayCaptions captions;
    };
    // At the lowest stake of 20 cents, five of a kind reads 20 × 0.20 = "4" and two pairs 2 × 0.20
    // = "0,4".
    static constexpr std::array<Row, 5> kRows = {{
        {kStakeLadder[0], {"4", "3", "2", "1,6", "1,2", "0,8", "0,4", "0,4"}},
        {kStakeLadder[1], {"8", "6", "4", "3,2", "2,4", "1,6", "0,8", "0,8"}},
        {kStakeLadder[2], {"12", "9", "6", "4,8", "3,6", "2,4", "1,2", "1,2"}},
        {kStakeLadder[3], {"16", "12", "8", "6,4", "4,8", "3,2", "1,6", "1,6"}},
        {kStakeLadder[4], {"20", "15", "10", "8", "6", "4", "2", "2"}},
    }};
    for (const auto& row : kRows) {
        if (row.stake == stake) return row.captions;
    }
    return std::nullopt;
}

}  // namespace vilkara
