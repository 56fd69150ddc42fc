/*
 * Checks the help pages, tooltips and key list against what the machine itself holds: the designed
 * controls, the pay captions at each stake, the stake ladder, the menu bar and the manual page on
 * disk. Small helpers find a section by part of its heading, find an exact line, read a
 * comma-decimal caption back into a Currency and upper-case an access key, and Designed looks
 * controls up by id in the design table. Each test builds its pages fresh from the help functions,
 * so none depends on another's state.
 */
#include "midend/help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "midend/menus.h"
#include "midend/spoken.h"
#include "rules/design.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara::testing {
namespace {

// The controls as the window opens.
struct Designed {
    // Indexes the design table by the id's enum value, so it relies on the table holding the
    // controls in ControlId order.
    const Control& control(ControlId id) const {
        return designControls()[static_cast<std::size_t>(id)];
    }
};

// Takes the first section whose heading contains the text anywhere; it returns nullptr when none
// does, which is why every caller asserts on it before use.
const HelpSection* sectionOf(const HelpPage& page, const std::string& heading) {
    for (const HelpSection& s : page.sections) {
        if (s.heading.find(heading) != std::string::npos) return &s;
    }
    return nullptr;
}

// The line has to match exactly, not just contain the text.
bool hasLine(const HelpSection& section, const std::string& line) {
    return std::find(section.lines.begin(), section.lines.end(), line) != section.lines.end();
}

// A pay-table caption as an amount: "1,6" is 1.60 euros, "12" is 12.00.
Currency captionAmount(std::string_view caption) {
    // For "1,6" the comma is at 1, so the whole part 1 gives one kPerEuro, then the digit 6 adds 6
    // tenths of it, 1.60 euros. For "12" find gives npos, substr takes the whole string and the
    // loop is skipped, 12 euros.
    const std::size_t comma = caption.find(',');
    std::int64_t units = std::stoll(std::string(caption.substr(0, comma))) * Currency::kPerEuro;
    if (comma != std::string_view::npos) {
        std::int64_t scale = Currency::kPerEuro / 10;
        for (const char digit : caption.substr(comma + 1)) {
            units += (digit - '0') * scale;
            scale /= 10;
        }
    }
    return Currency{units};
}

// The cast to unsigned char keeps std::toupper defined for any char value.
std::string upper(char key) {
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
}

// Pins the page order and titles, that the Rules page alone is checked to carry F1, that no
// section, heading or line is empty, and what the About page opens with.
TEST(Help, ThreePagesWithHeadedLinesAndTheRulesOnF1) {
    const std::vector<HelpPage> pages = helpPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].title, "Keys");
    EXPECT_EQ(pages[1].title, "Rules");
    EXPECT_EQ(pages[1].shortcut, "F1");
    EXPECT_EQ(pages[2].title, "About");
    for (const HelpPage& page : pages) {
        ASSERT_FALSE(page.sections.empty()) << page.title;
        for (const HelpSection& s : page.sections) {
            EXPECT_FALSE(s.heading.empty()) << page.title;
            EXPECT_FALSE(s.lines.empty()) << page.title << ": " << s.heading;
            for (const std::string& line : s.lines) EXPECT_FALSE(line.empty()) << s.heading;
        }
    }
    const HelpPage about = helpPage(HelpTopic::About);
    EXPECT_EQ(about.sections[0].heading, "Vilkara " + programVersion());
    EXPECT_TRUE(
        hasLine(about.sections[0],
                designControls()[static_cast<std::size_t>(ControlId::Label1)].caption + "."));
    // The licence may be on any line of the first section, so the search is folded over all of
    // them.
    bool licence = false;
    for (const std::string& line : about.sections[0].lines) {
        licence = licence || line.find("GPL-3.0-or-later") != std::string::npos;
    }
    EXPECT_TRUE(licence);
}

