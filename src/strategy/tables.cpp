#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>
#include <vector>

#include "rules/card.h"
#include "rules/classify.h"
#include "strategy/engine.h"

namespace vilkara::strategy {

namespace {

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

std::int64_t binom(int n, int k) {
    return kBinomials.c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// Colex rank of a sorted set of card indices (code - 1): the sets of each size number 0, 1, ...
std::int64_t rankOf(const int* sorted, int size) {
    std::int64_t r = 0;
    for (int i = 0; i < size; ++i) r += binom(sorted[i], i + 1);
    return r;
}

using Counts8 = std::array<std::uint8_t, kCategories>;  // at most 49 hands hold a set of four
using Counts32 = std::array<std::uint32_t, kCategories>;

// The set of `size` card indices that follows `set` in colex order.
void nextInColex(int* set, int size) {
    int i = 0;
    while (i + 1 < size && set[i] + 1 == set[i + 1]) ++i;
    ++set[i];
    for (int j = 0; j < i; ++j) set[j] = j;
}

void compareSwap(int& a, int& b) {
    if (a < b) std::swap(a, b);
}

}  // namespace

std::int64_t choose(int n, int k) {
    if (n < 0 || k < 0 || k > n) return 0;
    if (n <= kPackSize && k <= 5) return binom(n, k);
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

int heldCount(int mask) {
    return std::popcount(static_cast<unsigned>(mask));
}

bool validDeal(const Deal& deal) {
    for (std::size_t i = 0; i < deal.size(); ++i) {
        if (deal[i] < 1 || deal[i] > kPackSize) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (deal[i] == deal[j]) return false;
        }
    }
    return true;
}

// ---- Tables ------------------------------------------------------------------------------------

struct DrawTables::Storage {
    std::vector<std::uint8_t> category;            // five-card hands by colex rank
    std::vector<Counts8> four;                     // sets of four: the hands that hold them
    std::array<std::vector<Counts32>, 4> smaller;  // sets of 0..3 cards: the same
};

DrawTables::DrawTables() : s_(std::make_unique<Storage>()) {
    Storage& s = *s_;
    s.category.resize(static_cast<std::size_t>(binom(kPackSize, 5)));
    s.four.assign(static_cast<std::size_t>(binom(kPackSize, 4)), Counts8{});

    // The category follows from the ranks and from whether the real cards share one suit, so the
    // core classifies one hand of each such kind and the others take its answer. A test holds
    // this against the core's classification of every hand.
    constexpr int kKinds = 15 * 15 * 15 * 15 * 15 * 2;
    std::vector<std::int8_t> known(kKinds, -1);
    std::array<int, kPackSize> rank{}, suit{};
    for (int i = 0; i < kPackSize; ++i) {
        rank[static_cast<std::size_t>(i)] = cardRank(i + 1);
        suit[static_cast<std::size_t>(i)] = cardSuit(i + 1);
    }

    // Colex order: the top card outermost, so each hand's rank is the previous one's plus one.
    // Each hand also counts towards its five sets of four, whose ranks build up loop by loop.
    std::size_t hand = 0;
    for (int e = 4; e < kPackSize; ++e) {
        for (int d = 3; d < e; ++d) {
            for (int c = 2; c < d; ++c) {
                for (int b = 1; b < c; ++b) {
                    const std::int64_t bcde = b + binom(c, 2) + binom(d, 3) + binom(e, 4);
                    for (int a = 0; a < b; ++a, ++hand) {
                        int r[5] = {rank[a], rank[b], rank[c], rank[d], rank[e]};
                        compareSwap(r[0], r[1]);
                        compareSwap(r[3], r[4]);
                        compareSwap(r[2], r[4]);
                        compareSwap(r[2], r[3]);
                        compareSwap(r[0], r[3]);
                        compareSwap(r[0], r[2]);
                        compareSwap(r[1], r[4]);
                        compareSwap(r[1], r[3]);
                        compareSwap(r[1], r[2]);
                        const int first = suit[a];
                        const bool suited = suit[b] == first && suit[c] == first &&
                                            suit[d] == first &&
                                            (suit[e] == first || e + 1 == kJoker);
                        const int kind =
                            ((((r[0] * 15 + r[1]) * 15 + r[2]) * 15 + r[3]) * 15 + r[4]) * 2 +
                            (suited ? 1 : 0);
                        std::int8_t& cat = known[static_cast<std::size_t>(kind)];
                        if (cat < 0)
                            cat = static_cast<std::int8_t>(
                                classifyCodes({a + 1, b + 1, c + 1, d + 1, e + 1}));
                        s.category[hand] = static_cast<std::uint8_t>(cat);
                        const std::int64_t ranks4[5] = {
                            bcde,
                            a + binom(c, 2) + binom(d, 3) + binom(e, 4),
                            a + binom(b, 2) + binom(d, 3) + binom(e, 4),
                            a + binom(b, 2) + binom(c, 3) + binom(e, 4),
                            a + binom(b, 2) + binom(c, 3) + binom(d, 4),
                        };
                        for (std::int64_t r4 : ranks4) ++s.four[static_cast<std::size_t>(r4)][cat];
                    }
                }
            }
        }
    }

    // A hand holding a set of k cards holds it inside (5 - k) of its sets of k + 1, so summing
    // each larger set into its subsets counts every hand 5 - k times.
    auto addInto = [&](int size, auto&& countsOf) {
        auto& table = s.smaller[static_cast<std::size_t>(size)];
        table.assign(static_cast<std::size_t>(binom(kPackSize, size)), Counts32{});
        const std::int64_t bigger = binom(kPackSize, size + 1);
        int set[5] = {0, 1, 2, 3, 4};
        for (std::int64_t r = 0; r < bigger; ++r, nextInColex(set, size + 1)) {
            const auto counts = countsOf(static_cast<std::size_t>(r));
            for (int drop = 0; drop <= size; ++drop) {
                int sub[5];
                int n = 0;
                for (int i = 0; i <= size; ++i) {
                    if (i != drop) sub[n++] = set[i];
                }
                auto& into = table[static_cast<std::size_t>(rankOf(sub, size))];
                for (int k = 0; k < kCategories; ++k) into[k] += counts[k];
            }
        }
        for (auto& counts : table) {
            for (auto& v : counts) v /= static_cast<std::uint32_t>(5 - size);
        }
    };
    addInto(3, [&](std::size_t r) { return s.four[r]; });
    for (int size = 2; size >= 0; --size)
        addInto(size,
                [&](std::size_t r) { return s.smaller[static_cast<std::size_t>(size + 1)][r]; });
}

DrawTables::~DrawTables() = default;

std::size_t DrawTables::memoryBytes() const {
    std::size_t bytes = s_->category.size() + s_->four.size() * sizeof(Counts8);
    for (const auto& t : s_->smaller) bytes += t.size() * sizeof(Counts32);
    return bytes;
}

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
    } else if (size == 4) {
        for (int c = 0; c < kCategories; ++c) out[c] = s_->four[r][c];
    } else {
        const auto& counts = s_->smaller[static_cast<std::size_t>(size)][r];
        for (int c = 0; c < kCategories; ++c) out[c] = counts[c];
    }
    return out;
}

