// The replay tool as a script sees it: the real executable, fed JSON lines, read back as JSON.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "reference/frmvl.h"
#include "rules/design.h"

namespace vilkara {
namespace {

using nlohmann::json;

// One run of the replay executable: the lines fed to standard input, plus the flags and files that
// run() turns into command-line options. The constructor allows brace forms such as {{lines},
// std::nullopt, true}; reference is not a constructor argument, so a test sets it after
// construction.
struct Script {
    Script(std::vector<std::string> lines, std::optional<std::vector<std::string>> randomLines = {},
           bool printFirst = false)
        : inputs(std::move(lines)), random(std::move(randomLines)), first(printFirst) {}
    std::vector<std::string> inputs;
    // Empty means no --random option is passed; present, even with no lines, the lines are written
    // to a file whose path follows --random.
    std::optional<std::vector<std::string>> random;  // the --random file's lines
    // Adds --first, which prints the state before any input, so a run then has one more output
    // line than inputs.
    bool first = false;
    bool reference = false;  // print the line-by-line machine's state
};

// status is the exit code, or -1 when the process did not exit normally, for example when a signal
// killed it.
struct Outcome {
    int status = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;              // standard error
    // at() throws when fewer states were printed than the test expects, so a short output fails
    // the test instead of reading past the end.
    json state(std::size_t k) const { return json::parse(lines.at(k)); }
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const auto& line : lines) out << line << '\n';
}

// Writes the script into a fresh temporary directory and runs the tool through the shell with
// stdin, stdout and stderr redirected to files there. It reads the outputs back once the process
// has ended, then deletes the directory.
Outcome run(const Script& script) {
    // Counts across the whole test program, so two runs in one test, such as the game and
    // reference runs, never share a directory.
    static int runs = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     ("replay_" + std::string(test->name()) + "_" + std::to_string(++runs));
    std::filesystem::create_directories(dir);
    writeLines(dir / "in", script.inputs);
    // REPLAY_PATH is a string literal pasted in here. The single quotes make the shell take each
    // path as one word even if it contains spaces.
    std::string command = "'" REPLAY_PATH "'";
    if (script.first) command += " --first";
    if (script.reference) command += " --reference";
    if (script.random) {
        writeLines(dir / "random", *script.random);
        command += " --random '" + (dir / "random").string() + "'";
    }
    command += " < '" + (dir / "in").string() + "' > '" + (dir / "out").string() + "' 2> '" +
               (dir / "err").string() + "'";
    // std::system returns a wait status on POSIX; WIFEXITED and WEXITSTATUS decode it below.
    const int raw = std::system(command.c_str());

    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream out(readAll(dir / "out"));
    // getline drops the final newline without adding an empty entry, so N printed states give
    // exactly N entries.
    for (std::string line; std::getline(out, line);) outcome.lines.push_back(line);
    outcome.errors = readAll(dir / "err");
    std::filesystem::remove_all(dir);
    return outcome;
}

std::string click(const std::string& name) {
    return json{{"click", name}}.dump();
}
// Takes any int64, negatives included, so tests can send inputs the tool must reject.
std::string advance(std::int64_t ms) {
    return json{{"advance", ms}}.dump();
}

// 17 significant digits round-trip any double, so the tool parses back exactly the value the
// helper computed.
std::string exact(double value) {
    std::ostringstream text;
    text << std::setprecision(17) << value;
    return text.str();
}
// The scripted values that deal the given card codes, then (optionally) the double-up card.
std::vector<std::string> values(std::initializer_list<int> cards,
                                std::initializer_list<int> doubles = {}) {
    std::vector<std::string> out;
    for (int c : cards) out.push_back(exact(valueForCard(c)));
    for (int c : doubles) out.push_back(exact(valueForDoubleCard(c)));
    return out;
}
// Joins two hands' scripted values in order, so the second hand's deal reads its values only after
// the first hand has used all of its own.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Colours appear in the printed state as three-element arrays, so expected colours are built in
// the same form.
json rgb(int r, int g, int b) {
    return json::array({r, g, b});
}
// Only slots 1 to 5 are the cards on show; the printed hand holds 11 slots, and slot 0 and slots 6
// to 10 are skipped.
std::vector<int> dealt(const json& state) {
    std::vector<int> cards;
    for (int p = 1; p <= 5; ++p) cards.push_back(state["hand"][p].get<int>());
    return cards;
}
// A button counts as usable only when it is both enabled and visible. An enabled but hidden
// button, such as cmdinsert1 in the design state, does not count.
bool usable(const json& state, const char* button) {
    return state["buttons"][button]["enabled"] && state["buttons"][button]["visible"];
}

// The game and the line-by-line machine it replaced, given the same seeded clicks on every command
// and advances from a millisecond to twenty minutes, print the same state byte for byte.
TEST(Replay, TheGameAndTheReferenceMachinePrintTheSameStates) {
    // A fixed seed makes the 1500-input script the same on every run, so a mismatch can be
    // reproduced.
    std::mt19937_64 rng(7);
    std::vector<std::string> names;
    for (const ControlId id : kAllControls) {
        const Control& c = designControls()[static_cast<std::size_t>(id)];
        // menuexit would stop the tool reading partway through, and menufile is rejected as a
        // command; either would cut the comparison short.
        if (id == ControlId::menuexit || id == ControlId::menufile) continue;
        if (c.kind == ControlKind::Button || c.kind == ControlKind::Menu) {
            names.emplace_back(controlName(id));
        }
    }
    Script script{{}};
    for (int k = 0; k < 1500; ++k) {
        const std::uint64_t r = rng();
        // About 3 in 10 inputs are advances. When r % 10 is 0, about one input in ten, the advance
        // is 1 to 1,200,000 ms; otherwise it is 1 to 3000 ms.
        if (r % 10 < 3) {
            script.inputs.push_back(
                advance(1 + static_cast<std::int64_t>(rng() % (r % 10 == 0 ? 1200000 : 3000))));
        } else {
            script.inputs.push_back(click(names[rng() % names.size()]));
        }
    }
    script.first = true;
    const Outcome game = run(script);
    // The second run differs only by --reference, so any differing line comes from the two
    // machines and not from the script.
    script.reference = true;
    const Outcome machine = run(script);
    ASSERT_EQ(game.status, 0) << game.errors;
    ASSERT_EQ(machine.status, 0) << machine.errors;
    ASSERT_EQ(game.lines.size(), script.inputs.size() + 1);
    for (std::size_t k = 0; k < game.lines.size(); ++k) {
        // at() on the reference output throws if it printed fewer lines than the game.
        ASSERT_EQ(game.lines[k], machine.lines.at(k)) << "after input " << k;
    }
}

TEST(Replay, PlaysTwoForcedHandsFromCoinsToCashingOut) {
    // Hand 1 takes six values (five dealt, one drawn) and one double-up card; hand 2 does the
    // same. Without --first, state k is the state after input k, counting from 0.
    const Script script{
        {click("menudeal"), click("cmdjako"), click("cmdinsert1"), advance(300),
         // Hand 1: 10-K of hearts and a 2 of spades; keep the hearts, draw the 9 of hearts.
         click("cmdjako"), click("cmdlukitse1"), click("cmdlukitse2"), click("cmdlukitse3"),
         click("cmdlukitse4"), click("cmdlukitse5"), click("cmdlukitse5"), click("cmdjako2"),
         // Double to 6 euros on the king of spades (Big wins), then collect.
         click("cmdtuplaus"), click("cmdsuuri"), click("cmdvoitto"),
         // Hand 2: two pairs (0.40), doubled to 0.80 and lost on Small against a king.
         click("cmdjako"), click("cmdlukitse1"), click("cmdlukitse2"), click("cmdlukitse3"),
         click("cmdlukitse4"), click("cmdjako2"), click("cmdtuplaus"), click("cmdpieni"),
         // With nothing won, Pay cashes the credits out to the wallet.
         click("cmdvoitto")},
        values({10, 11, 12, 13, 41, 9}, {52}) + values({2, 15, 31, 44, 8, 12}, {13})};
    const Outcome out = run(script);
    ASSERT_EQ(out.status, 0) << out.errors;
    ASSERT_EQ(out.lines.size(), script.inputs.size());

    // State 0 follows menudeal. The status text below pairs wallet 100000 with "10,00 €", so the
    // printed amounts use 10000 units per euro.
    const json newGame = out.state(0);
    EXPECT_EQ(newGame["wallet"], 100000);
    EXPECT_EQ(newGame["credits"], 0);
    EXPECT_EQ(newGame["minutes"], 15);
    EXPECT_TRUE(newGame["timers"]["Timer13"]);
    EXPECT_TRUE(usable(newGame, "cmdinsert4"));
    // Deal is disabled with no credits: the refused click changes nothing in the machine, and
    // the status line says why.
    json refused = out.state(1);
    EXPECT_EQ(refused["status"], "Deal needs credits. Wallet 10,00 \u20ac: Drop a coin");
    // Copying the new game's status into the refused state means the comparison checks that
    // nothing but the status changed.
    refused["status"] = newGame["status"];
    EXPECT_EQ(refused, newGame);

    const json coin = out.state(2);
    // cmdinsert1 moved 20000 (2 €) from the wallet to the credits and set the first stake, 2000
    // (0.20 €). The captions show euros without a leading zero, as in " .2".
    EXPECT_EQ(coin["wallet"], 80000);
    EXPECT_EQ(coin["credits"], 20000);
    EXPECT_EQ(coin["bet"], 2000);
    EXPECT_EQ(coin["labels"]["lblrahaa"]["caption"], " 8");
    EXPECT_EQ(coin["labels"]["lblpelit"]["caption"], " 2");
    EXPECT_EQ(coin["labels"]["lblpanos"]["caption"], " .2");
    EXPECT_TRUE(coin["labels"]["lblwinc1"]["visible"]);
    EXPECT_TRUE(coin["pictures"]["img1"]["visible"]);
    EXPECT_TRUE(usable(coin, "cmdjako"));
    EXPECT_TRUE(usable(coin, "cmdvoitto"));

    const json dropped = out.state(3);
    // t counts milliseconds since the run began, and this is the first advance.
    EXPECT_EQ(dropped["t"], 300);
    EXPECT_FALSE(dropped["pictures"]["img1"]["visible"]);
    EXPECT_TRUE(dropped["pictures"]["img2"]["visible"]);
    EXPECT_FALSE(dropped["timers"]["Timer1"]);
    // The stirring takes nothing from the script but still counts: 300 ms is 60 ticks.
    EXPECT_EQ(dropped["rng"], 60);

    // Credits are 20000 minus the 2000 stake. rng rose from 60 to 65 because the five dealt cards
    // each took one scripted value.
    const json deal = out.state(4);
    EXPECT_EQ(deal["credits"], 18000);
    EXPECT_EQ(dealt(deal), (std::vector<int>{10, 11, 12, 13, 41}));
    EXPECT_EQ(deal["pictures"]["imghertta10"], (json{{"visible", true}, {"left", 333}}));
    EXPECT_EQ(deal["pictures"]["imgpata2"], (json{{"visible", true}, {"left", 844}}));
    EXPECT_FALSE(deal["buttons"]["cmdjako"]["visible"]);
    EXPECT_TRUE(usable(deal, "cmdjako2"));
    EXPECT_TRUE(usable(deal, "cmdlukitse3"));
    EXPECT_FALSE(deal["menus"]["menupause"]);
    EXPECT_EQ(deal["rng"], 65);

    // State 10 follows five lock clicks and a second click on lock 5, which leaves four cards
    // locked.
    const json locked = out.state(10);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_TRUE(locked["labels"]["lbllukittu" + std::to_string(p)]["visible"]) << p;
    }
    EXPECT_FALSE(locked["labels"]["lbllukittu5"]["visible"]) << "a second click unlocks";

