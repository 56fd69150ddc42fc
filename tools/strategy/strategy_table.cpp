// strategy_table: orders the kinds of hold (strategy/chart.h) into a table a player can follow,
// from the exact worth of every hold of every first deal, separately for deals without and with
// the joker, and for taking wins at once and for the best doubling; then measures exactly what
// playing by the table costs against the best hold on every deal, and lists where it differs.
// The same for the beginner's table: its plain kinds in one list for all deals, cut down to the
// rows that lose least, and what it costs against the full table.
//
//   strategy_table [--markdown FILE] [--source FILE] [--json]

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analysis.h"
#include "rules/card.h"
#include "strategy/chart.h"

namespace {

using namespace vilkara::odds;
using vilkara::strategy::beginnerKindName;
using vilkara::strategy::beginnerKinds;
using vilkara::strategy::holdPattern;
using vilkara::strategy::kBeginnerKinds;
using vilkara::strategy::patternName;

constexpr int kCodes = 1000;  // pattern codes are below this
// A learner keeps about ten rows in mind; the eleventh is the joker alone (below).
constexpr std::size_t kBeginnerRows = 11;
// Rows the beginner's table keeps however little they earn: holding nothing, the row every deal
// has, and the joker alone, so that the table never has a learner throw the joker away.
constexpr int kNothing = kBeginnerKinds - 1;
constexpr int kJokerAlone = kBeginnerKinds - 2;

struct DealClass {
    Deal deal;
    std::int64_t weight;
    bool joker;
    std::array<std::int16_t, kHolds> pattern;
    std::array<std::uint16_t, kHolds> kinds;  // the beginner's kinds each hold fits, as bits
};

std::vector<DealClass> dealClasses() {
    std::vector<DealClass> all;
    forEachDealClass([&](const Deal& deal, std::int64_t weight) {
        DealClass d{deal, weight, deal[4] == vilkara::kJoker, {}, {}};
        for (int m = 0; m < kHolds; ++m) {
            d.pattern[m] = static_cast<std::int16_t>(holdPattern(deal, m));
            d.kinds[m] = static_cast<std::uint16_t>(beginnerKinds(d.pattern[m]));
        }
        all.push_back(d);
    });
    return all;
}

// For one way of playing: each deal's kinds of hold with the worth (a multiple of the stake) of
// the hold the table would take for that kind (the lowest mask of the kind).
struct Choices {
    struct Entry {
        int pattern;
        double value;
    };
    std::vector<Entry> entries;
    std::vector<std::size_t> begin;  // deal d's entries: begin[d] .. begin[d + 1]
};

// Worth of each hold as a multiple of the stake: at once (the same at every stake), or with the
// best doubling averaged over the five stakes, so one order serves them all.
std::array<double, kHolds> worths(const HoldOutcomes& outcomes, Policy policy) {
    std::array<double, kHolds> v{};
    const std::vector<int> stakes = policy == Policy::Collect
                                        ? std::vector<int>{20}
                                        : std::vector<int>(kStakeCents.begin(), kStakeCents.end());
    for (int stake : stakes) {
        const Payoffs pay = payoffs(policy, stake);
        for (int m = 0; m < kHolds; ++m)
            v[m] += static_cast<double>(holdValue(outcomes[m], m, pay).perStake(pay)) /
                    static_cast<double>(stakes.size());
    }
    return v;
}

// By kinds of hold (the full table) and by the beginner's kinds.
struct BothChoices {
    Choices patterns, kinds;
};

BothChoices choices(const DrawTables& tables, const std::vector<DealClass>& deals, Policy policy) {
    BothChoices both;
    Choices& c = both.patterns;
    Choices& k = both.kinds;
    for (const DealClass& d : deals) {
        c.begin.push_back(c.entries.size());
        k.begin.push_back(k.entries.size());
        const auto v = worths(tables.holdOutcomes(d.deal), policy);
        std::array<bool, kCodes> seen{};
        std::array<bool, kBeginnerKinds> seenKind{};
        for (int m = 0; m < kHolds; ++m) {
            const int p = d.pattern[m];
            if (!seen[p]) {
                seen[p] = true;
                c.entries.push_back({p, v[m]});
            }
            for (int kind = 0; kind < kBeginnerKinds; ++kind) {
                if (!(d.kinds[m] & (1u << kind)) || seenKind[kind]) continue;
                seenKind[kind] = true;
                k.entries.push_back({kind, v[m]});
            }
        }
    }
    c.begin.push_back(c.entries.size());
    k.begin.push_back(k.entries.size());
    return both;
}

enum class Group { WithoutJoker, WithJoker, All };

bool inGroup(const DealClass& d, Group group) {
    return group == Group::All || d.joker == (group == Group::WithJoker);
}

// The order of the kinds that earns the most when every deal of the group takes its highest
// kind: start from the kinds by their average worth, then move one kind at a time to the place
// that earns most, until no move earns anything. Only the kinds `allowed` takes, if given.
std::vector<int> bestOrder(const std::vector<DealClass>& deals, const Choices& c, Group which,
                           const std::vector<int>& allowed = {}) {
    std::vector<std::size_t> group;
    for (std::size_t d = 0; d < deals.size(); ++d) {
        if (inGroup(deals[d], which)) group.push_back(d);
    }
    std::array<bool, kCodes> out{};
    if (!allowed.empty()) {
        out.fill(true);
        for (int a : allowed) out[a] = false;
    }
    std::array<double, kCodes> sum{}, weight{};
    std::array<std::vector<std::size_t>, kCodes> dealsWith;
    for (std::size_t d : group) {
        for (std::size_t e = c.begin[d]; e < c.begin[d + 1]; ++e) {
            const auto& en = c.entries[e];
            if (out[en.pattern]) continue;
            sum[en.pattern] += static_cast<double>(deals[d].weight) * en.value;
            weight[en.pattern] += static_cast<double>(deals[d].weight);
            dealsWith[en.pattern].push_back(d);
        }
    }
    std::vector<int> order;
    for (int p = 0; p < kCodes; ++p) {
        if (weight[p] > 0) order.push_back(p);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return sum[a] / weight[a] > sum[b] / weight[b]; });

