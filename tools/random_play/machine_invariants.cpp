/*
 * Runs a fresh reference machine beside a Front (the game model, or a midend) and checks every
 * click or advance against what that input must have done. step() first records the money, stake,
 * hand, locks and clock. It then gives the input through the front and compares the result: a
 * refused click must leave a Snapshot unchanged, Exit may only raise the exit request, and
 * clicked() keeps the coverage counts and works out the money the step should leave. Last come the
 * game-over, clock and money checks, then check(), which holds for any state. restart() must run
 * before step() or check(), since m_ is null until then; sameAsGame() compares the front's game
 * with the machine and the form drawn from it.
 */
#include "machine_invariants.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "midend/readings.h"
#include "reference.h"
#include "reference/card_faces.h"
#include "rules/card.h"
#include "rules/classify.h"
#include "rules/design.h"
#include "rules/game_buttons.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara::random_play {

using Id = ControlId;

namespace {

// The player's money in the machine; the stake is not added, because it is charged from this total
// only when Deal runs (see the cmdjako case).
Currency total(const frmvl& m) {
    return m.wallet + m.credits + m.winnings;
}

// Decides which clicks step() logs: buttons, and every menu except menufile; clicks on labels and
// pictures stay out of the log.
bool isCommand(const frmvl& m, Id id) {
    const ControlKind kind = m.control(id).kind;
    return kind == ControlKind::Button || (kind == ControlKind::Menu && id != Id::menufile);
}

// Only visible, enabled buttons count, not menus, so the checks before the first New Game and
// after game over still allow the menus.
bool anyUsableButton(const frmvl& m) {
    for (const Id id : kAllControls) {
        if (m.control(id).kind == ControlKind::Button && usable(m, id)) return true;
    }
    return false;
}

// The game clock as seconds left; it falls below 0 while a hand runs over time.
std::int64_t remaining(const frmvl& m) {
    // An absent minutes value counts as 0; for example 14 minutes and 59 seconds give 899, and -1
    // minute with 30 seconds gives -30.
    return m.minutes.value_or(0) * 60 + m.seconds;
}

// The stake may only be 0.00 to 1.00 in steps of 0.20; 0.30, for example, fails.
bool onLadder(Currency bet) {
    for (int cents : {0, 20, 40, 60, 80, 100}) {
        if (bet == Currency::cents(cents)) return true;
    }
    return false;
}

}  // namespace

// menufile never counts; a menu only needs to be enabled, even if hidden; a button must be both
// enabled and visible; every other kind is never usable.
bool usable(const frmvl& m, Id id) {
    const Control& c = m.control(id);
    if (id == Id::menufile) return false;
    return c.enabled &&
           (c.kind == ControlKind::Menu || (c.kind == ControlKind::Button && c.visible));
}

// Formats amounts for reports with the same numbertext the machine's labels use, so a report reads
// like the screen.
std::string money(Currency amount) {
    return numbertext(amount);
}

// Copies the controls in kAllControls order, Timer1..TimerN into slots 0..N-1, the variables, the
// virtual clock, the count of random draws and the exit flag.
Snapshot snapshot(const frmvl& m) {
    Snapshot s;
    s.controls.reserve(kControlCount);
    for (const Id id : kAllControls) s.controls.push_back(m.control(id));
    for (int t = 1; t <= kTimerCount; ++t) s.timers[static_cast<std::size_t>(t - 1)] = m.timer(t);
    s.variables = m.variables();
    s.now = m.now(), s.randomTaken = m.randomTaken(), s.exitRequested = m.exitRequested();
    return s;
}

// Reports only the first difference, in a fixed order. Controls are indexed by the id's numeric
// value, so this relies on snapshot() having filled them in kAllControls order with that order
// matching the ids.
std::string difference(const Snapshot& a, const Snapshot& b) {
    for (const Id id : kAllControls) {
        const auto at = static_cast<std::size_t>(id);
        if (a.controls[at] != b.controls[at]) {
            return "control " + std::string(frmvl::controlName(id));
        }
    }
    for (std::size_t t = 0; t < a.timers.size(); ++t) {
        if (a.timers[t] != b.timers[t]) return "Timer" + std::to_string(t + 1);
    }
    if (a.variables != b.variables) return "the form's variables";
    if (a.now != b.now) return "the virtual clock";
    if (a.randomTaken != b.randomTaken) return "the generator";
    if (a.exitRequested != b.exitRequested) return "the exit request";
    return {};
}

