// The page's worker hands a deal's worth to the main module as a line of integers: what is
// written reads back exactly, and anything not of that shape is refused, not half read.

#include "strategy/worth_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vilkara::strategy {
namespace {

// A worth of the shape the engine gives, with amounts beyond JavaScript's exact integers.
DealWorth sample() {
    DealWorth w;
    w.deal = {1, 14, 27, 40, 53};
    w.stakeCents = 40;
    for (int mask = 0; mask < kHolds; ++mask) {
        HoldWorth& h = w.holds[static_cast<std::size_t>(mask)];
        h.mask = mask;
        h.collect = {9007199254740993LL + mask, 2869685};
        h.doubled = {mask * 7, 1081 + mask};
        w.collectOrder[static_cast<std::size_t>(mask)] = kHolds - 1 - mask;
        w.doubleOrder[static_cast<std::size_t>(mask)] = (mask * 5) % kHolds;
    }
    return w;
}

bool same(const DealWorth& a, const DealWorth& b) {
    for (int mask = 0; mask < kHolds; ++mask) {
        const HoldWorth& x = a.holds[static_cast<std::size_t>(mask)];
        const HoldWorth& y = b.holds[static_cast<std::size_t>(mask)];
        if (x.mask != y.mask || !(x.collect == y.collect) || !(x.doubled == y.doubled))
            return false;
    }
    return a.deal == b.deal && a.stakeCents == b.stakeCents && a.collectOrder == b.collectOrder &&
           a.doubleOrder == b.doubleOrder;
}

TEST(WorthText, ReadsBackWhatItWrites) {
    const DealWorth w = sample();
    const std::string text = worthText(w);
    EXPECT_EQ(text.substr(0, 37), "40 9007199254740993 2869685 0 1081 90");
    const auto read = readWorthText(text, w.deal);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(same(*read, w));
}

// `text` with its number at `index` (0: the stake) written as `number`.
std::string withNumber(const std::string& text, std::size_t index, const std::string& number) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < index; ++i) from = text.find(' ', from) + 1;
    return text.substr(0, from) + number + text.substr(text.find(' ', from));
}

TEST(WorthText, RefusesAnythingElse) {
    const DealWorth w = sample();
    const std::string good = worthText(w);
    const std::size_t lastSpace = good.rfind(' ');
    // The first hold's collected worth is numbers 1 and 2, its doubled worth 3 and 4.
    ASSERT_EQ(withNumber(good, 4, "1081"), good);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"a number short", good.substr(0, lastSpace)},
        {"a number more", good + " 0"},
        {"a trailing space", good + " "},
        {"two spaces", "40  " + good.substr(3)},
        {"a comma", "40," + good.substr(3)},
        {"a plus sign", "+40 " + good.substr(3)},
        {"a fraction", "40.5 " + good.substr(3)},
        {"beyond 64 bits", "40 99999999999999999999" + good.substr(good.find(' ', 3))},
        {"a negative stake", "-40 " + good.substr(3)},
        {"a zero denominator", withNumber(good, 2, "0")},
        {"a negative denominator", withNumber(good, 2, "-2869685")},
        {"a zero denominator in the doubled worth", withNumber(good, 4, "0")},
        {"a negative denominator in the doubled worth", withNumber(good, 4, "-1081")},
        {"a mask out of range", good.substr(0, lastSpace) + " 32"},
        {"a mask twice",
         good.substr(0, lastSpace) + " " + std::to_string(w.doubleOrder[kHolds - 2])},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(readWorthText(c.text, w.deal).has_value()) << c.what;
    }
}

}  // namespace
}  // namespace vilkara::strategy
