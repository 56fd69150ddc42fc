/*
 * Builds the trainer's panels about one deal's holds and writes them as JSON. whyRows is the main
 * path: from a HandAnalysis it names the best hold and either the player's hold or the next best
 * of another kind through holdText and tableRowsText, compares their worth, sets the table's pick
 * against the best (asking exceptionReason why when they differ), checks the beginner's table,
 * then adds term explanations and the outcomeRows bars. Every helper only reads the deal and hold
 * masks, where bit p set means seat p is held. panelJson and jsonString turn a panel or a text
 * into JSON for the page.
 */
#include "strategy/advice.h"

#include <algorithm>
#include <cstdio>

#include "rules/card.h"
#include "strategy/amount_text.h"
#include "strategy/chart.h"
#include "strategy/drills.h"

namespace vilkara::strategy {

namespace {

// Joins names as English prose: one name alone, two with " and ", three as "a, b and c", because
// only the last gap gets " and "; an empty list gives an empty string.
std::string listed(const std::vector<std::string>& names) {
    std::string said;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) said += i + 1 == names.size() ? " and " : ", ";
        said += names[i];
    }
    return said;
}

bool hasJoker(const Deal& deal) {
    return std::find(deal.begin(), deal.end(), kJoker) != deal.end();
}

// The terms a learner meets in the rows' names, explained once where they appear.
void explainTerms(Panel& rows, const std::vector<std::string>& names) {
    // A plain substring search over every name, so each explanation is added at most once, however
    // many names contain its word.
    const auto mentions = [&names](const char* word) {
        return std::any_of(names.begin(), names.end(), [word](const std::string& name) {
            return name.find(word) != std::string::npos;
        });
    };
    if (mentions("run")) {
        rows.push_back(textRow(
            "A run is one of the ten sets of five ranks that make a straight, ace to five up to "
            "ten to ace: the more runs the held cards fit, the more draws complete a straight"));
    }
    if (mentions("a pair")) {
        rows.push_back(
            textRow("A pair pays nothing until it becomes two pairs or three of a "
                    "kind, so its rank does not matter"));
    }
}

}  // namespace

// Only the text is set; kind stays Text and the card and bar fields keep their defaults, which
// panelJson leaves out for text rows.
PanelRow textRow(std::string text) {
    PanelRow row;
    row.text = std::move(text);
    return row;
}

const char* valuesAssume(Policy policy) {
    return policy == Policy::Double ? "doubling well" : "taking each win";
}

// Unlike holdText, it uses no article and no "and": only card names joined by commas in seat
// order.
std::string dealText(const Deal& deal) {
    std::string said;
    for (const int code : deal) {
        if (!said.empty()) said += ", ";
        said += cardNameInSentence(code);
    }
    return said;
}