void GameBeside::restart() {
    // Resets only the model; the machine is replaced separately by MachineInvariants::restart().
    game_ = game::Game::start();
}

bool GameBeside::give(frmvl& machine, const Input& effect, bool /*heldBack*/) {
    // An advance moves the machine by ms and the model to its own now plus ms; for example, a
    // model at 5000 ms given 250 goes to 5250. Advances are always reported as taken.
    if (effect.kind == Input::Kind::Advance) {
        machine.advance(effect.ms);
        const std::int64_t to = game_.now + effect.ms;
        game_ = game::advanceTo(std::move(game_), to).game;
        return true;
    }
    // Both sides get the click. A mismatch is kept in took_ and overwritten by any later one until
    // disagreement() reads it. GameBeside never holds a click back, so heldBack is not used.
    const bool handled = machine.click(effect.id);
    game::Outcome out = game::click(std::move(game_), effect.id);
    game_ = std::move(out.game);
    if (out.handled != handled) took_ = out.handled ? "took" : "refused";
    return handled;
}

std::string GameBeside::disagreement() {
    if (took_.empty()) return {};
    // exchange clears took_, so each mismatch is reported once.
    const std::string took = std::exchange(took_, std::string());
    std::string what = "the game model ";
    return what.append(took).append(" a click the machine did not");
}

void MachineInvariants::restart() {
    // Coverage and lastCallWon_ are not reset here, so coverage adds up over every game the run
    // plays.
    m_ = std::make_unique<frmvl>();
    started_ = over_ = false;
    stake_ = pending_ = Currency{};
    finalTotal_.clear();
    log_.clear();
}

