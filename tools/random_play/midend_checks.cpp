/*
 * Drives a midend with player inputs and checks each step against an independent prediction of
 * what should happen. step() asks predict() what machine click or focus move an input should
 * cause, then routes it three ways: a predicted click goes to machine_.step, a Trainer command to
 * adviceStep, and anything else to quietStep, which demands an untouched machine. During routing
 * playing_ points at the player's own input, so perform hands the midend that input rather than
 * the predicted click. holdsBack must run before afterClick for the same click: it leaves draw_
 * and still_ for afterClick, which clears draw_. After every step midendProblem checks the focus
 * rules and replays the reported changes into shown_, then spokenProblem, sentenceProblem and
 * adviceProblem compare words with the machine and with the engine's HandWorth, while advice_
 * holds what the trainer is expected to show.
 */
#include "midend_checks.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "midend/readings.h"
#include "midend/spoken.h"
#include "midend/status.h"
#include "reference.h"
#include "reference/card_faces.h"
#include "rules/card.h"
#include "rules/game_buttons.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"

namespace vilkara::random_play {

namespace {

using Id = ControlId;

// midendProblem uses this to catch a focus that lands on one of these buttons without the player
// moving it there.
bool movesMoney(Id id) {
    // Coins, Pay, Bet, Double, Small, Big: Space there moves money, changes the stake or
    // gambles, so only the player may put the focus on them.
    static constexpr Id kMoney[] = {Id::cmdinsert1, Id::cmdinsert2, Id::cmdinsert3,
                                    Id::cmdinsert4, Id::cmdvoitto,  Id::cmdpanos,
                                    Id::cmdtuplaus, Id::cmdpieni,   Id::cmdsuuri};
    return std::find(std::begin(kMoney), std::end(kMoney), id) != std::end(kMoney);
}

// Builds a click with no milliseconds; predict turns cards and keys into these so they can be
// compared with direct clicks.
Input clickOn(Id id) {
    return Input{Input::Kind::Click, id, 0};
}

// Bit p is set when seat p is held, so seats 0 and 2 held give 1 | 4 = 5; this number is the
// "hold" used in messages and handed to HandWorth.
int heldMask(const Readings& r) {
    int mask = 0;
    for (int p = 0; p < 5; ++p) mask |= r.held[static_cast<std::size_t>(p)] ? 1 << p : 0;
    return mask;
}

// An empty focus is written as "nothing" in messages.
std::string focusName(std::optional<Id> id) {
    return id ? std::string(frmvl::controlName(*id)) : std::string("nothing");
}

bool has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Binds the midend to check and drops every trainer expectation. It must run before step, because
// step, perform and command dereference midend_. Coverage counts are kept.
void MidendChecks::restart(Midend& midend) {
    midend_ = &midend;
    advice_ = Advice{};
}

// Reports the expected trainer state; a standing warning shows only as a flag, not its hold or
// text.
TrainerView MidendChecks::trainer() const {
    return TrainerView{advice_.on, advice_.warn, advice_.tablesGiven, advice_.warned.has_value(),
                       advice_.marked};
}

// perform runs first, so the midend gets the input before the machine moves. Advance always
// reaches the machine. A click the warning held back reaches only the midend, which leaves the
// machine in its locking step for afterClick to verify.
bool MidendChecks::give(frmvl& machine, const Input& effect, bool heldBack) {
    const bool handled = perform(effect);
    if (effect.kind == Input::Kind::Advance) {
        machine.advance(effect.ms);
    } else if (!heldBack) {
        machine.click(effect.id);
    }
    return handled;
}

bool MidendChecks::holdsBack(const frmvl& machine, Id id, bool usable) {
    // Only a usable cmdjako2 gets draw advice; any other click clears draw_. drawAdvice may also
    // enter the draw in the record, so this call is not free of effects.
    draw_ = id == Id::cmdjako2 && usable ? drawAdvice() : std::nullopt;
    if (!draw_ || !draw_->heldBack) return false;
    // The machine is frozen here so afterClick can prove the held-back click changed nothing.
    still_ = snapshot(machine);
    return true;
}

std::string MidendChecks::afterClick(const frmvl& machine, bool heldBack, Note& note) {
    // Taking draw_ out means advice for this click never carries over to the next one. When
    // heldBack is true, draw was set by holdsBack for this same click.
    const std::optional<DrawAdvice> draw = std::exchange(draw_, std::nullopt);
    if (heldBack) {
        ++coverage_.warnings;
        note.did += std::string(note.did.empty() ? "" : ", ") + "held back by the warning";
        // A held-back draw must leave the machine still locking and unchanged in every snapshotted
        // part.
        if (readingsOf(machine).phase != Phase::Locking) {
            return "the warning did not hold back a draw of hold " + std::to_string(draw->held) +
                   ", which " + draw->why;
        }
        if (auto d = difference(*still_, snapshot(machine)); !d.empty()) {
            return "the warning held back the draw but changed " + d;
        }
        // The standing warning remembers its hold, so pressing Deal again with the same mask
        // counts as the second press and draws.
        advice_.warned = Advice::Warned{draw->held, draw->said};
        return {};
    }
    if (draw) {
        // The draw was not held back, so a machine still locking means the midend stopped it
        // anyway. The suffix tells the case apart: a second press, the warning on (no suffix), or
        // the warning off.
        if (readingsOf(machine).phase == Phase::Locking) {
            return std::string("the draw of hold ") + std::to_string(draw->held) + ", which " +
                   draw->why + ", was held back" +
                   (draw->secondPress ? " on the second press"
                    : advice_.warn    ? ""
                                      : " with the warning off");
        }
        if (draw->secondPress) ++coverage_.drawnAfterWarning;
        // The judgement of the draw is kept for adviceProblem, which expects it at the head of the
        // panel until the drawn cards change.
        advice_.verdict = draw->said;
        advice_.verdictBest = draw->best;
        advice_.verdictFresh = true;
    }
    return {};
}

// The seat (0..4) where a card picture shows, if `id` is one on show.
std::optional<int> MidendChecks::seatShowing(Id id) const {
    // Scans every card code for the one whose picture is `id`. A hidden picture, or one at no slot
    // position, gives no seat; the seat is found by matching the picture's left edge with
    // kCardSlotLefts.
    for (int code = 1; code <= 53; ++code) {
        if (cardPicture(code) != id) continue;
        const Control& picture = m().control(id);
        if (!picture.visible) return std::nullopt;
        for (int s = 0; s < 5; ++s) {
            if (picture.left == kCardSlotLefts[static_cast<std::size_t>(s)]) return s;
        }
    }
    return std::nullopt;
}

// The buttons Tab walks: those that take a click, in tab order.
std::vector<Id> MidendChecks::tabOrder() const {
    // Only usable buttons take part. std::sort is not stable, so buttons that share a tabIndex
    // keep no fixed order among themselves.
    std::vector<Id> order;
    for (const Id id : kButtons) {
        if (usable(m(), id)) order.push_back(id);
    }
    std::sort(order.begin(), order.end(),
              [&](Id a, Id b) { return m().control(a).tabIndex < m().control(b).tabIndex; });
    return order;
}

std::optional<Id> MidendChecks::tabbedFrom(std::optional<Id> focus) const {
    // Tab goes to the first button whose tabIndex is above the focus's and wraps to the lowest.
    // With tabIndexes 2, 5 and 9 and the focus on 5 it goes to 9, from 9 it wraps to 2, and no
    // focus counts as -1 and gives 2. With no usable button the focus stays.
    const std::vector<Id> order = tabOrder();
    if (order.empty()) return focus;
    const int at = focus ? m().control(*focus).tabIndex : -1;
    for (const Id id : order) {
        if (m().control(id).tabIndex > at) return id;
    }
    return order.front();
}

MidendChecks::Effect MidendChecks::predict(const Input& input, std::optional<Id> focus) const {
    // Effect.machine is the click the machine should get. movesFocus says the input moves the
    // focus, and exact says e.focus is exactly where it must land.
    Effect e;
    switch (input.kind) {
        case Input::Kind::Click:
        case Input::Kind::Advance:
            e.machine = input;
            break;
        case Input::Kind::Card:
            // A card click stands for the lock button of the seat the card shows at; a hidden card
            // predicts nothing.
            if (const auto seat = seatShowing(input.id)) {
                e.machine = clickOn(kLockButtons[*seat]);
            }
            break;
        case Input::Kind::AccessKey: {
            // A held key is one press, so it must not deal hand after hand.
            if (input.repeat) break;
            // Access keys are matched without regard to case.
            const char key =
                static_cast<char>(std::tolower(static_cast<unsigned char>(input.letter)));
            std::vector<Id> having;
            for (const Id id : kButtons) {
                if (usable(m(), id) && accessKeyOf(m().control(id).caption) == key) {
                    having.push_back(id);
                }
            }
            if (having.size() == 1) e.machine = clickOn(having.front());
            // With buttons A, B and C sharing a key, a focus on B moves to C, a focus on C wraps
            // to A, and a focus elsewhere goes to A. One button alone is clicked instead.
            if (having.size() > 1) {
                // Shared by several: the focus moves on among them.
                auto at = std::find(having.begin(), having.end(), focus);
                e.movesFocus = e.exact = true;
                e.focus = at == having.end() || at + 1 == having.end() ? having.front() : *(at + 1);
            }
            break;
        }
        case Input::Kind::Press:
            if (input.repeat) break;
            if (input.key == Key::F2) e.machine = clickOn(Id::menudeal);
            if (input.key == Key::F12) e.machine = clickOn(Id::menupause);
            // Space and Enter click whatever holds the focus; midendProblem separately requires
            // that the focus only rests on usable buttons.
            if ((input.key == Key::Space || input.key == Key::Enter) && focus) {
                e.machine = clickOn(*focus);
            }
            break;
        case Input::Kind::Tab:
            e.movesFocus = e.exact = true;
            e.focus = tabbedFrom(focus);
            break;
        case Input::Kind::Focus:
            e.movesFocus = true;
            // A focus asked for on a button that takes no click is not predicted exactly.
            // midendProblem then only forbids it landing on a money button.
            if (!input.toNothing && kButtons.contains(input.id) && usable(m(), input.id)) {
                e.exact = true;
                e.focus = input.id;
            } else if (input.toNothing) {
                e.exact = true;
            }
            break;
        case Input::Kind::Trainer:
            // Advice only: the machine and the focus stay as they are.
            e.exact = true;
            e.focus = focus;
            break;
    }
    return e;
}

// Gives the midend the player's input (`effect` when none is being given).
bool MidendChecks::perform(const Input& effect) {
    // While step routes an input, playing_ overrides `effect`, so a card or key predicted as a
    // lock click still reaches the midend as the card or key. The return value is the midend's own
    // for clicks, cards and keys; the other kinds always return true.
    const Input& input = playing_ != nullptr ? *playing_ : effect;
    switch (input.kind) {
        case Input::Kind::Click:
            return midend_->click(input.id);
        case Input::Kind::Advance:
            midend_->advance(input.ms);
            return true;
        case Input::Kind::Card:
            return midend_->clickCard(input.id);
        case Input::Kind::AccessKey:
            return midend_->accessKey(input.letter, input.repeat);
        case Input::Kind::Press:
            return midend_->press(input.key, input.repeat);
        case Input::Kind::Tab:
            // The toolkit's part: the midend hears only where the focus went.
            midend_->playerFocused(tabbedFrom(midend_->focus()));
            return true;
        case Input::Kind::Focus:
            midend_->playerFocused(input.toNothing ? std::nullopt : std::optional(input.id));
            return true;
        case Input::Kind::Trainer:
            advice_.said = command(input);
            return true;
    }
    return false;
}

// The Trainer menu as the window gives it, and the tables arriving from where they are built.
std::vector<std::string> MidendChecks::command(const Input& input) {
    // Each result is stored in advice_.said by perform. A hint is wrapped as a one-line list, and
    // switches and Ready say nothing.
    switch (input.command) {
        case Input::Command::On:
            midend_->setTrainer(true);
            return {};
        case Input::Command::Ready:
            midend_->setTables(&sharedTables());
            return {};
        case Input::Command::Off:
            midend_->setTrainer(false);
            return {};
        case Input::Command::WarnOn:
        case Input::Command::WarnOff:
            midend_->setWarn(input.command == Input::Command::WarnOn);
            return {};
        case Input::Command::Hint:
            return {midend_->hint()};
        case Input::Command::TopHolds:
            return midend_->topHolds(input.holds);
        case Input::Command::Record:
            return midend_->record();
    }
    return {};
}

std::string MidendChecks::step(const Input& input, std::uint64_t stepsDone, Note& note) {
    // Records the step count so midendProblem can choose which eighth of the controls to compare.
    steps_ = stepsDone;
    const bool keyboardKind = input.kind == Input::Kind::AccessKey ||
                              input.kind == Input::Kind::Press || input.kind == Input::Kind::Tab;
    if (keyboardKind) ++coverage_.keys;
    if (input.kind == Input::Kind::Card) ++coverage_.cardClicks;
    const std::optional<Id> focusBefore = midend_->focus();
    // The prediction uses the focus from before the input, and midendProblem compares the focus
    // after it with both.
    const Effect e = predict(input, focusBefore);
    if (e.machine) {
        // For Click and Advance note.did is left empty; keys and cards show the click they stand
        // for.
        note.did = input.kind == Input::Kind::Click || input.kind == Input::Kind::Advance
                       ? std::string()
                       : describe(*e.machine);
    } else if (e.movesFocus) {
        note.did = e.exact ? "focus " + focusName(e.focus) : "focus moves";
    } else {
        note.did = "nothing";
    }
    if (e.movesFocus) ++coverage_.focusMoves;
    // Counts only keyboard inputs whose click falls on a button that takes one.
    if (keyboardKind && e.machine && usable(m(), e.machine->id)) ++coverage_.keyClicks;

    playing_ = &input;
    // Any fault from routing is returned at once, so midendProblem runs only after a clean step.
    std::string broken = e.machine ? machine_.step(*e.machine, *this, note)
                         : input.kind == Input::Kind::Trainer ? adviceStep(input, note)
                                                              : quietStep(input, e);
    playing_ = nullptr;
    if (!broken.empty()) return broken;
    return midendProblem(e, focusBefore);
}

// The hand in its locking step as the engine values it, evaluated once per deal.
const HandWorth& MidendChecks::handWorth() {
    // Dealt cards come from hand[1..5] and the slot cards from hand[6..10]. The value is rebuilt
    // only when the deal, the slots or the stake differ from the cached key, so repeated calls
    // within a deal reuse it. The returned reference stays valid until the next rebuild.
    strategy::Deal deal{};
    strategy::Slots slots{};
    for (std::size_t p = 0; p < 5; ++p) {
        deal[p] = m().hand[p + 1];
        slots[p] = m().hand[p + 6];
    }
    if (!advice_.worth || advice_.worthOf != std::tuple(deal, slots, machine_.stake())) {
        advice_.worth.emplace(deal, slots, machine_.stake());
        advice_.worthOf = std::tuple(deal, slots, machine_.stake());
    }
    return *advice_.worth;
}

// A command from the Trainer menu moves nothing in the machine, and what it says is the
// engine's.
std::string MidendChecks::adviceStep(const Input& input, Note& note) {
    // A Trainer command is given between two snapshots, and any difference between them is a
    // fault.
    const Snapshot still = snapshot(m());
    perform(input);
    if (auto d = difference(still, snapshot(m())); !d.empty()) {
        return describe(input) + " changed " + d + ": the trainer moves nothing";
    }
    const std::vector<std::string>& said = advice_.said;
    const std::string first = said.empty() ? std::string() : said.front();
    if (!said.empty()) {
        // Only the first line is shown; ", ..." marks that more lines followed.
        note.did = "said \"" + said.front() + (said.size() > 1 ? "\", ..." : "\"");
    }
    const Readings r = readingsOf(m());
    const bool locking = r.phase == Phase::Locking;
    using C = Input::Command;
    switch (input.command) {
        case C::On:
        case C::Off:
            ++coverage_.trainerSwitches;
            // Turned on or off, it starts afresh: no hint, warning, judgement or note stands,
            // and the switch is said.
            if (advice_.on != (input.command == C::On)) {
                advice_.note = input.command == C::On ? kSwitchedOn : kSwitchedOff;
            }
            advice_.on = input.command == C::On;
            advice_.hint.clear();
            advice_.warned.reset();
            advice_.verdict.clear();
            // The midend's own switch must agree with the expectation just set.
            if (midend_->trainerOn() != advice_.on) {
                return std::string("the trainer did not turn ") + (advice_.on ? "on" : "off");
            }
            break;
        // The note is set only while the trainer is on, but a standing warning is dropped whether
        // the trainer is on or off.
        case C::WarnOn:
        case C::WarnOff:
            // Switched with the trainer on, the switch is said, and a warning standing goes.
            if (advice_.warn != (input.command == C::WarnOn)) {
                if (advice_.on)
                    advice_.note = input.command == C::WarnOn ? kWarningsOn : kWarningsOff;
                advice_.warned.reset();
            }
            advice_.warn = input.command == C::WarnOn;
            if (midend_->warnOn() != advice_.warn) {
                return std::string("the warning did not turn ") + (advice_.warn ? "on" : "off");
            }
            break;
        case C::Hint: {
            const std::string& sentence = first;
            // A hint is always one line. Off, it must be empty; outside a hand it is
            // kHintOutsideHand; while locking without tables it is kGettingReady; otherwise it is
            // kept and checked against the next mark.
            if (said.size() != 1) return "the hint came as " + std::to_string(said.size());
            if (!advice_.on) {
                if (!sentence.empty()) return "the trainer is off but hints \"" + sentence + "\"";
            } else if (!locking) {
                if (sentence != kHintOutsideHand) {
                    return "the hint outside a hand says \"" + sentence + "\"";
                }
                advice_.note = sentence;
            } else if (!advice_.tablesGiven) {
                if (sentence != kGettingReady) {
                    return "the hint before the tables are given says \"" + sentence + "\"";
                }
                ++coverage_.hintsUnready;
                advice_.note = sentence;
            } else {
                ++coverage_.hints;
                advice_.hint = sentence;
                // The hint takes the warning's place in the sentence; Deal again still draws.
                if (advice_.warned) advice_.warned->text.clear();
                // The warning keeps its mask but loses its text, so the panel is expected to lead
                // with the hint.
                advice_.hintToCheck = true;  // against the mark the midend reports next
            }
            break;
        }
        case C::TopHolds: {
            std::string bad;
            if (!locking) {
                if (said != std::vector<std::string>{kHoldsOutsideHand}) {
                    bad = "the top holds outside a hand say \"" + first + "\"";
                }
            } else if (!advice_.tablesGiven) {
                if (said != std::vector<std::string>{kGettingReady}) {
                    bad = "the top holds before the tables are given say \"" + first + "\"";
                }
            } else {
                ++coverage_.topHoldLists;
                // The engine checks the listed holds against the requested count and the current
                // hold mask.
                bad = handWorth().topHoldsProblem(said, input.holds, heldMask(r));
            }
            if (!bad.empty()) return bad;
            break;
        }
        case C::Record:
            ++coverage_.records;
            if (auto bad = advice_.judged.recordProblem(said); !bad.empty()) return bad;
            break;
        case C::Ready:
            // tablesGiven is set before the midend is asked, so later checks expect tables
            // whatever the midend answers.
            advice_.tablesGiven = true;
            if (!midend_->trainerReady()) return "the trainer is not ready with its tables";
            break;
    }
    // Every command that passes ends with the machine's own consistency check.
    return machine_.check();
}

std::optional<MidendChecks::DrawAdvice> MidendChecks::drawAdvice() {
    const Readings r = readingsOf(m());
    // Before its tables arrive the trainer neither judges nor warns.
    if (!advice_.on || !advice_.tablesGiven || r.phase != Phase::Locking) return std::nullopt;
    DrawAdvice d;
    d.held = heldMask(r);
    const HandWorth& w = handWorth();
    // Example: with the warning on, a costly hold 5 is held back on the first press. Pressed again
    // with the same mask, secondPress is set, so the draw goes ahead and is judged.
    d.secondPress = advice_.warned && advice_.warned->mask == d.held;
    d.heldBack = advice_.warn && w.costly(d.held) && !d.secondPress;
    d.said = d.heldBack ? w.warning(d.held) : w.judgement(d.held);
    d.why = w.costText(d.held);
    d.best = w.isBest(d.held);
    // A draw that goes ahead enters the record, judged on the hand before it.
    if (!d.heldBack) advice_.judged.add(w, d.held);
    return d;
}

// The trainer's part of the sentence and the hint's mark, after any step.
std::string MidendChecks::adviceProblem(const Changes& changes, const std::string& status) {
    // State is let go first, then every check runs against the updated expectations.
    const Readings r = readingsOf(m());
    const bool locking = r.phase == Phase::Locking;
    // What the trainer lets go as the game moves on.
    if (!locking) {
        advice_.hint.clear();
        advice_.warned.reset();
    }
    // Changing the held cards drops a standing warning, so the next Deal again counts as a first
    // press.
    if (advice_.warned && advice_.warned->mask != heldMask(r)) advice_.warned.reset();
    // The judgement stands while the drawn cards stay on show.
    const bool fresh = std::exchange(advice_.verdictFresh, false);
    if (fresh) advice_.verdictCards = r.seatCards;
    if (locking || r.phase == Phase::CallWaiting || r.phase == Phase::NoGame ||
        r.phase == Phase::GameOver || r.seatCards != advice_.verdictCards) {
        advice_.verdict.clear();
    }
    // The note and the pending hint check are consumed here. They are only checked if the earlier
    // checks in midendProblem passed, since otherwise this call never runs.
    const std::string noteSaid = std::exchange(advice_.note, std::string());
    const bool hintToCheck = std::exchange(advice_.hintToCheck, false);

    if (changes.adviceWanted) return "the trainer asked for a deal's worth though it has tables";
    // The hint mark changes only when the midend reports a change of it.
    if (changes.hintChanged) advice_.marked = changes.hint;
    // The trainer's words stand in its panel; the status line keeps to the game and says only
    // that the trainer was switched.
    std::vector<std::string> rows;
    for (const strategy::PanelRow& row : midend_->panel()) rows.push_back(row.text);
    const std::string headline = rows.empty() ? std::string() : rows.front();
    const auto inPanel = [&rows](std::string_view phrase) {
        return std::any_of(rows.begin(), rows.end(),
                           [phrase](const std::string& row) { return has(row, phrase); });
    };
    const auto hasRow = [&rows](const std::string& text) {
        return std::find(rows.begin(), rows.end(), text) != rows.end();
    };
    // The status line must never carry any of these trainer phrases.
    static constexpr std::string_view kPhrases[] = {"Best hold",          "Your hold ",
                                                    "This hold gives up", "Doubling well adds",
                                                    "A hint comes",       "getting ready"};
    for (const std::string_view phrase : kPhrases) {
        if (has(status, phrase)) {
            return "the status line says the trainer's \"" + std::string(phrase) + "\"";
        }
    }
    if (!noteSaid.empty()) {
        const bool switched = noteSaid == kSwitchedOn || noteSaid == kSwitchedOff;
        // A switch on or off must end the status line, and every other note must head the panel.
        if (switched ? !status.ends_with(noteSaid) : headline != noteSaid) {
            return "the trainer leaves out \"" + noteSaid + "\"";
        }
    }
    // An off trainer has no mark and an empty panel, and nothing more is checked.
    if (!advice_.on) {
        if (advice_.marked != 0) return "the trainer is off but the hint marks seats";
        if (!rows.empty()) return "the trainer is off but its panel says \"" + headline + "\"";
        return {};
    }
    if (rows.empty()) return "the trainer is on but its panel is empty";
    if (!locking && advice_.marked != 0) return "the hint's mark outlives its hand";
    // A hint asked for outside a hand or before the tables stands in for the rest until the
    // hand moves on.
    const bool noted = headline == kHintOutsideHand || headline == kGettingReady ||
                       headline == kWarningsOn || headline == kWarningsOff;
    // A judgement phrase in the panel needs a verdict from a draw.
    for (const std::string_view phrase : {"Best hold, worth", "Your hold "}) {
        if (advice_.verdict.empty() && inPanel(phrase)) {
            return "a judgement stands with no draw to judge";
        }
    }
    if (locking) {
        const HandWorth& w = handWorth();
        // Any mark while locking must be one of the engine's best holds.
        if (advice_.marked != 0 && !w.isBest(advice_.marked)) {
            return "the hint marks hold " + std::to_string(advice_.marked) + ", not a best hold";
        }
        // The hint text, the next-best rows and the table pick are checked only right after a Hint
        // command.
        if (hintToCheck) {
            if (auto bad = w.hintProblem(advice_.hint, advice_.marked); !bad.empty()) {
                return bad;
            }
            if (auto bad = w.nextBestProblem(rows, advice_.marked); !bad.empty()) return bad;
            if (auto bad = w.tablePickProblem(rows, advice_.marked); !bad.empty()) return bad;
        }
        // While a warning with text stands, it must head the panel and nothing else is checked.
        if (advice_.warned && !advice_.warned->text.empty()) {
            if (headline != advice_.warned->text) {
                return "the panel should lead with the warning \"" + advice_.warned->text + "\"";
            }
            return {};
        }
        if (inPanel("This hold gives up")) return "a warning with no draw held back";
        // A switch just said stands until the hand moves on, ahead of the hint.
        if (headline == kWarningsOn || headline == kWarningsOff) return {};
        // With no hint, no "Best hold: " row may show; with one, the headline must be that hint.
        if (advice_.hint.empty() ? inPanel("Best hold: ") : headline != advice_.hint) {
            return "the panel should lead with the hint \"" + advice_.hint + "\"";
        }
        if (inPanel("Doubling well adds")) return "doubling advice with no win waiting";
        return {};
    }
    // Outside the locking step, no hint or warning text may remain.
    if (inPanel("Best hold: ") || inPanel("This hold gives up")) {
        return "a hint or a warning outlives its hand";
    }
    if (noted) return {};
    if (!advice_.verdict.empty()) {
        if (headline != advice_.verdict) {
            return "the judgement of the draw should be \"" + advice_.verdict + "\"";
        }
        // Coverage counts a judgement once, on the step that made it fresh.
        if (fresh) {
            ++coverage_.judgements;
            if (advice_.verdictBest) ++coverage_.bestHolds;
        }
    }
    // A positive win waiting must come with the exact doubling row; any doubling row without a win
    // is a fault.
    if (r.phase == Phase::WinWaiting && r.winnings > Currency{}) {
        // Below the ceiling doubling always gains; a win that cannot gain is never offered.
        const std::string clause = doublingClause(r.winnings);
        if (clause.empty()) return "a win waits that doubling cannot gain on";
        if (!hasRow(clause)) return "the doubling advice should be \"" + clause + "\"";
        ++coverage_.doublingAdvice;
    } else if (inPanel("Doubling well adds")) {
        return "doubling advice with no win waiting";
    }
    return {};
}

// An input that must click nothing: it leaves the machine exactly as it was.
std::string MidendChecks::quietStep(const Input& input, const Effect& e) {
    // The return value is checked only for access keys, presses and cards: it must be true exactly
    // when the input moves the focus. A card on a hidden picture predicts nothing, so clickCard
    // must return false.
    const Snapshot still = snapshot(m());
    const bool took = perform(input);
    const bool expected = e.movesFocus;
    if ((input.kind == Input::Kind::AccessKey || input.kind == Input::Kind::Press ||
         input.kind == Input::Kind::Card) &&
        took != expected) {
        return describe(input) + " returned " + (took ? "true" : "false") + " but should " +
               (expected ? "move the focus" : "do nothing");
    }
    if (auto d = difference(still, snapshot(m())); !d.empty()) {
        return describe(input) + " should do nothing to the machine but changed " + d;
    }
    return machine_.check();
}

// The midend's own promises after any input: the focus rule, and a front end that applies
// only the reported changes shows what the midend says now, in words that agree with the
// machine.
std::string MidendChecks::midendProblem(const Effect& e, std::optional<Id> focusBefore) {
    // The focus rules come first, then the replayed changes, then the words.
    const frmvl& m = machine_.machine();
    const std::optional<Id> focus = midend_->focus();
    if (focus && !usable(m, *focus)) {
        return "the focus rests on " + focusName(focus) + ", which takes no click";
    }
    if (e.exact && focus != e.focus) {
        return "the player moved the focus to " + focusName(e.focus) + " but it is on " +
               focusName(focus);
    }
    // A focus that moved without an exact prediction is a fault only when it lands on a money
    // button.
    if (!e.exact && focus != focusBefore && focus && movesMoney(*focus)) {
        return "the focus moved on its own from " + focusName(focusBefore) + " to " +
               focusName(focus);
    }

    // shown_, shownFocus_ and shownStatus_ hold what a front end would have after applying every
    // reported change since restart.
    const Changes changes = midend_->changes();
    for (const ControlChange& c : changes.controls) {
        shown_[static_cast<std::size_t>(c.id)] = c.now;
    }
    if (changes.focusChanged) shownFocus_ = changes.focus;
    if (changes.statusChanged) shownStatus_ = changes.status;
    // An eighth of the controls each step, in turn: every view settles the midend afresh.
    for (auto k = static_cast<int>(steps_ % 8); k < kControlCount; k += 8) {
        const auto id = static_cast<Id>(k);
        if (shown_[static_cast<std::size_t>(k)] != midend_->view(id)) {
            return "the reported changes leave " + std::string(frmvl::controlName(id)) +
                   " out of date";
        }
    }
    if (shownFocus_ != focus) return "the reported changes leave the focus out of date";
    const std::string status = midend_->status();
    if (shownStatus_ != status) return "the reported changes leave the sentence out of date";
    // The reported exit request must match the machine's.
    if (changes.exitRequested != m.exitRequested()) return "the exit request is not reported";

    // These run in order and the first fault ends the check; adviceProblem runs last.
    if (auto bad = spokenProblem(); !bad.empty()) return bad;
    if (auto bad = sentenceProblem(status); !bad.empty()) return "\"" + status + "\": " + bad;
    if (auto bad = adviceProblem(changes, status); !bad.empty()) {
        return "\"" + status + "\": " + bad;
    }
    return {};
}

// What a screen reader hears agrees with the machine.
std::string MidendChecks::spokenProblem() {
    // Once the game is over the wallet label must show the final total, and a total that is not
    // shown counts as zero.
    const frmvl& m = machine_.machine();
    const Readings& r = midend_->readings();
    const Currency walletShown =
        machine_.over() ? amountShown(machine_.finalTotal()).value_or(Currency{}) : m.wallet;
    const std::pair<Id, Currency> amounts[] = {{Id::lblrahaa, walletShown},
                                               {Id::lblpelit, m.credits},
                                               {Id::lblvoitot, m.winnings},
                                               {Id::lblpanos, m.bet}};
    for (const auto& [label, amount] : amounts) {
        const std::string said = shown_[static_cast<std::size_t>(label)].spoken;
        // Each amount label's spoken text must end in the amount formatted by twoDecimals with a
        // point, followed by " euros".
        if (!said.ends_with(' ' + twoDecimals(amount, '.') + " euros")) {
            return std::string(frmvl::controlName(label)) + " is heard as \"" + said +
                   "\" but holds " + money(amount);
        }
    }
    if (machine_.over() && r.leaving != walletShown) {
        return "the player leaves with " + money(walletShown) + " but the reading says " +
               money(r.leaving);
    }
    for (int s = 0; s < 5; ++s) {
        const Id lock = kLockButtons[s];
        const ControlView& v = shown_[static_cast<std::size_t>(lock)];
        const bool locked = m.control(kLockLabels[s]).visible;
        // A seat is held when its lock label is visible, and both the replayed view and the
        // readings must agree with it.
        if (v.held != std::optional(locked) || r.held[static_cast<std::size_t>(s)] != locked) {
            return std::string(frmvl::controlName(lock)) + " is not heard as " +
                   (locked ? "held" : "not held");
        }
        std::optional<int> code;
        // Finds the card code whose picture sits at seat s, if any. The spoken text is the caption
        // plus ": " and the card name, or the caption alone when no card shows there.
        for (int c = 1; c <= 53 && !code; ++c) {
            if (seatShowing(cardPicture(c)) == s) code = c;
        }
        const std::string caption = spokenCaption(m.control(lock).caption);
        const std::string expected = code ? caption + ": " + cardNameInSentence(*code) : caption;
        if (v.spoken != expected) {
            return std::string(frmvl::controlName(lock)) + " is heard as \"" + v.spoken +
                   "\", not \"" + expected + "\"";
        }
    }
    return {};
}

// The sentence promises only what the machine does.
std::string MidendChecks::sentenceProblem(const std::string& status) {
    // Each check reads a promise in the status sentence and tests it against the machine.
    const frmvl& m = machine_.machine();
    for (int row = 1; row <= 8; ++row) {
        const std::string name(kHandNames[static_cast<std::size_t>(row)]);
        const bool lit = m.control(kPayNames.number(row)).back == kLitRow;
        // Rows 1 to 8 name winning hands. A sentence that opens with a hand name needs that hand's
        // row lit.
        if (!lit && (status.starts_with(name + ". ") || status.starts_with(name + ", "))) {
            return "names a winning hand whose row is not lit";
        }
    }
    if (has(status, "Pay takes the ") &&
        !has(status, "Pay takes the " + euroText(m.winnings) + " win")) {
        return "names a win other than the " + money(m.winnings) + " waiting";
    }
    int locked = 0;
    for (const Id label : kLockLabels) locked += m.control(label).visible ? 1 : 0;
    // The locking step here means cmdlukitse1 is enabled and the minutes are non-negative, with
    // missing minutes counting as zero.
    const bool locking = m.cmdlukitse1.enabled && m.minutes.value_or(0) >= 0;
    const std::pair<std::string, int> heldSentences[] = {
        {"Lock the cards to keep", 0}, {"1 card held", 1},  {"2 cards held", 2},
        {"3 cards held", 3},           {"4 cards held", 4}, {"All five cards held", 5}};
    for (const auto& [words, count] : heldSentences) {
        // A held-count sentence must appear only while locking, and only with exactly that many
        // lock labels visible.
        if (status.starts_with(words) && (!locking || locked != count)) {
            return std::to_string(locked) + " cards are held";
        }
    }
    if (status.starts_with("Time is up") && m.minutes.value_or(0) >= 0) {
        return "time is not up";
    }
    const bool gameOver = has(status, "Game over");
    // "Game over" must appear exactly when the game was started and is over.
    if (gameOver != (machine_.started() && machine_.over())) {
        return machine_.over() ? "the game is over" : "the game runs";
    }
    if (gameOver) {
        const Currency leaving = amountShown(machine_.finalTotal()).value_or(Currency{});
        const bool saysLeaving = has(status, "You leave with ");
        // Leaving with zero must not be named; any other final total must be named in euro text.
        if (leaving == Currency{} ? saysLeaving
                                  : !has(status, "You leave with " + euroText(leaving))) {
            return "the player leaves with " + money(leaving);
        }
    }
    if (has(status, ", the call lost") && machine_.lastCallWon()) return "the call won";
    if (has(status, ", the call won") && !machine_.lastCallWon()) return "the call lost";
    // The named card is hand[3].
    if (has(status, "The card was the ") &&
        !has(status, "The card was the " + cardNameInSentence(m.hand[3]))) {
        return "names another card than the " + cardName(m.hand[3]);
    }
    // Each named button takes a click now.
    const std::pair<std::string_view, Id> promises[] = {
        {"F2 starts", Id::menudeal},       {"F12 resumes", Id::menupause},
        {"Pay takes", Id::cmdvoitto},      {"Double gambles", Id::cmdtuplaus},
        {"Pay returns", Id::cmdvoitto},    {"Deal plays", Id::cmdjako},
        {"Bet changes", Id::cmdpanos},     {"Small wins", Id::cmdpieni},
        {"Big on", Id::cmdsuuri},          {"Deal draws", Id::cmdjako2},
        {"Deal keeps", Id::cmdjako2},      {"Stop the game ends", Id::menustop},
        {"then Deal draws", Id::cmdjako2},
    };
    // Each phrase in the sentence promises that its button takes a click now.
    for (const auto& [words, id] : promises) {
        if (has(status, words) && !usable(m, id)) {
            return "says \"" + std::string(words) + "\" but " +
                   std::string(frmvl::controlName(id)) + " takes no click";
        }
    }
    if (has(status, "Deal plays a hand at ") &&
        !has(status, "Deal plays a hand at " + euroText(m.bet))) {
        return "names another stake than " + money(m.bet);
    }
    // "Drop a coin" needs at least one usable coin button.
    if (has(status, "Drop a coin")) {
        bool any = false;
        for (const Id coin : kCoinButtons) any = any || usable(m, coin);
        if (!any) return "no coin takes a click";
    }
    return {};
}

}  // namespace vilkara::random_play