namespace {

// The held cards in seat order; cards of one suit name it once, which keeps a long hint short.
std::string heldCards(const Deal& deal, int mask) {
    // The joker is kept apart so it cannot spoil the one-suit test, and it is named first when the
    // other cards share a suit.
    std::vector<int> cards;
    bool joker = false;
    for (int p = 0; p < 5; ++p) {
        if (!(mask & (1 << p))) continue;
        if (deal[p] == kJoker) {
            joker = true;
        } else {
            cards.push_back(deal[p]);
        }
    }
    // Needs at least two non-joker cards; a single card, or the joker with one card, falls through
    // to naming each held card, the joker included, in seat order.
    const bool oneSuit =
        cards.size() >= 2 && std::all_of(cards.begin(), cards.end(), [&](int code) {
            return cardSuit(code) == cardSuit(cards.front());
        });
    if (!oneSuit) {
        std::vector<std::string> names;
        for (int p = 0; p < 5; ++p) {
            if (mask & (1 << p)) names.push_back("the " + cardNameInSentence(deal[p]));
        }
        return listed(names);
    }
    std::vector<std::string> ranks;
    std::string suit;
    for (const int code : cards) {
        const std::string name = cardNameInSentence(code);
        // Splits each name at " of ": "nine of clubs" gives the rank "nine" and the suit " of
        // clubs", so the nine, ten and jack of clubs read "the nine, ten and jack of clubs".
        const std::size_t of = name.find(" of ");
        ranks.push_back(name.substr(0, of));
        suit = name.substr(of);
    }
    const std::string same = "the " + listed(ranks) + suit;
    return joker ? "the joker and " + same : same;
}

// The card's rank or suit named alone, singular: "nine", "heart".
std::string rankWord(int code) {
    const std::string name = cardNameInSentence(code);
    return name.substr(0, name.find(" of "));
}

std::string suitWord(int code) {
    const std::string name = cardNameInSentence(code);
    // Adding 4 skips " of " itself.
    std::string suit = name.substr(name.find(" of ") + 4);
    suit.pop_back();  // "hearts" -> "heart"
    return suit;
}

// Distinct ranks that one straight could hold, the ace low or high.
bool fitRun(const std::vector<int>& ranks) {
    // Tries each window of five ranks, from 1 to 5 up to 10 to 14; rank 1 also counts in the last
    // window, so ranks 1, 12 and 13 fit the window starting at 10.
    for (int low = 1; low <= 10; ++low) {
        const bool all = std::all_of(ranks.begin(), ranks.end(), [low](int r) {
            return (r >= low && r <= low + 4) || (r == 1 && low == 10);
        });
        if (all) return true;
    }
    return false;
}

// Why the table's pick is not this deal's best, in the words of one card: the table goes by the
// kept cards alone and cannot see a thrown-away card the kept ones would draw to. Failing such a
// card, the card the best hold keeps and the table's does not, or the other way round.
std::string exceptionReason(const Deal& deal, int pick, int best) {
    std::vector<int> kept;
    for (int p = 0; p < 5; ++p) {
        if ((pick & (1 << p)) && deal[p] != kJoker) kept.push_back(deal[p]);
    }
    // Three tests in order, each naming the first thrown card by seat that fits: a card of the
    // kept cards' one suit, then a card whose rank extends distinct kept ranks within one run,
    // then a card matching a kept rank. Thrown jokers are never named.
    if (!kept.empty()) {
        // With one kept card this is trivially true, so any thrown card of its suit is named by
        // the first test.
        const bool oneSuit = std::all_of(kept.begin(), kept.end(), [&](int code) {
            return cardSuit(code) == cardSuit(kept.front());
        });
        std::vector<int> ranks;
        for (const int code : kept) ranks.push_back(cardRank(code));
        std::sort(ranks.begin(), ranks.end());
        // The straight test needs distinct kept ranks, and the thrown rank must differ from all of
        // them too.
        const bool distinct = std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
        const auto thrown = [&](int p) {
            return !(pick & (1 << p)) && deal[static_cast<std::size_t>(p)] != kJoker;
        };
        const std::string head = "it goes by the kept cards alone, and the ";
        for (int p = 0; p < 5; ++p) {
            const int code = deal[static_cast<std::size_t>(p)];
            if (thrown(p) && oneSuit && cardSuit(code) == cardSuit(kept.front()))
                return head + cardNameInSentence(code) + " thrown away leaves one " +
                       suitWord(code) + " fewer to draw";
        }
        for (int p = 0; p < 5; ++p) {
            const int code = deal[static_cast<std::size_t>(p)];
            std::vector<int> with = ranks;
            with.push_back(cardRank(code));
            std::sort(with.begin(), with.end());
            if (thrown(p) && distinct &&
                std::adjacent_find(with.begin(), with.end()) == with.end() && fitRun(with))
                return head + cardNameInSentence(code) + " thrown away leaves one " +
                       rankWord(code) + " fewer to draw for a straight";
        }
        for (int p = 0; p < 5; ++p) {
            const int code = deal[static_cast<std::size_t>(p)];
            if (thrown(p) && std::count(ranks.begin(), ranks.end(), cardRank(code)) > 0)
                return head + cardNameInSentence(code) + " thrown away leaves one " +
                       rankWord(code) + " fewer to draw to match";
        }
    }
    // When nothing is kept or no test matched, the reason names the first seat, left to right,
    // where the best hold and the table's pick disagree; the result is empty only when the two
    // masks agree on all five seats.
    for (int p = 0; p < 5; ++p) {
        const int bit = 1 << p;
        const std::string card = "the " + cardNameInSentence(deal[static_cast<std::size_t>(p)]);
        if ((best & bit) && !(pick & bit))
            return "it goes by the kinds of hold alone, and here keeping " + card +
                   " as the best hold does is worth more";
        if ((pick & bit) && !(best & bit))
            return "it goes by the kinds of hold alone, and here throwing " + card +
                   " away as the best hold does is worth more";
    }
    return "";
}

}  // namespace