std::string MachineInvariants::step(const Input& input, Front& front, Note& note) {
    frmvl& m = *m_;
    // The input is logged before it is given, so that a click the trainer holds back can be popped
    // off the log again further down.
    if (keepLog_ && (input.kind == Input::Kind::Advance || isCommand(m, input.id))) {
        log_.push_back(input);
    }
    // Every before value is read here, because front.give() changes the machine.
    const Currency before = total(m);
    const Currency winningsBefore = m.winnings, betBefore = m.bet, creditsBefore = m.credits;
    const bool running = started_ && !over_;
    const bool pausedBefore = m.paused == 1;
    const bool callPending = m.cmdpieni.enabled;
    // A hand waiting for its draw (the second Deal shows), unpaid winnings, or a pending call;
    // time must not end a game in any of these.
    const bool inPlay = m.cmdjako2.visible || m.winnings > Currency{} || callPending;
    const std::array<std::int16_t, 11> handBefore = m.hand;
    const std::int64_t remainingBefore = remaining(m);
    const bool clockRan = m.Timer13.enabled;
    const std::int64_t clockDue = m.Timer13.due;
    // Indexed by hand position 1..5 like m.hand; slot 0 is unused.
    std::array<bool, 6> lockedBefore{};  // by position, 1..5
    for (int p = 1; p <= 5; ++p)
        lockedBefore[p] = readingsOf(m).held[static_cast<std::size_t>(p - 1)];

    // The money this step should leave; clicked() lowers it for a stake, raises it for a win or a
    // double-up, and sets it for New Game.
    Currency expected = before;
    if (input.kind == Input::Kind::Advance) {
        ++coverage_.advances;
        coverage_.longestAdvanceMs = std::max(coverage_.longestAdvanceMs, input.ms);
        front.give(m, input, false);
    } else {
        ++coverage_.clicks;
        const Id id = input.id;
        // Predicted from this file's own copy of the rule, before the click, so the machine's
        // answer can be checked against it.
        const bool expectHandled = usable(m, id);
        // With the trainer on, the second Deal may be held back by the warning: the press is
        // taken and nothing else happens, until Deal again with the same hold.
        const bool heldBack = front.holdsBack(m, id, expectHandled);
        std::optional<Snapshot> still;
        // A snapshot is taken only when it is needed later: to prove that a refused click, or
        // Exit, changed nothing else.
        if (!expectHandled || id == Id::menuexit) still = snapshot(m);
        const bool handled = front.give(m, input, heldBack);
        if (handled != expectHandled) {
            return std::string("click() returned ") + (handled ? "true" : "false") +
                   " for a control that is " + (expectHandled ? "" : "not ") + "usable";
        }
        // A held-back click skips the money and clock checks and is checked only by the front's
        // own promises and by check().
        if (heldBack) {
            // The replay tool has no trainer: the machine never saw this click.
            if (keepLog_) log_.pop_back();
            if (auto bad = front.afterClick(m, true, note); !bad.empty()) return bad;
            return check();
        }
        if (auto bad = front.afterClick(m, false, note); !bad.empty()) return bad;
        // A refused click must leave every part of the snapshot exactly as it was.
        if (!handled) {
            ++coverage_.refused;
            note.refused = true;
            if (auto d = difference(*still, snapshot(m)); !d.empty()) {
                return "a refused click changed " + d;
            }
            return check();
        }
        // Exit may change only the exit request; copying the old flag into the later snapshot
        // hides that one change. The step then returns without calling check().
        if (id == Id::menuexit) {
            if (!m.exitRequested()) return "Exit did not ask for the program to end";
            Snapshot after = snapshot(m);
            after.exitRequested = still->exitRequested;
            if (auto d = difference(*still, after); !d.empty()) return "Exit changed " + d;
            return {};
        }
        std::string broken = clicked(id, expected, betBefore, creditsBefore, winningsBefore,
                                     pausedBefore, handBefore, lockedBefore);
        if (!broken.empty()) return broken;
    }

    // lblpelit hides when a running game ends, so this branch handles only the step that ended it.
    if (running && !m.lblpelit.visible) {
        // The game ended during this step.
        over_ = true;
        Currency shown = expected;
        const bool byStop = input.kind == Input::Kind::Click && input.id == Id::menustop;
        if (byStop) {
            ++coverage_.overByStop;
            // A double-up card waiting for its call: the doubling is not won yet.
            if (callPending) shown = expected - pending_;
        } else if (input.kind == Input::Kind::Advance) {
            ++coverage_.overByTime;
            // A non-negative minute count means the clock had not yet run out.
            if (m.minutes.value_or(0) >= 0) return "the game ended before its time was up";
            if (inPlay) return "time ended the game with a hand, a win or a call in play";
        } else {
            ++coverage_.overByMoney;
            // Any click other than Stop that ends the game, such as the draw that loses the last
            // stake, must leave the player with nothing.
            if (expected != Currency{}) {
                return "the game ended with " + money(expected) + " still in the machine";
            }
        }
        // Counts games whose end came more than a minute after the clock first went negative.
        if (m.minutes.value_or(0) < -1) ++coverage_.overAfterTimeUp;
        if (m.wallet != Currency{} || m.credits != Currency{} || m.winnings != Currency{} ||
            m.bet != Currency{}) {
            return "game over left money in the machine's variables";
        }
        // The final caption must equal the money the player held; after Stop during a call, only
        // the undoubled win counts.
        if (m.lblrahaa.caption != numbertext(shown)) {
            return "game over shows " + m.lblrahaa.caption + " but the player had " + money(shown) +
                   (callPending && byStop ? " (Stop during the double-up's call paid the "
                                            "doubled win " +
                                                money(expected) + ")"
                                          : "");
        }
        // Kept so that check() can prove that later steps never change the final total.
        finalTotal_ = m.lblrahaa.caption;
        pending_ = Currency{};
    } else if (auto bad = clockProblem(input, remainingBefore, clockRan, clockDue); !bad.empty()) {
        return bad;
    } else if (total(m) != expected) {
        return "money: wallet + credits + winnings went from " + money(before) + " to " +
               money(total(m)) + ", expected " + money(expected);
    } else if (input.kind == Input::Kind::Click && input.id == Id::menustop) {
        return "Stop did not end the game";
    }
    return check();
}

std::string MachineInvariants::sameAsGame(Front& front) {
    // A take-or-refuse mismatch is reported before any state comparison, because the states
    // usually differ after one.
    if (auto took = front.disagreement(); !took.empty()) return took;
    // drawn_ is the form the game's controls are compared against.
    const std::string d = gameDifference(*m_, front.game(), drawn_);
    if (d.empty()) return d;
    std::string what = "the game model differs from the machine: ";
    return what.append(d);
}

