#pragma once

#include <cstdint>
#include <string>

namespace vilkara {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

enum class ControlKind : std::uint8_t { Menu, Button, Label, Picture, Line };

// The label fonts of the window; every one is the same heavy family, differing in size and slant.
enum class FontRole : std::uint8_t { Default, Heading, Value, Clock, Credits, Lock };

enum class Align : std::uint8_t { Left, Centre };

// One control of the window as the machine sees it. The front end mirrors these properties;
// the rules change only visible, enabled, caption, back and left at run time.
struct Control {
    ControlKind kind = ControlKind::Label;
    std::string caption;
    int left = 0, top = 0, width = 0, height = 0;
    Rgb fore{192, 192, 192};
    Rgb back{0, 0, 0};
    FontRole font = FontRole::Default;
    Align align = Align::Left;
    int tabIndex = -1;  // buttons only
    bool visible = true;
    bool enabled = true;
    std::string shortcut;  // menu commands only, e.g. "F2"
    // Lines only: the end points, in pixels (the tray's ends are not whole pixels).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A periodic timer on the machine's virtual clock. `due` is meaningful only while enabled.
struct Timer {
    int interval = 0;
    bool enabled = false;
    std::int64_t due = 0;
};

// clang-format off
// Every control of the window, in the order the front end stacks them (later ones on top:
// Lblver over the banner, the coin pictures over the tray).
#define VILKARA_CONTROLS(X)                                                                        \
    X(menufile) X(menudeal) X(menupause) X(menustop) X(menuexit)                                   \
    X(imgotsikko) X(Lblver) X(Label1) X(Lblpause)                                                  \
    X(lbleuros) X(lblrahaa) X(lblcredits) X(lblpelit) X(lblwon) X(lblvoitot) X(lblante)            \
    X(lblpanos) X(lblmin) X(lblkaksoispiste) X(lblsek)                                             \
    X(lbllukittu1) X(lbllukittu2) X(lbllukittu3) X(lbllukittu4) X(lbllukittu5)                     \
    X(lblwinc1) X(lblwinc2) X(lblwinc3) X(lblwinc4) X(lblwinc5) X(lblwinc6) X(lblwinc7)            \
    X(lblwinc8)                                                                                    \
    X(lblwinch1) X(lblwinch2) X(lblwinch3) X(lblwinch4) X(lblwinch5) X(lblwinch6) X(lblwinch7)     \
    X(lblwinch8)                                                                                   \
    X(lbleuro1) X(lbleuro2) X(lbleuro3) X(lbleuro4) X(lbleuro5) X(lbleuro6) X(lbleuro7)            \
    X(lbleuro8)                                                                                    \
    X(cmdinsert1) X(cmdinsert2) X(cmdinsert3) X(cmdinsert4)                                        \
    X(cmdlukitse1) X(cmdlukitse2) X(cmdlukitse3) X(cmdlukitse4) X(cmdlukitse5)                     \
    X(cmdvoitto) X(cmdpieni) X(cmdsuuri) X(cmdtuplaus) X(cmdpanos) X(cmdjako) X(cmdjako2)          \
    X(imghertta1) X(imghertta2) X(imghertta3) X(imghertta4) X(imghertta5) X(imghertta6)            \
    X(imghertta7) X(imghertta8) X(imghertta9) X(imghertta10) X(imghertta11) X(imghertta12)         \
    X(imghertta13)                                                                                 \
    X(imgruutu1) X(imgruutu2) X(imgruutu3) X(imgruutu4) X(imgruutu5) X(imgruutu6) X(imgruutu7)     \
    X(imgruutu8) X(imgruutu9) X(imgruutu10) X(imgruutu11) X(imgruutu12) X(imgruutu13)              \
    X(imgristi1) X(imgristi2) X(imgristi3) X(imgristi4) X(imgristi5) X(imgristi6) X(imgristi7)     \
    X(imgristi8) X(imgristi9) X(imgristi10) X(imgristi11) X(imgristi12) X(imgristi13)              \
    X(imgpata1) X(imgpata2) X(imgpata3) X(imgpata4) X(imgpata5) X(imgpata6) X(imgpata7)            \
    X(imgpata8) X(imgpata9) X(imgpata10) X(imgpata11) X(imgpata12) X(imgpata13)                    \
    X(imgjoker)                                                                                    \
    X(Line1) X(Line2) X(Line3)                                                                     \
    X(img1) X(img2) X(img3) X(img4) X(img5) X(img6) X(img7) X(img8)

#define VILKARA_TIMERS(X)                                                                          \
    X(Timer1) X(Timer2) X(Timer3) X(Timer4) X(Timer5) X(Timer6) X(Timer7) X(Timer8) X(Timer9)      \
    X(Timer10) X(Timer11) X(Timer12) X(Timer13)
// clang-format on

enum class ControlId : std::uint8_t {
#define VILKARA_ENUM(name) name,
    VILKARA_CONTROLS(VILKARA_ENUM)
#undef VILKARA_ENUM
};

inline constexpr int kControlCount = 0
#define VILKARA_COUNT(name) +1
    VILKARA_CONTROLS(VILKARA_COUNT)
#undef VILKARA_COUNT
    ;

inline constexpr int kTimerCount = 13;

// ControlId arithmetic for the numbered families (lblwinc1 + 2 is lblwinc3).
constexpr ControlId operator+(ControlId id, int k) {
    return static_cast<ControlId>(static_cast<int>(id) + k);
}

}  // namespace vilkara
