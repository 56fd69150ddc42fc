/*
 * Turns currency amounts and whole numbers into label text by hand, without locale help: an amount
 * is split into whole euros and a remainder of Currency::kPerEuro units, and each part is written
 * separately.
 */
#include "state/numbertext.h"

namespace vilkara {

std::string numbertext(Currency amount) {
    const bool negative = amount.units < 0;
    // Negate in unsigned arithmetic so the most negative value cannot overflow.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount.units)
                                       : static_cast<std::uint64_t>(amount.units);
    const auto per = static_cast<std::uint64_t>(Currency::kPerEuro);
    const std::uint64_t whole = magnitude / per;
    std::uint64_t fraction = magnitude % per;

    std::string text = negative ? "-" : " ";
    // The whole part is left out when there is a fraction, so an amount under one euro reads " ."
    // then digits; zero alone reads " 0".
    if (whole != 0 || fraction == 0) text += std::to_string(whole);
    if (fraction != 0) {
        char digits[4];
        // The fraction is written as four digits, zero-padded on the left, then trailing zeros are
        // cut: a remainder of 50 gives 0050 and ".005".
        for (int d = 3; d >= 0; --d) {
            digits[d] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        std::size_t length = 4;
        while (digits[length - 1] == '0') --length;
        text += '.';
        text.append(digits, length);
    }
    return text;
}

std::string numbertext(std::int64_t whole) {
    // Appending rather than `" " + string` keeps GCC 12's false -Wrestrict alarm quiet.
    std::string text = whole < 0 ? "" : " ";
    text += std::to_string(whole);
    return text;
}

std::string numbertext(const std::optional<std::int64_t>& whole) {
    return numbertext(whole.value_or(0));
}

}  // namespace vilkara
