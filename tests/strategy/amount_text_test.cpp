// Amounts as the trainer shows them: a given-up amount is the difference of the amounts shown
// and the exact difference rounded, a tie is shown only for a tie, and a warning agrees with the
// amount it states, at the 5 % border and on near ties.

#include "strategy/amount_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vilkara::strategy {
namespace {

// "0,8345 €" as 8345: the text in units of its last decimal.
std::int64_t units(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return std::stoll(digits);
}

// The exact value rounded half up in the style's last decimal, in long arithmetic of its own.
std::int64_t rounded(Int128 num, Int128 den, const AmountStyle& style) {
    Int128 scale = 1;
    for (int i = 0; i < style.decimals; ++i) scale *= 10;
    if (style.unit == AmountUnit::Euros) {
        den *= 100;
    } else {
        num *= 100;
        den *= style.stakeCents;
    }
    const Int128 twice = 2 * num * scale + den;
    return static_cast<std::int64_t>(twice / (2 * den) - (twice % (2 * den) < 0 ? 1 : 0));
}

TEST(AmountText, RoundsHalfUpWithADecimalComma) {
    struct Case {
        Fraction cents;
        AmountUnit unit;
        int stake;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {{1, 1}, AmountUnit::Euros, 20, 3, "0,010 \u20ac"},
        {{8345, 100}, AmountUnit::Euros, 20, 3, "0,835 \u20ac"},
        {{83449, 1000}, AmountUnit::Euros, 20, 3, "0,834 \u20ac"},
        {{2000, 1}, AmountUnit::Euros, 100, 3, "20,000 \u20ac"},
        {{1, 3}, AmountUnit::Euros, 20, 5, "0,00333 \u20ac"},
        {{84, 100}, AmountUnit::StakePercent, 20, 1, "4,2 %"},
        {{1, 1}, AmountUnit::StakePercent, 20, 1, "5,0 %"},
        {{1, 3}, AmountUnit::StakePercent, 40, 2, "0,83 %"},
    };
    for (const Case& c : cases) {
        AmountStyle style = leastStyle(c.unit, c.stake);
        style.decimals = c.decimals;
        EXPECT_EQ(amountText(c.cents, style), c.text) << c.text;
    }
    EXPECT_THROW(amountText({-1, 1}, leastStyle(AmountUnit::Euros, 20)), std::invalid_argument);
}

// The checks every comparison must pass, whatever its amounts.
void expectAddsUp(const Fraction& held, const Fraction& best, AmountUnit unit, int stake) {
    const Comparison c = compareHolds(held, best, unit, stake);
    const bool tie =
        static_cast<Int128>(held.num) * best.den == static_cast<Int128>(best.num) * held.den;
    const std::string what = c.held + " / " + c.best + " / " + c.givenUp;
    EXPECT_EQ(c.tie, tie) << what;
    EXPECT_EQ(c.held == c.best, tie) << what;
    EXPECT_EQ(units(c.best) - units(c.held), units(c.givenUp)) << what;
    const Int128 num =
        static_cast<Int128>(best.num) * held.den - static_cast<Int128>(held.num) * best.den;
    EXPECT_EQ(units(c.givenUp), rounded(num, static_cast<Int128>(best.den) * held.den, c.style))
        << what;
    EXPECT_EQ(units(c.held), rounded(held.num, held.den, c.style)) << what;
}

TEST(Comparison, AddsUpAndShowsOnlyTrueTies) {
    struct Case {
        const char* what;
        Fraction held, best;
    };
    const Case cases[] = {
        // 0,770 and 0,951 shown with 0,180 between them would not add up.
        {"rounded apart", {7704, 100}, {9505, 100}},
        {"a tie", {77, 3}, {154, 6}},
        {"a hair apart", {100000000, 3000001}, {100, 3}},
        {"equal to a tenth of a cent", {8001, 1000}, {8004, 1000}},
        {"half a unit each way", {15, 10}, {25, 10}},
        {"nothing held", {0, 1}, {1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const AmountUnit unit : {AmountUnit::Euros, AmountUnit::StakePercent}) {
            for (const int stake : {20, 60, 100}) expectAddsUp(c.held, c.best, unit, stake);
        }
    }
    const Comparison c = compareHolds({7704, 100}, {9505, 100}, AmountUnit::Euros, 20);
    EXPECT_EQ(c.held + " " + c.best + " " + c.givenUp, "0,7704 \u20ac 0,9505 \u20ac 0,1801 \u20ac");
    EXPECT_EQ(compareHolds({77, 3}, {154, 6}, AmountUnit::Euros, 20).givenUp, "0,000 \u20ac");
    EXPECT_THROW(compareHolds({2, 1}, {1, 1}, AmountUnit::Euros, 20), std::invalid_argument);

    // Random values of the sizes the engine gives.
    std::mt19937_64 random(3);
    for (int i = 0; i < 3000; ++i) {
        const std::int64_t den = static_cast<std::int64_t>(random() % 2000000) + 1;
        const std::int64_t a = static_cast<std::int64_t>(random() % 40000000);
        const std::int64_t b = a + static_cast<std::int64_t>(random() % (i % 2 ? 10 : 20000));
        expectAddsUp({a, den + static_cast<std::int64_t>(random() % 3)}, {b, den},
                     AmountUnit::Euros, 40);
    }
}

// The warning is judged on the exact amount against the exact line, and both are shown with
// the decimals it takes for their texts to agree: never an amount shown equal to the line when
// warned, never one shown above it when not.
TEST(Warning, JudgedExactlyAndShownToAgree) {
    struct Case {
        const char* what;
        int stake;
        Fraction cost;  // best minus held, cents
        AmountUnit unit;
        bool warn;
        const char* givenUp;
        const char* limit;
    };
    const Case cases[] = {
        {"exactly 5 %", 20, {1, 1}, AmountUnit::Euros, false, "0,010 \u20ac", "0,010 \u20ac"},
        {"just above", 20, {103, 100}, AmountUnit::Euros, true, "0,0103 \u20ac", "0,0100 \u20ac"},
        {"a hair above",
         20,
         {10004, 10000},
         AmountUnit::Euros,
         true,
         "0,010004 \u20ac",
         "0,010000 \u20ac"},
        {"above, shown above",
         20,
         {106, 100},
         AmountUnit::Euros,
         true,
         "0,011 \u20ac",
         "0,010 \u20ac"},
        {"just below, shown equal",
         80,
         {399, 100},
         AmountUnit::Euros,
         false,
         "0,040 \u20ac",
         "0,040 \u20ac"},
        {"rounds up to the line at 0,40",
         40,
         {205, 100},
         AmountUnit::Euros,
         true,
         "0,021 \u20ac",
         "0,020 \u20ac"},
        {"5 % at 0,80", 80, {4, 1}, AmountUnit::StakePercent, false, "5,0 %", "5,0 %"},
        {"5,04 % shows 5,04 %",
         80,
         {4032, 1000},
         AmountUnit::StakePercent,
         true,
         "5,04 %",
         "5,00 %"},
        {"5,06 % shows 5,1 %", 80, {4048, 1000}, AmountUnit::StakePercent, true, "5,1 %", "5,0 %"},
        {"well above", 100, {20, 1}, AmountUnit::StakePercent, true, "20,0 %", "5,0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CostWarning fromNothing = judgeCost({0, 1}, c.cost, c.stake, 5, c.unit);
        EXPECT_EQ(fromNothing.amounts.givenUp, c.givenUp);
        EXPECT_EQ(fromNothing.limit, c.limit);
        // The same gap from several held values: how the two round must not matter to the
        // judgement (the decimals may, as the given-up text is the exact gap rounded).
        for (const std::int64_t heldCents : {0, 37, 1234}) {
            const Fraction held{heldCents * 7 + 3, 7};
            const Fraction best{held.num * c.cost.den + c.cost.num * held.den,
                                held.den * c.cost.den};
            const CostWarning w = judgeCost(held, best, c.stake, 5, c.unit);
            EXPECT_EQ(w.warn, c.warn);
            // Both in the comparison's style: the same decimals.
            EXPECT_EQ(w.warn, units(w.amounts.givenUp) > units(w.limit)) << w.amounts.givenUp;
        }
    }
}

TEST(ChanceText, ShowsANonzeroChanceAsOne) {
    struct Case {
        Fraction chance;
        const char* text;
    };
    const Case cases[] = {
        {{0, 1}, "0,0 %"},    {{1, 1000000}, "under 0,1 %"},
        {{1, 2000}, "0,1 %"}, {{123, 1000}, "12,3 %"},
        {{1, 3}, "33,3 %"},   {{2, 3}, "66,7 %"},
        {{1, 1}, "100,0 %"},
    };
    for (const Case& c : cases) EXPECT_EQ(chanceText(c.chance), c.text) << c.text;
    EXPECT_THROW(chanceText({3, 2}), std::invalid_argument);
}

TEST(RankingStyle, TellsApartWhatDiffers) {
    // All 0,080 € to a tenth of a cent; 0,080405 € rounds to 0,08041 € like 0,08041 € itself.
    const std::vector<Fraction> values = {{8041, 1000}, {8044, 1000}, {80405, 10000}, {8041, 1000}};
    const AmountStyle style = rankingStyle(values, AmountUnit::Euros, 20);
    EXPECT_EQ(style.decimals, 6);
    EXPECT_EQ(amountText(values[0], style), amountText(values[3], style));
    EXPECT_NE(amountText(values[0], style), amountText(values[2], style));
    const std::vector<Fraction> apart = {{8, 1}, {9, 1}};
    EXPECT_EQ(rankingStyle(apart, AmountUnit::StakePercent, 20).decimals, 1);
}

}  // namespace
}  // namespace vilkara::strategy