    // The only unlocked slot, slot 5, takes the sixth scripted value, 9. Winnings of 30000 are 15
    // times the 2000 stake, and the pay-table row for hand class 2 is lit blue.
    const json draw = out.state(11);
    EXPECT_EQ(dealt(draw), (std::vector<int>{10, 11, 12, 13, 9}));
    EXPECT_EQ(draw["handclass"], 2);
    EXPECT_EQ(draw["winnings"], 30000);
    EXPECT_EQ(draw["labels"]["lblvoitot"]["caption"], " 3");
    EXPECT_EQ(draw["labels"]["lblwinc2"]["back"], rgb(0, 0, 255));
    EXPECT_EQ(draw["labels"]["lblwinc1"]["back"], rgb(0, 0, 0));
    EXPECT_FALSE(draw["labels"]["lbllukittu1"]["visible"]);
    EXPECT_TRUE(usable(draw, "cmdtuplaus"));
    EXPECT_TRUE(usable(draw, "cmdvoitto"));
    EXPECT_FALSE(draw["buttons"]["cmdjako"]["enabled"]) << "a waiting win blocks the next deal";

    // After Double, the offered amount already shows as 60000. Only slot 3 holds a card, the
    // scripted double-up card 52, and it is not shown until a guess is made.
    const json doubled = out.state(12);
    EXPECT_EQ(doubled["winnings"], 60000);
    EXPECT_EQ(dealt(doubled), (std::vector<int>{0, 0, 52, 0, 0}));
    EXPECT_FALSE(doubled["pictures"]["imghertta10"]["visible"]);
    EXPECT_FALSE(doubled["pictures"]["imgpata13"]["visible"]) << "the card stays face down";
    EXPECT_TRUE(usable(doubled, "cmdpieni"));
    EXPECT_TRUE(usable(doubled, "cmdsuuri"));
    EXPECT_FALSE(doubled["buttons"]["cmdvoitto"]["enabled"]);

