// The window's inventory: every control and timer with its state when the program starts.

#include <array>

#include "reference/frmvl.h"
#include "rules/design.h"
#include "rules/timers.h"

namespace vilkara {

namespace {

using Member = Control frmvl::*;
// One pointer-to-member per control, listed in the same macro order as the ControlId enum, so a
// ControlId's numeric value is its index here.
constexpr std::array<Member, kControlCount> kMembers = {
#define VILKARA_POINTER(name) &frmvl::name,
    VILKARA_CONTROLS(VILKARA_POINTER)
#undef VILKARA_POINTER
};

// Timer1 sits at index 0, so timer(n) looks up n - 1.
constexpr std::array<Timer frmvl::*, kTimerCount> kTimers = {
#define VILKARA_POINTER(name) &frmvl::name,
    VILKARA_TIMERS(VILKARA_POINTER)
#undef VILKARA_POINTER
};

// Each control is copied from the design table by its id. Each timer gets its interval from
// kTimerIntervals[t - 1] and starts disabled, and then only Timer9 and Timer12 are switched on.
void designState(frmvl& f) {
    const auto& design = designControls();
    for (const ControlId id : kAllControls) f.control(id) = design[static_cast<std::size_t>(id)];
    for (int t = 1; t <= kTimerCount; ++t) f.timer(t) = Timer{kTimerIntervals[t - 1], false, 0};
    f.enable(f.Timer9);
    f.enable(f.Timer12);
}

}  // namespace

// The form keeps the random source it is given; every control and timer takes its starting state
// before the constructor returns.
frmvl::frmvl(std::unique_ptr<RandomSource> random) : random_(std::move(random)) {
    designState(*this);
}

Control& frmvl::control(ControlId id) {
    return this->*kMembers[static_cast<std::size_t>(id)];
}
const Control& frmvl::control(ControlId id) const {
    return this->*kMembers[static_cast<std::size_t>(id)];
}
// Numbers run from 1, so timer(13) is Timer13; there is no range check.
Timer& frmvl::timer(int number) {
    return this->*kTimers[static_cast<std::size_t>(number - 1)];
}
const Timer& frmvl::timer(int number) const {
    return this->*kTimers[static_cast<std::size_t>(number - 1)];
}

std::string_view frmvl::controlName(ControlId id) {
    return vilkara::controlName(id);
}

std::optional<ControlId> frmvl::findControl(std::string_view name) {
    return vilkara::findControl(name);
}

}  // namespace vilkara
