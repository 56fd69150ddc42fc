/*
 * Builds the help the program shows: the Keys, Rules and About pages, the list of keys, a spoken
 * line per pay-table row and each button's tool tip. Captions, shortcuts, access keys, stakes,
 * multipliers, the ceiling and the wallet and clock a game starts with are all read from the
 * design, the rules tables and the game, so the text follows them when they change. Small helpers
 * in the unnamed namespace write amounts, lists and key ranges; keysPage splits keyList into
 * button keys and other keys, and rulesPage composes its sections from the same helpers. The build
 * stops unless VILKARA_VERSION is defined.
 */
#include "midend/help.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "game/game.h"
#include "midend/spoken.h"
#include "midend/status.h"
#include "midend/trainer.h"
#include "rules/card.h"
#include "rules/design.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"
#include "rules/stakes.h"

#ifndef VILKARA_VERSION
#error "VILKARA_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace vilkara {

namespace {

// The key that opens the rules, in both front ends.
constexpr const char* kRulesKey = "F1";
// The trainer's hint, a Trainer menu shortcut.
constexpr const char* kHintKey = "H";
// The analyser's key, a Trainer menu shortcut the verdict names.
constexpr const char* kAnalyseKey = "A";
// The key that moves the keyboard to the trainer's panel and back, in both front ends.
constexpr const char* kPanelKey = "F6";

// What the trainer's values mean, wherever the help speaks of them.
std::string trainerValues() {
    // Shared by the last line of trainerLines and by the Rules page's trainer section, so both
    // pages say the same of what a value assumes.
    return "Every value the trainer gives is the average a hold brings in the end, assuming the "
           "best doubling of every win (on this machine, doubling any win below the ceiling), "
           "so a dealt full house is worth more than the pay table pays; with Values with "
           "doubling unchecked they assume each win taken at once instead. Every value says "
           "which.";
}

// The Trainer menu's commands, in its order.
std::vector<std::string> trainerLines() {
    // The warning's threshold is read from Trainer::kWarnPercent, so the sentence follows the
    // trainer if that constant changes; the panel key and hint key come from the constants above.
    return {
        "The Trainer menu: Trainer on switches the trainer on and off; it says which. While it "
        "is on, its words stand in a panel under the machine (" +
            std::string(kPanelKey) +
            " moves there and back), so the status line keeps to the game. While it is off "
            "the machine plays and speaks as without it.",
        std::string("Hint (") + kHintKey +
            "): outlines the best hold of the hand on show and says in the panel why: the dealt "
            "cards with the hold outlined, the rows of the strategy tables it falls on, the next "
            "best hold of another kind, and how the draws of each end, in words and bars.",
        "Top holds: the best holds of the hand on show, best first, each with its value.",
        "Analyse a hand: pick any five cards and a stake (arrow keys move over the cards, Space "
        "picks or unpicks one) to see every hold ranked with its value doubling well and taking "
        "each win, its rows in both strategy tables, and why the chosen one stands where it does. "
        "It starts with the hand on show, or after a draw with the cards that were dealt.",
        "Warn before a costly draw: a draw that gives up more than " +
            std::to_string(Trainer::kWarnPercent) +
            " % of the stake waits; Deal again draws it anyway.",
        "Record: the hands drawn with the trainer on, how many were played best, the value "
        "given up and the costliest draws, with a chart of the credits after each hand that "
        "marks the mistakes and a line that says what it shows.",
        "Values with doubling: checked, values assume the best doubling; unchecked, each win "
        "taken at once.",
        "Practice: deals with no clock and no money, like the deals you misplayed and close "
        "calls. Lock with 1 to 5, Enter judges the hold at once and says why, N deals the next, "
        "Escape leaves; a missed deal comes back until played best, and a tally counts the "
        "deals, those played best and the value given up. The machine's game is left as it was.",
        "Strategy table: the beginner's table and the full one, in the order the values rank "
        "the holds.",
        "After each draw the panel says whether the hold was best, shows the best hold beside "
        "yours and why, and with a win waiting what doubling well adds.",
        trainerValues(),
    };
}

// The window as it opens, and as New Game leaves it: the captions, access keys and shortcuts the
// help names, and the wallet and clock a game starts with, are read from the design and the game
// itself.
const Control& designed(ControlId id) {
    // Indexes designControls() by the id's underlying value, so the design's controls must stand
    // in the same order as ControlId's enumerators.
    return designControls()[static_cast<std::size_t>(id)];
}

// The wallet and minutes a fresh game gives, as rulesPage and keyList quote them.
struct GameStart {
    Currency wallet;
    std::int64_t minutes;
};
GameStart gameStart() {
    // Worked out once, on the first call: a started game is sent a click on New Game and the
    // result is read; a clock with no minutes reads as 0.
    static const GameStart start = [] {
        const game::Game g = game::click(game::Game::start(), ControlId::menudeal).game;
        return GameStart{g.wallet, g.clock.minutes.value_or(0)};
    }();
    return start;
}

// The caption as spokenCaption gives it, which is how the help writes every button and menu name.
std::string caption(ControlId id) {
    return spokenCaption(designed(id).caption);
}

std::string shortcut(ControlId id) {
    return designed(id).shortcut;
}

// An access key that is a lower-case letter is written in upper case, so 'd' gives "D"; any other
// non-zero key stands as it is, and 0 means no key and gives an empty string, which keyList and
// toolTip both skip.
std::string keyOf(ControlId id) {
    const char key = accessKeyOf(designed(id).caption);
    if (key >= 'a' && key <= 'z') return std::string(1, static_cast<char>(key - 'a' + 'A'));
    return key ? std::string(1, key) : std::string();
}

// "0.40 euros", as a screen reader hears an amount.
std::string euros(Currency amount) {
    // Two decimals with a point, then the word, as a screen reader hears money.
    return twoDecimals(amount, '.') + " euros";
}
// Bare two decimals, for stakes inside a sentence that says "euros" itself.
std::string stake(Currency amount) {
    return twoDecimals(amount, '.');
}
// "10 euros" for a whole amount, the way the rules speak of the wallet and the ceiling.
std::string roundEuros(Currency amount) {
    // Only whole euros drop the decimals; an amount with any cents falls back to euros(), so a
    // ceiling that is not whole still reads correctly.
    if (amount.units % Currency::kPerEuro != 0) return euros(amount);
    return std::to_string(amount.units / Currency::kPerEuro) + " euros";
}
std::string shown(Currency amount) {
    // numbertext's form with a single leading space removed, if it has one, so the amount can sit
    // in a sentence.
    std::string text = numbertext(amount);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

// Items joined by ", " with `last` before the final one: {"a", "b", "c"} with " or " gives "a, b
// or c", two items give "a or b", one gives itself and none gives an empty string.
std::string listed(const std::vector<std::string>& items, const char* last) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) text += k + 1 == items.size() ? last : ", ";
        text += items[k];
    }
    return text;
}

