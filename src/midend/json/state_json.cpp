#include "midend/json/state_json.h"

#include <string>

namespace vilkara {

namespace {

nlohmann::json colour(Rgb c) {
    return nlohmann::json::array({c.r, c.g, c.b});
}

template <typename Array>
nlohmann::json numbers(const Array& values) {
    auto out = nlohmann::json::array();
    for (auto v : values) out.push_back(v);
    return out;
}

}  // namespace

nlohmann::json machineState(Midend& midend) {
    const frmvl& m = midend.machine();
    nlohmann::json buttons = nlohmann::json::object();
    nlohmann::json labels = nlohmann::json::object();
    nlohmann::json pictures = nlohmann::json::object();
    nlohmann::json menus = nlohmann::json::object();
    for (const ControlId id : kAllControls) {
        const Control& c = m.control(id);
        const std::string name(frmvl::controlName(id));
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
    for (int number = 1; number <= kTimerCount; ++number) {
        timers["Timer" + std::to_string(number)] = m.timer(number).enabled;
    }

    nlohmann::json state = {
        {"t", m.now()},
        {"wallet", m.wallet.units},
        {"winnings", m.winnings.units},
        {"credits", m.credits.units},
        {"bet", m.bet.units},
        {"minutes", m.minutes ? nlohmann::json(*m.minutes) : nlohmann::json(nullptr)},
        {"seconds", m.seconds},
        {"paused", m.paused},
        {"resumeplay", m.resumeplay},
        {"handclass", m.handclass},
        {"cardleft", m.cardleft},
        {"hand", numbers(m.hand)},
        {"ranks", numbers(m.ranks)},
        {"suits", numbers(m.suits)},
        {"sortedranks", numbers(m.sortedranks)},
        {"sortedsuits", numbers(m.sortedsuits)},
        {"buttons", std::move(buttons)},
        {"labels", std::move(labels)},
        {"pictures", std::move(pictures)},
        {"timers", std::move(timers)},
        {"menus", std::move(menus)},
        {"rng", m.randomTaken()},
        {"status", midend.status()},
    };
    return state;
}

}  // namespace vilkara
