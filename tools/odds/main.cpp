// odds: the machine's exact return to the player at every stake, with the best holds and the
// best doubling; the holds of one deal; a play-through of the real machine to check the figures.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis.h"
#include "rules/card.h"
#include "rules/pay_table.h"
#include "simulation.h"

namespace {

using namespace vilkara::odds;

// Printed for --help on standard output and after any error on standard error; the card codes it
// lists are the ones --hand takes.
void usage(std::ostream& out) {
    out << "usage: odds [--threads N] [--json]\n"
           "       odds --hand \"c1 c2 c3 c4 c5\" [--stake 0.20|0.40|0.60|0.80|1.00]\n"
           "       odds --simulate HANDS [--stake S]\n"
           "Card codes: 1..13 hearts, 14..26 diamonds, 27..39 clubs, 40..52 spades (ace to king),\n"
           "53 the joker.\n";
}

// Converts a fraction of cents to euros with four decimals, so 125 cents prints as 1.2500.
std::string euros(const Fraction& cents) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4Lf", cents.value() / 100);
    return buf;
}

std::string stakeText(int cents) {
    char buf[16];
    // Whole euros and two-digit cents: 20 gives "0.20", 100 gives "1.00".
    std::snprintf(buf, sizeof buf, "%d.%02d", cents / 100, cents % 100);
    return buf;
}

int parseStake(const std::string& text) {
    for (int cents : kStakeCents) {
        // Snaps the text to the allowed stake within half a cent, so "0.2" and "0.20" both give
        // 20. std::stod throws on text with no number, which main reports as a usage error.
        if (std::abs(std::stod(text) * 100 - cents) < 0.5) return cents;
    }
    throw std::invalid_argument("the stake is one of 0.20, 0.40, 0.60, 0.80, 1.00");
}

std::string shortName(int code) {
    if (code < 1 || code > vilkara::kJoker) return "??";
    if (code == vilkara::kJoker) return "Jo";
    static constexpr std::string_view kRanks = "A23456789TJQK";
    static constexpr std::string_view kSuits = "hdcs";
    // Rank r and suit s index the strings at r - 1 and s - 1, and at() throws if either is out of
    // range.
    return {kRanks.at(static_cast<std::size_t>(vilkara::cardRank(code) - 1)),
            kSuits.at(static_cast<std::size_t>(vilkara::cardSuit(code) - 1))};
}

nlohmann::ordered_json ratioJson(const BigRatio& r) {
    // Carries both a double for reading and the reduced exact fraction, because the double may not
    // hold every digit of the 128-bit ratio.
    return {{"value", static_cast<double>(r.value())}, {"exact", r.fraction()}};
}

nlohmann::ordered_json toJson(const Analysis& a) {
    // ordered_json keeps keys in insertion order, so the output follows the order written here.
    nlohmann::ordered_json out;
    out["deals"] = a.deals;
    out["deals_examined"] = a.dealsExamined;
    out["stakes"] = nlohmann::ordered_json::array();
    for (int stake : kStakeCents) {
        nlohmann::ordered_json s;
        s["stake"] = stake / 100.0;
        const Payoffs doubled = payoffs(Policy::Double, stake);
        // Starting at 1 leaves out category 0, the no-win row, so this table lists only wins.
        for (int c = 1; c < kCategories; ++c) {
            const Fraction v = doubled.cents(c);
            s["win_value_with_doubling"][categoryName(c)] = {
                {"pays", stake * vilkara::kMultiplier[static_cast<std::size_t>(c)] / 100.0},
                {"worth", static_cast<double>(v.value() / 100)},
                {"double",
                 shouldDouble(static_cast<std::int64_t>(stake) * vilkara::kMultiplier[c])}};
        }
        for (Policy policy : {Policy::Collect, Policy::Double}) {
            const StrategyFigures& f = a.at(policy, stake);
            nlohmann::ordered_json p;
            // The return is rounded to four decimals of per cent before parsing, so the JSON
            // number matches the figure the text report prints.
            p["return_percent"] = std::stod(f.ret.decimal(100, 4));
            p["return"] = ratioJson(f.ret);
            for (int c = 1; c <= kCategories; ++c) {  // the pay-table rows, then no win
                // c % kCategories turns the last c into 0, so the winning categories come first
                // and category 0 last.
                const int cat = c % kCategories;
                p["categories"][categoryName(cat)] = ratioJson(f.categories[cat]);
            }
            for (int k = 0; k <= 5; ++k) p["cards_held"].push_back(ratioJson(f.held[k]));
            s[policyName(policy)] = p;
        }
        out["stakes"].push_back(s);
    }
    return out;
}