    std::array<int, kCodes> pos{};
    pos.fill(kCodes);  // kinds left out never come first
    auto place = [&] {
        for (std::size_t i = 0; i < order.size(); ++i) pos[order[i]] = static_cast<int>(i);
    };
    place();
    const int n = static_cast<int>(order.size());
    for (int pass = 0; pass < 50; ++pass) {
        bool moved = false;
        for (int a : std::vector<int>(order)) {
            // Gain of putting `a` at place q of the order without it, for every q at once.
            std::vector<double> diff(static_cast<std::size_t>(n) + 1, 0.0);
            for (std::size_t d : dealsWith[a]) {
                double va = 0, cur = 0, other = 0;
                int curPos = n, otherPos = n;
                for (std::size_t e = c.begin[d]; e < c.begin[d + 1]; ++e) {
                    const auto& en = c.entries[e];
                    const int p = pos[en.pattern];
                    if (p < curPos) {
                        curPos = p;
                        cur = en.value;
                    }
                    if (en.pattern == a) {
                        va = en.value;
                    } else if (p < otherPos) {
                        otherPos = p;
                        other = en.value;
                    }
                }
                // Places in the order without `a`.
                const int q = otherPos > pos[a] ? otherPos - 1 : otherPos;
                const double w = static_cast<double>(deals[d].weight);
                diff[0] += w * (va - cur);
                diff[static_cast<std::size_t>(q) + 1] += w * ((other - cur) - (va - cur));
            }
            int best = pos[a];
            double gain = 0, run = 0, here = 0;
            for (int q = 0; q < n; ++q) {
                run += diff[static_cast<std::size_t>(q)];
                if (q == pos[a]) here = run;
            }
            run = 0;
            for (int q = 0; q < n; ++q) {
                run += diff[static_cast<std::size_t>(q)];
                if (run - here > gain + 1e-9) {
                    gain = run - here;
                    best = q;
                }
            }
            if (best != pos[a]) {
                order.erase(order.begin() + pos[a]);
                order.insert(order.begin() + best, a);
                place();
                moved = true;
            }
        }
        if (!moved) break;
    }
    return order;
}

// ---- Exact figures ------------------------------------------------------------------------------

