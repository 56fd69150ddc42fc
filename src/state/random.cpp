/*
 * Keeps the machine's generator as class methods on one 64-bit state that always starts at the
 * same value, beside a scripted source that replays a list. nextBits steps the state, next scales
 * one output into [0, 1), and skip jumps the state ahead without producing values.
 */
#include "state/random.h"

#include <stdexcept>

namespace vilkara {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
// The fixed start state: the machine is never seeded, so every run starts here.
constexpr std::uint64_t kStartState = 0x853c49e6748fea9bULL;
}  // namespace

MachineRandom::MachineRandom() : state_(kStartState) {}

std::uint32_t MachineRandom::nextBits() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    // The output is mixed from the old state; the top five bits choose a rotation, and masking
    // with 31 keeps the left shift below 32 when rot is 0.
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

double MachineRandom::next() {
    // Keeps the top 24 bits and scales by 2^-24, so the largest value is 1 - 2^-24 and 1 itself
    // never comes out.
    return static_cast<double>(nextBits() >> 8U) * (1.0 / 16777216.0);
}

void MachineRandom::skip(std::uint64_t count) {
    // Compose the affine step x -> m*x + c with itself by squaring (Brown's jump-ahead).
    std::uint64_t accMult = 1, accPlus = 0;
    std::uint64_t curMult = kMultiplier, curPlus = kIncrement;
    while (count > 0) {
        if (count & 1U) {
            accMult *= curMult;
            accPlus = accPlus * curMult + curPlus;
        }
        // The step applied twice is (m*m, (m+1)*c), so curPlus must be updated before curMult.
        curPlus = (curMult + 1) * curPlus;
        curMult *= curMult;
        count >>= 1U;
    }
    state_ = accMult * state_ + accPlus;
}

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

double ScriptedRandom::next() {
    // Running past the list throws rather than repeating or making up values.
    if (used_ >= values_.size()) {
        throw std::runtime_error("scripted random values ran out after " + std::to_string(used_));
    }
    return values_[used_++];
}

}  // namespace vilkara
