/*
 * Turns each non-blank line of a replay script into a Click, an Advance or an Error, returning
 * errors as values rather than throwing. parseInput parses the line as JSON, insists on one key,
 * and hands the value to parseClick or parseAdvance. ScriptReader::next supplies the clock time
 * `now` that parseAdvance checks against, so the caller must pass the machine's current time
 * before every line is read.
 */
#include "script_reader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "rules/design.h"

namespace vilkara::replay {

namespace {

// A command is any button, or any menu entry except menufile.
Input parseClick(const nlohmann::json& value) {
    if (!value.is_string()) return Error{"\"click\" takes the name of a control as a string"};
    const auto& name = value.get_ref<const std::string&>();
    const auto id = findControl(name);
    if (!id) return Error{"no control is called \"" + name + "\""};
    const auto kind = designControls()[static_cast<std::size_t>(*id)].kind;
    const bool command =
        kind == ControlKind::Button || (kind == ControlKind::Menu && *id != ControlId::menufile);
    if (!command) return Error{"\"" + name + "\" is not a button or a menu command"};
    return Click{*id};
}

Input parseAdvance(const nlohmann::json& value, std::int64_t now) {
    if (!value.is_number_integer())
        return Error{"\"advance\" takes a whole number of milliseconds"};
    // Unsigned values above the int64 maximum are turned away here, before get<std::int64_t> would
    // wrap them.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Error{"\"advance\" is too large"};
    }
    const auto ms = value.get<std::int64_t>();
    if (ms < 0) return Error{"\"advance\" must not be negative"};
    // Past the clock's end the timers' due times would overflow: the machine would hang or worse.
    if (ms > kClockEnd - now) {
        return Error{"\"advance\" runs the clock past its end"};
    }
    return Advance{ms};
}

}  // namespace

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // The length runs from the first to the last non-blank character inclusive: for "  ab " first
    // is 2, last is 3, giving "ab".
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

Input parseInput(std::string_view line, std::int64_t now) {
    const auto input = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (input.is_discarded()) return Error{"not valid JSON"};
    // A size other than one turns away both keys together, such as {"click": "x", "advance": 5},
    // and any extra key.
    if (!input.is_object() || input.size() != 1) {
        return Error{R"(expected an object with exactly one of "click" or "advance")"};
    }
    if (input.contains("click")) return parseClick(input["click"]);
    if (input.contains("advance")) return parseAdvance(input["advance"], now);
    // Reached only when the single key is neither name, so begin() is that key.
    return Error{"unknown input \"" + input.begin().key() + R"(", expected "click" or "advance")"};
}

std::optional<ScriptReader::Line> ScriptReader::next(std::int64_t now) {
    // number_ counts blank lines too, so the numbers in error messages match the script's own
    // lines.
    while (std::getline(in_, text_)) {
        ++number_;
        const auto line = trimmed(text_);
        if (line.empty()) continue;
        return Line{number_, parseInput(line, now)};
    }
    return std::nullopt;
}

}  // namespace vilkara::replay
