/*
 * Implements the generator as free functions on a caller-held 64-bit state; MachineRandom wraps
 * them to step or jump its own state, while ScriptedRandom hands out a fixed list in order and
 * ignores skips.
 */
#include "rules/random.h"

#include <stdexcept>

namespace vilkara {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

std::uint32_t generatorBits(std::uint64_t& state) {
    const std::uint64_t old = state;
    // The output is mixed from the old state, so MachineRandom's first value comes from
    // kGeneratorStart itself.
    state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    // The top five bits pick a rotation of 0 to 31.
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    // Masking with 31 turns the left shift for rot 0 into a shift of 0, because shifting a 32-bit
    // value by 32 is undefined.
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

std::uint64_t generatorJump(std::uint64_t state, std::uint64_t count) {
    // Compose the affine step x -> m*x + c with itself by squaring (Brown's jump-ahead).
    std::uint64_t accMult = 1, accPlus = 0;
    std::uint64_t curMult = kMultiplier, curPlus = kIncrement;
    // Each set bit k of count applies the step composed 2^k times: count 3 applies one step, then
    // two; count 0 returns the state unchanged.
    while (count > 0) {
        if (count & 1U) {
            accMult *= curMult;
            accPlus = accPlus * curMult + curPlus;
        }
        // The step applied twice is (m*m, (m+1)*c), so curPlus is updated before curMult while it
        // still holds the old multiplier.
        curPlus = (curMult + 1) * curPlus;
        curMult *= curMult;
        count >>= 1U;
    }
    return accMult * state + accPlus;
}

MachineRandom::MachineRandom() : state_(kGeneratorStart) {}

std::uint32_t MachineRandom::nextBits() {
    return generatorBits(state_);
}

double MachineRandom::next() {
    return generatorValue(nextBits());
}

void MachineRandom::skip(std::uint64_t count) {
    state_ = generatorJump(state_, count);
}

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

double ScriptedRandom::next() {
    // used_ counts the values already handed out, so the message tells how many the script held.
    if (used_ >= values_.size()) {
        throw std::runtime_error("scripted random values ran out after " + std::to_string(used_));
    }
    return values_[used_++];
}

}  // namespace vilkara