// The game clock moves one second per tick of Timer13 and with nothing else, New Game apart.
std::string MachineInvariants::clockProblem(const Input& input, std::int64_t before, bool ran,
                                            std::int64_t due) const {
    const frmvl& m = *m_;
    // New Game resets the clock to 15:00, so no tick count applies to it.
    if (input.kind == Input::Kind::Click && input.id == Id::menudeal) return {};
    std::int64_t ticks = 0;
    // Ticks are counted only for an advance during which Timer13 was on both before and after.
    if (input.kind == Input::Kind::Advance && ran && m.Timer13.enabled) {
        const std::int64_t end = m.now();
        // Counts ticks falling due between due and end, end included; due 1000, interval 1000 and
        // end 3500 give 2500/1000+1 = 3 ticks, so the clock must drop 3 seconds.
        if (due <= end) ticks = (end - due) / m.Timer13.interval + 1;
    }
    if (before - remaining(m) != ticks) {
        return "the game clock moved " + std::to_string(before - remaining(m)) +
               " s where Timer13 ticked " + std::to_string(ticks) + " times";
    }
    return {};
}

// Every position's card shows in its slot, after a deal and after a draw.
std::string MachineInvariants::cardsShown() const {
    for (int p = 1; p <= 5; ++p) {
        // Position p's picture must be visible and at slot p-1's left edge; only positions 1..5 of
        // the 11-entry hand are checked.
        const Control& picture = m_->control(cardPicture(m_->hand[p]));
        if (!picture.visible || picture.left != kCardSlotLefts[p - 1]) {
            return cardName(m_->hand[p]) + " does not show at position " + std::to_string(p);
        }
    }
    return {};
}

