#include "midend/hand_history.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "midend/status.h"
#include "strategy/amount_text.h"

namespace vilkara {

namespace {

using strategy::Fraction;
using strategy::Int128;

using strategy::fraction;
using strategy::lessThan;
using strategy::minus;
using strategy::plus;

std::string percentOf(int part, int whole) {
    return std::to_string(static_cast<int>(std::lround(100.0 * part / whole))) + " %";
}

std::string money(std::int64_t cents) {
    return euroText(Currency::cents(cents));
}

// The step of 1, 2 or 5 times a power of ten at which `span` takes at most `most` steps.
std::int64_t niceStep(std::int64_t span, int most) {
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t k : {1, 2, 5}) {
            if (span <= k * power * most) return k * power;
        }
    }
}

std::int64_t centsOf(Currency c) {
    return c.units / (Currency::kPerEuro / 100);
}

std::string handsText(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " hand" : " hands");
}

}  // namespace

void HandHistory::judged(const strategy::Deal& deal, int held, int best, const Fraction& heldWorth,
                         const Fraction& bestWorth, int stakeCents) {
    next_ = {};
    next_.hand = static_cast<int>(points_.size()) + 1;
    next_.deal = deal;
    next_.held = held;
    next_.best = best;
    next_.mistake = lessThan(heldWorth, bestWorth);
    if (next_.mistake) {
        next_.givenUp = minus(bestWorth, heldWorth);
        // The verdict's own text, so the Record says what the status line said of this draw.
        next_.givenUpText =
            strategy::compareHolds(heldWorth, bestWorth, strategy::AmountUnit::Euros, stakeCents)
                .givenUp;
    }
    pending_ = true;
}

void HandHistory::observe(const Readings& before, const Readings& now) {
    if (!pending_ || before.phase != Phase::Locking || now.phase == Phase::Locking) return;
    // The draw has been made and the hand settled in the same step: its win, if any, waits or
    // (at the ceiling) is in the credits already.
    next_.credits = now.credits + now.winnings;
    points_.push_back(next_);
    pending_ = false;
}

std::vector<std::string> HandHistory::counts() const {
    if (points_.empty()) return {"No hands drawn with the trainer on yet"};
    const int hands = static_cast<int>(points_.size());
    const int best = static_cast<int>(std::count_if(points_.begin(), points_.end(),
                                                    [](const HandPoint& p) { return !p.mistake; }));
    const Fraction total = totalGivenUp(points_);
    const Fraction per100 =
        fraction(static_cast<Int128>(total.num) * 100, static_cast<Int128>(total.den) * hands);
    return {
        "Hands: " + std::to_string(hands),
        "Played best: " + std::to_string(best) + " of " + std::to_string(hands) + " (" +
            percentOf(best, hands) + ")",
        "Given up: " + givenUpText(total) + " in all, " + givenUpText(per100) + " per 100 hands"};
}

std::vector<HandPoint> HandHistory::costliest(std::size_t n) const {
    std::vector<HandPoint> mistakes;
    std::copy_if(points_.begin(), points_.end(), std::back_inserter(mistakes),
                 [](const HandPoint& p) { return p.mistake; });
    std::stable_sort(mistakes.begin(), mistakes.end(), [](const HandPoint& a, const HandPoint& b) {
        return lessThan(b.givenUp, a.givenUp);
    });
    if (mistakes.size() > n) mistakes.resize(n);
    return mistakes;
}

Fraction totalGivenUp(std::span<const HandPoint> points) {
    Fraction total;
    for (const HandPoint& p : points) total = plus(total, p.givenUp);
    return total;
}

std::string givenUpText(const Fraction& cents) {
    // A euro amount's text does not depend on the stake; the coarsest style that still tells a
    // loss from nothing, so a small one never reads "0,000 €".
    const Fraction both[] = {Fraction{}, cents};
    return strategy::amountText(cents,
                                strategy::rankingStyle(both, strategy::AmountUnit::Euros, 20));
}

HandChart handChart(std::span<const HandPoint> points) {
    HandChart chart;
    chart.points.assign(points.begin(), points.end());
    chart.xTitle = "Hand";
    chart.yTitle = "Credits";
    chart.lineName = "Credits after the hand";
    chart.markName = "Mistake";
    if (points.empty()) {
        chart.summary = "No hands drawn with the trainer on yet";
        return chart;
    }

    // Hands across in at most ten steps, from 0 to the first mark past the last hand, so that
    // neither end's point stands on an edge.
    const auto n = static_cast<std::int64_t>(points.size());
    const std::int64_t xStep = niceStep(n, 10);
    chart.xFrom = 0;
    chart.xTo = static_cast<double>((n / xStep + 1) * xStep);
    for (std::int64_t x = 0; x <= static_cast<std::int64_t>(chart.xTo); x += xStep) {
        chart.xTicks.push_back({static_cast<double>(x), std::to_string(x)});
    }

    // Credits up, at most five steps of a round amount, written as the machine writes money.
    std::int64_t low = centsOf(points.front().credits), high = low;
    for (const HandPoint& p : points) {
        low = std::min(low, centsOf(p.credits));
        high = std::max(high, centsOf(p.credits));
    }
    const std::int64_t yStep = niceStep(std::max<std::int64_t>(high - low, 50), 5);
    std::int64_t from = low / yStep * yStep, to = (high + yStep - 1) / yStep * yStep;
    // A flat line stands between two marks, not on the edge.
    if (from == to) {
        from = std::max<std::int64_t>(0, from - yStep);
        to = from + 2 * yStep;
    }
    chart.yFrom = static_cast<double>(from) / 100;
    chart.yTo = static_cast<double>(to) / 100;
    for (std::int64_t y = from; y <= to; y += yStep) {
        chart.yTicks.push_back({static_cast<double>(y) / 100, money(y)});
    }

    int mistakes = 0;
    for (const HandPoint& p : points) {
        std::string label = "Hand " + std::to_string(p.hand) + ": credits " + euroText(p.credits);
        if (p.mistake) {
            ++mistakes;
            label += ", a mistake, " + p.givenUpText + " given up";
        } else {
            label += ", best hold";
        }
        chart.pointLabels.push_back(std::move(label));
    }

    std::string said = "Chart of the credits after ";
    if (points.size() == 1) {
        said += "1 hand: " + euroText(points.front().credits);
    } else {
        said += "each of " + handsText(points.size()) + ": " + euroText(points.front().credits) +
                " after the first, " + euroText(points.back().credits) +
                " after the last, lowest " + money(low) + ", highest " + money(high);
    }
    if (mistakes == 0) {
        said += "; no mistakes";
    } else {
        said += "; " + std::to_string(mistakes) + (mistakes == 1 ? " mistake" : " mistakes") +
                " marked, " + givenUpText(totalGivenUp(points)) + " given up";
    }
    chart.summary = std::move(said);
    return chart;
}

}  // namespace vilkara
