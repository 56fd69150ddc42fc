// The page's way into the machine: a C interface over one midend, exported from the WebAssembly
// module. Everything crosses as numbers or as JSON text the binding owns until its next call,
// so the page needs no glue beyond reading a string. No rule of the machine is here.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "midend/help.h"
#include "midend/json/state_json.h"
#include "midend/menus.h"
#include "midend/midend.h"
#include "midend/spoken.h"
#include "rules/design.h"
#include "rules/pictures.h"
#include "strategy/advice.h"
#include "strategy/chart.h"
#include "strategy/hand_analysis.h"
#include "strategy/practice.h"
#include "strategy/worth_text.h"

namespace {

using nlohmann::json;
using vilkara::Control;
using vilkara::ControlId;
using vilkara::ControlKind;
using vilkara::Midend;

Midend& midend() {
    static Midend m;
    return m;
}

// The text handed out by the last call; valid until the next one.
std::string text;

const char* hand(const json& value) {
    text = value.dump();
    return text.c_str();
}

json colour(vilkara::Rgb c) {
    return json::array({c.r, c.g, c.b});
}

#ifdef VILKARA_BUILD_TIME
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
#endif

// The panel's rows as panelJson writes them (strategy/advice.h), built here as values: the main
// module writes JSON but carries no parser.
json panelRows(const vilkara::strategy::Panel& panel) {
    using Kind = vilkara::strategy::PanelRow::Kind;
    json rows = json::array();
    for (const vilkara::strategy::PanelRow& row : panel) {
        json r = {{"kind", row.kind == Kind::Text    ? "text"
                           : row.kind == Kind::Cards ? "cards"
                                                     : "bars"},
                  {"text", row.text}};
        if (row.kind == Kind::Cards) {
            r["cards"] = row.cards;
            r["marked"] = row.marked;
        }
        if (row.kind == Kind::Bars) r["bars"] = row.bars;
        rows.push_back(std::move(r));
    }
    return rows;
}

json viewJson(const vilkara::ControlChange& change) {
    using vilkara::ControlChange;
    const vilkara::ControlView& v = change.now;
    json out = json::object();
    const auto changed = [&change](std::uint16_t what) { return (change.changed & what) != 0; };
    if (changed(ControlChange::Visible)) out["visible"] = v.visible;
    if (changed(ControlChange::Enabled)) out["enabled"] = v.enabled;
    if (changed(ControlChange::Caption)) {
        // A button's access key is underlined by the page, where the core says it stands.
        if (vilkara::kButtons.contains(change.id)) {
            const vilkara::ShownCaption shown = vilkara::shownCaption(v.caption);
            out["caption"] = shown.text;
            out["keyAt"] = shown.keyAt == std::string::npos ? -1 : static_cast<int>(shown.keyAt);
        } else {
            out["caption"] = v.caption;
        }
    }
    if (changed(ControlChange::Back)) out["back"] = colour(v.back);
    if (changed(ControlChange::Text)) out["text"] = colour(v.text);
    if (changed(ControlChange::Left)) out["left"] = v.left;
    if (changed(ControlChange::Spoken)) out["spoken"] = v.spoken;
    if (changed(ControlChange::Held) && v.held) out["held"] = *v.held;
    return out;
}

json ticksJson(const std::vector<vilkara::ChartTick>& ticks) {
    json out = json::array();
    for (const vilkara::ChartTick& t : ticks) out.push_back(json::array({t.at, t.label}));
    return out;
}

// The Record's chart as the core laid it out: {"points": [[hand, credits in euros, 1 for a
// mistake]], "labels": each point in words, the axes' ranges and marks ([value, text]), their
// titles, the legend's names and the summary}.
json chartJson(const vilkara::HandChart& chart) {
    json points = json::array();
    for (const vilkara::HandPoint& p : chart.points) {
        const double euros = static_cast<double>(p.credits.units) / vilkara::Currency::kPerEuro;
        points.push_back(json::array({p.hand, euros, p.mistake ? 1 : 0}));
    }
    return {{"points", std::move(points)},
            {"labels", chart.pointLabels},
            {"x", {chart.xFrom, chart.xTo}},
            {"y", {chart.yFrom, chart.yTo}},
            {"xTicks", ticksJson(chart.xTicks)},
            {"yTicks", ticksJson(chart.yTicks)},
            {"xTitle", chart.xTitle},
            {"yTitle", chart.yTitle},
            {"lineName", chart.lineName},
            {"markName", chart.markName},
            {"summary", chart.summary}};
}

// The page carries the core's menus as the build wrote them (vk_menus) and hands a command back
// as its description: what it does, where its mark is read and whether it needs the trainer.
std::optional<vilkara::MenuItem> describedItem(int command, int check, int needsTrainer) {
    if (command < 0 || command > static_cast<int>(vilkara::MenuCommand::Help)) return std::nullopt;
    if (check < 0 || check > static_cast<int>(vilkara::MenuCheck::DoublingOn)) return std::nullopt;
    vilkara::MenuItem item;
    item.command = static_cast<vilkara::MenuCommand>(command);
    item.check = static_cast<vilkara::MenuCheck>(check);
    item.needsTrainer = needsTrainer != 0;
    // The machine's own commands come as clicks (vk_click), the help's pages are the page's.
    if (item.command == vilkara::MenuCommand::Control || item.command == vilkara::MenuCommand::Help)
        return std::nullopt;
    return item;
}

}  // namespace

