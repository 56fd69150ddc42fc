/*
 * Checks the form itself: the state it opens in, which controls show, access keys, tab order,
 * geometry, captions, colours, fonts, blinking colours and timers, all read through the Machine
 * fixture's c(id) and m(). The first test reads the fixture before any newGame. The access-key
 * test plays one game step by step, each step building on the state the last one left. The last
 * test checks that controlName and findControl map every control to its name and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "machine.h"

namespace vilkara::testing {
namespace {

using Id = ControlId;

class DesignState : public Machine {};

TEST_F(DesignState, OpensWithOnlyNewGameAndExitUsableAndEverythingZero) {
    EXPECT_EQ(m().wallet, Currency{});
    EXPECT_EQ(m().credits, Currency{});
    EXPECT_EQ(m().winnings, Currency{});
    EXPECT_EQ(m().bet, Currency{});
    // No clock time is set before a game starts.
    EXPECT_FALSE(m().minutes.has_value());
    EXPECT_TRUE(c(Id::menudeal).enabled);
    EXPECT_TRUE(c(Id::menuexit).enabled);
    EXPECT_FALSE(c(Id::menupause).enabled);
    EXPECT_FALSE(c(Id::menustop).enabled);
    EXPECT_EQ(c(Id::menudeal).shortcut, "F2");
    EXPECT_EQ(c(Id::menupause).shortcut, "F12");

    // Every button refuses a click: the visible ones are disabled, the coin buttons hidden.
    for (const Id id : kButtons) {
        // click returns false when a control refuses the click.
        EXPECT_FALSE(click(id)) << frmvl::controlName(id);
    }
    EXPECT_FALSE(click(Id::menupause));
    EXPECT_FALSE(click(Id::menustop));
    EXPECT_FALSE(click(Id::lblpelit));  // labels have no handler
}

TEST_F(DesignState, ShowsOnlyBannerVersionCreditsTrayAndPlayButtons) {
    // Names are collected in kAllControls order, so the expected list must follow that order as
    // well as hold the same names.
    std::vector<std::string_view> visible;
    for (const Id id : kAllControls) {
        const Control& ctl = c(id);
        if (ctl.kind != ControlKind::Menu && ctl.visible) visible.push_back(frmvl::controlName(id));
    }
    const std::vector<std::string_view> expected = {
        "imgotsikko",  "Lblver",      "Label1",    "cmdlukitse1", "cmdlukitse2", "cmdlukitse3",
        "cmdlukitse4", "cmdlukitse5", "cmdvoitto", "cmdpieni",    "cmdsuuri",    "cmdtuplaus",
        "cmdpanos",    "cmdjako",     "Line1",     "Line2",       "Line3"};
    EXPECT_EQ(visible, expected);
}

// Two buttons share an access key (D: Deal, the second Deal and Double; B: Bet and Big); a key
// presses the one usable button that has it, so no two that share one may be usable at once.
// Checked in every step of a game: before it, between hands, locking, a win waiting, a call, paused
// and over.
TEST_F(DesignState, NoTwoUsableButtonsShareAnAccessKey) {
    // Returns an empty string when no two usable buttons share a key, or else the first problem
    // found. Hidden or disabled buttons are skipped, and a usable button whose caption gives no
    // key (accessKeyOf returns 0) counts as a failure on its own.
    const auto clash = [this]() -> std::string {
        std::map<char, Id> usable;
        for (const Id id : kButtons) {
            const Control& b = c(id);
            if (!b.visible || !b.enabled) continue;
            const char key = accessKeyOf(b.caption);
            if (key == 0) return std::string(frmvl::controlName(id)) + " has no access key";
            // emplace refuses a key that is already taken, and other then points at the button
            // that took it first.
            const auto [other, added] = usable.emplace(key, id);
            if (!added) {
                return std::string(frmvl::controlName(other->second)) + " and " +
                       std::string(frmvl::controlName(id)) + " are usable at once on " + key;
            }
        }
        return {};
    };
    EXPECT_EQ(clash(), "") << "at start";
    // The steps run in order on one machine, so each starts from the state the previous one left.
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"a new game", [&] { newGame(); }},
        {"coins in",
         [&] {
             // Coins 1 and 3 add 2.50.
             coins({1, 3});
         }},
        {"a stake chosen", [&] { ASSERT_TRUE(click(Id::cmdpanos)); }},
        {"dealt",
         [&] {
             cards({1, 14, 27, 5, 6});
             // A failed ASSERT returns only from this step's lambda; the loop still runs the clash
             // check after it.
             ASSERT_TRUE(click(Id::cmdjako));
         }},
        {"three aces locked and drawn",
         [&] {
             for (int seat : {1, 2, 3}) ASSERT_TRUE(click(kLockButtons.number(seat)));
             // With seats 1 to 3 locked, codes 7 and 8 fill seats 4 and 5.
             cards({7, 8});
             ASSERT_TRUE(click(Id::cmdjako2));
             ASSERT_TRUE(c(Id::cmdtuplaus).enabled);
         }},
        {"doubled, the call waiting",
         [&] {
             // Card 20 wins either call, as the double-up tests show, so cmdsuuri in the next step
             // is a right call.
             doubleCard(20);
             ASSERT_TRUE(click(Id::cmdtuplaus));
         }},
        {"called right", [&] { ASSERT_TRUE(click(Id::cmdsuuri)); }},
        {"paid", [&] { ASSERT_TRUE(click(Id::cmdvoitto)); }},
        {"stopped", [&] { ASSERT_TRUE(click(Id::menustop)); }},
    };
    for (const auto& s : steps) {
        s.step();
        EXPECT_EQ(clash(), "") << s.what;
    }
}

// The tab order runs along the lock row, then the row of play from Small to Deal, then Pay, the
// coins and the second Deal; each button is in it once.
TEST_F(DesignState, TheTabOrderRunsThroughTheRowsOfButtons) {
    // Pairs sort by tab index first, and the indices are unique (see the last design test), so the
    // names never decide the order.
    std::vector<std::pair<int, std::string_view>> order;
    for (const Id id : kButtons) order.emplace_back(c(id).tabIndex, frmvl::controlName(id));
    std::sort(order.begin(), order.end());
    std::vector<std::string_view> names;
    for (const auto& [tab, name] : order) names.push_back(name);
    const std::vector<std::string_view> expected = {
        "cmdlukitse1", "cmdlukitse2", "cmdlukitse3", "cmdlukitse4", "cmdlukitse5", "cmdpieni",
        "cmdsuuri",    "cmdtuplaus",  "cmdpanos",    "cmdjako",     "cmdvoitto",   "cmdinsert2",
        "cmdinsert1",  "cmdinsert3",  "cmdinsert4",  "cmdjako2"};
    EXPECT_EQ(names, expected);
    // Along each row the order runs left to right.
    for (int k = 1; k < kLockButtons.size; ++k) {
        EXPECT_LT(c(kLockButtons[k - 1]).left, c(kLockButtons[k]).left);
    }
    const Id play[] = {Id::cmdpieni, Id::cmdsuuri, Id::cmdtuplaus, Id::cmdpanos, Id::cmdjako};
    for (std::size_t k = 1; k < std::size(play); ++k) {
        EXPECT_LT(c(play[k - 1]).left, c(play[k]).left);
        // The buttons of the play row also share one top edge.
        EXPECT_EQ(c(play[k - 1]).top, c(play[k]).top);
    }
}

// No two buttons cover each other, but the two Deals, which share one place and never show
// together.
TEST_F(DesignState, ButtonsDoNotOverlapButTheTwoDealsShareTheirPlace) {
    const auto box = [this](Id id) {
        const Control& b = c(id);
        // {left, top, right, bottom} in form units.
        return std::array{b.left, b.top, b.left + b.width, b.top + b.height};
    };
    EXPECT_EQ(box(Id::cmdjako), box(Id::cmdjako2));
    for (const Id a : kButtons) {
        for (const Id b : kButtons) {
            // Skipping a >= b leaves out each button against itself and visits each pair once.
            if (a >= b || (a == Id::cmdjako && b == Id::cmdjako2)) continue;
            const auto p = box(a), q = box(b);
            // Since the tests use <=, boxes whose edges only touch count as apart.
            const bool apart = p[2] <= q[0] || q[2] <= p[0] || p[3] <= q[1] || q[3] <= p[1];
            EXPECT_TRUE(apart) << frmvl::controlName(a) << " and " << frmvl::controlName(b);
        }
    }
}

TEST_F(DesignState, LabelsAndMenusCarryTheirDesignCaptionsColoursAndFonts) {
    const Rgb yellow{255, 255, 0}, orange{255, 128, 0}, red{255, 0, 0}, green{0, 255, 0},
        white{255, 255, 255}, black{0, 0, 0}, blue{0, 0, 255};
    const struct {
        Id id;
        const char* caption;  // null: the wording is the makers' own
        Rgb fore, back;
        FontRole font;
    } labels[] = {
        {Id::Lblver, "Ver. 1.01", green, black, FontRole::Value},
        {Id::Label1, nullptr, green, black, FontRole::Credits},
        {Id::Lblpause, "Paused!", red, black, FontRole::Value},
        {Id::lbleuros, "Euros:", yellow, black, FontRole::Heading},
        {Id::lblcredits, "Credits:", yellow, black, FontRole::Heading},
        {Id::lblwon, "Won:", yellow, black, FontRole::Heading},
        {Id::lblante, "Bet:", yellow, black, FontRole::Heading},
        {Id::lblrahaa, "", orange, black, FontRole::Value},
        {Id::lblpelit, "", orange, black, FontRole::Value},
        {Id::lblvoitot, "", orange, black, FontRole::Value},
        {Id::lblpanos, "", orange, black, FontRole::Value},
        {Id::lblmin, "", red, black, FontRole::Clock},
        {Id::lblkaksoispiste, ":", red, black, FontRole::Clock},
        {Id::lblsek, "", red, black, FontRole::Clock},
        {Id::lbllukittu1, "LOCKED", white, blue, FontRole::Lock},
        {Id::lbllukittu2, "LOCKED", white, blue, FontRole::Lock},
        {Id::lbllukittu3, "LOCKED", white, blue, FontRole::Lock},
        {Id::lbllukittu4, "LOCKED", white, blue, FontRole::Lock},
        {Id::lbllukittu5, "LOCKED", white, blue, FontRole::Lock},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(frmvl::controlName(l.id));
        // An empty caption is still checked: it means the label must start out blank.
        if (l.caption) {
            EXPECT_EQ(c(l.id).caption, l.caption);
        }
        EXPECT_EQ(c(l.id).fore, l.fore);
        EXPECT_EQ(c(l.id).back, l.back);
        EXPECT_EQ(c(l.id).font, l.font);
    }

    const char* names[8] = {"Five of a kind", "Straight flush", "Four of a kind",  "Full house",
                            "Flush",          "Straight",       "Three of a kind", "Two pairs"};
    // Amounts at the opening 0.20 stake, written with comma decimals: five of a kind pays 4.00 and
    // shows as "4", and a full house pays 1.60 and shows as "1,6", matching the payouts at 20
    // cents.
    const char* amounts[8] = {"4", "3", "2", "1,6", "1,2", "0,8", "0,4", "0,4"};
    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r + 1);
        EXPECT_EQ(c(kPayNames[r]).caption, names[r]);
        EXPECT_EQ(c(kPayAmounts[r]).caption, amounts[r]);
        EXPECT_EQ(c(kPayEuros[r]).caption, "Eur");
        // The name, amount and Eur cells of each pay row are all yellow on black.
        for (const ControlRange column : {kPayNames, kPayAmounts, kPayEuros}) {
            EXPECT_EQ(c(column[r]).fore, yellow);
            EXPECT_EQ(c(column[r]).back, black);
        }
    }

    const struct {
        Id id;
        const char* caption;
        const char* shortcut;
    } menus[] = {{Id::menufile, "File", ""},
                 {Id::menudeal, "New Game", "F2"},
                 {Id::menupause, "Pause", "F12"},
                 {Id::menustop, "Stop the game", ""},
                 {Id::menuexit, "Exit", ""}};
    for (const auto& menu : menus) {
        EXPECT_EQ(c(menu.id).caption, menu.caption);
        EXPECT_EQ(c(menu.id).shortcut, menu.shortcut);
    }
}

// Every game button at rest in its design colour, lit by the blinking in its own colour, and back.
TEST_F(DesignState, GameButtonsBlinkInTheirOwnLitAndRestingColours) {
    const struct {
        Id id;
        Rgb lit, rest;
    } buttons[] = {
        {Id::cmdjako, {0, 255, 0}, {0, 64, 0}},      {Id::cmdjako2, {0, 255, 0}, {0, 64, 0}},
        {Id::cmdpanos, {0, 0, 255}, {0, 0, 64}},     {Id::cmdvoitto, {0, 192, 192}, {0, 64, 64}},
        {Id::cmdlukitse1, {255, 0, 0}, {128, 0, 0}}, {Id::cmdlukitse2, {255, 0, 0}, {128, 0, 0}},
        {Id::cmdlukitse3, {255, 0, 0}, {128, 0, 0}}, {Id::cmdlukitse4, {255, 0, 0}, {128, 0, 0}},
        {Id::cmdlukitse5, {255, 0, 0}, {128, 0, 0}}, {Id::cmdtuplaus, {255, 255, 0}, {128, 128, 0}},
        {Id::cmdpieni, {255, 128, 0}, {128, 64, 0}}, {Id::cmdsuuri, {255, 128, 0}, {128, 64, 0}},
    };
    for (const auto& b : buttons) EXPECT_EQ(c(b.id).back, b.rest) << frmvl::controlName(b.id);
    // All twelve enabled at once, as no phase of play has them, so one blink shows every colour.
    for (const auto& b : buttons) c(b.id).enabled = true;
    // Timer10 ticks every 1000 ms, as the interval table below shows.
    m().enable(m().Timer10);
    // At the first tick every enabled button shows its lit colour.
    m().advance(1'000);
    for (const auto& b : buttons) EXPECT_EQ(c(b.id).back, b.lit) << frmvl::controlName(b.id);
    // Half a second later every button is back at rest.
    m().advance(500);
    for (const auto& b : buttons) EXPECT_EQ(c(b.id).back, b.rest) << frmvl::controlName(b.id);
    // This reaches 2000 ms, Timer10's second tick, before newGame runs.
    m().advance(500);
    newGame();  // New Game puts lit buttons to rest
    for (const auto& b : buttons) EXPECT_EQ(c(b.id).back, b.rest) << frmvl::controlName(b.id);
}

TEST_F(DesignState, StartsOnlyTheStirringAndTheCoinSweepTimers) {
    // Intervals in milliseconds for Timer1 to Timer13, indexed by t − 1.
    const int intervals[] = {300, 400, 300, 400, 300, 400, 300, 400, 5, 1000, 500, 2000, 1000};
    for (int t = 1; t <= 13; ++t) {
        EXPECT_EQ(m().timer(t).interval, intervals[t - 1]) << t;
        // Only timers 9 and 12 run before any game.
        EXPECT_EQ(m().timer(t).enabled, t == 9 || t == 12) << t;
    }
}

// Rules every control of the inventory keeps, whatever its place: a front end can build the
// window from it as it stands.
TEST_F(DesignState, EveryControlLiesInsideTheClientArea) {
    // The client area is 954 by 559. Lines have no box, so only their endpoints are checked, and
    // menus are skipped.
    for (const Id id : kAllControls) {
        const Control& ctl = c(id);
        SCOPED_TRACE(frmvl::controlName(id));
        if (ctl.kind == ControlKind::Menu) continue;
        if (ctl.kind == ControlKind::Line) {
            for (const double x : {ctl.x1, ctl.x2}) EXPECT_TRUE(x >= 0 && x <= 954);
            for (const double y : {ctl.y1, ctl.y2}) EXPECT_TRUE(y >= 0 && y <= 559);
            continue;
        }
        EXPECT_GE(ctl.left, 0);
        EXPECT_GE(ctl.top, 0);
        EXPECT_GT(ctl.width, 0);
        EXPECT_GT(ctl.height, 0);
        // A control may reach the right and bottom limits exactly.
        EXPECT_LE(ctl.left + ctl.width, 954);
        EXPECT_LE(ctl.top + ctl.height, 559);
    }
}

TEST_F(DesignState, EveryButtonHasItsOwnTabIndexAndNothingElseHasOne) {
    std::set<int> seen;
    for (const Id id : kAllControls) {
        const Control& ctl = c(id);
        SCOPED_TRACE(frmvl::controlName(id));
        if (ctl.kind == ControlKind::Button) {
            EXPECT_GE(ctl.tabIndex, 0);
            EXPECT_TRUE(seen.insert(ctl.tabIndex).second) << "tab index " << ctl.tabIndex;
        } else {
            // Every control that is not a button carries −1.
            EXPECT_EQ(ctl.tabIndex, -1);
        }
    }
}

TEST(ControlNames, RoundTripEveryControl) {
    for (const ControlId id : kAllControls) {
        EXPECT_EQ(frmvl::findControl(frmvl::controlName(id)), id);
    }
    // A name that matches no control gives no value.
    EXPECT_FALSE(frmvl::findControl("cmdnothing").has_value());
}

}  // namespace
}  // namespace vilkara::testing
