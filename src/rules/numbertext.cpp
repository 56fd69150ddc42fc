/*
 * Turns money and whole counts into the captions the window shows, and reads a money caption back.
 * Non-negative values get a leading space where negatives get '-', so numbertext's output and
 * amountShown's input share that first character. twoDecimals instead prints no leading space and
 * exactly two decimals, with a decimal point the caller chooses.
 */
#include "rules/numbertext.h"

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
    // The whole part is left out when there is a fraction: 0.2 euros (2000 units) prints " .2",
    // while zero prints " 0".
    if (whole != 0 || fraction == 0) text += std::to_string(whole);
    if (fraction != 0) {
        char digits[4];
        for (int d = 3; d >= 0; --d) {
            digits[d] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        // 2.5 euros (25000 units) gives digits 5000, trimmed to " 2.5". The fraction is non-zero
        // here, so the trim stops at a non-zero digit before length reaches 0.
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

// An empty value prints as zero.
std::string numbertext(const std::optional<std::int64_t>& whole) {
    return numbertext(whole.value_or(0));
}

std::string twoDecimals(Currency amount, char point) {
    const bool negative = amount.units < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount.units)
                                             : static_cast<std::uint64_t>(amount.units);
    // Rounds half up on the magnitude: 23450 units becomes 235 cents, "2.35"; negatives therefore
    // round away from zero.
    const std::uint64_t cents = (magnitude + 50) / 100;  // in play amounts are whole tenths
    std::string text = negative ? "-" : "";
    text += std::to_string(cents / 100);
    text += point;
    text += static_cast<char>('0' + cents % 100 / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

std::optional<Currency> amountShown(std::string_view text) {
    // Takes numbertext's first character, then whole digits, an optional point and one to four
    // fraction digits: " .2" gives 2000 units and " 3" gives 30000.
    if (text.empty() || (text.front() != ' ' && text.front() != '-')) return std::nullopt;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // numbertext writes at most four decimals and at least one digit on some side of the point.
    if (fraction.size() > 4 || (whole.empty() && fraction.empty())) return std::nullopt;
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    // Fourteen digits times kPerEuro stays below 10^18, within int64.
    if (whole.size() > 14) return std::nullopt;  // far beyond any amount, and no overflow
    std::int64_t units = 0;
    for (const char ch : whole) {
        if (ch < '0' || ch > '9') return std::nullopt;
        units = units * 10 + (ch - '0');
    }
    units *= Currency::kPerEuro;
    std::int64_t scale = Currency::kPerEuro;
    for (const char ch : fraction) {
        if (ch < '0' || ch > '9') return std::nullopt;
        // Each fraction digit is worth a tenth of the one before: the first counts 1000 units and
        // the fourth 1.
        scale /= 10;
        units += (ch - '0') * scale;
    }
    return Currency{negative ? -units : units};
}

}  // namespace vilkara
