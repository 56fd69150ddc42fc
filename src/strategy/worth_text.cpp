/*
 * Turns each hold's outcome counts into one line of decimal integers and reads such a line back.
 * outcomesText walks the holds in order and each hold's categories in order, with one space
 * between counts. readOutcomesText walks the same order and parses one count per slot. It rejects
 * the whole text on a malformed, negative or oversized count, on trailing characters, or on a hold
 * whose counts sum to zero.
 */
#include "strategy/worth_text.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace vilkara::strategy {

std::string outcomesText(const HoldOutcomes& outcomes) {
    std::string out;
    for (const CategoryCounts& counts : outcomes) {
        for (const std::int64_t count : counts) {
            if (!out.empty()) out += ' ';
            out += std::to_string(count);
        }
    }
    return out;
}

std::optional<HoldOutcomes> readOutcomesText(std::string_view text) {
    HoldOutcomes outcomes{};
    const char* p = text.data();
    const char* const end = p + text.size();
    bool first = true;
    for (CategoryCounts& counts : outcomes) {
        std::int64_t draws = 0;
        for (std::int64_t& count : counts) {
            if (!first) {
                // The first count takes no leading space, and every later one must follow exactly
                // one space, so "1  2" or a leading blank fails.
                if (p == end || *p != ' ') return std::nullopt;
                ++p;
            }
            first = false;
            const auto [next, error] = std::from_chars(p, end, count);
            if (error != std::errc{} || count < 0) return std::nullopt;
            p = next;
            // Counts are of draws from 48 cards: far below an overflow of their sum.
            if (count > (std::int64_t{1} << 50)) return std::nullopt;
            draws += count;
        }
        if (draws == 0) return std::nullopt;
    }
    if (p != end) return std::nullopt;
    return outcomes;
}

}  // namespace vilkara::strategy
