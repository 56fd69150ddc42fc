// The shared scenarios played through the midend alone, with the toolkit's part (Tab walking the
// usable buttons in tab order) played here. With VILKARA_WRITE_SCENARIOS=1 it writes what it saw
// back into the file as the expectations, for a person to read before committing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "conformance/scenarios.h"
#include "midend/tables.h"

namespace vilkara::testing {
namespace {

const std::string kFile = VILKARA_TESTS_DIR "/conformance/scenarios.json";

// Tab as a toolkit does it: to the next button that takes the focus, in the machine's tab order.
void tab(Midend& midend) {
    std::vector<ControlId> order;
    for (const ControlId id : kButtons) {
        if (midend.accepts(id)) order.push_back(id);
    }
    if (order.empty()) return;
    std::sort(order.begin(), order.end(), [&](ControlId a, ControlId b) {
        return midend.control(a).tabIndex < midend.control(b).tabIndex;
    });
    const auto focus = midend.focus();
    const int at = focus ? midend.control(*focus).tabIndex : -1;
    auto next = std::find_if(order.begin(), order.end(),
                             [&](ControlId id) { return midend.control(id).tabIndex > at; });
    midend.playerFocused(next == order.end() ? order.front() : *next);
}

void play(Midend& midend, const std::string& step) {
    std::istringstream words(step);
    std::string verb, what;
    words >> verb >> what;
    if (verb == "trainer" || verb == "warn") {
        // The tables are at hand at once here; the front ends wait for theirs.
        midend.setTables(&sharedTables());
        if (verb == "trainer") midend.setTrainer(what == "on");
        if (verb == "warn") midend.setWarn(what == "on");
    } else if (what == "h") {
        midend.hint();  // the Hint command's key, no button's
    } else if (verb == "advance") {
        midend.advance(std::stoll(what));
    } else if (verb == "card") {
        const int seat = std::stoi(what);
        const int code = cardAtSeat(midend.game(), seat);
        if (code != 0) midend.clickCard(cardPicture(code));
    } else if (verb == "click") {
        // As a toolkit's pointer: the press puts the focus on a button that takes it, or else
        // on the machine itself, and says so only if that moved it; the release clicks.
        const ControlId id = *findControl(what);
        const bool button = kButtons.contains(id) && midend.accepts(id);
        const std::optional<ControlId> to = button ? std::optional(id) : std::nullopt;
        if (midend.focus() != to) midend.playerFocused(to);
        midend.click(id);
    } else if (what == "Tab") {
        tab(midend);
    } else if (what == "Space" || what == "Enter") {
        midend.press(what == "Space" ? Key::Space : Key::Enter);
    } else if (what == "F2" || what == "F12") {
        midend.press(what == "F2" ? Key::F2 : Key::F12);
    } else {
        const std::string letter = what.starts_with("alt+") ? what.substr(4) : what;
        ASSERT_EQ(letter.size(), 1u) << step;
        ASSERT_TRUE(midend.isAccessKey(letter[0])) << step;
        midend.accessKey(letter[0]);
    }
}

TEST(Conformance, TheMidendPlaysEveryScenarioAsWritten) {
    nlohmann::json file = conformance::load(kFile);
    const bool write = std::getenv("VILKARA_WRITE_SCENARIOS") != nullptr;
    for (nlohmann::json& scenario : file.at("scenarios")) {
        SCOPED_TRACE(scenario.at("name").get<std::string>());
        Midend midend;
        std::map<std::string, std::string> spokenSoFar;
        std::optional<conformance::Seen> before = conformance::seenIn(midend);
        nlohmann::json expected = nlohmann::json::array();
        const auto& steps = scenario.at("steps");
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const std::string step = steps[k];
            play(midend, step);
            const conformance::Seen seen = conformance::seenIn(midend);
            expected.push_back(seen.expectation(k == 0 ? nullptr : &*before));
            if (!write) {
                const std::string bad =
                    conformance::difference(scenario.at("expect").at(k), seen, spokenSoFar);
                EXPECT_EQ(bad, "") << "after step " << k + 1 << " \"" << step << "\"";
            }
            before = seen;
        }
        if (write) scenario["expect"] = std::move(expected);
    }
    if (write) std::ofstream(kFile) << file.dump(2) << '\n';
}

}  // namespace
}  // namespace vilkara::testing