    const json big = out.state(13);
    EXPECT_EQ(big["pictures"]["imgpata13"], (json{{"visible", true}, {"left", 586}}));
    EXPECT_EQ(big["winnings"], 60000);
    EXPECT_TRUE(usable(big, "cmdtuplaus"));

    // Collecting adds the 60000 win to the 18000 credits, giving 78000; the wallet stays at 80000.
    const json collected = out.state(14);
    EXPECT_EQ(collected["winnings"], 0);
    EXPECT_EQ(collected["credits"], 78000);
    EXPECT_EQ(collected["wallet"], 80000);
    EXPECT_TRUE(usable(collected, "cmdjako"));

    // State 20 follows hand 2's draw: credits are 78000 minus the stake, giving 76000. Four cards
    // were locked, so slot 5's 8 became the scripted 12, and two pairs pay 4000, twice the stake.
    const json twoPairs = out.state(20);
    EXPECT_EQ(dealt(twoPairs), (std::vector<int>{2, 15, 31, 44, 12}));
    EXPECT_EQ(twoPairs["handclass"], 8);
    EXPECT_EQ(twoPairs["credits"], 76000);
    EXPECT_EQ(twoPairs["winnings"], 4000);

    // The double-up card 13 loses on Small, so the win is gone and the credits stay at 76000.
    const json lost = out.state(22);
    EXPECT_EQ(lost["winnings"], 0);
    EXPECT_EQ(lost["credits"], 76000);
    EXPECT_TRUE(usable(lost, "cmdjako"));
    EXPECT_FALSE(lost["buttons"]["cmdtuplaus"]["enabled"]);

