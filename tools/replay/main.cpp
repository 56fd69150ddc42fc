// replay [--first] [--random FILE] [--reference]
//
// Plays the game from JSON lines on standard input, {"click": "NAME"} or {"advance": MS}, and
// prints its state as one JSON line after each. Bad input stops it with status 2. --reference
// prints the line-by-line machine's state instead, given the same input beside the game (the
// status line is the midend's either way): the two outputs are the same byte for byte.

#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "midend/json/state_json.h"
#include "midend/midend.h"
#include "reference/frmvl.h"
#include "script_reader.h"

namespace {

using vilkara::Midend;
using namespace vilkara::replay;

constexpr int kBadInput = 2;
constexpr int kFailed = 1;

// The scripted generator's values, one number in [0, 1) a line; blank lines are skipped.
std::optional<std::vector<double>> readRandomFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "replay: cannot read " << path << "\n";
        return std::nullopt;
    }
    std::vector<double> values;
    std::string text;
    for (long number = 1; std::getline(file, text); ++number) {
        const auto token = trimmed(text);
        if (token.empty()) continue;
        double value = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (error != std::errc{} || end != token.data() + token.size() ||
            !(value >= 0.0 && value < 1.0)) {
            std::cerr << "replay: " << path << " line " << number << ": \"" << token
                      << "\" is not a number in [0, 1)\n";
            return std::nullopt;
        }
        values.push_back(value);
    }
    return values;
}

void printState(const Midend& midend, const vilkara::frmvl* reference) {
    if (!reference) {
        std::cout << vilkara::machineState(midend).dump() << '\n' << std::flush;
        return;
    }
    const vilkara::frmvl& m = *reference;
    std::array<bool, vilkara::kTimerCount> timers{};
    for (int t = 1; t <= vilkara::kTimerCount; ++t) {
        timers[static_cast<std::size_t>(t - 1)] = m.timer(t).enabled;
    }
    vilkara::Form form;
    for (const vilkara::ControlId id : vilkara::kAllControls) {
        form[static_cast<std::size_t>(id)] = m.control(id);
    }
    const vilkara::StateParts parts{form,    m.variables(),   timers,
                                    m.now(), m.randomTaken(), midend.status()};
    std::cout << vilkara::machineState(parts).dump() << '\n' << std::flush;
}

int usage() {
    std::cerr << "usage: replay [--first] [--random FILE] [--reference] < inputs\n"
                 "  each input line is {\"click\": \"NAME\"} or {\"advance\": MS}\n";
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    bool first = false;
    bool reference = false;
    std::optional<std::string> randomPath;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        if (arg == "--first") {
            first = true;
        } else if (arg == "--reference") {
            reference = true;
        } else if (arg == "--random" && a + 1 < argc) {
            randomPath = argv[++a];
        } else {
            return usage();
        }
    }

    std::optional<std::vector<double>> values;
    if (randomPath) {
        values = readRandomFile(*randomPath);
        if (!values) return kBadInput;
    }
    Midend midend(values ? vilkara::game::Generator::scripted(*values)
                         : vilkara::game::Generator{});
    std::unique_ptr<vilkara::frmvl> machine;
    if (reference) {
        std::unique_ptr<vilkara::RandomSource> random;
        if (values) {
            random = std::make_unique<vilkara::ScriptedRandom>(std::move(*values));
        } else {
            random = std::make_unique<vilkara::MachineRandom>();
        }
        machine = std::make_unique<vilkara::frmvl>(std::move(random));
    }
    if (first) printState(midend, machine.get());

    ScriptReader script(std::cin);
    while (const auto line = script.next(midend.now())) {
        if (const auto* error = std::get_if<Error>(&line->input)) {
            std::cerr << "replay: line " << line->number << ": " << error->message << "\n";
            return kBadInput;
        }
        try {
            if (const auto* click = std::get_if<Click>(&line->input)) {
                midend.click(click->id);
                if (machine) machine->click(click->id);
            } else {
                midend.advance(std::get<Advance>(line->input).ms);
                if (machine) machine->advance(std::get<Advance>(line->input).ms);
            }
            printState(midend, machine.get());
        } catch (const std::exception& e) {
            // A scripted generator that runs dry ends the replay: what follows would be made up.
            std::cerr << "replay: line " << line->number << ": " << e.what() << "\n";
            return kFailed;
        }
        if (midend.exitRequested()) return 0;
    }
    return 0;
}