extern "C" {

#ifdef VILKARA_BUILD_TIME
// What never changes for a build (the inventory and the help) is asked once, at build time, of
// a module built with VILKARA_BUILD_TIME; the page carries the answers, and its own module
// leaves these two out.

// Every control in list order (which is stacking order) with what it needs to be built; its
// changing properties come with the first vk_changes.
EMSCRIPTEN_KEEPALIVE const char* vk_inventory() {
    json all = json::array();
    for (const ControlId id : vilkara::kAllControls) {
        const Control& c = midend().control(id);
        json item = {
            {"name", vilkara::controlName(id)},
            {"kind", kindName(c.kind)},
            {"top", c.top},
            {"width", c.width},
            {"height", c.height},
            {"fore", colour(c.fore)},
            {"font", fontName(c.font)},
            {"align", c.align == vilkara::Align::Centre ? "centre" : "left"},
        };
        if (c.kind == ControlKind::Button) {
            item["tab"] = c.tabIndex;
            item["key"] = accessKey(c.caption);
            item["toggle"] = vilkara::kLockButtons.contains(id);
        }
        if (c.kind == ControlKind::Menu) item["shortcut"] = c.shortcut;
        if (c.kind == ControlKind::Picture) {
            item["file"] = vilkara::pictureFile(id);
            item["alt"] = vilkara::pictureName(id);
            item["card"] = vilkara::kCardPictures.contains(id);
        }
        if (c.kind == ControlKind::Line) item["line"] = {c.x1, c.y1, c.x2, c.y2};
        all.push_back(std::move(item));
    }
    return hand(all);
}
#endif

// What changed since the last call (everything on the first): {"controls": [[index, {changed
// properties}], ...], "focus": index or null when the focus moves, "status": the sentence when it
// changed, "exit": true once the machine asks to end}.
EMSCRIPTEN_KEEPALIVE const char* vk_changes() {
    const vilkara::Changes changes = midend().changes();
    json controls = json::array();
    for (const vilkara::ControlChange& change : changes.controls) {
        controls.push_back(json::array({static_cast<int>(change.id), viewJson(change)}));
    }
    json out = {{"controls", std::move(controls)}};
    if (changes.focusChanged) {
        out["focus"] = changes.focus ? json(static_cast<int>(*changes.focus)) : json(nullptr);
    }
    if (changes.statusChanged) out["status"] = changes.status;
    if (changes.exitRequested) out["exit"] = true;
    if (changes.hintChanged) {
        // The card pictures at the hinted seats, for the page to mark.
        json cards = json::array();
        for (const ControlId id : midend().hintPictures()) {
            cards.push_back(static_cast<int>(id));
        }
        out["hint"] = std::move(cards);
    }
    if (changes.adviceWanted) {
        const auto& q = *changes.adviceWanted;
        out["advice"] = {{"deal", q.deal}, {"kept", q.kept}, {"stake", q.stake}};
    }
    // The trainer's panel, as panel.js draws it; [] hides it.
    if (changes.panelChanged) out["panel"] = panelRows(changes.panel);
    return hand(out);
}

// A click or tap on a control: a button or menu command through the machine's refusing entry
// point, a card on show as its lock button. 1 when the machine took it.
EMSCRIPTEN_KEEPALIVE int vk_click(int index) {
    if (index < 0 || index >= vilkara::kControlCount) return 0;
    const auto id = static_cast<ControlId>(index);
    return midend().clickControl(id) ? 1 : 0;
}

// A letter or digit, with or without Alt: 1 when some button has it as its access key (the page
// then takes the key), whether or not a button could act on it now.
EMSCRIPTEN_KEEPALIVE int vk_access_key(int key, int repeat) {
    if (key <= 0 || key > 127 || !midend().isAccessKey(static_cast<char>(key))) return 0;
    midend().accessKey(static_cast<char>(key), repeat != 0);
    return 1;
}

// 0 Space and 1 Enter on the focused button, 2 F2, 3 F12, 4 F5.
EMSCRIPTEN_KEEPALIVE int vk_press(int key, int repeat) {
    if (key < 0 || key > static_cast<int>(vilkara::Key::F5)) return 0;
    return midend().press(static_cast<vilkara::Key>(key), repeat != 0) ? 1 : 0;
}

// The player moved the focus to a control, or (-1) off the machine's buttons.
EMSCRIPTEN_KEEPALIVE void vk_focused(int index) {
    if (index < 0 || index >= vilkara::kControlCount) {
        midend().playerFocused(std::nullopt);
    } else {
        midend().playerFocused(static_cast<ControlId>(index));
    }
}

// Times are whole milliseconds since the machine started; JavaScript numbers hold them exactly.
EMSCRIPTEN_KEEPALIVE void vk_advance_to(double t) {
    if (t > static_cast<double>(midend().now())) midend().advanceTo(static_cast<std::int64_t>(t));
}

EMSCRIPTEN_KEEPALIVE double vk_now() {
    return static_cast<double>(midend().now());
}

// When the next timer that changes something is due; -1 while none is.
EMSCRIPTEN_KEEPALIVE double vk_next_due() {
    const auto due = midend().nextDue();
    return due ? static_cast<double>(*due) : -1.0;
}

// The whole state, as the replay tool prints it.
EMSCRIPTEN_KEEPALIVE const char* vk_state() {
    return hand(vilkara::machineState(midend()));
}

// Whether leaving the page now would lose money: the page asks first when it would.
EMSCRIPTEN_KEEPALIVE int vk_money_in_machine() {
    return vilkara::moneyInMachine(midend().readings()) ? 1 : 0;
}

// ---- The trainer. Its tables are built in the page's worker (strategy_worker.cpp); the midend
// asks for each deal's worth through vk_changes' "advice" and takes the worker's answer here.

// Runs a command of the Trainer menu: {"trainer": whether it is on now, "lines" for a list to
// show under the command's caption, the Record's "chart" to draw above them, "practice" to open
// practice with: {"lines": [[level, joker, row]], "stake" in ten-thousandths, "policy", and the
// words around the drill}, and "analyser": {"cards", "stake", "doubling"} for the hand analyser
// to start from}.
EMSCRIPTEN_KEEPALIVE const char* vk_menu(int command, int check, int needsTrainer) {
    const auto item = describedItem(command, check, needsTrainer);
    if (!item) return hand(nullptr);
    const vilkara::MenuOutcome outcome = vilkara::runMenuItem(midend(), *item);
    json out = {{"trainer", midend().trainerOn()}};
    if (outcome.lines) out["lines"] = *outcome.lines;
    if (outcome.analyser)
        out["analyser"] = {
            {"cards", outcome.analyser->cards},
            {"stake", outcome.analyser->stake.units},
            {"doubling", outcome.analyser->policy == vilkara::strategy::Policy::Double}};
    if (outcome.practice) {
        using vilkara::strategy::Practice;
        json lines = json::array();
        for (const vilkara::strategy::TableLine& line : outcome.practice->lines) {
            lines.push_back({static_cast<int>(line.level), line.joker ? 1 : 0, line.row});
        }
        out["practice"] = {{"lines", std::move(lines)},
                           {"stake", outcome.practice->stake.units},
                           {"policy", static_cast<int>(outcome.practice->policy)},
                           {"judge", Practice::kJudge},
                           {"next", Practice::kNextDeal},
                           {"waiting", Practice::kGettingReady}};
    }
    if (outcome.chart) out["chart"] = chartJson(*outcome.chart);
    return hand(out);
}

// How a command stands now: 1 usable, 2 its mark set.
EMSCRIPTEN_KEEPALIVE int vk_menu_state(int command, int check, int needsTrainer) {
    const auto item = describedItem(command, check, needsTrainer);
    if (!item) return 0;
    return (vilkara::menuItemEnabled(midend(), *item) ? 1 : 0) |
           (vilkara::menuItemChecked(midend(), *item) ? 2 : 0);
}

// The worker has built its tables.
EMSCRIPTEN_KEEPALIVE void vk_trainer_ready() {
    midend().setAnswering();
}

// The worker's answer (outcomesText's line) to the question the midend asked in vk_changes'
// "advice", given back with it. 1 when it was taken.
EMSCRIPTEN_KEEPALIVE int vk_trainer_answer(int c1, int c2, int c3, int c4, int c5, int k1, int k2,
                                           int k3, int k4, int k5, double stake,
                                           const char* answer) {
    // The stake came through a JavaScript number: a whole number of ten-thousandths, or nothing.
    if (!(stake >= 0 && stake <= 1e15) || stake != std::trunc(stake)) return 0;
    vilkara::Trainer::Question q;
    q.deal = {c1, c2, c3, c4, c5};
    q.kept = {k1, k2, k3, k4, k5};
    q.stake = static_cast<std::int64_t>(stake);
    const auto outcomes = vilkara::strategy::readOutcomesText(answer);
    if (!outcomes) return 0;
    // The page is built without exceptions: what the engine would refuse is refused here.
    const vilkara::Currency stakeTaken{q.stake};
    if (std::find(vilkara::kStakeLadder.begin(), vilkara::kStakeLadder.end(), stakeTaken) ==
            vilkara::kStakeLadder.end() ||
        !vilkara::strategy::validDeal(q.deal))
        return 0;
    midend().answer(q, vilkara::strategy::analyseOutcomes(*outcomes, q.deal, stakeTaken));
    return 1;
}
}

