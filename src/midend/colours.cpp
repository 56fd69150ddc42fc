#include "midend/colours.h"

#include <algorithm>
#include <cmath>

namespace vilkara {

namespace {

double luminance(Rgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

}  // namespace

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb blackOrWhiteOn(Rgb face) {
    constexpr Rgb white{255, 255, 255}, black{0, 0, 0};
    return contrastRatio(white, face) >= contrastRatio(black, face) ? white : black;
}

Rgb readableText(Rgb text, Rgb face) {
    return contrastRatio(text, face) >= 4.5 ? text : blackOrWhiteOn(face);
}

}  // namespace vilkara