void printText(const Analysis& a, std::ostream& out) {
    out << "Exact return over all " << a.deals << " first deals (" << a.dealsExamined
        << " evaluated, one per class of deals that differ only by suits)\n\n";
    out << "stake   collect at once   best doubling\n";
    for (int stake : kStakeCents) {
        out << stakeText(stake) << "   " << a.at(Policy::Collect, stake).ret.decimal(100, 4)
            << " %         " << a.at(Policy::Double, stake).ret.decimal(100, 4) << " %\n";
    }
    out << "\nWhat a win is worth with the best doubling (euros; * = double it):\n";
    out << "category          ";
    for (int stake : kStakeCents) out << "   at " << stakeText(stake) << "  ";
    out << "\n";
    for (int c = 1; c < kCategories; ++c) {
        char name[32];
        // %-16s pads the name to a fixed width so the stake cells line up in columns.
        std::snprintf(name, sizeof name, "%-16s", categoryName(c).c_str());
        out << name;
        for (int stake : kStakeCents) {
            const std::int64_t win = static_cast<std::int64_t>(stake) * vilkara::kMultiplier[c];
            char cell[32];
            std::snprintf(cell, sizeof cell, "  %9s%c",
                          euros(payoffs(Policy::Double, stake).cents(c)).c_str(),
                          shouldDouble(win) ? '*' : ' ');
            out << cell;
        }
        out << "\n";
    }
    for (Policy policy : {Policy::Collect, Policy::Double}) {
        out << "\nBest strategy, "
            << (policy == Policy::Collect ? "collecting every win at once"
                                          : "with the best doubling")
            << ": probability of each category after the draw\n";
        out << "category          ";
        for (int stake : kStakeCents) out << "      at " << stakeText(stake);
        out << "\n";
        for (int c = kCategories - 1; c >= 0; --c) {
            const int cat = c == kCategories - 1 ? 0 : c + 1;  // the pay-table rows, then no win
            char name[32];
            std::snprintf(name, sizeof name, "%-16s", categoryName(cat).c_str());
            out << name;
            for (int stake : kStakeCents) {
                char cell[32];
                std::snprintf(cell, sizeof cell, "  %12.8Lf",
                              a.at(policy, stake).categories[cat].value());
                out << cell;
            }
            out << "\n";
        }
        out << "cards held (share of deals)\n";
        for (int k = 0; k <= 5; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "  %d held        ", k);
            out << name;
            for (int stake : kStakeCents) {
                char cell[32];
                std::snprintf(cell, sizeof cell, "  %12.8Lf", a.at(policy, stake).held[k].value());
                out << cell;
            }
            out << "\n";
        }
    }
}

