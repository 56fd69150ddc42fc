/*
 * Compares the line-by-line machine with the game model and names the first place where they
 * disagree, as "machine / game". gameDifference draws the game onto a set of design controls, then
 * walks the controls, timers, variables, clocks, generator use, exit request, next due time, which
 * controls take a click, and finally the readings the player is told. readingsOf gets those
 * readings from the machine's controls as well as its variables. SideBySide gives both the same
 * click or clock advance and runs that comparison after each one.
 */
#include "reference.h"

#include <sstream>

#include "game/form.h"
#include "game/variables.h"
#include "reference/card_faces.h"
#include "rules/design.h"
#include "rules/game_buttons.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"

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
    // int{} makes each colour component print as a number even if its type is a character type.
    return cat('(', int{c.r}, ',', int{c.g}, ',', int{c.b}, ')');
}

// The property of a control that differs, as "property machine / game".
std::string controlDifference(const Control& m, const Control& g) {
    // The properties are checked in a fixed order and only the first difference is named; a
    // difference in any property not listed gives "a design property".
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

// The machine keeps these facts in its controls, not in variables: a held card is its LOCKED
// label showing, the lit row its colour, the steps of a hand the buttons that take clicks.
Phase machinePhase(const frmvl& m) {
    // A machine with no game clock has no game. The later checks run in priority order: a call
    // waiting comes before locking, and winnings come before a pause, so a paused game with
    // winnings waiting reads as WinWaiting.
    if (!m.minutes) return Phase::NoGame;
    // Stop is on from New Game to game over and nowhere else. (Not the stopped clock: a game
    // that runs out of money in a hand dealt during a pause ends with `paused` still set.)
    if (!m.menustop.enabled) return Phase::GameOver;
    if (m.cmdpieni.enabled) return Phase::CallWaiting;
    if (m.cmdlukitse1.enabled) return Phase::Locking;
    if (m.winnings > Currency{}) return Phase::WinWaiting;
    if (m.paused != 0) return Phase::Paused;
    return Phase::Idle;
}

int machineLitRow(const frmvl& m) {
    // Pay rows are numbered 1 to 8; 0 means no row is lit.
    for (int row = 1; row <= 8; ++row) {
        if (m.control(kPayNames.number(row)).back == kLitRow) return row;
    }
    return 0;
}

}  // namespace

Readings readingsOf(const frmvl& m) {
    Readings r;
    r.phase = machinePhase(m);
    r.paused = m.paused != 0;
    for (int seat = 1; seat <= 5; ++seat) {
        const auto k = static_cast<std::size_t>(seat - 1);
        // Seats 1 to 5 map to indices 0 to 4.
        r.held[k] = m.control(kLockLabels.number(seat)).visible;
        r.seatCards[k] = cardAtSeat(m, seat);
        r.cardsOnShow += r.seatCards[k] != 0 ? 1 : 0;
    }
    // A call shows the double-up card alone, in the middle seat.
    if (r.cardsOnShow == 1 && r.seatCards[2] != 0) r.callCard = r.seatCards[2];
    r.litRow = machineLitRow(m);
    r.wallet = m.wallet;
    r.credits = m.credits;
    r.winnings = m.winnings;
    r.bet = m.bet;
    // Game over empties every variable into the total that the wallet's amount then shows.
    if (r.phase == Phase::GameOver)
        r.leaving = amountShown(m.lblrahaa.caption).value_or(Currency{});
    if (m.minutes) {
        // A negative minute count means time is up; the readings then show 0 minutes and 0
        // seconds.
        r.timeUp = *m.minutes < 0;
        r.minutes = r.timeUp ? 0 : *m.minutes;
        r.seconds = r.timeUp ? 0 : m.seconds;
    }
    return r;
}

std::string gameDifference(const frmvl& m, const game::Game& g) {
    // Each call builds a new design form; the three-argument overload lets a caller reuse one.
    auto form = designControls();
    return gameDifference(m, g, form);
}

std::string gameDifference(const frmvl& m, const game::Game& g,
                           std::array<Control, kControlCount>& form) {
    // The game's drawing overwrites `form`, so the same array can be reused from one comparison to
    // the next.
    game::draw(g, form);
    for (const ControlId id : kAllControls) {
        const Control& drawn = form[static_cast<std::size_t>(id)];
        if (m.control(id) != drawn) {
            return cat("control ", frmvl::controlName(id), ": ",
                       controlDifference(m.control(id), drawn));
        }
    }
    // Timers are numbered from 1.
    for (int t = 1; t <= kTimerCount; ++t) {
        const Timer& a = m.timer(t);
        const Timer& b = g.timer(t);
        if (a != b) {
            return cat("Timer", t, ": enabled ", pair(a.enabled, b.enabled), ", due ",
                       pair(a.due, b.due));
        }
    }
    const Variables v = game::variablesOf(g);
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
    // Only ranks[3] is printed, as a sample; any difference in the four arrays is enough to report
    // them.
    if (w.ranks != v.ranks || w.suits != v.suits || w.sortedranks != v.sortedranks ||
        w.sortedsuits != v.sortedsuits) {
        return cat("the sorting's arrays (ranks[3] ", pair(w.ranks[3], v.ranks[3]), ')');
    }
    if (w.handclass != v.handclass) return cat("handclass ", pair(w.handclass, v.handclass));
    if (w.cardleft != v.cardleft) return cat("cardleft ", pair(w.cardleft, v.cardleft));
    if (w.minutes != v.minutes || w.seconds != v.seconds) {
        // -999 stands in for a missing game clock on either side, so the line can still be
        // printed.
        return cat("the game clock ", pair(w.minutes.value_or(-999), v.minutes.value_or(-999)),
                   " min ", pair(w.seconds, v.seconds), " s");
    }
    if (w.paused != v.paused) return cat("paused ", pair(w.paused, v.paused));
    if (w.resumeplay != v.resumeplay) return cat("resumeplay ", pair(w.resumeplay, v.resumeplay));
    // Catches any variable that differs but has no named check above.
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
    // The readings are compared last, so any lower-level difference is named first.
    if (readingsOf(m) != read(g)) return "the readings (what the player is told)";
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
    // took_ is stored before the game is asked, so it holds the machine's answer even when the two
    // disagree.
    took_ = took;
    game::Outcome out = game::click(std::move(game_), id);
    game_ = std::move(out.game);
    events_ = std::move(out.events);
    // A disagreement over whether the click was taken is reported before the states are compared.
    if (took != out.handled) {
        return cat("the machine ", took ? "took" : "refused", " the click on ",
                   frmvl::controlName(id), ", the game did not");
    }
    return compare();
}

std::string SideBySide::advance(std::int64_t ms) {
    machine_->advance(ms);
    // The machine advances by a duration, but the game advances to an absolute time, so the target
    // is the game's own clock plus `ms`.
    const std::int64_t to = game_.now + ms;
    game::Outcome out = game::advanceTo(std::move(game_), to);
    game_ = std::move(out.game);
    events_ = std::move(out.events);
    return compare();
}

void SideBySide::append(double value) {
    // The value goes to both generators so they stay in step; it goes to the machine's only when
    // that machine was built with a script.
    if (script_ != nullptr) script_->append(value);
    game_.random.append(value);
}

std::string SideBySide::compare() const {
    return gameDifference(*machine_, game_);
}

}  // namespace vilkara::random_play