// Bookkeeping and the checks of one handled click; sets the money the step should leave.
std::string MachineInvariants::clicked(Id id, Currency& expected, Currency betBefore,
                                       Currency creditsBefore, Currency winningsBefore,
                                       bool pausedBefore,
                                       const std::array<std::int16_t, 11>& handBefore,
                                       const std::array<bool, 6>& lockedBefore) {
    frmvl& m = *m_;
    switch (id) {
        // New Game resets the trackers and sets the expected money to kWallet, whatever the
        // machine held before.
        case Id::menudeal:
            ++coverage_.games;
            started_ = true;
            over_ = false;
            pending_ = Currency{};
            finalTotal_.clear();
            expected = kWallet;
            if (m.wallet != kWallet || m.credits != Currency{} || m.winnings != Currency{} ||
                m.bet != Currency{}) {
                return "New Game did not start with 10 in the wallet and nothing else";
            }
            if (m.minutes != 15 || m.seconds != 0 || !m.Timer13.enabled || m.paused != 0) {
                return "New Game did not start a running 15-minute clock";
            }
            break;
        case Id::menupause:
            // The state before the click decides whether this counts as a pause or a resume.
            ++(pausedBefore ? coverage_.resumes : coverage_.pauses);
            break;
        case Id::cmdinsert1:
        case Id::cmdinsert2:
        case Id::cmdinsert3:
        case Id::cmdinsert4:
            ++coverage_.coins;
            break;
        case Id::cmdpanos:
            ++coverage_.bets;
            break;
        case Id::cmdvoitto:
            ++coverage_.pays;
            break;
        case Id::cmdlukitse1:
        case Id::cmdlukitse2:
        case Id::cmdlukitse3:
        case Id::cmdlukitse4:
        case Id::cmdlukitse5: {
            ++coverage_.locks;
            // This assumes the five lock ids are consecutive; cmdlukitse3 gives position 3.
            const int p = static_cast<int>(id) - static_cast<int>(Id::cmdlukitse1) + 1;
            // The LOCKED reading at that position must have flipped.
            if (readingsOf(m).held[static_cast<std::size_t>(p - 1)] == lockedBefore[p]) {
                return "Lock " + std::to_string(p) + " did not toggle its LOCKED label";
            }
            break;
        }
        case Id::cmdjako:
            ++coverage_.hands;
            if (pausedBefore) ++coverage_.dealsDuringPause;
            // The stake must be positive and covered by the credits.
            if (betBefore <= Currency{} || betBefore > creditsBefore) {
                return "Deal ran with stake " + money(betBefore) + " and credits " +
                       money(creditsBefore);
            }
            if (winningsBefore != Currency{}) {
                return "Deal ran while " + money(winningsBefore) + " of winnings waited";
            }
            // Saved so that the draw pays from what this hand was charged, even if the bet changes
            // in between.
            stake_ = betBefore;
            expected = expected - betBefore;
            if (auto bad = handProblem(); !bad.empty()) return "the deal: " + bad;
            if (auto bad = cardsShown(); !bad.empty()) return "the deal: " + bad;
            // Deal must not run while any position's LOCKED reading was held.
            for (int p = 1; p <= 5; ++p) {
                if (lockedBefore[p]) return "a new hand starts with a position locked";
            }
            break;
        case Id::cmdjako2: {
            ++coverage_.draws;
            if (auto bad = handProblem(); !bad.empty()) return "the draw: " + bad;
            if (auto bad = cardsShown(); !bad.empty()) return "the draw: " + bad;
            for (int p = 1; p <= 5; ++p) {
                // After a draw, a position keeps its card exactly when it was locked.
                const bool kept = m.hand[p] == handBefore[p];
                if (kept != lockedBefore[p]) {
                    return "position " + std::to_string(p) +
                           (lockedBefore[p] ? " was locked but changed"
                                            : " was not locked but kept its card");
                }
            }
            // Positions 1..5 are passed to classifyCodes, where category 0 pays nothing; a
            // category with multiplier 5 on a 0.40 stake adds 2.00 to the expected money.
            std::array<int, 5> codes{};
            for (int p = 1; p <= 5; ++p) codes[static_cast<std::size_t>(p - 1)] = m.hand[p];
            const int category = classifyCodes(codes);
            if (category > 0) ++coverage_.wins;
            expected = expected + stake_ * kMultiplier[static_cast<std::size_t>(category)];
            break;
        }
        case Id::cmdtuplaus:
            ++coverage_.doubleUps;
            // Double may only be taken on a positive win below kDoubleUpCeiling.
            if (winningsBefore <= Currency{} || winningsBefore >= kDoubleUpCeiling) {
                return "Double was offered on a win of " + money(winningsBefore);
            }
            // The double-up card is the middle one and must be a real card, 1..52; the joker's
            // code 53 is excluded.
            if (m.hand[3] < 1 || m.hand[3] > 52) {
                return "the double-up card is " + std::to_string(m.hand[3]);
            }
            // The win doubles at once, so the total rises by w. A lost call then removes the whole
            // 2w, while Stop before the call pays back only w, through pending_.
            pending_ = winningsBefore;
            expected = expected + winningsBefore;
            break;
        case Id::cmdpieni:
        case Id::cmdsuuri: {
            const int rank = cardRank(m.hand[3]);
            // A 7 wins either call: Small needs rank 7 or less, Big 7 or more.
            const bool correct = id == Id::cmdpieni ? rank <= 7 : rank >= 7;
            ++(correct ? coverage_.callsWon : coverage_.callsLost);
            lastCallWon_ = correct;
            if (!correct) expected = expected - winningsBefore;
            pending_ = Currency{};
            // kCardSlotLefts[2] is the middle slot, the one used for position 3.
            const Control& shown = m.control(cardPicture(m.hand[3]));
            if (!shown.visible || shown.left != kCardSlotLefts[2]) {
                return "the called double-up card does not show in the middle slot";
            }
            break;
        }
        default:
            break;
    }
    return {};
}

// Five different real codes (the joker included) in positions 1..5.
std::string MachineInvariants::handProblem() const {
    // Codes 1..53 are allowed, and each must differ from every later position's code.
    for (int p = 1; p <= 5; ++p) {
        if (m_->hand[p] < 1 || m_->hand[p] > 53)
            return "a position holds code " + std::to_string(m_->hand[p]);
        for (int q = p + 1; q <= 5; ++q) {
            if (m_->hand[p] == m_->hand[q]) return cardName(m_->hand[p]) + " twice";
        }
    }
    return {};
}

