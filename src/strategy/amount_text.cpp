#include "strategy/amount_text.h"

#include <stdexcept>
#include <utility>

namespace vilkara::strategy {

namespace {

// Decimals tried beyond the coarsest, as far as the arithmetic stays exact in 128 bits: values a
// hair apart need many. Past that the texts still add up, by construction, but the given-up
// amount may be one in its last decimal off the exact difference rounded.
constexpr int kMoreDecimals = 12;

Int128 power10(int n) {
    Int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The value of `cents` in the style's last decimal, as numerator over denominator.
struct Scaled {
    Int128 num, den;
};
Scaled scaled(const Fraction& cents, const AmountStyle& style) {
    if (style.unit == AmountUnit::Euros)
        return {static_cast<Int128>(cents.num) * power10(style.decimals),
                static_cast<Int128>(cents.den) * 100};
    return {static_cast<Int128>(cents.num) * power10(style.decimals) * 100,
            static_cast<Int128>(cents.den) * style.stakeCents};
}

// Rounded half up.
Int128 shown(const Fraction& cents, const AmountStyle& style) {
    const Scaled s = scaled(cents, style);
    return (2 * s.num + s.den) / (2 * s.den);
}

// The sign of a/b - c/d for a, c >= 0 and b, d > 0, without products that could overflow:
// whole parts first, then the reciprocals of what remains.
int compareRatios(Int128 a, Int128 b, Int128 c, Int128 d) {
    int sign = 1;
    for (;;) {
        const Int128 qa = a / b, qc = c / d;
        if (qa != qc) return qa > qc ? sign : -sign;
        a -= qa * b;
        c -= qc * d;
        if (a == 0 || c == 0) return a == c ? 0 : (a == 0 ? -sign : sign);
        std::swap(a, b);
        std::swap(c, d);
        sign = -sign;
    }
}

// The exact difference high - low (high >= low) rounded half up, without forming it: the whole
// parts subtract exactly and the remainders move the result by at most one.
Int128 shownDifference(const Fraction& high, const Fraction& low, const AmountStyle& style) {
    const Scaled h = scaled(high, style), l = scaled(low, style);
    const Int128 qh = h.num / h.den, ql = l.num / l.den;
    const Int128 rh = h.num % h.den, rl = l.num % l.den;
    // t = rh/h.den - rl/l.den lies in (-1, 1); floor(t + 1/2) is -1, 0 or 1.
    if (compareRatios(2 * rh + h.den, 2 * h.den, rl, l.den) < 0) return qh - ql - 1;
    if (compareRatios(rh, h.den, 2 * rl + l.den, 2 * l.den) >= 0) return qh - ql + 1;
    return qh - ql;
}

bool equal(const Fraction& a, const Fraction& b) {
    return static_cast<Int128>(a.num) * b.den == static_cast<Int128>(b.num) * a.den;
}

std::string digits(Int128 v) {
    if (v == 0) return "0";
    std::string s;
    for (; v > 0; v /= 10) s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    return s;
}

std::string text(Int128 units, const AmountStyle& style) {
    const Int128 one = power10(style.decimals);
    std::string fraction = digits(units % one);
    fraction.insert(0, static_cast<std::size_t>(style.decimals) - fraction.size(), '0');
    std::string out = digits(units / one);
    if (style.decimals > 0) out += "," + fraction;
    return out + (style.unit == AmountUnit::Euros ? " \u20ac" : " %");
}

}  // namespace

AmountStyle leastStyle(AmountUnit unit, int stakeCents) {
    if (stakeCents <= 0) throw std::invalid_argument("no stake");
    return {unit, stakeCents, unit == AmountUnit::Euros ? 3 : 1};
}

std::string amountText(const Fraction& cents, const AmountStyle& style) {
    if (cents.num < 0 || cents.den <= 0) throw std::invalid_argument("not an amount");
    return text(shown(cents, style), style);
}

AmountStyle rankingStyle(std::span<const Fraction> amounts, AmountUnit unit, int stakeCents) {
    AmountStyle style = leastStyle(unit, stakeCents);
    const int last = style.decimals + kMoreDecimals;
    for (; style.decimals < last; ++style.decimals) {
        bool apart = true;
        for (std::size_t i = 0; i < amounts.size() && apart; ++i) {
            for (std::size_t j = 0; j < i && apart; ++j) {
                apart = equal(amounts[i], amounts[j]) ||
                        shown(amounts[i], style) != shown(amounts[j], style);
            }
        }
        if (apart) break;
    }
    return style;
}

namespace {

// The texts of `held` and `best` in the coarsest style, past `minDecimals`, where the given-up
// text is the exact difference rounded and `agrees` (given the style and the given-up amount
// in its last decimal) holds.
template <typename Agrees>
Comparison compareFrom(const Fraction& held, const Fraction& best, AmountUnit unit, int stakeCents,
                       Agrees agrees) {
    if (static_cast<Int128>(held.num) * best.den > static_cast<Int128>(best.num) * held.den)
        throw std::invalid_argument("the held hold is worth more than the best");
    Comparison c;
    c.tie = equal(held, best);
    c.style = leastStyle(unit, stakeCents);
    Int128 difference = 0;
    const int last = c.style.decimals + kMoreDecimals;
    for (;; ++c.style.decimals) {
        const Int128 h = shown(held, c.style), b = shown(best, c.style);
        difference = b - h;
        if (c.style.decimals == last) break;
        const bool exact = c.tie || (h != b && shownDifference(best, held, c.style) == difference);
        if (exact && agrees(c.style, difference)) break;
    }
    c.held = text(shown(held, c.style), c.style);
    c.best = text(shown(best, c.style), c.style);
    c.givenUp = text(difference, c.style);
    return c;
}

}  // namespace

Comparison compareHolds(const Fraction& held, const Fraction& best, AmountUnit unit,
                        int stakeCents) {
    return compareFrom(held, best, unit, stakeCents,
                       [](const AmountStyle&, Int128) { return true; });
}

CostWarning judgeCost(const Fraction& held, const Fraction& best, int stakeCents, int percent,
                      AmountUnit unit) {
    CostWarning w;
    const Fraction limitCents{static_cast<std::int64_t>(stakeCents) * percent, 100};
    // The exact amount given up against the exact line: best - held > limit.
    const Int128 givenNum =
        static_cast<Int128>(best.num) * held.den - static_cast<Int128>(held.num) * best.den;
    const Int128 givenDen = static_cast<Int128>(best.den) * held.den;
    w.warn = givenNum > 0 && compareRatios(givenNum, givenDen, limitCents.num, limitCents.den) > 0;
    // Then as many decimals as it takes for the texts to say the same: a warned amount reads
    // above the line ("0,0103 €, over 0,0100 €"), an unwarned one not above it.
    w.amounts =
        compareFrom(held, best, unit, stakeCents, [&](const AmountStyle& style, Int128 givenUp) {
            return (givenUp > shown(limitCents, style)) == w.warn;
        });
    w.limit = text(shown(limitCents, w.amounts.style), w.amounts.style);
    return w;
}

std::string chanceText(const Fraction& chance) {
    if (chance.num < 0 || chance.den <= 0 || chance.num > chance.den)
        throw std::invalid_argument("not a chance");
    const Int128 tenths =
        (2 * static_cast<Int128>(chance.num) * 1000 + chance.den) / (2 * Int128{chance.den});
    if (tenths == 0 && chance.num > 0) return "under 0,1 %";
    return text(tenths, {AmountUnit::StakePercent, 100, 1});
}

}  // namespace vilkara::strategy