struct Figures {
    // For each stake: sums of weight x value x (lcm / draws), table and best.
    std::array<Int128, 5> table{}, best{};
    std::array<std::int64_t, 5> exceptions{};  // deals (weighted) where the table is not best
    // Deals each row decides, by group: without the joker, then with it.
    std::array<std::map<int, std::int64_t>, 2> decided;
    struct Miss {
        std::int64_t deals = 0;
        double cost = 0;  // stake multiples, weighted
    };
    std::map<std::pair<int, int>, Miss> misses;  // (table's kind, best kind) at the lowest stake
};

// The hold of the highest row, the lowest mask between holds of that row.
int tableHold(const std::array<std::int16_t, kHolds>& codes, const std::vector<int>& order) {
    int best = 0;
    std::size_t bestRow = order.size();
    for (int m = 0; m < kHolds; ++m) {
        const auto at = std::find(order.begin(), order.end(), codes[m]);
        const auto row = static_cast<std::size_t>(at - order.begin());
        if (row < bestRow) {
            bestRow = row;
            best = m;
        }
    }
    return best;
}

Figures measure(const DrawTables& tables, const std::vector<DealClass>& deals, Policy policy,
                const std::vector<int>& withoutJoker, const std::vector<int>& withJoker) {
    Figures f;
    const std::int64_t lcm = drawLcm();
    for (const DealClass& d : deals) {
        const auto& order = d.joker ? withJoker : withoutJoker;
        const HoldOutcomes outcomes = tables.holdOutcomes(d.deal);
        const int pick = tableHold(d.pattern, order);
        f.decided[d.joker ? 1 : 0][d.pattern[pick]] += d.weight;
        for (std::size_t s = 0; s < kStakeCents.size(); ++s) {
            const Payoffs pay = payoffs(policy, kStakeCents[s]);
            const int top = bestHold(outcomes, pay);
            const HoldValue t = holdValue(outcomes[pick], pick, pay);
            const HoldValue b = holdValue(outcomes[top], top, pay);
            f.table[s] += t.num * (d.weight * (lcm / t.den));
            f.best[s] += b.num * (d.weight * (lcm / b.den));
            if (t.num * b.den != b.num * t.den) {
                f.exceptions[s] += d.weight;
                if (s == 0) {
                    auto& miss = f.misses[{d.pattern[pick], d.pattern[top]}];
                    miss.deals += d.weight;
                    miss.cost += static_cast<double>(d.weight) *
                                 static_cast<double>(b.perStake(pay) - t.perStake(pay));
                }
            }
        }
    }
    return f;
}

// ---- The beginner's table -----------------------------------------------------------------------

// What `order` earns over all deals by the worths of Choices: the weighted stake multiples.
double approxWorth(const std::vector<DealClass>& deals, const Choices& c,
                   const std::vector<int>& order) {
    std::array<int, kCodes> pos{};
    pos.fill(kCodes);
    for (std::size_t i = 0; i < order.size(); ++i) pos[order[i]] = static_cast<int>(i);
    double total = 0;
    for (std::size_t d = 0; d < deals.size(); ++d) {
        int top = kCodes;
        double value = 0;
        for (std::size_t e = c.begin[d]; e < c.begin[d + 1]; ++e) {
            const auto& en = c.entries[e];
            if (pos[en.pattern] < top) {
                top = pos[en.pattern];
                value = en.value;
            }
        }
        total += static_cast<double>(deals[d].weight) * value;
    }
    return total;
}

// The beginner's pick: the hold that fits the highest row, the lowest mask between holds that
// fit it; and that row's kind.
struct Pick {
    int mask, kind;
};
Pick beginnerPick(const DealClass& d, const std::vector<int>& order) {
    for (int kind : order) {
        for (int m = 0; m < kHolds; ++m) {
            if (d.kinds[m] & (1u << kind)) return {m, kind};
        }
    }
    return {0, -1};
}

// The rows of `order` that some deal takes.
std::vector<int> takenRows(const std::vector<DealClass>& deals, const std::vector<int>& order) {
    std::array<bool, kCodes> taken{};
    for (const DealClass& d : deals) {
        const Pick pick = beginnerPick(d, order);
        if (pick.kind >= 0) taken[pick.kind] = true;
    }
    std::vector<int> kept;
    for (int k : order) {
        if (taken[k]) kept.push_back(k);
    }
    return kept;
}