    // Cashing out adds the 76000 credits to the 80000 wallet, giving 156000.
    const json cashedOut = out.state(23);
    EXPECT_EQ(cashedOut["wallet"], 156000);
    EXPECT_EQ(cashedOut["credits"], 0);
    EXPECT_EQ(cashedOut["bet"], 0);
    EXPECT_FALSE(cashedOut["buttons"]["cmdjako"]["enabled"]);
}

// A cash-out at 0.40, then a coin: the stake is 0.20 and so are the amounts on the pay table.
// They used to keep the 0.40 amounts, so a three of a kind was lit at "0,8" and paid 0.40.
TEST(Replay, AfterACashOutTheNextCoinShowsTheAmountsOfItsStake) {
    const Script script{
        {click("menudeal"), click("cmdinsert2"), click("cmdpanos"), click("cmdvoitto"),
         click("cmdinsert4"), click("cmdinsert3"), click("cmdjako"), click("cmdlukitse1"),
         click("cmdlukitse2"), click("cmdlukitse3"), click("cmdlukitse4"), click("cmdlukitse5"),
         click("cmdjako2")},
        values({1, 14, 27, 5, 6})};
    const Outcome out = run(script);
    ASSERT_EQ(out.status, 0) << out.errors;
    ASSERT_EQ(out.lines.size(), script.inputs.size());
    // Hidden rows read "hidden", so a row cannot pass just by keeping the right caption while
    // invisible.
    const auto amounts = [](const json& state) {
        std::vector<std::string> shown;
        for (int r = 1; r <= 8; ++r) {
            const json& label = state["labels"]["lblwinch" + std::to_string(r)];
            shown.push_back(label["visible"] ? label["caption"].get<std::string>() : "hidden");
        }
        return shown;
    };
    // Each amount at 0.40 is twice the one at 0.20: for example, "4" becomes "8" and "1,6" becomes
    // "3,2".
    const std::vector<std::string> atTwenty = {"4", "3", "2", "1,6", "1,2", "0,8", "0,4", "0,4"};
    const std::vector<std::string> atForty = {"8", "6", "4", "3,2", "2,4", "1,6", "0,8", "0,8"};

    EXPECT_EQ(out.state(2)["bet"], 4000);
    EXPECT_EQ(amounts(out.state(2)), atForty);
    const json cashedOut = out.state(3);
    EXPECT_EQ(cashedOut["bet"], 0);
    EXPECT_EQ(amounts(cashedOut), atForty) << "the table stays up with its last amounts";
    EXPECT_EQ(cashedOut["status"], "Cashed out 1,00 \u20ac. Wallet 10,00 \u20ac: Drop a coin");

    const json coin = out.state(4);
    EXPECT_EQ(coin["bet"], 2000);
    EXPECT_EQ(amounts(coin), atTwenty);
    EXPECT_EQ(coin["status"],
              "0,20 \u20ac in. Credits 0,20 \u20ac, wallet 9,80 \u20ac: Deal plays a hand at "
              "0,20 \u20ac");
    EXPECT_EQ(amounts(out.state(5)), atTwenty);

    // All five cards are locked before the draw, so 1, 14, 27, 5 and 6 stay in the hand. Hand
    // class 7 pays 4000, twice the 0.20 stake, and its row shows "0,4".
    const json won = out.state(12);
    EXPECT_EQ(won["handclass"], 7);
    EXPECT_EQ(won["winnings"], 4000);
    EXPECT_EQ(won["labels"]["lblwinch7"]["caption"], "0,4");
    EXPECT_EQ(won["labels"]["lblwinch7"]["back"], rgb(0, 0, 255));
    EXPECT_EQ(won["status"],
              "Three of a kind. Credits 0,50 \u20ac: Pay takes the 0,40 \u20ac win, Double gambles "
              "it");
}

