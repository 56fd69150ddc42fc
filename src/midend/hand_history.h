#pragma once

// The trainer's history of the game so far: for every hand drawn with the trainer on, the credits
// it left and what its draw gave up, exactly. The Record's counts and the chart of the credits
// are both read from it, and the chart's axes, labels and the line that says it in words are made
// here, so the window and the page draw the same picture and a screen reader hears what it shows.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "midend/readings.h"
#include "rules/currency.h"
#include "strategy/engine.h"

namespace vilkara {

struct HandPoint {
    int hand = 0;  // 1 for the first hand drawn with the trainer on
    // The credits once the drawn hand is settled, before any double-up or Pay: a win waiting
    // counts in, since it is the player's to take. A double-up shows in the next hand's point.
    Currency credits;
    bool mistake = false;  // the hold was worth less than the best one
    // Best minus held, in cents at the stake played, exact; zero for a best hold.
    strategy::Fraction givenUp;
    // As the verdict after the draw said it ("0,072 €"); empty for a best hold.
    std::string givenUpText;
    strategy::Deal deal{};
    int held = 0, best = 0;  // the holds, as seat masks
};

class HandHistory {
  public:
    // A draw the trainer judged, just before the machine makes it.
    void judged(const strategy::Deal& deal, int held, int best, const strategy::Fraction& heldWorth,
                const strategy::Fraction& bestWorth, int stakeCents);
    // The machine moved from `before` to `now`: the judged draw, once made, becomes a point.
    void observe(const Readings& before, const Readings& now);

    const std::vector<HandPoint>& points() const { return points_; }
    // The Record's counts: the hands, how many were played best, the value given up in all and
    // per 100 hands.
    std::vector<std::string> counts() const;
    // The costliest mistakes, costliest first; of equal ones, the earlier.
    std::vector<HandPoint> costliest(std::size_t n) const;

  private:
    bool pending_ = false;
    HandPoint next_;
    std::vector<HandPoint> points_;
};

// A mark on an axis: where it stands, in the axis's unit, and what it says.
struct ChartTick {
    double at = 0;
    std::string label;
};

// The chart of the credits after each hand, as both front ends draw it: hands across from
// `xFrom` to `xTo`, credits in euros up from `yFrom` to `yTo`, the line through every point and
// the mistakes marked.
struct HandChart {
    std::vector<HandPoint> points;
    std::string xTitle, yTitle;
    // What the legend calls the line and the marks.
    std::string lineName, markName;
    double xFrom = 0, xTo = 1, yFrom = 0, yTo = 1;
    std::vector<ChartTick> xTicks, yTicks;
    // Each point in words ("Hand 3: credits 1,80 €, a mistake, 0,072 € given up"), for a
    // pointer's tooltip.
    std::vector<std::string> pointLabels;
    // The picture in one line, for a screen reader.
    std::string summary;
};

// Empty points make an empty chart whose summary says so.
HandChart handChart(std::span<const HandPoint> points);

// The sum of the amounts given up, exact while it fits, and an amount of it as the trainer
// writes amounts (a tenth of a cent, finer where that would show a loss as nothing).
strategy::Fraction totalGivenUp(std::span<const HandPoint> points);
std::string givenUpText(const strategy::Fraction& cents);

}  // namespace vilkara
