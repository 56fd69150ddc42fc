/*
 * Builds the menu bar once, on first use, and keeps it in a function-local static that every call
 * shares. File's commands copy their captions and shortcuts from the designed controls, Trainer's
 * commands are made here, and Help's take their titles and shortcuts from the help pages.
 * runMenuItem first checks whether a command is enabled. It then either acts on the midend
 * (clicking a control, toggling the trainer, the warning or the values) or fills a MenuOutcome for
 * the front end to show. The testing functions edit that same static bar, so every later menuBar
 * call sees their changes.
 */
#include "midend/menus.h"

#include <algorithm>

#include "midend/midend.h"
#include "midend/spoken.h"
#include "rules/design.h"
#include "rules/stakes.h"
#include "strategy/chart.h"

namespace vilkara {

namespace {

// The captions and shortcuts as the window opens; the captions then follow the reports.
const Control& designed(ControlId id) {
    // The design table is indexed by the control's enum value.
    return designControls()[static_cast<std::size_t>(id)];
}

// The command is left as MenuCommand::Control, so runMenuItem clicks the control itself.
MenuItem command(ControlId id) {
    const Control& c = designed(id);
    MenuItem item;
    item.id = controlName(id);
    item.caption = c.caption;
    item.shortcut = c.shortcut;
    item.control = id;
    return item;
}

// Every item made here needs the trainer on; build clears that flag where a command must work
// without it.
MenuItem trainer(const char* id, const char* caption, MenuCommand what) {
    MenuItem item;
    item.id = id;
    item.caption = caption;
    item.command = what;
    item.needsTrainer = true;
    return item;
}

// The caption and shortcut come from the help page, so the menu and the page's heading always
// match.
MenuItem help(const char* id, HelpTopic topic) {
    const HelpPage page = helpPage(topic);
    MenuItem item;
    item.id = id;
    item.caption = page.title;
    item.shortcut = page.shortcut;
    item.command = MenuCommand::Help;
    item.topic = topic;
    return item;
}

std::vector<Menu> build() {
    Menu file{"menufile", "menu", designed(ControlId::menufile).caption, {}};
    for (ControlId id :
         {ControlId::menudeal, ControlId::menupause, ControlId::menustop, ControlId::menuexit}) {
        file.items.push_back(command(id));
    }

    Menu coach{"menutrainer", "trainermenu", "&Trainer", {}};
    MenuItem on = trainer("trainerOn", "Trainer &on", MenuCommand::TrainerOn);
    on.check = MenuCheck::TrainerOn;
    // Trainer on must stay choosable while the trainer is off, or the trainer could never be
    // switched on.
    on.needsTrainer = false;
    MenuItem hint = trainer("trainerHint", "&Hint", MenuCommand::Hint);
    // Built, then moved in: GCC 12 at -O3 warns falsely (-Wrestrict) on assigning a short literal.
    hint.shortcut = std::string(1, 'H');
    MenuItem warn = trainer("trainerWarn", "&Warn before a costly draw", MenuCommand::Warn);
    warn.check = MenuCheck::WarnOn;
    // A, so the verdict's "A analyses this deal" is one key away.
    MenuItem analyse = trainer("trainerAnalyse", "&Analyse a hand", MenuCommand::Analyse);
    analyse.shortcut = std::string(1, 'A');
    MenuItem values = trainer("trainerValues", "Values with &doubling", MenuCommand::Values);
    values.check = MenuCheck::DoublingOn;
    MenuItem table = trainer("trainerTable", "&Strategy table", MenuCommand::StrategyTable);
    table.needsTrainer = false;
    table.separatorBefore = true;
    // This list's order is the order shown, top to bottom.
    coach.items = {on,
                   hint,
                   trainer("trainerTop", "&Top holds", MenuCommand::TopHolds),
                   analyse,
                   warn,
                   values,
                   trainer("trainerRecord", "&Record", MenuCommand::Record),
                   trainer("trainerPractice", "&Practice", MenuCommand::Practice),
                   table};

    Menu helpMenu{"menuhelp", "helpmenu", "Help", {}};
    helpMenu.items = {help("helpkeys", HelpTopic::Keys), help("helprules", HelpTopic::Rules),
                      help("helpabout", HelpTopic::About)};
    return {file, coach, helpMenu};
}

std::vector<Menu>& bar() {
    // Built on the first call only; a non-const reference is returned so the testing functions can
    // edit it.
    static std::vector<Menu> menus = build();
    return menus;
}

}  // namespace

const std::vector<Menu>& menuBar() {
    return bar();
}

// A linear search over the three menus by title id; it returns null when no menu matches.
const Menu* findMenu(std::string_view id) {
    for (const Menu& menu : bar()) {
        if (menu.id == id) return &menu;
    }
    return nullptr;
}

// Only the trainer gate is checked here, so an item that does not need the trainer is always
// enabled.
bool menuItemEnabled(const Midend& midend, const MenuItem& item) {
    return !item.needsTrainer || midend.trainerOn();
}

bool menuItemChecked(const Midend& midend, const MenuItem& item) {
    switch (item.check) {
        case MenuCheck::None:
            return false;
        case MenuCheck::TrainerOn:
            return midend.trainerOn();
        case MenuCheck::WarnOn:
            return midend.warnOn();
        case MenuCheck::DoublingOn:
            return midend.trainerPolicy() == strategy::Policy::Double;
    }
    // Reached only by a value outside the enum's four.
    return false;
}

namespace {

// A screen reader in a list starts with the caret on its first line and reads a line as Down
// reaches it, so the first line would go unread: a line that says what the list is comes first.
std::vector<std::string> listed(std::string heading, std::vector<std::string> lines) {
    // The heading goes in front of the given lines and the rest keep their order.
    lines.insert(lines.begin(), std::move(heading));
    return lines;
}

AnalyserStart analyserStart(const Midend& midend) {
    // Opened on a verdict, the analyser explains the deal the verdict was about, not the draw.
    if (const auto judged = midend.judgedDeal()) {
        return {{judged->deal.begin(), judged->deal.end()},
                Currency{judged->stake},
                midend.trainerPolicy()};
    }
    const Readings& r = midend.readings();
    AnalyserStart start{{}, r.bet, midend.trainerPolicy()};
    for (const int code : r.seatCards) {
        if (code != 0) start.cards.push_back(code);
    }
    return start;
}

}  // namespace

MenuOutcome runMenuItem(Midend& midend, const MenuItem& item) {
    MenuOutcome out;
    // A disabled command returns with taken false and changes nothing.
    if (!menuItemEnabled(midend, item)) return out;
    out.taken = true;
    // Computed for every command but stored only for those that open a dialog.
    const std::string title = spokenCaption(item.caption);
    switch (item.command) {
        case MenuCommand::Control:
            // taken is false when no control is set or when the midend refuses the click.
            out.taken = item.control && midend.click(*item.control);
            break;
        case MenuCommand::TrainerOn:
            midend.setTrainer(!midend.trainerOn());
            break;
        case MenuCommand::Hint:
            midend.hint();
            break;
        case MenuCommand::Warn:
            midend.setWarn(!midend.warnOn());
            break;
        case MenuCommand::Values:
            // Double flips to Collect; Collect, or any other policy, becomes Double.
            midend.setTrainerPolicy(midend.trainerPolicy() == strategy::Policy::Double
                                        ? strategy::Policy::Collect
                                        : strategy::Policy::Double);
            break;
        case MenuCommand::TopHolds:
            out.title = title;
            out.lines = listed("The best holds of the hand on show, best first:",
                               midend.topHolds(kTopHolds));
            break;
        case MenuCommand::Record:
            out.title = title;
            out.lines = listed("How you have played since the program started:", midend.record());
            // The chart and its spoken summary are added only once a hand has been drawn; the
            // summary goes after the listed lines.
            if (!midend.handPoints().empty()) {
                out.chart = handChart(midend.handPoints());
                // The picture said in words, last, as the chart's own description says it.
                out.lines->push_back(out.chart->summary);
            }
            break;
        case MenuCommand::StrategyTable:
            out.title = title;
            out.lines = listed("The strategy tables of this machine, which hold to keep:",
                               strategy::strategyTableLines(midend.trainerPolicy()));
            break;
        case MenuCommand::Practice: {
            // Practised at the machine's stake, so the amounts are the ones it plays for.
            Currency stake = midend.readings().bet;
            // A bet that is not on the stake ladder is replaced by the lowest stake, so practice
            // always plays at a ladder stake.
            if (std::find(kStakeLadder.begin(), kStakeLadder.end(), stake) == kStakeLadder.end())
                stake = kLowestStake;
            out.title = title;
            out.practice =
                MenuOutcome::PracticeStart{midend.mistakeLines(), stake, midend.trainerPolicy()};
            break;
        }
        case MenuCommand::Help:
            // Only the topic is passed back; the front end shows the page itself.
            out.help = item.topic;
            break;
        case MenuCommand::Analyse:
            out.title = title;
            out.analyser = analyserStart(midend);
            break;
    }
    return out;
}

namespace testing {
// The item is added to every menu whose id matches. A front end built earlier does not see it.
void appendMenuItem(std::string_view menuId, MenuItem item) {
    for (Menu& menu : bar()) {
        if (menu.id == menuId) menu.items.push_back(std::move(item));
    }
}

// Every item with a matching id is removed, not just the first.
void removeMenuItem(std::string_view menuId, std::string_view itemId) {
    for (Menu& menu : bar()) {
        if (menu.id == menuId)
            std::erase_if(menu.items, [itemId](const MenuItem& item) { return item.id == itemId; });
    }
}
}  // namespace testing

}  // namespace vilkara