// Masks 0 and kHolds - 1 get fixed phrases without a pattern name; every other mask is named card
// by card, with its pattern in brackets.
std::string holdText(const Deal& deal, int mask) {
    if (mask == 0) return "nothing, draw five new";
    if (mask == kHolds - 1) return "all five cards";
    return heldCards(deal, mask) + " (" + patternName(holdPattern(deal, mask)) + ")";
}

std::string tableRowsText(const HandAnalysis& analysis, int mask, Policy policy) {
    const HoldAnalysis& h = analysis.holds.at(static_cast<std::size_t>(mask));
    const bool joker = hasJoker(analysis.worth.deal);
    const std::string table = joker ? "the table with the joker" : "the table without the joker";
    std::string said;
    // A row of 0 means the table leaves the hold out; rows count from 1, which is why the
    // beginner's kind is read at row - 1.
    if (const int row = h.fullRowFor(policy)) {
        said += "row " + std::to_string(row) + " of " +
                std::to_string(chartPatterns(joker, policy).size()) + " of " + table;
    } else {
        said += "no row of " + table;
    }
    if (const int row = h.beginnerRowFor(policy)) {
        const auto beginner = beginnerTable(policy);
        said += ", row " + std::to_string(row) + " of " + std::to_string(beginner.size()) +
                " of the beginner's (" +
                beginnerKindName(beginner[static_cast<std::size_t>(row - 1)]) + ")";
    } else {
        said += ", no row of the beginner's";
    }
    return said;
}