// Every stake on the ladder in its order, joined with "or".
std::string stakeList() {
    std::vector<std::string> stakes;
    for (const Currency s : kStakeLadder) stakes.push_back(stake(s));
    return listed(stakes, " or ");
}

// `row` indexes kHandNames directly; the callers pass pay-table rows 1 to 8.
std::string handName(int row) {
    return std::string(kHandNames[static_cast<std::size_t>(row)]);
}
// "Five of a kind" inside a sentence.
std::string inSentence(std::string name) {
    // Only a first letter A to Z is lowered: "Five of a kind" becomes "five of a kind"; an empty
    // name stays empty.
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

// What each winning hand is, by pay-table row.
constexpr std::array<const char*, 9> kHandMeaning = {
    "",
    "four cards of one rank and the joker",
    "five cards of one suit in a run",
    "four cards of one rank",
    "three cards of one rank and two of another",
    "five cards of one suit",
    "five cards in a run of ranks, of any suits",
    "three cards of one rank",
    "two cards of one rank and two of another",
};

// The buttons a group of keys presses, and what the keys do; the keys are the buttons' own.
struct KeyGroup {
    // The buttons whose access keys the group's line lists.
    std::vector<ControlId> buttons;
    // Null for a coin group; keyList then writes the coin's caption followed by "from the wallet
    // into the credits".
    const char* does;
};

// One group per coin button, then Bet, the three Deal buttons, the locks, Pay and Small; this
// order is the order of the "Keys for the buttons" lines.
std::vector<KeyGroup> buttonGroups() {
    using Id = ControlId;
    std::vector<KeyGroup> groups;
    for (const ControlId coin : kCoinButtons) groups.push_back({{coin}, nullptr});
    groups.push_back({{Id::cmdpanos, Id::cmdsuuri},
                      "Bet: the next stake; during a double-up, Big (seven to king)"});
    groups.push_back({{Id::cmdjako, Id::cmdjako2, Id::cmdtuplaus},
                      "Deal, and the second Deal that draws new cards for those not locked; with "
                      "a win waiting, Double"});
    // The lock buttons are added in kLockButtons' order, which lets their access keys read as a
    // range in writtenKeys.
    KeyGroup locks{{}, "lock or unlock the card at that seat, counted from the left"};
    for (const ControlId lock : kLockButtons) locks.buttons.push_back(lock);
    groups.push_back(std::move(locks));
    groups.push_back({{Id::cmdvoitto},
                      "Pay: takes a waiting win into the credits; with no win waiting, returns "
                      "every credit to the wallet"});
    groups.push_back({{Id::cmdpieni}, "Small, during a double-up (ace to seven)"});
    return groups;
}

// Writes one entry's keys, either as a range of digits or as a list.
std::string writtenKeys(const std::vector<std::string>& keys) {
    // Three or more digits in a row read as a range: "1 to 5".
    bool run = keys.size() >= 3;
    // Each key must be one digit and, after the first, one more than the key before:
    // {"1","2","3","4","5"} gives "1 to 5", while {"1","3","4"} fails and gives "1, 3 or 4"; one
    // or two digits are never a range.
    for (std::size_t k = 0; run && k < keys.size(); ++k) {
        run = keys[k].size() == 1 && keys[k][0] >= '0' && keys[k][0] <= '9' &&
              (k == 0 || keys[k][0] == keys[k - 1][0] + 1);
    }
    if (run) return keys.front() + " to " + keys.back();
    return listed(keys, " or ");
}

// One help line per entry: its keys as writtenKeys writes them, a colon, then what they do.
std::vector<std::string> keyLines(const std::vector<KeyHelp>& keys) {
    std::vector<std::string> lines;
    for (const KeyHelp& k : keys) lines.push_back(writtenKeys(k.keys) + ": " + k.does);
    return lines;
}

HelpPage keysPage() {
    const std::vector<KeyHelp> all = keyList();
    std::vector<KeyHelp> commands, buttons;
    // Entries with no buttons are the commands; those tied to buttons go under "Keys for the
    // buttons".
    for (const KeyHelp& k : all) (k.buttons.empty() ? commands : buttons).push_back(k);
    return HelpPage{
        "Keys",
        "",
        {
            {"The buttons",
             {"Every button answers to the underlined letter of its caption, with or without "
              "Alt. When two usable buttons share a letter, the letter moves the focus between "
              "them and Space presses the one it is on."}},
            {"Keys for the buttons", keyLines(buttons)},
            {"Other keys", keyLines(commands)},
            {"Mouse and touch",
             {"A click or tap on a button presses it.",
              "While you lock cards, a click or tap on a card locks or unlocks it, as the "
              "button under it does."}},
            {"The trainer", trainerLines()},
        },
    };
}

// Row 0 is not a winning hand, so only rows 1 to 8 get a line.
std::vector<std::string> payLines() {
    std::vector<std::string> lines = {
        "Each winning hand pays a multiple of the stake; the table at the top right shows the "
        "amounts at the stake in play."};
    for (int row = 1; row <= 8; ++row) lines.push_back(payTableLine(row));
    lines.push_back("A single pair wins nothing.");
    return lines;
}

std::vector<std::string> handLines() {
    std::vector<std::string> lines;
    // kHandMeaning's empty entry at index 0 is never read, since rows start at 1.
    for (int row = 1; row <= 8; ++row) {
        lines.push_back(handName(row) + ": " + kHandMeaning[static_cast<std::size_t>(row)] + ".");
    }
    lines.push_back(
        "A run may start at the ace (ace, two, three, four, five) or end at it (ten, jack, "
        "queen, king, ace); it does not go round the corner from king to two.");
    lines.push_back("Of two hands that fit, the one higher in the pay table pays.");
    return lines;
}

// The stakes at which each winning hand reaches the ceiling and goes straight into the credits.
std::vector<std::string> ceilingLines() {
    // Opens with the ceiling rule, then one line per stake.
    std::vector<std::string> lines = {
        "A win of " + roundEuros(kDoubleUpCeiling) +
        " or more goes straight into the credits: it cannot be doubled, and Deal and Bet are "
        "ready at once. Exactly " +
        roundEuros(kDoubleUpCeiling) + " counts."};
    // For each stake, every hand whose win (stake times the row's multiplier) reaches the ceiling;
    // the comparison is >= so that a win of exactly the ceiling counts, as the opening line says.
    for (const Currency s : kStakeLadder) {
        std::vector<std::string> straightIn;
        for (int row = 1; row <= 8; ++row) {
            const Currency win = s * kMultiplier[static_cast<std::size_t>(row)];
            if (win >= kDoubleUpCeiling)
                straightIn.push_back(inSentence(handName(row)) + " (" + euros(win) + ")");
        }
        // No hand reaches the ceiling at this stake.
        if (straightIn.empty()) {
            lines.push_back("At a stake of " + stake(s) + ", every win waits and can be doubled.");
        } else {
            // The verb agrees with the count: one hand "goes", two or more "go".
            lines.push_back("At a stake of " + stake(s) + ", " + listed(straightIn, " and ") +
                            (straightIn.size() == 1 ? " goes" : " go") +
                            " straight into the credits; smaller wins wait.");
        }
    }
    return lines;
}

std::vector<std::string> doubleUpLines() {
    int small = 0, big = 0;
    // Counts over card codes 1 to 52 by rank; a rank of 7 adds to both tallies, matching "the
    // seven wins both calls", so the two numbers are stated as the rules give them.
    for (int code = 1; code <= 52; ++code) {
        small += cardRank(code) <= 7 ? 1 : 0;
        big += cardRank(code) >= 7 ? 1 : 0;
    }
    const std::string ceiling = roundEuros(kDoubleUpCeiling);
    return {
        "After a win below " + ceiling + ", " + caption(ControlId::cmdtuplaus) +
            " doubles the win at once and draws one card face down from the 52 cards (never the "
            "joker).",
        "Call " + caption(ControlId::cmdpieni) + " (ace to seven) or " +
            caption(ControlId::cmdsuuri) +
            " (seven to king). The seven wins both calls; the ace is small. " +
            std::to_string(small) + " of the 52 cards win " + caption(ControlId::cmdpieni) +
            " and " + std::to_string(big) + " win " + caption(ControlId::cmdsuuri) + ".",
        "A right call keeps the doubled win waiting: " + caption(ControlId::cmdvoitto) +
            " takes it, " + caption(ControlId::cmdtuplaus) +
            " gambles it again. A wrong call loses it.",
        "A right call that brings the win to " + ceiling +
            " or more puts it into the credits and ends the double-up.",
    };
}

HelpPage rulesPage() {
    // The same cached start as keyList, so both pages quote the same wallet and minutes.
    const GameStart start = gameStart();
    const std::string minutes = std::to_string(start.minutes) + " minutes";
    std::vector<std::string> coins;
    for (const ControlId coin : kCoinButtons) {
        std::string c = caption(coin);
        // Coin captions lose a leading "Drop ", since the sentence already says "Drop coins".
        if (c.starts_with("Drop ")) c.erase(0, 5);
        coins.push_back(c);
    }
    const std::string bet = caption(ControlId::cmdpanos);
    // The raw design caption of the first pay-table euros label, not its spoken form, since the
    // sentence shows how the table writes money.
    const std::string eur = designed(kPayEuros[0]).caption;
    // The example pairs row 7's multiplier with the caption at index 6 at the lowest stake, so the
    // two must stand for the same hand.
    const Currency sample = kLowestStake * kMultiplier[7];
    const std::string sampleCaption(payCaptions(kLowestStake).value()[6]);

    return HelpPage{
        "Rules",
        kRulesKey,
        {
            {"The game",
             {caption(ControlId::menudeal) + " (" + shortcut(ControlId::menudeal) +
                  ") gives you a wallet of " + roundEuros(start.wallet) + " and " + minutes +
                  " on the game clock. No real money is involved.",
              "Drop coins (" + listed(coins, " or ") + ") from the wallet into the credits.",
              bet + " chooses the stake of a hand: " + stakeList() +
                  " euros, as far as the credits go; after the highest it starts again at the "
                  "lowest.",
              caption(ControlId::cmdjako) +
                  " takes the stake from the credits and deals five cards from a pack of 52 "
                  "cards and one joker.",
              "Lock the cards you want to keep; the second " + caption(ControlId::cmdjako2) +
                  " replaces the others, and the final hand is paid from the pay table."}},
            {"The pay table", payLines()},
            {"The hands", handLines()},
            {"The joker",
             {"The joker stands for whichever card makes the best hand: with four of a kind it "
              "makes five of a kind, with three of a kind four of a kind, with two pairs a full "
              "house, with a pair three of a kind, with four cards of one suit a flush, and it "
              "fills the gap in a straight or a straight flush.",
              "On its own it makes nothing: the joker with four unmatched cards wins nothing."}},
            {"Double or take the win", doubleUpLines()},
            {"Wins of " + roundEuros(kDoubleUpCeiling) + " or more", ceilingLines()},
            {"Pay does two things",
             {"With a win waiting (under Won), " + caption(ControlId::cmdvoitto) +
                  " takes the win into the credits; the stake stays.",
              caption(ControlId::cmdvoitto) +
                  " stays lit after that: a second press returns every credit to the wallet and "
                  "the stake goes to 0 until the next coin.",
              "With no win waiting, " + caption(ControlId::cmdvoitto) +
                  " returns every credit to the wallet at once."}},
            {"The trainer",
             {"The Trainer menu turns on a trainer that shows the best hold (" +
                  std::string(kHintKey) +
                  "), lists the best holds, warns before a costly draw, judges each draw, "
                  "keeps a record, deals practice hands like the ones you misplayed and analyses "
                  "any five cards you pick; Keys tells more.",
              trainerValues()}},
            {"The clock",
             {"A game lasts " + minutes + ". The clock keeps running while this help is open; " +
                  caption(ControlId::menupause) + " (" + shortcut(ControlId::menupause) +
                  ") stops it.",
              "When the time is up, the hand in play is finished first: the draw, a win waiting "
              "to be doubled and a double-up call still count. The game ends as soon as nothing "
              "is in play.",
              "When a game ends, the credits and any waiting win go back to the wallet, and the "
              "total is shown under Euros."}},
            {"Pause and stop",
             {caption(ControlId::menupause) + " (" + shortcut(ControlId::menupause) +
                  ") stops the clock and the coins, and Deal, Bet and Pay while they wait "
                  "between hands; locks and a double-up under way can still be played. Pressed "
                  "again, it resumes.",
              caption(ControlId::menustop) +
                  " (in the File menu) ends the game at once: everything in the machine goes "
                  "back to the wallet. A double-up card not yet called pays the win as it stood "
                  "before Double.",
              caption(ControlId::menudeal) +
                  " starts a fresh game at any time, also during a "
                  "pause. " +
                  caption(ControlId::menuexit) +
                  ", or closing the window, ends the program; nothing is kept."}},
            {"How the machine writes money",
             {"Every amount is in euros. Under Euros, Credits, Won and Bet the machine leaves "
              "out a zero before the point and zeros at the end: " +
                  shown(Currency::cents(20)) + " is " + euros(Currency::cents(20)) + ", " +
                  shown(Currency::cents(260)) + " is " + euros(Currency::cents(260)) + ".",
              "The pay table writes a decimal comma: " + sampleCaption + " " + eur + " is " +
                  euros(sample) + ".",
              "The status line writes two decimals and the euro sign: " + euroText(sample) + ".",
              "A screen reader hears every amount with two decimals and the word euros: " +
                  euros(sample) + "."}},
        },
    };
}

HelpPage aboutPage() {
    return HelpPage{
        "About",
        "",
        {
            {"Vilkara " + programVersion(),
             {"A coin-operated joker-poker machine, played with play money.",
              designed(ControlId::Label1).caption + ".",
              "Vilkara is free software: you can redistribute it and change it under the GNU "
              "General Public License, version 3 or later (GPL-3.0-or-later). There is no "
              "warranty.",
              "It stores nothing, reads no configuration and uses no network.",
              "Home page: https://vilkara.org/"}},
        },
    };
}

}  // namespace

