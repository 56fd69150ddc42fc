#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "rules/random.h"

namespace vilkara::game {

// The program's own stream, by its 64-bit state.
struct GeneratorStream {
    std::uint64_t state = kGeneratorStart;
    bool operator==(const GeneratorStream&) const = default;
};
// A script of values; running out of it is a test's mistake and throws.
struct GeneratorScript {
    std::vector<double> values;
    std::size_t used = 0;
    bool operator==(const GeneratorScript&) const = default;
};

// The game's source of uniform values in [0, 1), as a value: the program's own stream (its
// 64-bit state), or a script of values that tests and replays bring to force exact cards.
class Generator {
  public:
    Generator() = default;
    static Generator scripted(std::vector<double> values);

    double next();
    // Moves on by `count` values nobody looks at (the stirring); a script is not moved.
    void skip(std::uint64_t count);
    // Adds a value at the end of a script; a stream ignores it.
    void append(double value);

    bool operator==(const Generator&) const = default;

  private:
    std::variant<GeneratorStream, GeneratorScript> source_;
};

}  // namespace vilkara::game
