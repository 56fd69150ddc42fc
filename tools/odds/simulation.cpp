/*
 * Plays the machine model frmvl click by click with the best hold and the best doubling, and also
 * plays a plain model that shuffles uniformly, so both can be set against the exact return from
 * analyse. Each hand feeds Moments accumulators with the return actually paid, the expected return
 * under uniform draws, and the expected return under the draws the machine can make given its
 * replacement slots. Virtual time moves on through advance before clicks. A new game starts
 * whenever the deal control is off or the credits fall below the stake. printSimulation reports
 * each mean with its standard error and its distance from the exact figure.
 */
#include "simulation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "reference/frmvl.h"
#include "rules/classify.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"

namespace vilkara::odds {

namespace {

// Virtual time between two clicks: a brisk player, so the 15-minute game clock also ends games.
constexpr std::int64_t kStepMs = 300;

bool locked(int mask, int p) {
    // A set bit p in the hold mask means the card at position p is held.
    return (mask >> p) & 1;
}

long double perStake(const CategoryCounts& counts, const Payoffs& pay) {
    long double total = 0, value = 0;
    for (int c = 0; c < kCategories; ++c) {
        total += counts[c];
        value += static_cast<long double>(counts[c]) * pay.value[c];
    }
    // Weights each category's pay value by its count, then divides by the count total, the pay
    // scale and the stake, giving the expected multiple of the stake.
    return value / (total * pay.scale * pay.stakeCents);
}

}  // namespace

long double Moments::standardError() const {
    // Fewer than two samples give no variance, reported as 0, which printSimulation shows as 0
    // standard errors.
    if (n < 2) return 0;
    const long double m = mean();
    // Sample variance from the running sums. For the values 1 and 3, m = 2 and sumSquares = 10, so
    // the variance is (10 - 8) / 1 = 2 and the standard error is sqrt(2 / 2) = 1.
    const long double variance = (sumSquares - n * m * m) / (n - 1);
    // Rounding in the subtraction can leave the variance slightly negative, so it is clamped at 0
    // before the square root.
    return std::sqrt(std::max<long double>(variance, 0) / n);
}

SimulationResult simulateMachine(const DrawTables& tables, int stakeCents, std::int64_t hands) {
    frmvl m;
    const Payoffs pay = payoffs(Policy::Double, stakeCents);
    const Currency stake = Currency::cents(stakeCents);
    SimulationResult r;

    // The player's pace: the clock runs on before every click, never between a hand's last click
    // and the reading of its result (the game clock may end the game once the hand is over).
    auto press = [&](ControlId id) {
        m.advance(kStepMs);
        if (!m.click(id)) {
            throw std::logic_error("the machine refused " + std::string(frmvl::controlName(id)));
        }
    };
    auto newGame = [&] {
        press(ControlId::menudeal);
        while (m.wallet >= Currency::euros(2)) press(ControlId::cmdinsert1);
        ++r.games;
    };

    newGame();
    while (r.hands < hands) {
        m.advance(kStepMs);
        // Out of time or out of money at this stake: what is left stays out of the figures,
        // which count only what each hand took and gave back.
        if (!m.cmdjako.enabled || !m.cmdjako.visible || m.credits < stake) {
            newGame();
            continue;
        }
        for (int tries = 0; m.bet != stake; ++tries) {
            // After six cmdpanos clicks without reaching the stake, the simulation stops with an
            // error instead of looping.
            if (tries > 5) throw std::logic_error("the stake cannot be set");
            if (!m.click(ControlId::cmdpanos))
                throw std::logic_error("the machine refused cmdpanos");
        }
        const Currency before = m.credits;
        if (!m.click(ControlId::cmdjako)) throw std::logic_error("the machine refused cmdjako");
        // cmdjako must take exactly the stake from the credits, which makes before - stake the
        // base for measuring what the hand gives back.
        if (m.credits != before - stake) throw std::logic_error("Deal charged another amount");
        r.charged += stake.units;

        const Deal deal = {m.hand[1], m.hand[2], m.hand[3], m.hand[4], m.hand[5]};
        const HoldOutcomes outcomes = tables.holdOutcomes(deal);
        const int mask = bestHold(outcomes, pay);
        for (int p = 0; p < 5; ++p) {
            if (locked(mask, p)) press(kLockButtons[p]);
        }
        // Positions 1 to 5 of hand are the dealt cards; positions 6 to 10 are the replacement
        // slots, read after the locks are pressed.
        const std::array<int, 5> slots = {m.hand[6], m.hand[7], m.hand[8], m.hand[9], m.hand[10]};
        const StaleSlots kept = staleExclusions(deal, mask, slots);
        const long double uniform = holdValue(outcomes[mask], mask, pay).perStake(pay);
        // The machine figure leaves out the kept slots when drawing; its difference from the
        // uniform figure is what staleShift averages.
        const long double machine = perStake(drawWithExclusions(tables, deal, mask, kept), pay);
        r.expectedUniform.add(uniform);
        r.expectedMachine.add(machine);
        r.staleShift.add(machine - uniform);
        if (kept != StaleSlots{}) ++r.staleHands;

        press(ControlId::cmdjako2);
        // The win is read from the final five cards before any doubling, as the base that the
        // amount given back must be a power-of-two multiple of.
        const std::int64_t win =
            stake.units *
            kMultiplier[classifyCodes({m.hand[1], m.hand[2], m.hand[3], m.hand[4], m.hand[5]})];
        while (m.winnings > Currency{}) {
            // winnings.units / 100 gives cents, the measure shouldDouble takes elsewhere; doubling
            // goes on while the control is enabled and shouldDouble holds.
            if (m.cmdtuplaus.enabled && shouldDouble(m.winnings.units / 100)) {
                press(ControlId::cmdtuplaus);
                press(ControlId::cmdpieni);  // either call wins on 28 of the 52 cards
            } else {
                press(ControlId::cmdvoitto);
            }
        }
        const Currency back = m.credits - (before - stake);
        // What a hand gives back is nothing or its win, doubled some number of times.
        bool possible = back.units == 0;
        // With a win of 4000 units, a return of 16000 matches at 4000, 8000 and 16000, while 12000
        // is passed over and throws. The loop stops once w exceeds the return.
        for (std::int64_t w = win; w > 0 && w <= back.units && !possible; w *= 2)
            possible = w == back.units;
        if (!possible) {
            throw std::logic_error("a hand gave back" + numbertext(back) + " euros for a win of" +
                                   numbertext(Currency{win}));
        }
        r.collected += back.units;
        r.ret.add(static_cast<long double>(back.units) / stake.units);
        ++r.hands;
    }
    return r;
}

SimulationResult simulateUniform(const DrawTables& tables, int stakeCents, std::int64_t hands,
                                 std::uint64_t seed) {
    std::mt19937_64 random(seed);
    const Payoffs pay = payoffs(Policy::Double, stakeCents);
    SimulationResult r;
    r.games = 0;
    std::array<int, kPackSize> pack{};
    for (int c = 0; c < kPackSize; ++c) pack[c] = c + 1;
    auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    for (; r.hands < hands; ++r.hands) {
        // The first ten places of a partial shuffle: five dealt, then five possible replacements.
        for (int i = 0; i < 10; ++i) std::swap(pack[i], pack[pick(i, kPackSize - 1)]);
        Deal deal = {pack[0], pack[1], pack[2], pack[3], pack[4]};
        const HoldOutcomes outcomes = tables.holdOutcomes(deal);
        const int mask = bestHold(outcomes, pay);
        const long double expected = holdValue(outcomes[mask], mask, pay).perStake(pay);
        r.expectedUniform.add(expected);
        r.expectedMachine.add(expected);
        r.staleShift.add(0);
        for (int p = 0; p < 5; ++p) {
            // Unheld positions take the next five shuffled cards, so draws come without
            // replacement from the 48 cards left.
            if (!locked(mask, p)) deal[p] = pack[5 + p];
        }
        std::int64_t win =
            static_cast<std::int64_t>(stakeCents) * kMultiplier[tables.category(deal)];
        while (shouldDouble(win)) win = pick(1, 52) <= 28 ? 2 * win : 0;
        // Multiplying by 100 puts the totals in the same units as the machine's Currency.
        r.charged += stakeCents * 100;
        r.collected += win * 100;
        r.ret.add(static_cast<long double>(win) / stakeCents);
    }
    return r;
}

void printSimulation(const DrawTables& tables, int stakeCents, const SimulationResult& machine,
                     const SimulationResult& uniform, int threads, std::ostream& out) {
    // A full exact analysis runs here, so this report takes as long as the plain odds report.
    const Analysis exact = analyse(tables, threads);
    const long double target = exact.at(Policy::Double, stakeCents).ret.value();
    auto line = [&](const char* what, const Moments& m) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "  %-52s %9.4Lf %%  +- %.4Lf %%  (%+.2Lf standard errors)\n",
                      what, 100 * m.mean(), 100 * m.standardError(),
                      m.standardError() > 0 ? (m.mean() - target) / m.standardError() : 0.0L);
        out << buf;
    };
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "Stake %d.%02d, best holds and best doubling; exact return %.4Lf %%\n",
                  stakeCents / 100, stakeCents % 100, 100 * target);
    out << buf;
    out << "The machine, through its buttons (" << machine.hands << " hands, " << machine.games
        << " games; charged" << numbertext(Currency{machine.charged}) << " euros, collected"
        << numbertext(Currency{machine.collected}) << " euros):\n";
    line("return played", machine.ret);
    line("expected return of the hands played, uniform draws", machine.expectedUniform);
    line("expected return of the hands played, machine draws", machine.expectedMachine);
    std::snprintf(buf, sizeof buf,
                  "  kept replacement slots move the return by %+.6Lf %% +- %.6Lf %% per hand "
                  "(%lld hands of %lld had a kept slot to avoid)\n",
                  100 * machine.staleShift.mean(), 100 * machine.staleShift.standardError(),
                  static_cast<long long>(machine.staleHands),
                  static_cast<long long>(machine.hands));
    out << buf;
    out << "A plain model drawing uniformly from the 48 (" << uniform.hands << " hands):\n";
    line("return played", uniform.ret);
}

}  // namespace vilkara::odds