// Every line is built from the machine's pay table: checked here against the amount captions the
// machine shows at each stake, so a changed multiplier or caption shows up in one or the other.
TEST(Help, PayTableLinesAreTheMachinesOwn) {
    // Rows 1 to 8 are the paying hands; each one's line has to be in the pay table section and
    // begin with its hand name.
    const HelpPage rules = helpPage(HelpTopic::Rules);
    const HelpSection* table = sectionOf(rules, "pay table");
    ASSERT_NE(table, nullptr);
    for (int row = 1; row <= 8; ++row) {
        const std::string line = payTableLine(row);
        SCOPED_TRACE(line);
        EXPECT_TRUE(hasLine(*table, line));
        EXPECT_TRUE(line.starts_with(std::string(kHandNames[row]) + ": "));
        // The multiplier is read from the top stake: the caption's units divided by the stake's
        // units, an integer division, so a caption of 2,00 at a stake of 1,00 must be said as "2
        // times the stake".
        const Currency atTop = captionAmount((*payCaptions(kHighestStake))[row - 1]);
        EXPECT_NE(line.find(std::to_string(atTop.units / kHighestStake.units) + " times the stake"),
                  std::string::npos);
        for (const Currency stake : kStakeLadder) {
            const Currency pays = captionAmount((*payCaptions(stake))[row - 1]);
            // The amount at each rung is written with a point, and only the lowest stake's amount
            // carries " euros" after it.
            const std::string said = twoDecimals(pays, '.') +
                                     (stake == kLowestStake ? " euros" : "") + " at " +
                                     twoDecimals(stake, '.');
            EXPECT_NE(line.find(said), std::string::npos) << said;
        }
    }

    // The hands that skip the double-up at each stake are those whose caption reaches 10 euros.
    const HelpSection* ceiling = sectionOf(rules, "or more");
    ASSERT_NE(ceiling, nullptr);
    for (const Currency stake : kStakeLadder) {
        const std::string at = "At a stake of " + twoDecimals(stake, '.') + ",";
        const auto line = std::find_if(ceiling->lines.begin(), ceiling->lines.end(),
                                       [&](const std::string& l) { return l.starts_with(at); });
        ASSERT_NE(line, ceiling->lines.end()) << at;
        for (int row = 1; row <= 8; ++row) {
            // A hand goes straight into the credits at a stake when its caption there is at or
            // above kDoubleUpCeiling.
            const bool straightIn =
                captionAmount((*payCaptions(stake))[row - 1]) >= kDoubleUpCeiling;
            std::string name(kHandNames[row]);
            // Names are lower-cased at the start, as they stand inside a sentence; the pattern
            // wants ", " or "and " before the name and " (" after it, so the check is on the
            // listing, not just the word.
            name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
            const bool named = std::regex_search(*line, std::regex("(, |and )" + name + " \\("));
            EXPECT_EQ(named, straightIn) << *line << " / " << kHandNames[row];
        }
    }
}

// Only buttons have tooltips: each begins with the spoken caption and ends with its upper-cased
// access key in brackets, and the set of tips must be as large as kButtons so no two are alike.
TEST(Help, EveryButtonHasATooltipNamingItsAccessKey) {
    const Designed m;
    std::set<std::string> tips;
    for (const ControlId id : kAllControls) {
        const Control& c = m.control(id);
        const std::string tip = toolTip(id);
        if (c.kind != ControlKind::Button) {
            EXPECT_EQ(tip, "") << controlName(id);
            continue;
        }
        SCOPED_TRACE(tip);
        EXPECT_TRUE(tip.starts_with(spokenCaption(c.caption)));
        EXPECT_TRUE(tip.ends_with(" (" + upper(accessKeyOf(c.caption)) + ")"));
        tips.insert(tip);
    }
    EXPECT_EQ(tips.size(), static_cast<std::size_t>(kButtons.size)) << "no two buttons alike";
    EXPECT_EQ(toolTip(ControlId::cmdjako), "Deal (D)");
    EXPECT_EQ(toolTip(ControlId::cmdinsert2), "Drop 1 Euro (O)");
}

// The key list names every button and menu shortcut once, and only keys the machine answers to:
// a letter or digit is a button's access key or a menu command's shortcut, a function key a menu
// shortcut or one of the keys both front ends take themselves (the rules, the reading of where
// you stand, the menu bar).
TEST(Help, EveryKeyListedIsOneTheMachineAnswersTo) {
    // Every shortcut the machine has, from its controls and from the menu items.
    const Designed m;
    std::set<std::string> shortcuts;
    for (const ControlId id : kAllControls) {
        if (!m.control(id).shortcut.empty()) shortcuts.insert(m.control(id).shortcut);
    }
    for (const Menu& menu : menuBar()) {
        for (const MenuItem& item : menu.items) {
            if (!item.shortcut.empty()) shortcuts.insert(item.shortcut);
        }
    }
    // Keys the front ends handle themselves, with no control or menu item behind them.
    const std::set<std::string> frontEndKeys = {
        "F1", "F5", "F6", "F10", "Alt then Down", "Tab", "Shift+Tab", "Space", "Enter", "Escape"};
    std::multiset<ControlId> listedButtons;
    std::set<std::string> listedKeys;
    for (const KeyHelp& k : keyList()) {
        SCOPED_TRACE(k.does);
        ASSERT_FALSE(k.keys.empty());
        for (const std::string& key : k.keys) {
            listedKeys.insert(key);
            // A one-character key with no buttons must be a shortcut; with buttons it must be the
            // access key of one of them; a longer key must be a shortcut or one of the front end's
            // own.
            if (key.size() == 1 && k.buttons.empty()) {
                EXPECT_TRUE(shortcuts.contains(key)) << key;
            } else if (key.size() == 1) {
                const bool pressesItsButton = std::any_of(
                    k.buttons.begin(), k.buttons.end(),
                    [&](ControlId b) { return upper(accessKeyOf(m.control(b).caption)) == key; });
                EXPECT_TRUE(pressesItsButton) << key;
            } else {
                EXPECT_TRUE(shortcuts.contains(key) || frontEndKeys.contains(key)) << key;
            }
        }
        // Each button an entry names has to have its own access key among that entry's keys.
        for (const ControlId b : k.buttons) {
            listedButtons.insert(b);
            const std::string key = upper(accessKeyOf(m.control(b).caption));
            EXPECT_NE(std::find(k.keys.begin(), k.keys.end(), key), k.keys.end()) << key;
        }
    }
    // The multiset counts names, so a button listed twice or not at all fails.
    for (const ControlId b : kButtons) EXPECT_EQ(listedButtons.count(b), 1u) << controlName(b);
    for (const std::string& s : shortcuts) EXPECT_TRUE(listedKeys.contains(s)) << s;
    EXPECT_TRUE(listedKeys.contains("F1"));
    EXPECT_TRUE(listedKeys.contains("F5"));

    // The Keys page shows them all, the locks' digits as one range.
    const HelpPage keys = helpPage(HelpTopic::Keys);
    // Lines are joined with a newline after each, so a search starting with "\n" finds the text
    // only at the start of a line after the first.
    std::string page;
    for (const HelpSection& s : keys.sections) {
        for (const std::string& line : s.lines) page += line + "\n";
    }
    EXPECT_NE(page.find("\n1 to 5: lock or unlock"), std::string::npos) << page;
    EXPECT_NE(page.find("\nP: Pay: takes a waiting win into the credits"), std::string::npos);
    EXPECT_NE(page.find("F5: says the credits, the stake, the wallet, the time left and the hand "
                        "on show"),
              std::string::npos);
}

