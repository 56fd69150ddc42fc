#include "midend/colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vilkara {

namespace {

// Every button's caption colour is asked for at each report: the 256 channel values are worked
// out once, not with pow() each time.
const std::array<double, 256>& linearChannels() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (std::size_t v = 0; v < t.size(); ++v) {
            const double s = static_cast<double>(v) / 255.0;
            t[v] = s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double luminance(Rgb c) {
    const std::array<double, 256>& channel = linearChannels();
    return 0.2126 * channel[c.r] + 0.7152 * channel[c.g] + 0.0722 * channel[c.b];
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