// The best order of the beginner's kinds for all deals at once, then, while it has more rows
// than a learner keeps in mind, without the row whose loss costs least (ordered anew each time).
// Holding nothing and the joker alone stay.
std::vector<int> beginnerOrder(const std::vector<DealClass>& deals, const Choices& c) {
    std::vector<int> order = takenRows(deals, bestOrder(deals, c, Group::All));
    while (order.size() > kBeginnerRows) {
        std::size_t drop = order.size();
        double best = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == kNothing || order[i] == kJokerAlone) continue;
            std::vector<int> trial = order;
            trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(i));
            const double worth = approxWorth(deals, c, trial);
            if (drop == order.size() || worth > best) {
                drop = i;
                best = worth;
            }
        }
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(drop));
        order = takenRows(deals, bestOrder(deals, c, Group::All, order));
    }
    return order;
}

// Exactly, as Figures.table: what the beginner's table collects at each stake, and the deals
// each row decides.
struct BeginnerFigures {
    std::array<Int128, 5> table{};
    std::map<int, std::int64_t> decided;
};

BeginnerFigures measureBeginner(const DrawTables& tables, const std::vector<DealClass>& deals,
                                Policy policy, const std::vector<int>& order) {
    BeginnerFigures f;
    const std::int64_t lcm = drawLcm();
    std::vector<Payoffs> pays;
    for (int stake : kStakeCents) pays.push_back(payoffs(policy, stake));
    for (const DealClass& d : deals) {
        const Pick p = beginnerPick(d, order);
        const int pick = p.mask;
        f.decided[p.kind] += d.weight;
        const HoldOutcomes outcomes = tables.holdOutcomes(d.deal);
        for (std::size_t s = 0; s < pays.size(); ++s) {
            const HoldValue t = holdValue(outcomes[pick], pick, pays[s]);
            f.table[s] += t.num * (d.weight * (lcm / t.den));
        }
    }
    return f;
}

BigRatio returnOf(Int128 sum, Policy policy, int stakeCents, std::int64_t deals) {
    const Payoffs pay = payoffs(policy, stakeCents);
    return {sum, static_cast<Int128>(deals) * drawLcm() * pay.scale * stakeCents};
}

// Rows that decide no deal change nothing: leave them out.
std::vector<int> deciding(const std::vector<int>& order, const Figures& f, bool joker) {
    std::vector<int> kept;
    for (int p : order) {
        if (f.decided[joker ? 1 : 0].count(p)) kept.push_back(p);
    }
    return kept;
}

std::string stakeText(int cents) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d.%02d", cents / 100, cents % 100);
    return buf;
}

std::string percent(double share) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f %%", 100 * share);
    return buf;
}

void writeRows(std::ostream& out, const std::vector<int>& rows, const Figures& f, bool joker,
               std::int64_t groupDeals, const std::vector<int>* compare) {
    out << "| row | hold | deals it decides |\n| --: | --- | --: |\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string name = patternName(rows[i]);
        if (compare && (i >= compare->size() || (*compare)[i] != rows[i]))
            name = "**" + name + "**";
        out << "| " << i + 1 << " | " << name << " | "
            << percent(static_cast<double>(f.decided[joker ? 1 : 0].at(rows[i])) /
                       static_cast<double>(groupDeals))
            << " |\n";
    }
    out << "\n";
}