// The menus as the bar holds them, File, Trainer and Help, and every Trainer command is explained
// in Keys and the manual page, which both say what the trainer's values assume.
TEST(Help, TheTrainerMenuIsCoveredAndTheMenuBarTextFollowsTheBar) {
    std::vector<std::string> titles;
    const Menu* trainerMenu = nullptr;
    // Titles are compared in their spoken form, and the Trainer menu is found by its id, not by
    // its caption.
    for (const Menu& menu : menuBar()) {
        titles.push_back(spokenCaption(menu.title));
        if (menu.id == "menutrainer") trainerMenu = &menu;
    }
    ASSERT_EQ(titles, (std::vector<std::string>{"File", "Trainer", "Help"}));
    ASSERT_NE(trainerMenu, nullptr);

    const auto text = [](const HelpPage& page) {
        std::string all;
        for (const HelpSection& s : page.sections) {
            for (const std::string& line : s.lines) all += line + "\n";
        }
        return all;
    };
    const std::string keys = text(helpPage(HelpTopic::Keys));
    const std::string rules = text(helpPage(HelpTopic::Rules));
    EXPECT_NE(keys.find("Right moves on to the Trainer menu, then the Help menu"),
              std::string::npos)
        << keys;
    EXPECT_NE(keys.find("\nH: Hint: "), std::string::npos) << keys;

    // The manual page is read whole from the data directory beside the tests; a missing file fails
    // here rather than making every search below fail.
    std::ifstream file(VILKARA_TESTS_DIR "/../data/vilkara.6");
    ASSERT_TRUE(file) << "the manual page";
    const std::string manual{std::istreambuf_iterator<char>(file), {}};
    for (const MenuItem& item : trainerMenu->items) {
        const std::string caption = spokenCaption(item.caption);
        SCOPED_TRACE(caption);
        EXPECT_NE(keys.find(caption), std::string::npos);
        EXPECT_NE(manual.find(caption), std::string::npos);
    }
    // The keys page, the rules page and the manual all have to state what the trainer's values
    // assume.
    for (const std::string& page : {keys, rules, manual}) {
        EXPECT_NE(page.find("assuming the best doubling"), std::string::npos) << page;
    }
}

TEST(Help, MoneyIsExplainedInTheMachinesOwnWritings) {
    const HelpPage rules = helpPage(HelpTopic::Rules);
    const HelpSection* money = sectionOf(rules, "money");
    ASSERT_NE(money, nullptr);
    std::string all;
    for (const std::string& line : money->lines) all += line + "\n";
    // Each reading pairs one of the machine's own writings of an amount with the plain amount it
    // means, the caption form with a point, the Eur form with a comma and the euro-sign form.
    EXPECT_NE(all.find(".2 is 0.20 euros"), std::string::npos) << all;
    EXPECT_NE(all.find("2.6 is 2.60 euros"), std::string::npos) << all;
    EXPECT_NE(all.find("0,4 Eur is 0.40 euros"), std::string::npos) << all;
    EXPECT_NE(all.find("0,40 \u20ac"), std::string::npos) << all;
}

}  // namespace
}  // namespace vilkara::testing