TEST(Replay, ExitPrintsItsStateAndStopsReading) {
    // The line after menuexit is not valid JSON. It is never parsed, so the run still exits 0 with
    // two states and no error output.
    const Outcome out = run({{click("menudeal"), click("menuexit"), "not even JSON"}});
    EXPECT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(out.lines.size(), 2U);
    EXPECT_EQ(out.errors, "");
}

// Keys must come out sorted at every depth so states compare as text.
bool keysSorted(const nlohmann::ordered_json& value) {
    // Arrays are walked item by item, because objects inside arrays must be sorted too.
    if (value.is_array()) {
        for (const auto& item : value) {
            if (!keysSorted(item)) return false;
        }
    }
    if (!value.is_object()) return true;
    std::string previous;
    for (const auto& [key, item] : value.items()) {
        // ordered_json keeps keys in the order the text lists them, so this checks the printed
        // order. Equal neighbouring keys do not fail the check.
        if (key < previous || !keysSorted(item)) return false;
        previous = key;
    }
    return true;
}

TEST(Replay, FirstPrintsTheDesignStateBeforeAnyInput) {
    // No input at all and --first only: the single line printed is the design state.
    const Outcome out = run({{}, std::nullopt, true});
    ASSERT_EQ(out.status, 0) << out.errors;
    ASSERT_EQ(out.lines.size(), 1U);
    EXPECT_TRUE(keysSorted(nlohmann::ordered_json::parse(out.lines[0])));
    const json s = out.state(0);

    for (const char* money : {"wallet", "winnings", "credits", "bet"}) EXPECT_EQ(s[money], 0);
    EXPECT_EQ(s["t"], 0);
    EXPECT_TRUE(s["minutes"].is_null());
    EXPECT_EQ(s["hand"], json(std::vector<int>(11, 0)));
    EXPECT_EQ(s["sortedsuits"], json(std::vector<int>(6, 0)));
    EXPECT_EQ(s["rng"], 0);
    EXPECT_EQ(s["status"], "F2 starts a new game");

    EXPECT_EQ(s["buttons"]["cmdinsert1"],
              (json{{"enabled", true}, {"visible", false}, {"back", rgb(128, 255, 255)}}));
    EXPECT_EQ(s["buttons"]["cmdjako"],
              (json{{"enabled", false}, {"visible", true}, {"back", rgb(0, 64, 0)}}));
    EXPECT_FALSE(s["buttons"]["cmdjako2"]["visible"]);
    EXPECT_EQ(s["labels"]["Lblver"]["caption"], "Ver. 1.01");
    EXPECT_EQ(s["labels"]["Label1"]["caption"].get<std::string>().rfind("\u00a9 ", 0), 0U)
        << "captions pass through as UTF-8";
    EXPECT_EQ(s["labels"]["lbllukittu3"],
              (json{{"visible", false}, {"caption", "LOCKED"}, {"back", rgb(0, 0, 255)}}));
    EXPECT_EQ(s["pictures"]["imgotsikko"], (json{{"visible", true}, {"left", 0}}));
    EXPECT_EQ(s["pictures"]["imgjoker"], (json{{"visible", false}, {"left", 0}}));
    EXPECT_EQ(
        s["menus"],
        (json{{"menudeal", true}, {"menupause", false}, {"menustop", false}, {"menuexit", true}}));
    for (int t = 1; t <= 13; ++t) {
        // In the design state only Timer9 and Timer12 are enabled.
        EXPECT_EQ(s["timers"]["Timer" + std::to_string(t)], t == 9 || t == 12) << t;
    }

    // Every button, label and picture of the window is there under its own name, and no other.
    const frmvl machine;
    std::size_t buttons = 0, labels = 0, pictures = 0;
    for (const ControlId id : kAllControls) {
        const std::string name(frmvl::controlName(id));
        const ControlKind kind = machine.control(id).kind;
        const char* section = kind == ControlKind::Button    ? "buttons"
                              : kind == ControlKind::Label   ? "labels"
                              : kind == ControlKind::Picture ? "pictures"
                                                             : nullptr;
        if (section == nullptr) continue;
        EXPECT_TRUE(s[section].contains(name)) << name;
        buttons += kind == ControlKind::Button;
        labels += kind == ControlKind::Label;
        pictures += kind == ControlKind::Picture;
    }
    // Matching sizes mean each section holds only the design's controls of that kind, with no
    // extra names.
    EXPECT_EQ(s["buttons"].size(), buttons);
    EXPECT_EQ(buttons, 16U);
    EXPECT_EQ(s["labels"].size(), labels);
    EXPECT_EQ(s["pictures"].size(), pictures);
    EXPECT_EQ(pictures, 1U + 53U + 8U);

    // Without --first, an empty input produces no output at all.
    EXPECT_TRUE(run({{}}).lines.empty()) << "without --first nothing comes before an input";
}