// The version is fixed at build time from the macro checked at the top.
std::string programVersion() {
    return VILKARA_VERSION;
}

// Fixed commands come first with no buttons, then one entry per button group; keysPage splits the
// list on whether an entry has buttons.
std::vector<KeyHelp> keyList() {
    using Id = ControlId;
    std::vector<KeyHelp> keys;
    keys.push_back({{kRulesKey},
                    "Rules: how the machine plays and pays (the Help menu also has Keys and About)",
                    {}});
    // gameStart is called twice here, but its result is cached, so the game is started only once.
    keys.push_back({{shortcut(Id::menudeal)},
                    caption(Id::menudeal) + ": a wallet of " + roundEuros(gameStart().wallet) +
                        " and " + std::to_string(gameStart().minutes) + " minutes on the clock",
                    {}});
    keys.push_back(
        {{shortcut(Id::menupause)}, caption(Id::menupause) + "; pressed again, resume", {}});
    keys.push_back({{"F5"},
                    "says the credits, the stake, the wallet, the time left and the hand on show",
                    {}});
    std::vector<std::string> fileCommands;
    for (const Id c : {Id::menudeal, Id::menupause, Id::menustop, Id::menuexit}) {
        fileCommands.push_back(caption(c));
    }
    keys.push_back({{"F10", "Alt then Down"},
                    "open the " + caption(Id::menufile) + " menu (" +
                        listed(fileCommands, " and ") +
                        "); Right moves on to the Trainer menu, then the Help menu",
                    {}});
    keys.push_back({{kHintKey}, "Hint: marks the best hold and says it (with the trainer on)", {}});
    keys.push_back({{kAnalyseKey},
                    "Analyse a hand: every hold of the deal just judged, or of any five cards, "
                    "ranked (with the trainer on)",
                    {}});
    keys.push_back({{kPanelKey},
                    "Moves to the trainer's panel, where Up and Down read its lines, and back",
                    {}});
    keys.push_back({{"Tab", "Shift+Tab"}, "move between the usable buttons", {}});
    keys.push_back({{"Space", "Enter"}, "press the button that has the focus", {}});
    keys.push_back({{"Escape"}, "close a menu or this help", {}});

    for (const KeyGroup& group : buttonGroups()) {
        KeyHelp k;
        k.buttons = group.buttons;
        for (const Id b : group.buttons) {
            const std::string key = keyOf(b);
            // A key already listed is not added again, so buttons of one group that share an
            // access key give it once; a button with no access key adds nothing.
            if (!key.empty() && std::find(k.keys.begin(), k.keys.end(), key) == k.keys.end()) {
                k.keys.push_back(key);
            }
        }
        // A group with a null description is a coin group and has exactly one button, so front()
        // is that coin.
        k.does = group.does ? group.does
                            : caption(group.buttons.front()) + " from the wallet into the credits";
        keys.push_back(std::move(k));
    }
    return keys;
}

