// The page's way into the machine: a C interface over one frmvl, exported from the WebAssembly
// module. Everything crosses as numbers or as JSON text the binding owns until its next call,
// so the page needs no glue beyond reading a string. No rule of the machine is here.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "frmvl.h"
#include "machine_state.h"
#include "ui/help.h"
#include "ui/pictures.h"
#include "ui/spoken.h"
#include "ui/status.h"

namespace {

using nlohmann::json;
using vilkara::Control;
using vilkara::ControlId;
using vilkara::ControlKind;
using vilkara::frmvl;

frmvl& machine() {
    static frmvl m;
    return m;
}

// The properties the rules change at run time, as the page last saw them.
struct Seen {
    bool visible = false, enabled = false;
    std::string caption;
    vilkara::Rgb back;
    int left = 0;
    // What a screen reader says for a button, and whether a lock button's card is held.
    std::string spoken;
    std::optional<bool> held;
};
std::array<Seen, vilkara::kControlCount> seen;

// The text handed out by the last call; valid until the next one.
std::string text;

const char* hand(const json& value) {
    text = value.dump();
    return text.c_str();
}

json colour(vilkara::Rgb c) {
    return json::array({c.r, c.g, c.b});
}

const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Menu:
            return "menu";
        case ControlKind::Button:
            return "button";
        case ControlKind::Label:
            return "label";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::Line:
            return "line";
    }
    return "";
}

const char* fontName(vilkara::FontRole role) {
    switch (role) {
        case vilkara::FontRole::Default:
            return "default";
        case vilkara::FontRole::Heading:
            return "heading";
        case vilkara::FontRole::Value:
            return "value";
        case vilkara::FontRole::Clock:
            return "clock";
        case vilkara::FontRole::Credits:
            return "credits";
        case vilkara::FontRole::Lock:
            return "lock";
    }
    return "";
}

// The letter after a single "&", lower case; "" when the caption has none ("&&" is a plain "&").
std::string accessKey(const std::string& caption) {
    const char key = vilkara::accessKeyOf(caption);
    return key ? std::string(1, key) : std::string();
}

void remember(ControlId id, const Control& c) {
    Seen& s = seen[static_cast<std::size_t>(id)];
    s.visible = c.visible;
    s.enabled = c.enabled;
    s.caption = c.caption;
    s.back = c.back;
    s.left = c.left;
    if (c.kind == ControlKind::Button) {
        s.spoken = vilkara::spokenName(machine(), id);
        s.held = vilkara::heldState(machine(), id);
    }
}

json fullState() {
    return vilkara::machineState(machine());
}

}  // namespace