void writeMisses(std::ostream& out, const Figures& f, std::int64_t allDeals) {
    std::vector<std::pair<std::pair<int, int>, Figures::Miss>> list(f.misses.begin(),
                                                                    f.misses.end());
    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b) { return a.second.cost > b.second.cost; });
    out << "| the table holds | the best hold is | deals | cost, % of the stake |\n"
           "| --- | --- | --: | --: |\n";
    std::size_t shown = 0;
    double rest = 0;
    std::int64_t restDeals = 0;
    for (const auto& [kinds, miss] : list) {
        if (shown++ < 20) {
            char cost[32];
            std::snprintf(cost, sizeof cost, "%.5f",
                          100 * miss.cost / static_cast<double>(allDeals));
            out << "| " << patternName(kinds.first) << " | " << patternName(kinds.second) << " | "
                << miss.deals << " | " << cost << " |\n";
        } else {
            rest += miss.cost;
            restDeals += miss.deals;
        }
    }
    if (shown > 20) {
        char cost[32];
        std::snprintf(cost, sizeof cost, "%.5f", 100 * rest / static_cast<double>(allDeals));
        out << "| " << list.size() - 20 << " other pairs of kinds | | " << restDeals << " | "
            << cost << " |\n";
    }
    out << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string markdown, source;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--markdown" && i + 1 < argc) {
            markdown = argv[++i];
        } else if (arg == "--source" && i + 1 < argc) {
            source = argv[++i];
        } else if (arg == "--json") {
            json = true;
        } else {
            std::cerr << "usage: strategy_table [--markdown FILE] [--source FILE] [--json]\n";
            return 2;
        }
    }

    const DrawTables tables;
    const std::vector<DealClass> deals = dealClasses();
    std::int64_t withJokerDeals = 0, allDeals = 0;
    for (const DealClass& d : deals) {
        allDeals += d.weight;
        if (d.joker) withJokerDeals += d.weight;
    }
    const std::int64_t withoutJokerDeals = allDeals - withJokerDeals;

    struct Plan {
        Policy policy;
        std::vector<int> without, with;
        Figures figures;
        std::vector<int> beginner;
        BeginnerFigures beginnerFigures;
        // What the beginner's table loses against the full one, a share of the stake.
        BigRatio beginnerCost(std::size_t stake, std::int64_t deals) const {
            const BigRatio full = returnOf(figures.table[stake], policy, kStakeCents[stake], deals);
            return {figures.table[stake] - beginnerFigures.table[stake], full.den};
        }
    };
    std::vector<Plan> plans;
    for (Policy policy : {Policy::Collect, Policy::Double}) {
        const BothChoices c = choices(tables, deals, policy);
        Plan plan{policy,
                  bestOrder(deals, c.patterns, Group::WithoutJoker),
                  bestOrder(deals, c.patterns, Group::WithJoker),
                  {},
                  beginnerOrder(deals, c.kinds),
                  {}};
        plan.figures = measure(tables, deals, policy, plan.without, plan.with);
        plan.without = deciding(plan.without, plan.figures, false);
        plan.with = deciding(plan.with, plan.figures, true);
        plan.beginnerFigures = measureBeginner(tables, deals, policy, plan.beginner);
        plans.push_back(std::move(plan));
    }

    if (!source.empty()) {
        std::ofstream out(source);
        out << "// The rows of the strategy table, best first: kinds of hold (see holdPattern).\n"
               "// Written by tools/strategy/strategy_table --source; do not edit.\n";
        auto array = [&](const char* name, const std::vector<int>& rows) {
            out << "constexpr int " << name << "[] = {";
            for (std::size_t i = 0; i < rows.size(); ++i) out << (i ? ", " : "") << rows[i];
            out << "};\n";
        };
        array("kNoJokerCollect", plans[0].without);
        array("kNoJokerDouble", plans[1].without);
        array("kJokerCollect", plans[0].with);
        array("kJokerDouble", plans[1].with);
        out << "// The beginner's rows, best first: kinds (see beginnerKinds).\n";
        array("kBeginnerCollect", plans[0].beginner);
        array("kBeginnerDouble", plans[1].beginner);
        out << "// What the beginner's rows lose against the full table, per cent of the stake, at "
               "each stake.\n";
        for (const Plan& plan : plans) {
            out << "constexpr double "
                << (plan.policy == Policy::Collect ? "kBeginnerCostCollect" : "kBeginnerCostDouble")
                << "[] = {";
            for (std::size_t st = 0; st < kStakeCents.size(); ++st)
                out << (st ? ", " : "") << plan.beginnerCost(st, allDeals).decimal(100, 6);
            out << "};\n";
        }
    }

    if (json) {
        nlohmann::ordered_json j;
        for (const Plan& plan : plans) {
            auto& p = j[policyName(plan.policy)];
            for (int r : plan.without) p["without_joker"].push_back(patternName(r));
            for (int r : plan.with) p["with_joker"].push_back(patternName(r));
            for (int k : plan.beginner) p["beginner"].push_back(beginnerKindName(k));
            for (std::size_t s = 0; s < kStakeCents.size(); ++s) {
                const BigRatio t =
                    returnOf(plan.figures.table[s], plan.policy, kStakeCents[s], allDeals);
                const BigRatio b =
                    returnOf(plan.figures.best[s], plan.policy, kStakeCents[s], allDeals);
                p["returns"].push_back(
                    {{"stake", kStakeCents[s] / 100.0},
                     {"table", t.fraction()},
                     {"best", b.fraction()},
                     {"table_percent", t.decimal(100, 6)},
                     {"best_percent", b.decimal(100, 6)},
                     {"beginner_cost", plan.beginnerCost(s, allDeals).fraction()},
                     {"beginner_cost_percent", plan.beginnerCost(s, allDeals).decimal(100, 6)}});
            }
        }
        std::cout << j.dump(2) << "\n";
    }

    std::ostringstream md;
    md << "# Strategy table\n\n"
          "Generated by `build/release/tools/strategy/strategy_table --markdown docs/strategy.md "
          "--source src/strategy/chart_data.inc`; do not edit by hand.\n\n";
    md << "To play by the table, find the highest row that some of the dealt cards make, and "
          "lock those cards. If two holds make the same row, the figures below take the one "
          "that leaves the rightmost card where they differ, as `chartHold` does. A *run* "
          "is one of the ten sets of five ranks that make a straight, ace "
          "to five up to ten to ace; \"3 to a straight (2 runs)\" is three cards of different "
          "ranks and suits that fit in two of them, so the joker or the draw can complete either. "
          "Only the categories of the pay table count: a pair pays nothing until it becomes "
          "three of a kind or two pairs, so the rank of a pair does not matter.\n\n"
          "The order comes from the exact worth of every hold of every first deal (the draws "
          "from the 48 cards not dealt, as in [odds.md](odds.md); the machine's kept "
          "replacement slots are left out here as there): each kind of hold was moved "
          "to the place in the list that earns the most, until no move earned more. Rows that "
          "decide no deal are left out. The \"deals it decides\" column is the share of the "
          "group's deals whose hold that row picks.\n\n";

    const Plan& collect = plans[0];
    const Plan& doubled = plans[1];
    md << "## Taking every win at once\n\n### Deals without the joker (" << withoutJokerDeals
       << ")\n\n";
    writeRows(md, collect.without, collect.figures, false, withoutJokerDeals, nullptr);
    md << "### Deals with the joker (" << withJokerDeals << ")\n\n";
    writeRows(md, collect.with, collect.figures, true, withJokerDeals, nullptr);
    md << "## With the best doubling\n\n";
    if (doubled.without == collect.without && doubled.with == collect.with) {
        md << "The order worked out for a player who doubles every win as well as it can be "
              "doubled (on the average of the five stakes) is the same as above, row for row: "
              "doubling makes every win worth more, the larger ones a little less so, but "
              "never enough to change which kind of hold comes first. Only the deals it "
              "misses differ (below).\n\n";
    } else {
        md << "One order for all five stakes (worked out on their average); rows in **bold** "
              "differ from the table above at that place.\n\n### Deals without the joker\n\n";
        writeRows(md, doubled.without, doubled.figures, false, withoutJokerDeals, &collect.without);
        md << "### Deals with the joker\n\n";
        writeRows(md, doubled.with, doubled.figures, true, withJokerDeals, &collect.with);
    }

    md << "## What playing by the table costs\n\nReturn to the player in per cent of the "
          "stake, over all 2,869,685 first deals, holding as the table says and holding the "
          "best cards of every deal; exact fractions are in `strategy_table --json`.\n\n"
          "| stake | at once: table | at once: best | cost | doubling: table | doubling: best "
          "| cost | deals where the table is not best (at once / doubling) |\n"
          "| --: | --: | --: | --: | --: | --: | --: | --: |\n";
    for (std::size_t s = 0; s < kStakeCents.size(); ++s) {
        const int stake = kStakeCents[s];
        md << "| " << stakeText(stake);
        for (const Plan* plan : {&collect, &doubled}) {
            const BigRatio t = returnOf(plan->figures.table[s], plan->policy, stake, allDeals);
            const BigRatio b = returnOf(plan->figures.best[s], plan->policy, stake, allDeals);
            const BigRatio cost{plan->figures.best[s] - plan->figures.table[s], b.den};
            md << " | " << t.decimal(100, 4) << " % | " << b.decimal(100, 4) << " % | "
               << cost.decimal(100, 4) << " %";
        }
        md << " | " << collect.figures.exceptions[s] << " / " << doubled.figures.exceptions[s]
           << " |\n";
    }
    md << "\n## The beginner's table\n\nAbout ten rows to learn first, one list for deals "
          "with and without the joker. Each row takes in kinds of hold of the full table in its "
          "plain sense: \"4 to a flush\" is any four cards of one suit, straight flush draws "
          "too, and \"4 to a straight\" any four that fit in a straight, whatever their runs. "
          "The joker counts as one of the cards, so a pair and the joker is \"three of a kind\" "
          "and three cards of a suit with the joker are \"4 to a flush\". Find the highest row "
          "the deal makes and lock those cards; between two holds of the same row the figures "
          "take the one `beginnerHold` takes, as for the full table.\n\n"
          "The plain kinds were ordered as the full table's are, over all deals at once; then "
          "the row whose loss cost least was taken out and the rest ordered again, until "
       << kBeginnerRows
       << " rows were left. Two rows stay however little they earn: \"nothing: draw five\", "
          "which every deal has, and \"the joker alone\", so that the table never has a "
          "learner throw the joker away. The \"deals it decides\" column is the share of all "
          "deals whose hold that row picks.\n\n";
    auto beginnerRows = [&](const Plan& plan) {
        md << "| row | hold | deals it decides |\n| --: | --- | --: |\n";
        for (std::size_t i = 0; i < plan.beginner.size(); ++i) {
            md << "| " << i + 1 << " | " << beginnerKindName(plan.beginner[i]) << " | "
               << percent(static_cast<double>(plan.beginnerFigures.decided.at(plan.beginner[i])) /
                          static_cast<double>(allDeals))
               << " |\n";
        }
        md << "\n";
    };
    md << "### Taking every win at once\n\n";
    beginnerRows(collect);
    md << "### With the best doubling\n\n";
    if (doubled.beginner == collect.beginner) {
        md << "The same rows in the same order.\n\n";
    } else {
        beginnerRows(doubled);
    }
    md << "### What it costs against the full table\n\nThe return lost by holding as the "
          "beginner's table says instead of as the full table says, in per cent of the stake "
          "and in euros per 100 hands, over all first deals (exact fractions in "
          "`strategy_table --json`).\n\n"
          "| stake | at once: full table | at once: beginner's | cost | per 100 hands "
          "| doubling: full table | doubling: beginner's | cost | per 100 hands |\n"
          "| --: | --: | --: | --: | --: | --: | --: | --: | --: |\n";
    for (std::size_t s = 0; s < kStakeCents.size(); ++s) {
        const int stake = kStakeCents[s];
        md << "| " << stakeText(stake);
        for (const Plan* plan : {&collect, &doubled}) {
            const BigRatio full = returnOf(plan->figures.table[s], plan->policy, stake, allDeals);
            const BigRatio cost = plan->beginnerCost(s, allDeals);
            const BigRatio beginner{full.num - cost.num, full.den};
            const BigRatio euros{cost.num * stake, cost.den};
            md << " | " << full.decimal(100, 4) << " % | " << beginner.decimal(100, 4) << " % | "
               << cost.decimal(100, 4) << " % | " << euros.decimal(1, 2) << " \u20ac";
        }
        md << " |\n";
    }

    md << "\n## Where the table is not the best play\n\nNo order of kinds of hold can be right "
          "on every deal: which cards are thrown away matters too (a thrown card of the suit or "
          "run a hold draws to makes it worth less). The deals where the table's hold is worth "
          "less than the best one, by the table's kind and the best hold's kind, with what they "
          "cost in per cent of the stake over all deals (the twenty costliest pairs of kinds). "
          "Most are deals with two holds of the same kind, where the table's way of choosing "
          "between them is not the best.\n\n"
          "### Taking every win at once\n\n";
    writeMisses(md, collect.figures, allDeals);
    md << "### With the best doubling, at 0.20\n\n";
    writeMisses(md, doubled.figures, allDeals);

    if (!markdown.empty()) {
        std::ofstream(markdown) << md.str();
    } else if (!json) {
        std::cout << md.str();
    }
    return 0;
}