// One spoken line per pay-table row: the first stake's win carries the word "euros", later ones
// bare decimals, joined by commas with "and" before the last; with three stakes it reads "Name: m
// times the stake, A euros at s1, B at s2 and C at s3".
std::string payTableLine(int row) {
    const int multiplier = kMultiplier[static_cast<std::size_t>(row)];
    std::string line = handName(row) + ": " + std::to_string(multiplier) + " times the stake";
    for (std::size_t s = 0; s < kStakeLadder.size(); ++s) {
        line += s == 0 ? ", " : s + 1 == kStakeLadder.size() ? " and " : ", ";
        const Currency win = kStakeLadder[s] * multiplier;
        line += (s == 0 ? euros(win) : twoDecimals(win, '.')) + " at " + stake(kStakeLadder[s]);
    }
    return line;
}

std::string toolTip(ControlId id) {
    using Id = ControlId;
    // Only buttons get a tool tip; every other control gets an empty string.
    if (designed(id).kind != ControlKind::Button) return {};
    // Short, as a screen reader says it after the name at every focus; only what a caption
    // leaves unsaid: Pay's two meanings, the calls' ranks, the second Deal's draw.
    static constexpr std::array<std::pair<Id, const char*>, 6> kUnsaid = {{
        {Id::cmdvoitto, "takes a waiting win; with none, returns the credits to the wallet"},
        {Id::cmdpieni, "ace to seven"},
        {Id::cmdsuuri, "seven to king"},
        {Id::cmdtuplaus, "doubles the win on one card"},
        {Id::cmdpanos, "the next stake"},
        {Id::cmdjako2, "draws new cards for those not locked"},
    }};
    std::string tip = caption(id);
    // Appends the extra text of the matching entry; a button not in kUnsaid gets its caption
    // alone.
    for (const auto& [button, unsaid] : kUnsaid) {
        if (button == id) tip += std::string(": ") + unsaid;
    }
    const std::string key = keyOf(id);
    // The access key, when there is one, closes the tip in parentheses.
    return key.empty() ? tip : tip + " (" + key + ")";
}

// A value outside the three topics falls through the switch and gets an empty page.
HelpPage helpPage(HelpTopic topic) {
    switch (topic) {
        case HelpTopic::Keys:
            return keysPage();
        case HelpTopic::Rules:
            return rulesPage();
        case HelpTopic::About:
            return aboutPage();
    }
    return {};
}

// All three pages, in the order Keys, Rules, About.
std::vector<HelpPage> helpPages() {
    return {keysPage(), rulesPage(), aboutPage()};
}

}  // namespace vilkara