#ifdef VILKARA_BUILD_TIME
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
        tips[std::string(vilkara::controlName(id))] = vilkara::toolTip(id);
    }
    return hand({{"pages", std::move(pages)}, {"tooltips", std::move(tips)}});
}
#endif

#ifdef VILKARA_BUILD_TIME
// The Trainer and Help menus as the page builds them, from the core's list (File comes with the
// inventory): [{"id", "list", "title", "items": [{"id", "caption", "shortcut", "command",
// "check", "needsTrainer", "enabled", "help"}]}], captions as they show, "enabled" as a fresh
// machine has it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vk_menus() {
    json menus = json::array();
    for (const vilkara::Menu& menu : vilkara::menuBar()) {
        if (menu.id == "menufile") continue;
        json items = json::array();
        for (const vilkara::MenuItem& item : menu.items) {
            json out = {{"id", item.id},
                        {"caption", vilkara::spokenCaption(item.caption)},
                        {"command", static_cast<int>(item.command)}};
            if (!item.shortcut.empty()) out["shortcut"] = item.shortcut;
            if (item.check != vilkara::MenuCheck::None) out["check"] = static_cast<int>(item.check);
            if (item.needsTrainer) out["needsTrainer"] = true;
            if (!vilkara::menuItemEnabled(midend(), item)) out["enabled"] = false;
            if (item.topic) out["help"] = static_cast<int>(*item.topic);
            items.push_back(std::move(out));
        }
        menus.push_back({{"id", menu.id},
                         {"list", menu.listId},
                         {"title", vilkara::spokenCaption(menu.title)},
                         {"items", std::move(items)}});
    }
    return hand(menus);
}
#endif

#ifdef VILKARA_BUILD_TIME
// For a test that the page builds its menus from the core's list and nothing else: adds a
// command to the Trainer menu, as a test of the window does.
extern "C" EMSCRIPTEN_KEEPALIVE void vk_test_append_menu_item() {
    vilkara::MenuItem extra;
    extra.id = "trainerExtra";
    extra.caption = "E&xtra record";
    extra.shortcut = "F9";
    extra.command = vilkara::MenuCommand::Record;
    extra.needsTrainer = true;
    vilkara::testing::appendMenuItem("menutrainer", extra);
}
#endif
