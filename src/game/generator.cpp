/*
 * Draws uniform values either from a 64-bit stream advanced by the rules' generator functions or
 * from a script consumed in order. skip moves only a stream and append grows only a script, so
 * stirring never eats scripted values.
 */
#include "game/generator.h"

#include <stdexcept>
#include <string>

namespace vilkara::game {

Generator Generator::scripted(std::vector<double> values) {
    Generator g;
    g.source_ = GeneratorScript{std::move(values), 0};
    return g;
}

double Generator::next() {
    if (auto* stream = std::get_if<GeneratorStream>(&source_)) {
        return generatorValue(generatorBits(stream->state));
    }
    auto& script = std::get<GeneratorScript>(source_);
    // used counts the values already returned, and the message reports it.
    if (script.used >= script.values.size()) {
        throw std::runtime_error("scripted random values ran out after " +
                                 std::to_string(script.used));
    }
    return script.values[script.used++];
}

void Generator::skip(std::uint64_t count) {
    if (auto* stream = std::get_if<GeneratorStream>(&source_)) {
        stream->state = generatorJump(stream->state, count);
    }
}

void Generator::append(double value) {
    if (auto* script = std::get_if<GeneratorScript>(&source_)) script->values.push_back(value);
}

}  // namespace vilkara::game
