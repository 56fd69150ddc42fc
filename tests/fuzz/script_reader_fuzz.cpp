// The replay tool's script reader on the fuzzer's bytes. Every line must be read as an input or
// rejected with a message; an accepted line, written out again as the tool's own JSON, must read
// back as the same input; accepted advances are run on the machine, so the next line is read
// against the clock they leave.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

#include "random_play.h"
#include "reference/frmvl.h"
#include "script_reader.h"

namespace {

using namespace vilkara;
using namespace vilkara::replay;

[[noreturn]] void fail(long line, const std::string& what) {
    std::fprintf(stderr, "line %ld: %s\n", line, what.c_str());
    std::abort();
}

random_play::Input asPlayed(const Input& input) {
    if (const auto* click = std::get_if<Click>(&input)) {
        return {random_play::Input::Kind::Click, click->id, 0};
    }
    return {random_play::Input::Kind::Advance, ControlId{}, std::get<Advance>(input).ms};
}

bool same(const Input& a, const Input& b) {
    if (a.index() != b.index()) return false;
    if (const auto* click = std::get_if<Click>(&a)) return click->id == std::get<Click>(b).id;
    return std::get<Advance>(a).ms == std::get<Advance>(b).ms;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No game runs on this machine, so even the longest advance costs only a jump of the
    // generator: the clock can be taken anywhere in its range.
    frmvl machine;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ScriptReader script(in);
    long last = 0;
    while (const auto line = script.next(machine.now())) {
        if (line->number <= last) fail(line->number, "line numbers do not rise");
        last = line->number;
        if (const auto* error = std::get_if<Error>(&line->input)) {
            if (error->message.empty()) fail(line->number, "rejected without a message");
            continue;
        }
        if (const auto* click = std::get_if<Click>(&line->input)) {
            const ControlKind kind = machine.control(click->id).kind;
            if (kind != ControlKind::Button &&
                (kind != ControlKind::Menu || click->id == ControlId::menufile)) {
                fail(line->number,
                     "accepted a click on " + std::string(frmvl::controlName(click->id)));
            }
        } else {
            const std::int64_t ms = std::get<Advance>(line->input).ms;
            if (ms < 0 || machine.now() + ms > frmvl::kClockEnd) {
                fail(line->number, "accepted an advance of " + std::to_string(ms));
            }
        }
        const std::string again = random_play::replayLine(asPlayed(line->input));
        if (!same(parseInput(again, machine.now()), line->input)) {
            fail(line->number, "reads " + again + " differently");
        }
        if (const auto* advance = std::get_if<Advance>(&line->input)) machine.advance(advance->ms);
    }
    return 0;
}
