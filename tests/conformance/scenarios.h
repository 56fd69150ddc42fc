#pragma once

// The scenarios every front end plays (scenarios.json beside this file): steps of keys, clicks,
// card clicks and clock advances, each with what must hold after it. The core plays them through
// the midend, the window through Qt's events, the page through a browser's.

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "midend/midend.h"

namespace vilkara::conformance {

// What a front end shows after a step, as the scenarios record it.
struct Seen {
    std::optional<std::string> focus;  // a control's name, or none
    std::string status;
    std::array<bool, 5> held{};
    std::int64_t credits = 0;  // ten-thousandths of a euro
    std::int64_t wallet = 0;
    std::map<std::string, std::string> spoken;  // every button and label with a name
    std::vector<std::string> panel;             // the trainer panel's rows, as read

    nlohmann::json expectation(const Seen* before) const {
        nlohmann::json out = {
            {"focus", focus ? nlohmann::json(*focus) : nlohmann::json(nullptr)},
            {"status", status},
            {"held", held},
            {"credits", credits},
            {"wallet", wallet},
        };
        nlohmann::json changed = nlohmann::json::object();
        for (const auto& [name, said] : spoken) {
            if (!before || before->spoken.count(name) == 0 || before->spoken.at(name) != said) {
                changed[name] = said;
            }
        }
        out["spoken"] = changed;
        // Written only where the trainer is on, so the machine's own scenarios do not change.
        if (!panel.empty()) out["panel"] = panel;
        return out;
    }
};

// What the midend says a front end shows now.
inline Seen seenIn(Midend& midend) {
    Seen s;
    if (const auto focus = midend.focus()) s.focus = std::string(controlName(*focus));
    s.status = midend.status();
    const Readings& r = midend.readings();
    s.held = r.held;
    s.credits = r.credits.units;
    s.wallet = r.wallet.units;
    for (const strategy::PanelRow& row : midend.panel()) s.panel.push_back(row.text);
    for (const ControlId id : kAllControls) {
        const ControlKind kind = midend.control(id).kind;
        if (kind != ControlKind::Button && kind != ControlKind::Label) continue;
        s.spoken[std::string(controlName(id))] = midend.view(id).spoken;
    }
    return s;
}

// Compares what a front end shows with a step's expectation, keeping the spoken names that
// earlier steps set; "" when they agree, else what differs.
inline std::string difference(const nlohmann::json& expected, const Seen& seen,
                              std::map<std::string, std::string>& spokenSoFar) {
    for (const auto& [name, said] : expected.at("spoken").items()) spokenSoFar[name] = said;
    std::ostringstream out;
    const nlohmann::json focus = seen.focus ? nlohmann::json(*seen.focus) : nlohmann::json(nullptr);
    if (focus != expected.at("focus")) {
        out << "focus " << focus.dump() << ", expected " << expected.at("focus").dump() << "; ";
    }
    if (seen.status != expected.at("status")) {
        out << "status \"" << seen.status << "\", expected " << expected.at("status").dump()
            << "; ";
    }
    if (nlohmann::json(seen.held) != expected.at("held")) out << "held seats differ; ";
    if (seen.credits != expected.at("credits")) out << "credits " << seen.credits << "; ";
    if (seen.wallet != expected.at("wallet")) out << "wallet " << seen.wallet << "; ";
    const nlohmann::json panel = expected.value("panel", nlohmann::json::array());
    if (nlohmann::json(seen.panel) != panel) {
        out << "panel " << nlohmann::json(seen.panel).dump() << ", expected " << panel.dump()
            << "; ";
    }
    for (const auto& [name, said] : spokenSoFar) {
        const auto it = seen.spoken.find(name);
        const std::string got = it == seen.spoken.end() ? std::string("(none)") : it->second;
        if (got != said) out << name << " says \"" << got << "\", expected \"" << said << "\"; ";
    }
    return out.str();
}

inline nlohmann::json load(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

}  // namespace vilkara::conformance
