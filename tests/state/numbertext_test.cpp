/*
 * Checks that numbertext writes amounts and plain integers with a leading sign column (space or
 * minus) and no spare zeros, and that amountShown reads back exactly those texts and rejects
 * anything else.
 */
#include "rules/numbertext.h"

#include <gtest/gtest.h>

namespace vilkara {
namespace {

TEST(Numbertext, WritesAmountsWithALeadingSpaceAndNoSpareZeros) {
    const struct {
        // Ten thousand units make one whole amount, so 98000 is written " 9.8" and 1 is written "
        // .0001".
        std::int64_t units;
        const char* text;
    } cases[] = {
        {100000, " 10"}, {98000, " 9.8"}, {2000, " .2"},   {0, " 0"},         {150000, " 15"},
        {10000, " 1"},   {5000, " .5"},   {14000, " 1.4"}, {1000, " .1"},     {128000, " 12.8"},
        {1, " .0001"},   {-2000, "-.2"},  {-10000, "-1"},  {192000, " 19.2"}, {12345, " 1.2345"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbertext(Currency{c.units}), c.text) << c.units;
        // Each written text must read back to the same amount.
        EXPECT_EQ(amountShown(c.text), Currency{c.units}) << c.text;
    }
}

TEST(Numbertext, ReadsBackOnlyWhatItWrites) {
    for (const char* text : {"", "10", " ", " .", " 1.", " 1.23456", " 1,2", " 1x", "--1", "+1",
                             " 1 ", " 123456789012345"}) {
        EXPECT_EQ(amountShown(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(Numbertext, WritesTheClocksNumbers) {
    EXPECT_EQ(numbertext(std::int64_t{15}), " 15");
    EXPECT_EQ(numbertext(std::int64_t{0}), " 0");
    EXPECT_EQ(numbertext(std::int64_t{-1}), "-1");
    // An empty optional is written as zero.
    EXPECT_EQ(numbertext(std::optional<std::int64_t>{}), " 0");
}

}  // namespace
}  // namespace vilkara