HoldOutcomes DrawTables::holdOutcomes(const Deal& deal) const {
    if (!validDeal(deal)) throw std::invalid_argument("not five distinct cards");
    // The dealt cards in rising order, with the position each came from: every subset of the
    // sorted cards is itself sorted, ready to rank.
    std::array<std::pair<int, int>, 5> sorted{};
    for (int p = 0; p < 5; ++p) sorted[p] = {deal[p] - 1, p};
    std::sort(sorted.begin(), sorted.end());

    HoldOutcomes f{};
    for (int bits = 0; bits < kHolds; ++bits) {
        std::int64_t r = 0;
        int n = 0, mask = 0;
        for (int i = 0; i < 5; ++i) {
            if (bits & (1 << i)) {
                ++n;
                r += binom(sorted[i].first, n);
                mask |= 1 << sorted[i].second;
            }
        }
        CategoryCounts& out = f[mask];
        const auto at = static_cast<std::size_t>(r);
        if (n == 5) {
            out[s_->category[at]] = 1;
        } else if (n == 4) {
            for (int c = 0; c < kCategories; ++c) out[c] = s_->four[at][c];
        } else {
            const auto& counts = s_->smaller[static_cast<std::size_t>(n)][at];
            for (int c = 0; c < kCategories; ++c) out[c] = counts[c];
        }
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

HoldOutcomes DrawTables::holdOutcomes(const Deal& deal, const Slots& slots) const {
    HoldOutcomes f = holdOutcomes(deal);
    for (int mask = 0; mask < kHolds; ++mask) {
        const StaleSlots kept = staleExclusions(deal, mask, slots);
        if (kept != StaleSlots{}) f[mask] = drawWithExclusions(*this, deal, mask, kept);
    }
    return f;
}

// ---- The machine's draw -------------------------------------------------------------------------

namespace {

bool locked(int mask, int p) {
    return (mask >> p) & 1;
}

// Ways to give each kept code its own unlocked position where it is not banned.
std::int64_t placements(std::span<const unsigned> banned, unsigned used, unsigned unlocked) {
    if (banned.empty()) return 1;
    std::int64_t ways = 0;
    for (int p = 0; p < 5; ++p) {
        const unsigned bit = 1u << p;
        if (!(unlocked & bit) || (used & bit) || (banned.front() & bit)) continue;
        ways += placements(banned.subspan(1), used | bit, unlocked);
    }
    return ways;
}

std::int64_t factorial(int n) {
    std::int64_t f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

}  // namespace

StaleSlots staleExclusions(const Deal& deal, int mask, const Slots& slots) {
    StaleSlots kept{};
    for (int q = 0; q < 5; ++q) {
        if (!locked(mask, q) || slots[q] < 1 || slots[q] > kPackSize) continue;
        if (std::find(deal.begin(), deal.end(), slots[q]) != deal.end()) continue;
        bool earlierDraw = false;
        for (int p = 0; p < q; ++p) earlierDraw = earlierDraw || !locked(mask, p);
        if (earlierDraw) kept[q] = slots[q];
    }
    return kept;
}

CategoryCounts drawWithExclusions(const DrawTables& tables, const Deal& deal, int mask,
                                  const StaleSlots& excluded) {
    std::vector<int> held, thrown;
    unsigned unlocked = 0;
    for (int p = 0; p < 5; ++p) {
        if (locked(mask, p)) {
            held.push_back(deal[p]);
        } else {
            thrown.push_back(deal[p]);
            unlocked |= 1u << p;
        }
    }
    // Each distinct kept code and the unlocked positions it may not fill: those before the
    // locked position whose slot keeps it.
    std::vector<int> kept;
    std::vector<unsigned> banned;
    for (int q = 0; q < 5; ++q) {
        const int code = excluded[q];
        if (code == 0 || !locked(mask, q)) continue;
        const unsigned positions = unlocked & ((1u << q) - 1);
        if (positions == 0) continue;
        const auto at = std::find(kept.begin(), kept.end(), code);
        if (at == kept.end()) {
            kept.push_back(code);
            banned.push_back(positions);
        } else {
            banned[static_cast<std::size_t>(at - kept.begin())] |= positions;
        }
    }
    const int nk = static_cast<int>(kept.size());
    const int nt = static_cast<int>(thrown.size());

    // Draws that contain the kept codes of `with`: final hands holding them and the held cards
    // and none of the thrown cards (alternate sums over the thrown ones).
    std::vector<CategoryCounts> exact(static_cast<std::size_t>(1 << nk));
    for (int with = 0; with < (1 << nk); ++with) {
        CategoryCounts sum{};
        for (int out = 0; out < (1 << nt); ++out) {
            std::vector<int> cards = held;
            for (int i = 0; i < nk; ++i) {
                if (with & (1 << i)) cards.push_back(kept[static_cast<std::size_t>(i)]);
            }
            for (int i = 0; i < nt; ++i) {
                if (out & (1 << i)) cards.push_back(thrown[static_cast<std::size_t>(i)]);
            }
            if (cards.size() > 5) continue;
            const CategoryCounts c = tables.containing(cards);
            const int sign = std::popcount(static_cast<unsigned>(out)) % 2 ? -1 : 1;
            for (int k = 0; k < kCategories; ++k) sum[k] += sign * c[k];
        }
        exact[static_cast<std::size_t>(with)] = sum;
    }
    // ... and then those that contain exactly these kept codes and no other.
    for (int bit = 1; bit < (1 << nk); bit <<= 1) {
        for (int with = 0; with < (1 << nk); ++with) {
            if (with & bit) continue;
            for (int k = 0; k < kCategories; ++k) exact[with][k] -= exact[with | bit][k];
        }
    }
    // The machine draws positions in order and rejects the whole draw on a clash, so every
    // allowed ordered draw is equally likely; a set of cards counts once per allowed order.
    CategoryCounts out{};
    const int u = std::popcount(unlocked);
    for (int with = 0; with < (1 << nk); ++with) {
        const int n = std::popcount(static_cast<unsigned>(with));
        if (n > u) continue;
        std::vector<unsigned> bans;
        for (int i = 0; i < nk; ++i) {
            if (with & (1 << i)) bans.push_back(banned[static_cast<std::size_t>(i)]);
        }
        const std::int64_t orders = placements(bans, 0, unlocked) * factorial(u - n);
        for (int k = 0; k < kCategories; ++k) out[k] += orders * exact[with][k];
    }
    return out;
}

}  // namespace vilkara::strategy