extern "C" {

// Every control in list order (which is stacking order) with all it needs to be built, and the
// properties it has now. Also resets what the page has seen to this.
EMSCRIPTEN_KEEPALIVE const char* vk_inventory() {
    json all = json::array();
    for (const ControlId id : vilkara::kAllControls) {
        const Control& c = machine().control(id);
        json item = {
            {"name", frmvl::controlName(id)},
            {"kind", kindName(c.kind)},
            {"caption", c.caption},
            {"left", c.left},
            {"top", c.top},
            {"width", c.width},
            {"height", c.height},
            {"fore", colour(c.fore)},
            {"back", colour(c.back)},
            {"font", fontName(c.font)},
            {"align", c.align == vilkara::Align::Centre ? "centre" : "left"},
            {"visible", c.visible},
            {"enabled", c.enabled},
        };
        if (c.kind == ControlKind::Button) {
            item["tab"] = c.tabIndex;
            item["key"] = accessKey(c.caption);
            item["spoken"] = vilkara::spokenName(machine(), id);
            if (const auto held = vilkara::heldState(machine(), id)) item["held"] = *held;
        }
        if (c.kind == ControlKind::Menu) item["shortcut"] = c.shortcut;
        if (c.kind == ControlKind::Picture) {
            item["file"] = vilkara::pictureFile(id);
            item["alt"] = vilkara::pictureName(id);
        }
        if (c.kind == ControlKind::Line) item["line"] = {c.x1, c.y1, c.x2, c.y2};
        all.push_back(std::move(item));
        remember(id, c);
    }
    return hand(all);
}

// The controls whose visible, enabled, caption, background or left edge changed since the last
// call, and a button's spoken name and held state: [[index, {changed properties}], ...].
EMSCRIPTEN_KEEPALIVE const char* vk_changes() {
    json changes = json::array();
    for (const ControlId id : vilkara::kAllControls) {
        const Control& c = machine().control(id);
        const Seen& s = seen[static_cast<std::size_t>(id)];
        json changed = json::object();
        if (c.visible != s.visible) changed["visible"] = c.visible;
        if (c.enabled != s.enabled) changed["enabled"] = c.enabled;
        if (c.caption != s.caption) changed["caption"] = c.caption;
        if (c.back != s.back) changed["back"] = colour(c.back);
        if (c.left != s.left) changed["left"] = c.left;
        if (c.kind == ControlKind::Button) {
            const std::string spoken = vilkara::spokenName(machine(), id);
            if (spoken != s.spoken) changed["spoken"] = spoken;
            const auto held = vilkara::heldState(machine(), id);
            if (held && held != s.held) changed["held"] = *held;
        }
        if (!changed.empty()) {
            changes.push_back(json::array({static_cast<int>(id), std::move(changed)}));
            remember(id, c);
        }
    }
    return hand(changes);
}

// A click through the machine's refusing entry point; 1 when a handler ran.
EMSCRIPTEN_KEEPALIVE int vk_click(int index) {
    if (index < 0 || index >= vilkara::kControlCount) return 0;
    return machine().click(static_cast<ControlId>(index)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int vk_accepts(int index) {
    if (index < 0 || index >= vilkara::kControlCount) return 0;
    return machine().accepts(static_cast<ControlId>(index)) ? 1 : 0;
}

// Times are whole milliseconds since the machine started; JavaScript numbers hold them exactly.
EMSCRIPTEN_KEEPALIVE void vk_advance_to(double t) {
    if (t > static_cast<double>(machine().now())) machine().advanceTo(static_cast<std::int64_t>(t));
}

EMSCRIPTEN_KEEPALIVE double vk_now() {
    return static_cast<double>(machine().now());
}

// When the next timer that changes something is due; -1 while none is.
EMSCRIPTEN_KEEPALIVE double vk_next_due() {
    const auto due = machine().nextDue();
    return due ? static_cast<double>(*due) : -1.0;
}

EMSCRIPTEN_KEEPALIVE int vk_exit_requested() {
    return machine().exitRequested() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* vk_status() {
    text = vilkara::statusLine(machine());
    return text.c_str();
}

// The whole state, as tools/replay prints it.
EMSCRIPTEN_KEEPALIVE const char* vk_state() {
    return hand(fullState());
}
}

// The help, as the window shows it: {"pages": [{"title", "shortcut", "sections": [{"heading",
// "lines"}]}], "tooltips": {control name: text}}, the pages in the Help menu's order.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vk_help() {
    json pages = json::array();
    for (const vilkara::HelpPage& page : vilkara::helpPages()) {
        json sections = json::array();
        for (const vilkara::HelpSection& s : page.sections) {
            sections.push_back({{"heading", s.heading}, {"lines", s.lines}});
        }
        pages.push_back({{"title", page.title},
                         {"shortcut", page.shortcut},
                         {"sections", std::move(sections)}});
    }
    json tips = json::object();
    for (const ControlId id : vilkara::kButtons) {
        tips[std::string(frmvl::controlName(id))] = vilkara::toolTip(id);
    }
    return hand({{"pages", std::move(pages)}, {"tooltips", std::move(tips)}});
}
