#pragma once

// The replay tool's script: one input a line, {"click": "NAME"} or {"advance": MS}, blank lines
// skipped. The tool and its fuzz target read scripts through this one reader.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "rules/controls.h"

namespace vilkara::replay {

struct Click {
    ControlId id;
};
struct Advance {
    std::int64_t ms;
};
// A line that is no input; the message says why, without the line number.
struct Error {
    std::string message;
};
using Input = std::variant<Click, Advance, Error>;

// `s` without its leading and trailing blanks (spaces, tabs, carriage returns, newlines).
std::string_view trimmed(std::string_view s);

// One line of a script, read against the machine it is about to drive: a click must name a
// button or a menu command, and an advance must keep the machine's clock within its range.
Input parseInput(std::string_view line, std::int64_t now);

// Reads a script line by line, skipping blank lines and counting every line from 1.
class ScriptReader {
  public:
    explicit ScriptReader(std::istream& in) : in_(in) {}

    struct Line {
        long number;
        Input input;
    };
    // The next line that is not blank, read at the clock's time `now`; empty at the end of the
    // script.
    std::optional<Line> next(std::int64_t now);

  private:
    std::istream& in_;
    std::string text_;
    long number_ = 0;
};

}  // namespace vilkara::replay
