/*
 * Turns a machine's state into one JSON object. The first machineState walks every control and
 * files it by kind under buttons, labels, pictures or menus, then adds the timers, the clock, the
 * money, the hand arrays, the generator count and the status line. The Midend overload gathers
 * those parts from the midend's game and form and hands them to the first, so both callers produce
 * the same shape.
 */
#include "midend/json/state_json.h"

#include <string>

#include "game/variables.h"
#include "rules/design.h"

namespace vilkara {

namespace {

// An Rgb becomes a three-number array in red, green, blue order.
nlohmann::json colour(Rgb c) {
    return nlohmann::json::array({c.r, c.g, c.b});
}

// Copies any iterable's elements, in order, into a JSON array; the fixed hand arrays go out this
// way.
template <typename Array>
nlohmann::json numbers(const Array& values) {
    auto out = nlohmann::json::array();
    for (auto v : values) out.push_back(v);
    return out;
}

}  // namespace

nlohmann::json machineState(const StateParts& m) {
    nlohmann::json buttons = nlohmann::json::object();
    nlohmann::json labels = nlohmann::json::object();
    nlohmann::json pictures = nlohmann::json::object();
    nlohmann::json menus = nlohmann::json::object();
    // Each control is read from the form at its enum value's index, so the form needs one entry
    // per control.
    for (const ControlId id : kAllControls) {
        const Control& c = m.form[static_cast<std::size_t>(id)];
        const std::string name(controlName(id));
        switch (c.kind) {
            case ControlKind::Button:
                buttons[name] = {
                    {"enabled", c.enabled}, {"visible", c.visible}, {"back", colour(c.back)}};
                break;
            case ControlKind::Label:
                labels[name] = {
                    {"visible", c.visible}, {"caption", c.caption}, {"back", colour(c.back)}};
                break;
            case ControlKind::Picture:
                pictures[name] = {{"visible", c.visible}, {"left", c.left}};
                break;
            case ControlKind::Menu:
                // "File" only opens the menu; the commands under it are what a player chooses.
                if (id != ControlId::menufile) menus[name] = c.enabled;
                break;
            case ControlKind::Line:
                break;  // the coin tray never changes
        }
    }

    nlohmann::json timers = nlohmann::json::object();
    // Keys are numbered from 1 while the array is indexed from 0: Timer1 reads index 0, Timer2
    // index 1, up to kTimerCount.
    for (int number = 1; number <= kTimerCount; ++number) {
        timers["Timer" + std::to_string(number)] = m.timers[static_cast<std::size_t>(number - 1)];
    }

    const Variables& v = m.variables;
    // Money goes out as raw units; minutes, when absent, becomes JSON null rather than a number.
    nlohmann::json state = {
        {"t", m.now},
        {"wallet", v.wallet.units},
        {"winnings", v.winnings.units},
        {"credits", v.credits.units},
        {"bet", v.bet.units},
        {"minutes", v.minutes ? nlohmann::json(*v.minutes) : nlohmann::json(nullptr)},
        {"seconds", v.seconds},
        {"paused", v.paused},
        {"resumeplay", v.resumeplay},
        {"handclass", v.handclass},
        {"cardleft", v.cardleft},
        {"hand", numbers(v.hand)},
        {"ranks", numbers(v.ranks)},
        {"suits", numbers(v.suits)},
        {"sortedranks", numbers(v.sortedranks)},
        {"sortedsuits", numbers(v.sortedsuits)},
        {"buttons", std::move(buttons)},
        {"labels", std::move(labels)},
        {"pictures", std::move(pictures)},
        {"timers", std::move(timers)},
        {"menus", std::move(menus)},
        {"rng", m.randomTaken},
        {"status", m.status},
    };
    return state;
}

nlohmann::json machineState(const Midend& midend) {
    const game::Game& g = midend.game();
    std::array<bool, kTimerCount> timers{};
    // The game numbers its timers from 1; only whether each one runs is kept, at index t - 1.
    for (int t = 1; t <= kTimerCount; ++t)
        timers[static_cast<std::size_t>(t - 1)] = g.timer(t).enabled;
    return machineState(StateParts{midend.form(), game::variablesOf(g), timers, g.now,
                                   g.randomTaken, midend.status()});
}

}  // namespace vilkara