TEST(Replay, RejectsBadInputNamingTheLineAndPrintingNothingForIt) {
    const std::string deal = click("menudeal");
    // Each case pairs a script with the expected exit code, a text that standard error must
    // contain, and the number of states printed before the failure.
    const struct {
        const char* what;
        Script script;
        std::optional<int> status;  // empty: any failure
        const char* names;          // what standard error must mention
        std::size_t statesBefore;
    } cases[] = {
        {"not JSON", {{deal, "", R"({"click": )"}}, 2, "line 3", 1},
        {"unknown control", {{deal, "", click("cmdfoo")}}, 2, "line 3", 1},
        {"a label is not clickable", {{deal, "", click("lblpelit")}}, 2, "line 3", 1},
        {"the File menu is no command", {{deal, "", click("menufile")}}, 2, "line 3", 1},
        {"negative advance", {{deal, "", advance(-1)}}, 2, "line 3", 1},
        {"fractional advance", {{deal, "", R"({"advance": 2.5})"}}, 2, "line 3", 1},
        {"both inputs at once",
         {{deal, "", R"({"click": "menudeal", "advance": 5})"}},
         2,
         "line 3",
         1},
        {"not an object", {{deal, "", "[1]"}}, 2, "line 3", 1},
        {"scripted numbers run out",
         {{deal, "", click("cmdinsert1"), click("cmdjako")}, values({1, 2, 3})},
         std::nullopt,
         "line 4",
         2},
        {"a scripted number of 1",
         {{deal}, std::vector<std::string>{"0.5", "", "1"}},
         2,
         "line 3",
         0},
        {"a scripted word", {{deal}, std::vector<std::string>{"half"}}, 2, "line 1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = run(c.script);
        if (c.status) {
            EXPECT_EQ(out.status, *c.status);
        } else {
            EXPECT_NE(out.status, 0);
        }
        EXPECT_NE(out.errors.find(c.names), std::string::npos) << out.errors;
        EXPECT_EQ(out.lines.size(), c.statesBefore);
    }
}

// An advance to the last millisecond 64 bits hold was accepted; the next timer to start then
// overflowed its due time, which the sanitizers stop and which otherwise ran the timers for ever.
TEST(Replay, KeepsTheClockWhereEveryTimerCanStillFallDue) {
    // The first two advances leave t at kClockEnd - 2000. One more second of play puts t at
    // kClockEnd - 1000 and the game clock at 14:59.
    const Outcome nearEnd = run({{advance(frmvl::kClockEnd - 2500), advance(500), click("menudeal"),
                                  click("cmdinsert1"), advance(1000)}});
    ASSERT_EQ(nearEnd.status, 0) << nearEnd.errors;
    EXPECT_EQ(nearEnd.state(4)["t"], frmvl::kClockEnd - 1000);
    EXPECT_EQ(nearEnd.state(4)["seconds"], 59);

    for (const std::int64_t step :
         {frmvl::kClockEnd + 1, std::numeric_limits<std::int64_t>::max()}) {
        const Outcome past = run({{advance(step), click("menudeal"), advance(1000)}});
        EXPECT_EQ(past.status, 2);
        EXPECT_NE(past.errors.find("line 1: \"advance\" runs the clock past its end"),
                  std::string::npos)
            << past.errors;
        EXPECT_TRUE(past.lines.empty());
    }
    // An advance reaching exactly kClockEnd is accepted and prints its state; a further 1 ms is
    // refused.
    const Outcome further = run({{advance(frmvl::kClockEnd), advance(1)}});
    EXPECT_EQ(further.status, 2);
    EXPECT_EQ(further.lines.size(), 1U);
}

TEST(Replay, TheOwnGeneratorGivesTwoHundredValuesASecond) {
    // No --random file is given, so the values come from the tool's own generator: 1000 ms gives
    // 200, and 3500 ms gives 700.
    const Outcome out = run(
        {{advance(1000), advance(2500), click("menudeal"), click("cmdinsert2"), click("cmdjako")}});
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(out.state(0)["rng"], 200);
    EXPECT_EQ(out.state(1)["rng"], 700);
    EXPECT_EQ(out.state(3)["rng"], 700) << "a coin takes nothing";
    // A deal takes five values per attempt (it redraws when two cards clash).
    const auto dealTook = out.state(4)["rng"].get<int>() - 700;
    EXPECT_GT(dealTook, 0);
    EXPECT_EQ(dealTook % 5, 0);

    // Never seeded: the same inputs replay the same game.
    EXPECT_EQ(run({{advance(1000), advance(2500), click("menudeal"), click("cmdinsert2"),
                    click("cmdjako")}})
                  .lines,
              out.lines);
}

}  // namespace
}  // namespace vilkara