void printHand(const DrawTables& tables, const Deal& deal, int sortStake, std::ostream& out) {
    out << "Deal:";
    for (int code : deal) out << "  " << shortName(code) << " (" << vilkara::cardName(code) << ")";
    out << "\n\nExpected amount collected per hand, as a multiple of the stake; best first"
        << (sortStake ? " with the best doubling at " + stakeText(sortStake)
                      : std::string(" when every win is collected at once"))
        << ".\n";
    out << " collect";
    for (int stake : kStakeCents) out << "  dbl " << stakeText(stake);
    out << "  hold\n";
    // The outcomes are computed once and reused for every pay schedule below.
    const HoldOutcomes outcomes = tables.holdOutcomes(deal);
    const Payoffs sortPay =
        payoffs(sortStake ? Policy::Double : Policy::Collect, sortStake ? sortStake : 20);
    for (const HoldValue& h : rankHolds(outcomes, sortPay)) {
        char cell[32];
        // The first column is the collect value at 20 cents as a multiple of the stake; the next
        // columns give each stake's value with doubling.
        std::snprintf(cell, sizeof cell, "%8.4Lf",
                      holdValue(outcomes[h.mask], h.mask, payoffs(Policy::Collect, 20))
                          .perStake(payoffs(Policy::Collect, 20)));
        out << cell;
        for (int stake : kStakeCents) {
            const Payoffs pay = payoffs(Policy::Double, stake);
            std::snprintf(cell, sizeof cell, "  %8.4Lf",
                          holdValue(outcomes[h.mask], h.mask, pay).perStake(pay));
            out << cell;
        }
        out << "  ";
        if (h.mask == 0) out << "(draw five)";
        for (int p = 0; p < 5; ++p) {
            // Bit p of the mask holds the card at deal position p.
            if (h.mask & (1 << p)) out << shortName(deal[p]) << ' ';
        }
        out << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    // hardware_concurrency may report 0 when unknown, hence the floor of 1.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool json = false;
    std::string hand;
    int stake = 0;
    long long simulate = 0;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // Takes the following argument as this option's value, moving i past it, and throws
            // when the option is last.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--threads") {
                threads = std::stoi(value());
            } else if (arg == "--json") {
                json = true;
            } else if (arg == "--hand") {
                hand = value();
            } else if (arg == "--stake") {
                stake = parseStake(value());
            } else if (arg == "--simulate") {
                simulate = std::stoll(value());
            } else if (arg == "--help" || arg == "-h") {
                usage(std::cout);
                return 0;
            } else {
                throw std::invalid_argument("unknown option " + arg);
            }
        }
        if (threads < 1) throw std::invalid_argument("--threads must be at least 1");
        // --hand comes before --simulate, and both before the full analysis. --json affects only
        // the full analysis, and --stake only the first two.
        if (!hand.empty()) {
            std::istringstream in(hand);
            std::vector<int> codes;
            for (int c; in >> c;) codes.push_back(c);
            // The stream must be at end of input. "1 2 x 4 5" stops at x without reaching the end,
            // and six codes fail the count.
            if (!in.eof() || codes.size() != 5)
                throw std::invalid_argument("--hand takes five card codes");
            const Deal deal = {codes[0], codes[1], codes[2], codes[3], codes[4]};
            const DrawTables tables;
            tables.containing(deal);  // rejects a code twice or out of range
            printHand(tables, deal, stake, std::cout);
            return 0;
        }
        if (simulate > 0) {
            const DrawTables tables;
            // Without --stake, both simulations play at 20 cents.
            const int simStake = stake ? stake : 20;
            const SimulationResult machine = simulateMachine(tables, simStake, simulate);
            // The uniform model uses a fixed seed of 1, so its figures repeat from run to run.
            const SimulationResult uniform = simulateUniform(tables, simStake, simulate, 1);
            // threads is passed on because printSimulation runs the exact analysis itself.
            printSimulation(tables, simStake, machine, uniform, threads, std::cout);
            return 0;
        }
        const DrawTables tables;
        // Uses the default suit symmetry and no filter, so the figures cover the whole pack.
        const Analysis a = analyse(tables, threads);
        if (json) {
            std::cout << toJson(a).dump(2) << "\n";
        } else {
            printText(a, std::cout);
        }
        return 0;
    } catch (const std::exception& e) {
        // Every failure, from an unknown option to a malformed number, ends with the usage text
        // and status 2.
        std::cerr << "odds: " << e.what() << "\n";
        usage(std::cerr);
        return 2;
    }
}
