#pragma once

#include <array>

#include "rules/controls.h"

namespace vilkara {

// The twelve game buttons that blink, in the order the blink timers visit them, with the colour
// they light up in and the resting colour (their design colour) they return to.
struct GameButton {
    ControlId id;
    Rgb lit;
    Rgb rest;
};

inline constexpr std::array<GameButton, 12> kGameButtons = {{
    {ControlId::cmdjako, {0, 255, 0}, {0, 64, 0}},
    {ControlId::cmdjako2, {0, 255, 0}, {0, 64, 0}},
    {ControlId::cmdpanos, {0, 0, 255}, {0, 0, 64}},
    {ControlId::cmdvoitto, {0, 192, 192}, {0, 64, 64}},
    {ControlId::cmdlukitse1, {255, 0, 0}, {128, 0, 0}},
    {ControlId::cmdlukitse2, {255, 0, 0}, {128, 0, 0}},
    {ControlId::cmdlukitse3, {255, 0, 0}, {128, 0, 0}},
    {ControlId::cmdlukitse4, {255, 0, 0}, {128, 0, 0}},
    {ControlId::cmdlukitse5, {255, 0, 0}, {128, 0, 0}},
    {ControlId::cmdtuplaus, {255, 255, 0}, {128, 128, 0}},
    {ControlId::cmdpieni, {255, 128, 0}, {128, 64, 0}},
    {ControlId::cmdsuuri, {255, 128, 0}, {128, 64, 0}},
}};

// The colour of the pay-table row the last hand won; the others keep their design colour.
inline constexpr Rgb kLitRow{0, 0, 255};

constexpr Rgb restingColour(ControlId id) {
    for (const auto& b : kGameButtons) {
        if (b.id == id) return b.rest;
    }
    return Rgb{};
}

}  // namespace vilkara