Panel outcomeRows(const HandAnalysis& analysis, const std::vector<int>& masks,
                  const std::vector<std::string>& names) {
    Panel rows;
    rows.push_back(textRow("How the draws end, in per cent: " + listed(names)));
    std::vector<int> order;
    // Categories 1 upward first, then 0, so "no win" comes last.
    for (int c = 1; c < kCategories; ++c) order.push_back(c);
    order.push_back(0);
    for (const int c : order) {
        PanelRow row;
        row.kind = PanelRow::Kind::Bars;
        std::vector<std::string> chances;
        bool any = false;
        for (const int mask : masks) {
            const Fraction chance = analysis.holds.at(static_cast<std::size_t>(mask)).chance(c);
            // A category is dropped only when every compared hold has no chance of it; if any hold
            // can reach it, the holds that cannot still get a zero bar and "0 %".
            any = any || chance.num != 0;
            row.bars.push_back(static_cast<double>(chance.value()));
            chances.push_back(chance.num == 0 ? "0 %" : chanceText(chance));
        }
        if (!any) continue;
        // Reads "category: first against second", with chances in the order of masks.
        row.text = categoryName(c) + ": " + chances.front();
        for (std::size_t i = 1; i < chances.size(); ++i) row.text += " against " + chances[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

Panel whyRows(const HandAnalysis& analysis, int held, Policy policy) {
    const DealWorth& worth = analysis.worth;
    const Deal& deal = worth.deal;
    const int best = worth.best(policy);
    // held < 0 means no hold is chosen yet; a held hold equal to the best gets no second row.
    const bool yours = held >= 0 && held != best;
    // Without a player's hold, the comparison is with the second hold closeHolds returns.
    const int other = held >= 0 ? held : closeHolds(worth, policy).second;

    Panel rows;
    PanelRow dealt;
    dealt.kind = PanelRow::Kind::Cards;
    dealt.cards = deal;
    dealt.marked = best;
    dealt.text = "Dealt " + dealText(deal) + "; outlined, the best hold: " + holdText(deal, best);
    // push_back stores a copy, so the same row is then reused for the player's hold, with a new
    // outline and text.
    rows.push_back(dealt);
    if (yours) {
        dealt.marked = held;
        dealt.text = "Outlined, your hold: " + holdText(deal, held);
        rows.push_back(dealt);
    }

    std::vector<std::string> names{patternName(holdPattern(deal, best))};
    rows.push_back(
        textRow("Best, " + names.front() + ": " + tableRowsText(analysis, best, policy)));
    // other may be negative or equal to the best, as when the player held the best; then only the
    // best is described and charted.
    if (other >= 0 && other != best) {
        // The compared hold's worth goes first and the best's second, giving the compared hold's
        // worth and how much less it is.
        const Comparison shown =
            compareHolds(worth.holds[static_cast<std::size_t>(other)].worth(policy),
                         worth.holds[static_cast<std::size_t>(best)].worth(policy),
                         AmountUnit::Euros, worth.stakeCents);
        rows.push_back(textRow((yours ? "Yours, " + patternName(holdPattern(deal, other))
                                      : "Next best of another kind, " + holdText(deal, other)) +
                               ": " + tableRowsText(analysis, other, policy) + ": worth " +
                               shown.held + ", " + shown.givenUp + " less"));
        names.push_back(patternName(holdPattern(deal, other)));
    }

    // The table is a rule for every deal; where this deal's exact best is another hold, that is
    // what a learner should hear rather than a rule that seems broken.
    const int pick = chartHold(deal, policy);
    // The table's pick comes from the deal alone rather than from the computed worths, so it can
    // differ from the best.
    if (pick == best) {
        // Named, not "it": after a verdict on the player's hold, "it" would read as theirs.
        rows.push_back(
            textRow("The table picks the best hold too: the highest row these cards make"));
    } else {
        const Comparison shown =
            compareHolds(worth.holds[static_cast<std::size_t>(pick)].worth(policy),
                         worth.holds[static_cast<std::size_t>(best)].worth(policy),
                         AmountUnit::Euros, worth.stakeCents);
        rows.push_back(textRow("The table picks " + holdText(deal, pick) +
                               ", an exception here at " + shown.givenUp + " less (" +
                               valuesAssume(policy) + "): " + exceptionReason(deal, pick, best)));
    }
    // A learner may play by the short table; where that is the mistake, it is said so, with
    // what keeping to it costs on this deal.
    if (yours && beginnerHold(deal, policy) == held) {
        // Reached only when the player's own hold is the beginner's pick; the cost is the same
        // comparison against the best.
        const Comparison shown =
            compareHolds(worth.holds[static_cast<std::size_t>(held)].worth(policy),
                         worth.holds[static_cast<std::size_t>(best)].worth(policy),
                         AmountUnit::Euros, worth.stakeCents);
        rows.push_back(textRow("The beginner's table would pick your hold: following it costs " +
                               shown.givenUp + " here (" + valuesAssume(policy) + ")"));
    }
    // Term explanations come after the verdicts and before the bars, and they look only at the
    // pattern names gathered in names.
    explainTerms(rows, names);

    // masks and labels stay parallel, the best first and then the other hold when there is one, as
    // outcomeRows expects.
    std::vector<int> masks{best};
    std::vector<std::string> labels{"the best hold"};
    if (other >= 0 && other != best) {
        masks.push_back(other);
        labels.push_back(yours ? "yours" : "the next best");
    }
    const Panel bars = outcomeRows(analysis, masks, labels);
    rows.insert(rows.end(), bars.begin(), bars.end());
    return rows;
}

}  // namespace vilkara::strategy

namespace vilkara::strategy {

namespace {

void appendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xf];
            out += kHex[c & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

std::string jsonString(const std::string& text) {
    std::string out;
    appendQuoted(out, text);
    return out;
}

std::string panelJson(const Panel& panel) {
    std::string out = "[";
    for (const PanelRow& row : panel) {
        // out is only "[" before the first row, so a comma goes before each later row.
        if (out.size() > 1) out += ',';
        out += "{\"kind\":";
        out += row.kind == PanelRow::Kind::Text    ? "\"text\""
               : row.kind == PanelRow::Kind::Cards ? "\"cards\""
                                                   : "\"bars\"";
        out += ",\"text\":";
        appendQuoted(out, row.text);
        if (row.kind == PanelRow::Kind::Cards) {
            out += ",\"cards\":[";
            for (std::size_t p = 0; p < row.cards.size(); ++p) {
                if (p > 0) out += ',';
                out += std::to_string(row.cards[p]);
            }
            // marked is written as the plain integer bitmask, for example 5 for seats 0 and 2.
            out += "],\"marked\":" + std::to_string(row.marked);
        }
        if (row.kind == PanelRow::Kind::Bars) {
            out += ",\"bars\":[";
            for (std::size_t i = 0; i < row.bars.size(); ++i) {
                if (i > 0) out += ',';
                // Enough digits for a bar's length; the row's text carries the figure.
                char digits[32];
                // Six decimals: a chance of 0.25 is written 0.250000.
                std::snprintf(digits, sizeof digits, "%.6f", row.bars[i]);
                out += digits;
            }
            out += ']';
        }
        out += '}';
    }
    return out + "]";
}

}  // namespace vilkara::strategy
