#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vilkara {

// The program's generator as plain functions on its 64-bit state, so the machine's generator
// and the game's generator value step the same stream.
inline constexpr std::uint64_t kGeneratorStart = 0x853c49e6748fea9bULL;  // never seeded
std::uint32_t generatorBits(std::uint64_t& state);
// The state `count` steps on, in O(log count).
std::uint64_t generatorJump(std::uint64_t state, std::uint64_t count);
// A value in [0, 1) from the top 24 bits of an output.
constexpr double generatorValue(std::uint32_t bits) {
    return static_cast<double>(bits >> 8U) * (1.0 / 16777216.0);
}

// A source of uniform values in [0, 1). The machine has one for its whole life; the card draws,
// the double-up card and the background stirring all take from it.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Moves on by `count` values that nobody looks at (the background stirring).
    virtual void skip(std::uint64_t count) = 0;
};

// The program's own generator: a 64-bit linear congruential state with a permuted 32-bit output
// (PCG XSH-RR), whose state can jump ahead by any distance in O(log n). Values have 24 bits, so
// value * 53 is exact in double precision and floor() never rounds up to the next card.
class MachineRandom final : public RandomSource {
  public:
    MachineRandom();
    double next() override;
    void skip(std::uint64_t count) override;
    std::uint32_t nextBits();

  private:
    std::uint64_t state_;
};

// A fixed list of values for tests and replays. The background stirring takes nothing from the
// list, so a script names exactly the values the cards and the double-up use.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> values);
    double next() override;
    void skip(std::uint64_t) override {}
    void append(double value) { values_.push_back(value); }
    std::size_t remaining() const { return values_.size() - used_; }

  private:
    std::vector<double> values_;
    std::size_t used_ = 0;
};

// The value that draws card `code` (1..53) as floor(r * 53) + 1.
constexpr double valueForCard(int code) {
    return (code - 0.5) / 53.0;
}
// The value that draws the double-up card `code` (1..52) as floor(r * 52) + 1.
constexpr double valueForDoubleCard(int code) {
    return (code - 0.5) / 52.0;
}

}  // namespace vilkara