std::string MachineInvariants::check() {
    const frmvl& m = *m_;
    // Records the lowest minute count seen over the run.
    coverage_.lowestMinutes = std::min(coverage_.lowestMinutes, m.minutes.value_or(0));

    // Each money variable must be non-negative and a whole multiple of 0.10.
    for (const auto& [name, amount] : {std::pair{"wallet", m.wallet},
                                       {"credits", m.credits},
                                       {"winnings", m.winnings},
                                       {"bet", m.bet}}) {
        if (amount < Currency{}) return std::string(name) + " is negative: " + money(amount);
        if (amount.units % Currency::cents(10).units != 0) {
            return std::string(name) + " is not a whole multiple of 0.10: " + money(amount);
        }
    }
    if (!onLadder(m.bet)) return "the stake is off its ladder: " + money(m.bet);
    // Exactly one of the two Deal buttons shows at any time.
    if (m.cmdjako.visible == m.cmdjako2.visible) return "not exactly one Deal button shows";

    // Before the first New Game, the only further rule is that no button is usable.
    if (!started_) {
        if (anyUsableButton(m)) return "a button is usable before the first New Game";
        return {};
    }

    // The amounts on show are the money the readings name, so the screen, the status line
    // and a screen reader say the same.
    const Readings reading = readingsOf(m);
    // After game over, lblrahaa shows the amount leaving the machine; otherwise it shows the
    // wallet.
    const std::pair<ControlId, Currency> shownAmounts[] = {
        {ControlId::lblrahaa, reading.phase == Phase::GameOver ? reading.leaving : reading.wallet},
        {ControlId::lblpelit, reading.credits},
        {ControlId::lblvoitot, reading.winnings},
        {ControlId::lblpanos, reading.bet},
    };
    for (const auto& [label, amount] : shownAmounts) {
        // Hidden labels are skipped; a visible caption is parsed back to an amount and compared
        // with the reading.
        if (m.control(label).visible && amountShown(m.control(label).caption) != amount) {
            return std::string(frmvl::controlName(label)) + " shows \"" + m.control(label).caption +
                   "\" but the reading is " + numbertext(amount);
        }
    }

    // The controls agree with each other.
    for (int p = 0; p < 5; ++p) {
        // All five lock buttons follow the first; a LOCKED label may show only while they are
        // enabled.
        if (m.control(kLockButtons[p]).enabled != m.cmdlukitse1.enabled) {
            return "the lock buttons are not enabled together";
        }
        if (m.control(kLockLabels[p]).visible && !m.cmdlukitse1.enabled) {
            return "a LOCKED label shows while the lock buttons are off";
        }
    }
    // Double and the call never offer together, and Small and Big always go together.
    if (m.cmdtuplaus.enabled && m.cmdpieni.enabled) return "Double and Small both enabled";
    if (m.cmdpieni.enabled != m.cmdsuuri.enabled) return "Small and Big disagree";
    for (int r = 1; r < 24; ++r) {
        // Every pay-table control from index 1 upward follows lblwinc1's visibility.
        if (m.control(kPayTable[r]).visible != m.lblwinc1.visible) {
            return "the pay table is partly shown";
        }
    }
    // While a stake is set, the amounts on show are what that stake pays.
    if (m.lblwinc1.visible && m.bet != Currency{}) {
        const auto captions = payCaptions(m.bet);
        for (int r = 0; r < 8; ++r) {
            // When payCaptions() gives no captions for this stake, the rows are not compared.
            if (captions && m.control(kPayAmounts[r]).caption != (*captions)[r]) {
                return "the pay table shows " + m.control(kPayAmounts[r]).caption + " in row " +
                       std::to_string(r + 1) + " at a stake of " + money(m.bet);
            }
        }
    }
    // The Paused label shows exactly while paused is 1.
    if (m.Lblpause.visible != (m.paused == 1)) return "\"Paused!\" disagrees with paused";
    // Each visible card picture must sit in the slot of a position holding that code, so a stale
    // picture left in place fails.
    for (int code = 1; code <= 53; ++code) {
        const Control& picture = m.control(cardPicture(code));
        if (!picture.visible) continue;
        bool placed = false;
        for (int p = 1; p <= 5; ++p)
            placed = placed || (m.hand[p] == code && picture.left == kCardSlotLefts[p - 1]);
        if (!placed) return cardName(code) + " shows where no position holds it";
    }

    // The clock.
    if (m.minutes.value_or(0) < 0) {
        // After time runs out, both clock labels show " 0".
        if (m.lblmin.caption != " 0" || m.lblsek.caption != " 0") {
            return "the clock does not show 0:0 after time ran out";
        }
    } else if (m.lblmin.caption != numbertext(m.minutes) ||
               m.lblsek.caption != numbertext(m.seconds)) {
        return "the clock shows " + m.lblmin.caption + ":" + m.lblsek.caption;
    }
    if (m.seconds < 0 || m.seconds > 59) return "seconds out of range";
    for (int t = 1; t <= kTimerCount; ++t) {
        // An enabled timer due at or before now should already have fired during the advance.
        if (m.timer(t).enabled && m.timer(t).due <= m.now()) {
            return "Timer" + std::to_string(t) + " is overdue";
        }
    }

    // After game over the money stays at zero, the final caption stays fixed, and no button, Stop,
    // Pause or clock stays on; the running-game checks are skipped.
    if (over_) {
        if (m.wallet != Currency{} || m.credits != Currency{} || m.winnings != Currency{} ||
            m.bet != Currency{}) {
            return "money appeared after game over";
        }
        if (m.lblrahaa.caption != finalTotal_) {
            return "the final total changed from " + finalTotal_ + " to " + m.lblrahaa.caption;
        }
        if (anyUsableButton(m)) return "a button is usable after game over";
        if (m.menustop.enabled || m.menupause.enabled || m.Timer13.enabled) {
            return "Stop, Pause or the game clock is still on after game over";
        }
        return {};
    }

    // A running game.
    const std::array<std::pair<const Control*, Currency>, 4> labels = {{{&m.lblrahaa, m.wallet},
                                                                        {&m.lblpelit, m.credits},
                                                                        {&m.lblvoitot, m.winnings},
                                                                        {&m.lblpanos, m.bet}}};
    // During a running game, each money label must show exactly numbertext of its variable.
    for (const auto& [label, amount] : labels) {
        if (label->caption != numbertext(amount)) {
            return "a money label shows " + label->caption + " for " + money(amount);
        }
    }
    // Deal may only be usable with a positive stake that the credits cover.
    if (usable(m, Id::cmdjako) && (m.bet <= Currency{} || m.bet > m.credits)) {
        return "Deal is usable with stake " + money(m.bet) + " and credits " + money(m.credits);
    }
    // The game clock runs exactly when the game is not paused.
    if (m.paused == 1 && m.Timer13.enabled) return "the game clock runs during a pause";
    if (m.paused == 0 && !m.Timer13.enabled) return "the game clock stopped without a pause";

    // Never a jam: a hand, a win or a call can always go on, and a game with nothing usable
    // but Stop must at least have its clock running towards its end.
    if (m.cmdlukitse1.enabled && !usable(m, Id::cmdjako2)) {
        return "a hand waits for its draw but the second Deal is not usable";
    }
    // Unpaid winnings always need a way on, through either Pay or the call.
    if (m.winnings > Currency{} && !usable(m, Id::cmdvoitto) && !usable(m, Id::cmdpieni)) {
        return "a win waits but neither Pay nor the call is usable";
    }
    // With no usable button, either the clock or Pause must still be able to move the game on.
    if (!anyUsableButton(m) && !m.Timer13.enabled && !m.menupause.enabled) {
        return "jammed: only Stop can move the game on (no button, no clock, no Pause)";
    }
    return {};
}

std::string MachineInvariants::state() const {
    const frmvl& m = *m_;
    // Lists the money, the hand's five codes, the clock, the pause flag, and the usable controls
    // in id order 0..kControlCount-1.
    std::ostringstream out;
    out << "now " << m.now() << " ms, wallet" << money(m.wallet) << ", credits" << money(m.credits)
        << ", winnings" << money(m.winnings) << ", bet" << money(m.bet) << ", hand";
    for (int p = 1; p <= 5; ++p) out << ' ' << m.hand[p];
    out << ", clock " << m.minutes.value_or(0) << ':' << m.seconds << ", paused " << m.paused
        << ", usable:";
    for (int c = 0; c < kControlCount; ++c) {
        if (usable(m, static_cast<Id>(c))) out << ' ' << frmvl::controlName(static_cast<Id>(c));
    }
    return out.str();
}

}  // namespace vilkara::random_play
