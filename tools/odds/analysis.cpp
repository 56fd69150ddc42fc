#include "analysis.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "cards/classify.h"
#include "cards/pay_table.h"

namespace vilkara::odds {

namespace {

using Counts32 = std::array<std::uint32_t, kCategories>;

struct Binomials {
    std::array<std::array<std::int64_t, 6>, kPackSize + 1> c{};
    constexpr Binomials() {
        for (int n = 0; n <= kPackSize; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
constexpr Binomials kBinomials;

// Colex rank of a sorted set of card indices (code - 1): the sets of each size number 0, 1, ...
std::int64_t rankOf(const int* sorted, int size) {
    std::int64_t r = 0;
    for (int i = 0; i < size; ++i) r += kBinomials.c[sorted[i]][i + 1];
    return r;
}

void unrank(std::int64_t r, int size, int* sorted) {
    for (int i = size; i >= 1; --i) {
        int a = i - 1;
        while (a + 1 <= kPackSize - 1 && kBinomials.c[a + 1][i] <= r) ++a;
        sorted[i - 1] = a;
        r -= kBinomials.c[a][i];
    }
}

// Runs work(item) for items 0..count-1 on `threads` threads, items handed out one at a time.
template <typename Work>
void parallelFor(std::int64_t count, int threads, Work work) {
    std::atomic<std::int64_t> next{0};
    auto loop = [&](int worker) {
        for (std::int64_t item; (item = next.fetch_add(1)) < count;) work(item, worker);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(loop, t);
    loop(0);
    for (auto& th : pool) th.join();
}

std::int64_t gcd64(std::int64_t a, std::int64_t b) {
    return std::gcd(a, b);
}

Int128 gcd128(Int128 a, Int128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const Int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

Fraction reduced(Int128 num, Int128 den) {
    const Int128 g = gcd128(num, den);
    return {static_cast<std::int64_t>(num / g), static_cast<std::int64_t>(den / g)};
}

bool greater(const Fraction& a, const Fraction& b) {
    return static_cast<Int128>(a.num) * b.den > static_cast<Int128>(b.num) * a.den;
}

// The lowest common multiple of choose(48, k) for k = 0..5: every hold's draw count divides it.
std::int64_t drawLcm() {
    std::int64_t l = 1;
    for (int k = 0; k <= 5; ++k) l = std::lcm(l, choose(48, k));
    return l;
}

// Calls visit(set) for every five-card set (card indices 0..52, rising) whose highest card is
// `top`: the unit of work the threads share out.
template <typename Visit>
void forEachHandWithTop(int top, Visit visit) {
    int set[5];
    set[4] = top;
    for (set[3] = 3; set[3] < top; ++set[3])
        for (set[2] = 2; set[2] < set[3]; ++set[2])
            for (set[1] = 1; set[1] < set[2]; ++set[1])
                for (set[0] = 0; set[0] < set[1]; ++set[0]) visit(set);
}

}  // namespace

std::int64_t choose(int n, int k) {
    if (n < 0 || k < 0 || k > n) return 0;
    if (n <= kPackSize && k <= 5) return kBinomials.c[n][k];
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

int heldCount(int mask) {
    return std::popcount(static_cast<unsigned>(mask));
}

std::string categoryName(int category) {
    std::string name(kHandNames.at(static_cast<std::size_t>(category)));
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

const char* policyName(Policy policy) {
    return policy == Policy::Collect ? "collect" : "double";
}

// ---- Tables ------------------------------------------------------------------------------------

struct DrawTables::Storage {
    std::vector<std::uint8_t> category;          // five-card hands by colex rank
    std::array<std::vector<Counts32>, 5> below;  // sets of 0..4 cards: hands that contain them
};

DrawTables::DrawTables(int threads) : s_(std::make_unique<Storage>()) {
    threads = std::max(1, threads);
    s_->category.resize(static_cast<std::size_t>(choose(kPackSize, 5)));
    // Largest top card first: those items hold the most hands, so the threads finish together.
    parallelFor(kPackSize - 4, threads, [&](std::int64_t item, int) {
        const int top = kPackSize - 1 - static_cast<int>(item);
        forEachHandWithTop(top, [&](const int* set) {
            const std::array<int, 5> codes = {set[0] + 1, set[1] + 1, set[2] + 1, set[3] + 1,
                                              set[4] + 1};
            s_->category[static_cast<std::size_t>(rankOf(set, 5))] =
                static_cast<std::uint8_t>(classifyCodes(codes));
        });
    });

    // A set of k cards lies in (5 - k) of the (k+1)-sets inside each hand that contains it.
    for (int size = 4; size >= 0; --size) {
        auto& table = s_->below[static_cast<std::size_t>(size)];
        table.assign(static_cast<std::size_t>(choose(kPackSize, size)), Counts32{});
        const std::int64_t chunk = 1024;
        const std::int64_t total = static_cast<std::int64_t>(table.size());
        parallelFor((total + chunk - 1) / chunk, threads, [&](std::int64_t item, int) {
            for (std::int64_t r = item * chunk; r < std::min(total, (item + 1) * chunk); ++r) {
                int set[5];
                unrank(r, size, set);
                Counts32 sum{};
                for (int card = 0; card < kPackSize; ++card) {
                    int bigger[5];
                    int n = 0;
                    bool inside = false;
                    for (int i = 0; i < size; ++i) {
                        if (set[i] == card) inside = true;
                        if (set[i] < card) bigger[n++] = set[i];
                    }
                    if (inside) continue;
                    bigger[n++] = card;
                    for (int i = 0; i < size; ++i) {
                        if (set[i] > card) bigger[n++] = set[i];
                    }
                    const std::int64_t br = rankOf(bigger, size + 1);
                    if (size == 4) {
                        ++sum[s_->category[static_cast<std::size_t>(br)]];
                    } else {
                        const auto& up = s_->below[static_cast<std::size_t>(size + 1)]
                                                  [static_cast<std::size_t>(br)];
                        for (int c = 0; c < kCategories; ++c) sum[c] += up[c];
                    }
                }
                if (size < 4) {
                    for (auto& v : sum) v /= static_cast<std::uint32_t>(5 - size);
                }
                table[static_cast<std::size_t>(r)] = sum;
            }
        });
    }
}

DrawTables::~DrawTables() = default;

int DrawTables::category(const Deal& hand) const {
    const CategoryCounts counts = containing(hand);
    return static_cast<int>(std::find(counts.begin(), counts.end(), 1) - counts.begin());
}

CategoryCounts DrawTables::containing(std::span<const int> cards) const {
    if (cards.size() > 5) throw std::invalid_argument("more than five cards");
    int set[5];
    const int size = static_cast<int>(cards.size());
    for (int i = 0; i < size; ++i) {
        if (cards[i] < 1 || cards[i] > kPackSize) throw std::invalid_argument("no such card");
        set[i] = cards[i] - 1;
    }
    std::sort(set, set + size);
    if (std::adjacent_find(set, set + size) != set + size)
        throw std::invalid_argument("a card twice");
    CategoryCounts out{};
    const auto r = static_cast<std::size_t>(rankOf(set, size));
    if (size == 5) {
        out[s_->category[r]] = 1;
    } else {
        const auto& counts = s_->below[static_cast<std::size_t>(size)][r];
        for (int c = 0; c < kCategories; ++c) out[c] = counts[c];
    }
    return out;
}

HoldOutcomes DrawTables::holdOutcomes(const Deal& deal) const {
    HoldOutcomes f{};
    for (int mask = 0; mask < kHolds; ++mask) {
        int held[5];
        int n = 0;
        for (int p = 0; p < 5; ++p) {
            if (mask & (1 << p)) held[n++] = deal[p];
        }
        f[mask] = containing(std::span<const int>(held, static_cast<std::size_t>(n)));
    }
    // Hands that contain the held cards and none of the thrown ones: alternate sums over the
    // supersets of each hold within the deal.
    for (int bit = 1; bit < kHolds; bit <<= 1) {
        for (int mask = 0; mask < kHolds; ++mask) {
            if (mask & bit) continue;
            for (int c = 0; c < kCategories; ++c) f[mask][c] -= f[mask | bit][c];
        }
    }
    return f;
}

// ---- Pays and doubling --------------------------------------------------------------------------

Fraction doubledValue(std::int64_t cents) {
    if (cents <= 0) return {0, 1};
    if (cents >= kImmediateCents) return {cents, 1};
    const Fraction next = doubledValue(2 * cents);
    // A call wins on 28 of the 52 cards, whichever way the player calls.
    const Fraction gamble =
        reduced(static_cast<Int128>(next.num) * 28, static_cast<Int128>(next.den) * 52);
    const Fraction keep{cents, 1};
    return greater(gamble, keep) ? gamble : keep;
}

bool shouldDouble(std::int64_t cents) {
    return cents > 0 && cents < kImmediateCents && greater(doubledValue(cents), {cents, 1});
}

Payoffs payoffs(Policy policy, int stakeCents) {
    Payoffs pay;
    pay.policy = policy;
    pay.stakeCents = stakeCents;
    std::array<Fraction, kCategories> v{};
    for (int c = 1; c < kCategories; ++c) {
        const std::int64_t win = static_cast<std::int64_t>(stakeCents) * kMultiplier[c];
        v[c] = policy == Policy::Collect ? Fraction{win, 1} : doubledValue(win);
        pay.scale = pay.scale / gcd64(pay.scale, v[c].den) * v[c].den;
    }
    for (int c = 1; c < kCategories; ++c) pay.value[c] = v[c].num * (pay.scale / v[c].den);
    return pay;
}

// ---- Holds
// ----------------------------------------------------------------------------------------

long double HoldValue::perStake(const Payoffs& pay) const {
    return static_cast<long double>(num) /
           (static_cast<long double>(den) * pay.scale * pay.stakeCents);
}

HoldValue holdValue(const CategoryCounts& outcomes, int mask, const Payoffs& pay) {
    HoldValue h;
    h.mask = mask;
    for (int c = 1; c < kCategories; ++c) h.num += static_cast<Int128>(outcomes[c]) * pay.value[c];
    h.den = choose(48, 5 - heldCount(mask));
    return h;
}

namespace {
bool better(const HoldValue& a, const HoldValue& b) {
    const Int128 l = a.num * b.den;
    const Int128 r = b.num * a.den;
    if (l != r) return l > r;
    if (heldCount(a.mask) != heldCount(b.mask)) return heldCount(a.mask) > heldCount(b.mask);
    return a.mask < b.mask;
}
}  // namespace

std::array<HoldValue, kHolds> rankHolds(const HoldOutcomes& outcomes, const Payoffs& pay) {
    std::array<HoldValue, kHolds> holds;
    for (int m = 0; m < kHolds; ++m) holds[m] = holdValue(outcomes[m], m, pay);
    std::sort(holds.begin(), holds.end(), better);
    return holds;
}

int bestHold(const HoldOutcomes& outcomes, const Payoffs& pay) {
    HoldValue best = holdValue(outcomes[0], 0, pay);
    for (int m = 1; m < kHolds; ++m) {
        const HoldValue h = holdValue(outcomes[m], m, pay);
        if (better(h, best)) best = h;
    }
    return best.mask;
}

// ---- Exact ratios
// ---------------------------------------------------------------------------------

std::string toString(Int128 v) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    if (negative) v = -v;
    std::string s;
    while (v > 0) {
        s.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    if (negative) s.push_back('-');
    return {s.rbegin(), s.rend()};
}

std::string BigRatio::fraction() const {
    const Int128 g = gcd128(num, den);
    return toString(num / g) + "/" + toString(den / g);
}

std::string BigRatio::decimal(int factor, int decimals) const {
    Int128 scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const Int128 q = (num * factor * scale * 2 + den) / (den * 2);
    std::string whole = toString(q / scale);
    if (decimals == 0) return whole;
    std::string frac = toString(q % scale);
    frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
    return whole + "." + frac;
}

// ---- The whole pack
// -------------------------------------------------------------------------------

const StrategyFigures& Analysis::at(Policy policy, int stakeCents) const {
    for (const auto& f : figures) {
        if (f.pay.policy == policy && f.pay.stakeCents == stakeCents) return f;
    }
    throw std::out_of_range("no figures for that stake");
}

Analysis analyse(const DrawTables& tables, int threads, bool useSymmetry,
                 const std::function<bool(const Deal&)>& only) {
    threads = std::max(1, threads);
    std::vector<Payoffs> pays;
    for (int stake : kStakeCents) {
        pays.push_back(payoffs(Policy::Collect, stake));
        pays.push_back(payoffs(Policy::Double, stake));
    }
    const std::int64_t lcm = drawLcm();

    struct Sums {
        Int128 value = 0;
        std::array<std::int64_t, kCategories> categories{};
        std::array<std::int64_t, 6> held{};
    };
    struct Worker {
        std::vector<Sums> sums;
        std::int64_t examined = 0;
        std::int64_t weight = 0;
    };
    std::vector<Worker> workers(static_cast<std::size_t>(threads));
    for (auto& w : workers) w.sums.resize(pays.size());

    parallelFor(kPackSize - 4, threads, [&](std::int64_t item, int worker) {
        Worker& w = workers[static_cast<std::size_t>(worker)];
        const int top = kPackSize - 1 - static_cast<int>(item);
        forEachHandWithTop(top, [&](const int* set) {
            const Deal deal = {set[0] + 1, set[1] + 1, set[2] + 1, set[3] + 1, set[4] + 1};
            if (only && !only(deal)) return;
            // Suits are interchangeable: a deal stands for its whole class when its
            // suits' rank sets come in falling order (the joker has no suit).
            std::int64_t weight = 1;
            if (useSymmetry) {
                std::array<unsigned, 4> ranks{};
                for (int i = 0; i < 5; ++i) {
                    if (set[i] < 52) ranks[set[i] / 13] |= 1u << (set[i] % 13);
                }
                if (!(ranks[0] >= ranks[1] && ranks[1] >= ranks[2] && ranks[2] >= ranks[3])) return;
                weight = 24;
                for (int i = 0; i < 4;) {
                    int j = i;
                    while (j < 4 && ranks[j] == ranks[i]) ++j;
                    for (int f = 2; f <= j - i; ++f) weight /= f;
                    i = j;
                }
            }
            ++w.examined;
            w.weight += weight;
            const HoldOutcomes outcomes = tables.holdOutcomes(deal);
            for (std::size_t s = 0; s < pays.size(); ++s) {
                const int mask = bestHold(outcomes, pays[s]);
                const HoldValue h = holdValue(outcomes[mask], mask, pays[s]);
                const std::int64_t spread = weight * (lcm / h.den);
                Sums& sum = w.sums[s];
                sum.value += h.num * spread;
                for (int c = 0; c < kCategories; ++c)
                    sum.categories[c] += outcomes[mask][c] * spread;
                sum.held[heldCount(mask)] += weight;
            }
        });
    });

    Analysis a;
    for (const auto& w : workers) {
        a.dealsExamined += w.examined;
        a.deals += w.weight;
    }
    for (std::size_t s = 0; s < pays.size(); ++s) {
        Sums total;
        for (const auto& w : workers) {
            total.value += w.sums[s].value;
            for (int c = 0; c < kCategories; ++c) total.categories[c] += w.sums[s].categories[c];
            for (int k = 0; k <= 5; ++k) total.held[k] += w.sums[s].held[k];
        }
        StrategyFigures f;
        f.pay = pays[s];
        f.ret = {total.value,
                 static_cast<Int128>(a.deals) * lcm * pays[s].scale * pays[s].stakeCents};
        for (int c = 0; c < kCategories; ++c)
            f.categories[c] = {total.categories[c], static_cast<Int128>(a.deals) * lcm};
        for (int k = 0; k <= 5; ++k) f.held[k] = {total.held[k], a.deals};
        a.figures.push_back(f);
    }
    return a;
}

}  // namespace vilkara::odds
