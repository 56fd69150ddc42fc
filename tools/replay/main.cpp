// replay [--first] [--random FILE]
//
// Plays the machine from JSON lines on standard input, {"click": "NAME"} or {"advance": MS}, and
// prints the machine's state as one JSON line after each. Bad input stops it with status 2.

#include <charconv>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frmvl.h"
#include "machine_state.h"

namespace {

using vilkara::ControlId;
using vilkara::ControlKind;
using vilkara::frmvl;

constexpr int kBadInput = 2;
constexpr int kFailed = 1;

struct Click {
    ControlId id;
};
struct Advance {
    std::int64_t ms;
};
struct Error {
    std::string message;
};
using Input = std::variant<Click, Advance, Error>;

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

Input parseClick(const nlohmann::json& value, const frmvl& machine) {
    if (!value.is_string()) return Error{"\"click\" takes the name of a control as a string"};
    const auto& name = value.get_ref<const std::string&>();
    const auto id = frmvl::findControl(name);
    if (!id) return Error{"no control is called \"" + name + "\""};
    const auto kind = machine.control(*id).kind;
    const bool command =
        kind == ControlKind::Button || (kind == ControlKind::Menu && *id != ControlId::menufile);
    if (!command) return Error{"\"" + name + "\" is not a button or a menu command"};
    return Click{*id};
}

Input parseAdvance(const nlohmann::json& value, std::int64_t now) {
    if (!value.is_number_integer())
        return Error{"\"advance\" takes a whole number of milliseconds"};
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Error{"\"advance\" is too large"};
    }
    const auto ms = value.get<std::int64_t>();
    if (ms < 0) return Error{"\"advance\" must not be negative"};
    if (ms > std::numeric_limits<std::int64_t>::max() - now) {
        return Error{"\"advance\" runs the clock past its end"};
    }
    return Advance{ms};
}

Input parseInput(std::string_view line, const frmvl& machine) {
    const auto input = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (input.is_discarded()) return Error{"not valid JSON"};
    if (!input.is_object() || input.size() != 1) {
        return Error{R"(expected an object with exactly one of "click" or "advance")"};
    }
    if (input.contains("click")) return parseClick(input["click"], machine);
    if (input.contains("advance")) return parseAdvance(input["advance"], machine.now());
    return Error{"unknown input \"" + input.begin().key() + R"(", expected "click" or "advance")"};
}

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

void printState(const frmvl& machine) {
    std::cout << vilkara::machineState(machine).dump() << '\n' << std::flush;
}

int usage() {
    std::cerr << "usage: replay [--first] [--random FILE] < inputs\n"
                 "  each input line is {\"click\": \"NAME\"} or {\"advance\": MS}\n";
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    bool first = false;
    std::optional<std::string> randomPath;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        if (arg == "--first") {
            first = true;
        } else if (arg == "--random" && a + 1 < argc) {
            randomPath = argv[++a];
        } else {
            return usage();
        }
    }

    std::unique_ptr<vilkara::RandomSource> random = std::make_unique<vilkara::MachineRandom>();
    if (randomPath) {
        auto values = readRandomFile(*randomPath);
        if (!values) return kBadInput;
        random = std::make_unique<vilkara::ScriptedRandom>(std::move(*values));
    }
    frmvl machine(std::move(random));
    if (first) printState(machine);

    std::string text;
    for (long number = 1; std::getline(std::cin, text); ++number) {
        const auto line = trimmed(text);
        if (line.empty()) continue;
        const Input input = parseInput(line, machine);
        if (const auto* error = std::get_if<Error>(&input)) {
            std::cerr << "replay: line " << number << ": " << error->message << "\n";
            return kBadInput;
        }
        try {
            if (const auto* click = std::get_if<Click>(&input)) {
                machine.click(click->id);
            } else {
                machine.advance(std::get<Advance>(input).ms);
            }
            printState(machine);
        } catch (const std::exception& e) {
            // A scripted generator that runs dry ends the replay: what follows would be made up.
            std::cerr << "replay: line " << number << ": " << e.what() << "\n";
            return kFailed;
        }
        if (machine.exitRequested()) return 0;
    }
    return 0;
}
