#include "midend/midend.h"

#include <algorithm>
#include <utility>

#include "game/form.h"
#include "midend/colours.h"
#include "midend/spoken.h"
#include "midend/status.h"

namespace vilkara {

Midend::Midend(game::Generator random)
    : game_(game::Game::start(std::move(random))), form_(game::draw(game_)) {
    readings_ = read(game_);
    status_ = statusLine(shown(), readings_, record_);
}

// ---- Input ---------------------------------------------------------------------------------

bool Midend::click(ControlId id) {
    // The draw, however it is asked for, passes the trainer first: a costly hold may wait for a
    // second press.
    if (id == ControlId::cmdjako2 && accepts(id) && trainer_.holdBackDraw(shown(), readings_)) {
        settle(readings_);
        return true;
    }
    return command(id);
}

bool Midend::clickCard(ControlId picture) {
    const std::optional<int> seat = seatOf(game_, picture);
    if (!seat) return false;
    // A card locks as its seat's Lock button would, and says why not as that button does.
    return command(kLockButtons.number(*seat));
}

// The game takes the click or refuses it; refused, only the generator moved (the stirring caught
// up), which the form shows nothing of, and the player is told why.
bool Midend::command(ControlId id) {
    game::Outcome out = game::click(std::move(game_), id);
    if (!out.handled) {
        game_ = std::move(out.game);
        refuse(clickRefused(shown(), readings_, id));
        return false;
    }
    apply(std::move(out), true);
    return true;
}

bool Midend::clickControl(ControlId id) {
    return kCardPictures.contains(id) ? clickCard(id) : click(id);
}

bool Midend::isAccessKey(char key) const {
    if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
    for (const ControlId id : kButtons) {
        if (accessKeyOf(control(id).caption) == key) return true;
    }
    return false;
}

bool Midend::accessKey(char key, bool repeat) {
    if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
    // A held key is one press: it must not deal hand after hand.
    if (repeat) return false;
    std::vector<ControlId> usable;
    for (const ControlId id : kButtons) {
        if (accessKeyOf(control(id).caption) == key && accepts(id)) {
            usable.push_back(id);
        }
    }
    if (usable.empty()) {
        if (const std::optional<ControlId> owner = refusedKeyOwner(shown(), readings_, key)) {
            refuse(clickRefused(shown(), readings_, *owner));
        }
        return false;
    }
    if (usable.size() == 1) return click(usable.front());
    // Several usable buttons share the key: it moves the focus among them, as on the desktop.
    auto at = std::find(usable.begin(), usable.end(), focus_);
    playerFocused(at == usable.end() || at + 1 == usable.end() ? usable.front() : *(at + 1));
    return true;
}

bool Midend::press(Key key, bool repeat) {
    if (repeat) return false;
    switch (key) {
        case Key::Space:
        case Key::Enter:
            if (focus_) return click(*focus_);
            refuse(pressRefused(shown(), readings_));
            return false;
        case Key::F2:
            return click(ControlId::menudeal);
        case Key::F12:
            return click(ControlId::menupause);
        case Key::F5:
            record_.note(whereYouStand(readings_), /*whole=*/true);
            status_ = statusLine(shown(), readings_, record_);
            return true;
    }
    return false;
}

void Midend::playerFocused(std::optional<ControlId> id) {
    if (id && !kButtons.contains(*id)) id.reset();
    focus_ = id;
    place_.reset();
    settle(readings_);
}

void Midend::advanceTo(std::int64_t t) {
    if (t > game_.now) apply(game::advanceTo(std::move(game_), t), false);
}

// An input the machine does not take changes nothing in it: it only says why, until the machine
// next changes. Said again, the same sentence leaves the status line as it is, so a screen reader
// does not hear it twice.
void Midend::refuse(std::string why) {
    if (why.empty()) return;
    record_.refusal(std::move(why));
    settle(readings_);
}

// ---- Settling ------------------------------------------------------------------------------

void Midend::apply(game::Outcome out, bool command) {
    game_ = std::move(out.game);
    game::draw(game_, form_);
    const Readings before = readings_;
    readings_ = read(game_);
    record_.step(before, readings_, command, out.events);
    settle(before);
}

void Midend::settle(const Readings& before) {
    readings_.callWon = record_.callWon();
    applyFocusRule();
    trainer_.observe(before, readings_);
    status_ = trainer_.amend(statusLine(shown(), readings_, record_), readings_);
    panel_ = trainer_.panel(readings_);
}

// ---- The trainer ---------------------------------------------------------------------------

void Midend::setTables(const strategy::DrawTables* tables) {
    trainer_.setTables(tables);
    settle(readings_);
}

void Midend::setAnswering() {
    trainer_.setAnswering();
    settle(readings_);
}

void Midend::answer(const Trainer::Question& q, const strategy::HandAnalysis& analysis) {
    trainer_.provide(q, analysis);
    settle(readings_);
}

void Midend::setTrainer(bool on) {
    trainer_.setOn(on);
    settle(readings_);
}

void Midend::setWarn(bool warn) {
    trainer_.setWarn(warn);
    settle(readings_);
}

void Midend::setTrainerPolicy(strategy::Policy policy) {
    trainer_.setPolicy(policy);
    settle(readings_);
}

std::string Midend::hint() {
    std::string said = trainer_.hint(shown(), readings_);
    settle(readings_);
    return said;
}

std::vector<std::string> Midend::topHolds(int n) {
    return trainer_.topHolds(shown(), readings_, n);
}

std::vector<ControlId> Midend::hintPictures() const {
    return picturesAtSeats(game_, trainer_.hintMask());
}

namespace {

// The buttons that stand in one place by turns: the second Deal in the first one's place during
// a hand, and the first back after it. Every other button stands only for itself (a Lock button
// for itself at the next hand).
std::optional<ControlId> standIn(ControlId id) {
    if (id == ControlId::cmdjako) return ControlId::cmdjako2;
    if (id == ControlId::cmdjako2) return ControlId::cmdjako;
    return std::nullopt;
}

}  // namespace

// When the focused button gives way, the focus goes to the button that stands in its place (the
// second Deal for the first, and back; a Lock button for itself at the next hand) as soon as that
// one takes clicks, and to nothing until then. It never goes on its own to a button where Space
// moves money, changes the stake or gambles: after such a button the focus rests on the machine.
void Midend::applyFocusRule() {
    if (readings_.phase == Phase::NoGame || readings_.phase == Phase::GameOver) place_.reset();
    if (focus_ && !accepts(*focus_)) {
        place_ = focus_;
        focus_.reset();
    }
    if (focus_ || !place_) return;
    // Of the buttons for that place, the one on show; the one that takes clicks if both are.
    std::optional<ControlId> standing;
    for (const std::optional<ControlId> id :
         {std::optional<ControlId>(*place_), standIn(*place_)}) {
        if (!id || !game::shown(game_, *id)) continue;
        if (!standing || accepts(*id)) standing = id;
    }
    if (!standing || takesFocusOnlyFromPlayer(*standing)) {
        place_.reset();
        return;
    }
    if (accepts(*standing)) {
        focus_ = standing;
        place_.reset();
    }
}

ControlView Midend::viewOf(ControlId id) const {
    const Control& c = control(id);
    ControlView v;
    v.visible = c.visible;
    v.enabled = c.enabled;
    v.caption = c.caption;
    v.back = c.back;
    v.text = c.kind == ControlKind::Button ? readableText(c.fore, c.back) : c.fore;
    v.left = c.left;
    if (c.kind == ControlKind::Button || c.kind == ControlKind::Label) {
        v.spoken = spokenName(shown(), readings_, id);
    }
    v.held = heldState(readings_, id);
    return v;
}

// ---- Output --------------------------------------------------------------------------------

Changes Midend::changes() {
    Changes out;
    for (const ControlId id : kAllControls) {
        const auto k = static_cast<std::size_t>(id);
        ControlView now = viewOf(id);
        const ControlView& was = reportedViews_[k];
        std::uint16_t changed = 0;
        if (!reported_ || now.visible != was.visible) changed |= ControlChange::Visible;
        if (!reported_ || now.enabled != was.enabled) changed |= ControlChange::Enabled;
        if (!reported_ || now.caption != was.caption) changed |= ControlChange::Caption;
        if (!reported_ || now.back != was.back) changed |= ControlChange::Back;
        if (!reported_ || now.text != was.text) changed |= ControlChange::Text;
        if (!reported_ || now.left != was.left) changed |= ControlChange::Left;
        if (!reported_ || now.spoken != was.spoken) changed |= ControlChange::Spoken;
        if (!reported_ || now.held != was.held) changed |= ControlChange::Held;
        if (changed != 0) {
            reportedViews_[k] = now;
            out.controls.push_back({id, std::move(now), changed});
        }
    }
    if (!reported_ || focus_ != reportedFocus_) {
        out.focusChanged = true;
        out.focus = reportedFocus_ = focus_;
    }
    if (!reported_ || status_ != reportedStatus_) {
        out.statusChanged = true;
        out.status = reportedStatus_ = status_;
    }
    if (trainer_.hintMask() != reportedHint_) {
        out.hintChanged = true;
        out.hint = reportedHint_ = trainer_.hintMask();
    }
    const std::optional<Trainer::Question> wanted = trainer_.wanted(shown(), readings_);
    if (wanted && wanted != reportedWanted_) out.adviceWanted = wanted;
    reportedWanted_ = wanted;
    if (!reported_ || panel_ != reportedPanel_) {
        out.panelChanged = true;
        out.panel = reportedPanel_ = panel_;
    }
    out.exitRequested = game_.exitRequested;
    reported_ = true;
    return out;
}

ControlView Midend::view(ControlId id) const {
    return viewOf(id);
}

std::array<ControlView, kControlCount> Midend::views() const {
    std::array<ControlView, kControlCount> all;
    for (const ControlId id : kAllControls) all[static_cast<std::size_t>(id)] = viewOf(id);
    return all;
}

}  // namespace vilkara
