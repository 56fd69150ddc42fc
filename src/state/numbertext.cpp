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
    if (whole != 0 || fraction == 0) text += std::to_string(whole);
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += '.';
        text += digits;
    }
    return text;
}

std::string numbertext(std::int64_t whole) {
    return whole < 0 ? std::to_string(whole) : " " + std::to_string(whole);
}

std::string numbertext(const std::optional<std::int64_t>& whole) {
    return numbertext(whole.value_or(0));
}

}  // namespace vilkara
