#pragma once

#include <array>

namespace vilkara {

// Where a card picture's left edge goes in each of the five seats, left to right.
inline constexpr std::array<int, 5> kCardSlotLefts = {333, 460, 586, 714, 844};

}  // namespace vilkara
