#include "reference.h"

#include <sstream>

#include "cards/card.h"
#include "form/design.h"
#include "game/form.h"
#include "state/numbertext.h"
#include "ui/card_seats.h"

namespace vilkara::random_play {

namespace {

// Report texts built by streaming: GCC 12 warns falsely on a literal + std::string.
template <typename... Parts>
std::string cat(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

std::string rgb(Rgb c) {
    return cat('(', int{c.r}, ',', int{c.g}, ',', int{c.b}, ')');
}

// The property of a control that differs, as "property machine / game".
std::string controlDifference(const Control& m, const Control& g) {
    if (m.caption != g.caption) return cat("caption \"", m.caption, "\" / \"", g.caption, '"');
    if (m.visible != g.visible)
        return cat("visible ", m.visible ? "yes" : "no", " / ", g.visible ? "yes" : "no");
    if (m.enabled != g.enabled)
        return cat("enabled ", m.enabled ? "yes" : "no", " / ", g.enabled ? "yes" : "no");
    if (m.back != g.back) return cat("back ", rgb(m.back), " / ", rgb(g.back));
    if (m.fore != g.fore) return cat("fore ", rgb(m.fore), " / ", rgb(g.fore));
    if (m.left != g.left) return cat("left ", m.left, " / ", g.left);
    return "a design property";
}

template <typename T>
std::string pair(const T& m, const T& g) {
    return cat(m, " / ", g);
}

}  // namespace

Variables variablesOf(const game::Game& g) {
    Variables v;
    v.wallet = g.wallet;
    v.winnings = g.winnings;
    v.credits = g.credits;
    v.bet = g.stake;
    for (std::size_t p = 0; p < 5; ++p) {
        v.hand[p + 1] = g.seats[p].card;
        v.hand[p + 6] = g.replacements[p];
    }
    // The draw clears the sorting's arrays; only the double-up's rank stays until the next draw.
    v.ranks[3] = static_cast<std::int16_t>(cardRank(g.doubleCard));
    v.handclass = g.category;
    bool shownOnce = false;
    for (const auto seat : g.lastSeat) shownOnce = shownOnce || seat != 0;
    v.cardleft = static_cast<std::int16_t>(shownOnce ? kCardSlotLefts[4] : 0);
    v.minutes = g.clock.minutes;
    v.seconds = g.clock.seconds;
    v.paused = g.paused ? 1 : 0;
    v.resumeplay = g.resumeOffers ? 1 : 0;
    return v;
}

std::string gameDifference(const frmvl& m, const game::Game& g) {
    auto form = designControls();
    return gameDifference(m, g, form);
}

std::string gameDifference(const frmvl& m, const game::Game& g,
                           std::array<Control, kControlCount>& form) {
    game::draw(g, form);
    for (const ControlId id : kAllControls) {
        const Control& drawn = form[static_cast<std::size_t>(id)];
        if (m.control(id) != drawn) {
            return cat("control ", frmvl::controlName(id), ": ",
                       controlDifference(m.control(id), drawn));
        }
    }
    for (int t = 1; t <= kTimerCount; ++t) {
        const Timer& a = m.timer(t);
        const Timer& b = g.timer(t);
        if (a != b) {
            return cat("Timer", t, ": enabled ", pair(a.enabled, b.enabled), ", due ",
                       pair(a.due, b.due));
        }
    }
    const Variables v = variablesOf(g);
    const Variables& w = m.variables();
    if (w.wallet != v.wallet)
        return cat("wallet ", pair(numbertext(w.wallet), numbertext(v.wallet)));
    if (w.credits != v.credits)
        return cat("credits ", pair(numbertext(w.credits), numbertext(v.credits)));
    if (w.winnings != v.winnings)
        return cat("winnings ", pair(numbertext(w.winnings), numbertext(v.winnings)));
    if (w.bet != v.bet) return cat("bet ", pair(numbertext(w.bet), numbertext(v.bet)));
    for (std::size_t x = 0; x < w.hand.size(); ++x) {
        if (w.hand[x] != v.hand[x]) return cat("hand[", x, "] ", pair(w.hand[x], v.hand[x]));
    }
    if (w.ranks != v.ranks || w.suits != v.suits || w.sortedranks != v.sortedranks ||
        w.sortedsuits != v.sortedsuits) {
        return cat("the sorting's arrays (ranks[3] ", pair(w.ranks[3], v.ranks[3]), ')');
    }
    if (w.handclass != v.handclass) return cat("handclass ", pair(w.handclass, v.handclass));
    if (w.cardleft != v.cardleft) return cat("cardleft ", pair(w.cardleft, v.cardleft));
    if (w.minutes != v.minutes || w.seconds != v.seconds) {
        return cat("the game clock ", pair(w.minutes.value_or(-999), v.minutes.value_or(-999)),
                   " min ", pair(w.seconds, v.seconds), " s");
    }
    if (w.paused != v.paused) return cat("paused ", pair(w.paused, v.paused));
    if (w.resumeplay != v.resumeplay) return cat("resumeplay ", pair(w.resumeplay, v.resumeplay));
    if (w != v) return "the form's variables";
    if (m.now() != g.now) return cat("the virtual clock ", pair(m.now(), g.now));
    if (m.randomTaken() != g.randomTaken)
        return cat("values taken from the generator ", pair(m.randomTaken(), g.randomTaken));
    if (m.exitRequested() != g.exitRequested) return "the exit request";
    if (m.nextDue() != game::nextDue(g)) return "the next due time";
    for (const ControlId id : kAllControls) {
        if (m.accepts(id) != game::accepts(g, id)) {
            return cat("whether ", frmvl::controlName(id), " takes a click");
        }
    }
    return {};
}

SideBySide::SideBySide() : machine_(std::make_unique<frmvl>()), game_(game::Game::start()) {}

SideBySide::SideBySide(std::vector<double> script)
    : game_(game::Game::start(game::Generator::scripted(script))) {
    auto source = std::make_unique<ScriptedRandom>(std::move(script));
    script_ = source.get();
    machine_ = std::make_unique<frmvl>(std::move(source));
}

std::string SideBySide::click(ControlId id) {
    const bool took = machine_->click(id);
    took_ = took;
    game::Outcome out = game::click(std::move(game_), id);
    game_ = std::move(out.game);
    events_ = std::move(out.events);
    if (took != out.handled) {
        return cat("the machine ", took ? "took" : "refused", " the click on ",
                   frmvl::controlName(id), ", the game did not");
    }
    return compare();
}

std::string SideBySide::advance(std::int64_t ms) {
    machine_->advance(ms);
    const std::int64_t to = game_.now + ms;
    game::Outcome out = game::advanceTo(std::move(game_), to);
    game_ = std::move(out.game);
    events_ = std::move(out.events);
    return compare();
}

void SideBySide::append(double value) {
    if (script_ != nullptr) script_->append(value);
    game_.random.append(value);
}

std::string SideBySide::compare() const {
    return gameDifference(*machine_, game_);
}

}  // namespace vilkara::random_play
