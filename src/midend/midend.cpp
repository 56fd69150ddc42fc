#include "midend/midend.h"

#include <algorithm>
#include <utility>

#include "midend/colours.h"
#include "midend/spoken.h"
#include "midend/status.h"
#include "ui/card_faces.h"

namespace vilkara {

Midend::Midend(std::unique_ptr<RandomSource> random) : machine_(std::move(random)) {
    readings_ = read(machine_);
    status_ = statusLine(machine_, readings_, record_);
}

// ---- Input ---------------------------------------------------------------------------------

bool Midend::click(ControlId id) {
    settle();
    // The draw, however it is asked for, passes the trainer first: a costly hold may wait for a
    // second press.
    if (id == ControlId::cmdjako2 && machine_.accepts(id) &&
        trainer_.holdBackDraw(machine_, readings_)) {
        settle();
        return true;
    }
    command_ = id;
    const bool ran = machine_.click(id);
    if (!ran) {
        command_.reset();
        refuse(clickRefused(machine_, readings_, id));
        return false;
    }
    settle();
    return true;
}

bool Midend::clickCard(ControlId picture) {
    settle();
    const std::optional<int> seat = seatOf(machine_, picture);
    if (!seat) return false;
    // A card locks as its seat's Lock button would, and says why not as that button does.
    const ControlId lock = kLockButtons.number(*seat);
    if (!machine_.click(lock)) {
        refuse(clickRefused(machine_, readings_, lock));
        return false;
    }
    settle();
    return true;
}

bool Midend::isAccessKey(char key) const {
    if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
    for (const ControlId id : kButtons) {
        if (accessKeyOf(machine_.control(id).caption) == key) return true;
    }
    return false;
}

bool Midend::accessKey(char key, bool repeat) {
    if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
    settle();
    // A held key is one press: it must not deal hand after hand.
    if (repeat) return false;
    std::vector<ControlId> usable;
    for (const ControlId id : kButtons) {
        if (accessKeyOf(machine_.control(id).caption) == key && machine_.accepts(id)) {
            usable.push_back(id);
        }
    }
    if (usable.empty()) {
        if (const std::optional<ControlId> owner = refusedKeyOwner(machine_, readings_, key)) {
            refuse(clickRefused(machine_, readings_, *owner));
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
    settle();
    if (repeat) return false;
    switch (key) {
        case Key::Space:
        case Key::Enter:
            if (focus_) return click(*focus_);
            refuse(pressRefused(machine_, readings_));
            return false;
        case Key::F2:
            return click(ControlId::menudeal);
        case Key::F12:
            return click(ControlId::menupause);
        case Key::F5:
            record_.note(whereYouStand(readings_), /*whole=*/true);
            status_ = statusLine(machine_, readings_, record_);
            return true;
    }
    return false;
}

void Midend::playerFocused(std::optional<ControlId> id) {
    settle();
    if (id && !kButtons.contains(*id)) id.reset();
    focus_ = id;
    place_.reset();
    settle();
}

void Midend::advanceTo(std::int64_t t) {
    settle();
    if (t > machine_.now()) machine_.advanceTo(t);
    settle();
}

// An input the machine does not take changes nothing in it: it only says why, until the machine
// next changes. Said again, the same sentence leaves the status line as it is, so a screen reader
// does not hear it twice.
void Midend::refuse(std::string why) {
    if (why.empty()) return;
    record_.refusal(std::move(why));
    settle();
}

// ---- Settling ------------------------------------------------------------------------------

void Midend::settle() {
    const Readings before = readings_;
    readings_ = read(machine_);
    record_.step(before, readings_, std::exchange(command_, std::nullopt));
    readings_.callWon = record_.callWon();
    applyFocusRule();
    trainer_.observe(before, readings_);
    status_ = trainer_.amend(statusLine(machine_, readings_, record_), readings_);
}

// ---- The trainer ---------------------------------------------------------------------------

void Midend::setTables(const strategy::DrawTables* tables) {
    trainer_.setTables(tables);
    settle();
}

void Midend::setAnswering() {
    trainer_.setAnswering();
    settle();
}

void Midend::answer(const Trainer::Question& q, const strategy::DealWorth& worth) {
    trainer_.provide(q, worth);
    settle();
}

void Midend::setTrainer(bool on) {
    settle();
    trainer_.setOn(on);
    settle();
}

void Midend::setWarn(bool warn) {
    settle();
    trainer_.setWarn(warn);
    settle();
}

std::string Midend::hint() {
    settle();
    std::string said = trainer_.hint(machine_, readings_);
    settle();
    return said;
}

std::vector<std::string> Midend::topHolds(int n) {
    settle();
    return trainer_.topHolds(machine_, readings_, n);
}

namespace {

bool samePlace(const Control& a, const Control& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

}  // namespace

// When the focused button gives way, the focus goes to the button that stands in its place (the
// second Deal for the first, and back; a Lock button for itself at the next hand) as soon as that
// one takes clicks, and to nothing until then. It never goes on its own to a button where Space
// moves money, changes the stake or gambles: after such a button the focus rests on the machine.
void Midend::applyFocusRule() {
    if (readings_.phase == Phase::NoGame || readings_.phase == Phase::GameOver) place_.reset();
    if (focus_ && !machine_.accepts(*focus_)) {
        place_ = focus_;
        focus_.reset();
    }
    if (focus_ || !place_) return;
    const Control& spot = machine_.control(*place_);
    std::optional<ControlId> standing;
    for (const ControlId id : kButtons) {
        const Control& c = machine_.control(id);
        if (c.visible && samePlace(c, spot)) standing = id;
        if (standing && machine_.accepts(*standing)) break;
    }
    if (!standing || takesFocusOnlyFromPlayer(*standing)) {
        place_.reset();
        return;
    }
    if (machine_.accepts(*standing)) {
        focus_ = standing;
        place_.reset();
    }
}

ControlView Midend::viewOf(ControlId id) const {
    const Control& c = machine_.control(id);
    ControlView v;
    v.visible = c.visible;
    v.enabled = c.enabled;
    v.caption = c.caption;
    v.back = c.back;
    v.text = c.kind == ControlKind::Button ? readableText(c.fore, c.back) : c.fore;
    v.left = c.left;
    if (c.kind == ControlKind::Button || c.kind == ControlKind::Label) {
        v.spoken = spokenName(machine_, readings_, id);
    }
    v.held = heldState(readings_, id);
    return v;
}

// ---- Output --------------------------------------------------------------------------------

Changes Midend::changes() {
    settle();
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
    const std::optional<Trainer::Question> wanted = trainer_.wanted(machine_, readings_);
    if (wanted && wanted != reportedWanted_) out.adviceWanted = wanted;
    reportedWanted_ = wanted;
    out.exitRequested = machine_.exitRequested();
    reported_ = true;
    return out;
}

const Readings& Midend::readings() {
    settle();
    return readings_;
}

std::optional<ControlId> Midend::focus() {
    settle();
    return focus_;
}

std::string Midend::status() {
    settle();
    return status_;
}

ControlView Midend::view(ControlId id) {
    settle();
    return viewOf(id);
}

std::array<ControlView, kControlCount> Midend::views() {
    settle();
    std::array<ControlView, kControlCount> all;
    for (const ControlId id : kAllControls) all[static_cast<std::size_t>(id)] = viewOf(id);
    return all;
}

}  // namespace vilkara
