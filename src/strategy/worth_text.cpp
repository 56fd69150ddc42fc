#include "strategy/worth_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace vilkara::strategy {

namespace {

constexpr std::size_t kNumbers = 1 + 4 * kHolds + 2 * kHolds;

void add(std::string& out, std::int64_t value) {
    if (!out.empty()) out += ' ';
    out += std::to_string(value);
}

// Every mask once.
bool readOrder(const std::int64_t* numbers, std::array<int, kHolds>& order) {
    std::array<bool, kHolds> seen{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::int64_t mask = numbers[i];
        if (mask < 0 || mask >= kHolds || seen[static_cast<std::size_t>(mask)]) return false;
        seen[static_cast<std::size_t>(mask)] = true;
        order[i] = static_cast<int>(mask);
    }
    return true;
}

}  // namespace

std::string worthText(const DealWorth& worth) {
    std::string out;
    add(out, worth.stakeCents);
    for (const HoldWorth& h : worth.holds) {
        add(out, h.collect.num);
        add(out, h.collect.den);
        add(out, h.doubled.num);
        add(out, h.doubled.den);
    }
    for (const int mask : worth.collectOrder) add(out, mask);
    for (const int mask : worth.doubleOrder) add(out, mask);
    return out;
}

std::optional<DealWorth> readWorthText(std::string_view text, const Deal& deal) {
    std::array<std::int64_t, kNumbers> n{};
    const char* p = text.data();
    const char* const end = p + text.size();
    for (std::size_t i = 0; i < n.size(); ++i) {
        if (i > 0) {
            if (p == end || *p != ' ') return std::nullopt;
            ++p;
        }
        const auto [next, error] = std::from_chars(p, end, n[i]);
        if (error != std::errc{}) return std::nullopt;
        p = next;
    }
    if (p != end) return std::nullopt;

    DealWorth w;
    w.deal = deal;
    if (n[0] < 0 || n[0] > std::numeric_limits<int>::max()) return std::nullopt;
    w.stakeCents = static_cast<int>(n[0]);
    const std::int64_t* at = n.data() + 1;
    for (int mask = 0; mask < kHolds; ++mask, at += 4) {
        if (at[1] <= 0 || at[3] <= 0) return std::nullopt;
        HoldWorth& h = w.holds[static_cast<std::size_t>(mask)];
        h.mask = mask;
        h.collect = {at[0], at[1]};
        h.doubled = {at[2], at[3]};
    }
    if (!readOrder(at, w.collectOrder) || !readOrder(at + kHolds, w.doubleOrder)) {
        return std::nullopt;
    }
    return w;
}

}  // namespace vilkara::strategy
