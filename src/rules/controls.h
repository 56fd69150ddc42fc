#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vilkara {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

enum class ControlKind : std::uint8_t { Menu, Button, Label, Picture, Line };

// The label fonts of the window; every one is the same heavy family, differing in size and slant.
enum class FontRole : std::uint8_t { Default, Heading, Value, Clock, Credits, Lock };

enum class Align : std::uint8_t { Left, Centre };

// The access key a caption marks with '&' ("&Deal" is d, "Eur&o" is o), in lower case; 0 when
// it marks none ("&&" is a plain ampersand). Captions are ASCII.
constexpr char accessKeyOf(std::string_view caption) {
    for (std::size_t k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != '&') continue;
        if (caption[k + 1] == '&') {
            ++k;
            continue;
        }
        const char c = caption[k + 1];
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return 0;
}
static_assert(accessKeyOf("Eur&o") == 'o' && accessKeyOf("&Deal") == 'd' &&
              accessKeyOf("A&&B") == 0 && accessKeyOf("Pay") == 0);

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

    bool operator==(const Control&) const = default;
};

// A periodic timer on the machine's virtual clock. `due` is meaningful only while enabled.
struct Timer {
    int interval = 0;
    bool enabled = false;
    std::int64_t due = 0;

    // A stopped timer's due time is left over from its last run and means nothing.
    friend bool operator==(const Timer& a, const Timer& b) {
        return a.interval == b.interval && a.enabled == b.enabled && (!a.enabled || a.due == b.due);
    }
};

// Where the virtual clock must stop, so every timer's next due time still fits in 64 bits: about
// 146 million years of virtual milliseconds.
inline constexpr std::int64_t kClockEnd = std::numeric_limits<std::int64_t>::max() / 2;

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

inline constexpr std::array<std::string_view, kControlCount> kControlNames = {
#define VILKARA_NAME(name) #name,
    VILKARA_CONTROLS(VILKARA_NAME)
#undef VILKARA_NAME
};

inline constexpr int kTimerCount = 13;

// A numbered family of controls that lie next to each other in the control list (cmdlukitse1 to
// cmdlukitse5). Index it from 0 or walk it with range-for; there is no other arithmetic on ids.
struct ControlRange {
    ControlId first;
    int size;

    constexpr ControlId operator[](int k) const {
        return static_cast<ControlId>(static_cast<int>(first) + k);
    }
    // The member whose name ends in `number` (1-based), as the rules count seats and rows.
    constexpr ControlId number(int n) const { return (*this)[n - 1]; }
    constexpr bool contains(ControlId id) const {
        const int k = static_cast<int>(id) - static_cast<int>(first);
        return k >= 0 && k < size;
    }
    // 0-based position of a member.
    constexpr int indexOf(ControlId id) const {
        return static_cast<int>(id) - static_cast<int>(first);
    }

    struct iterator {
        int at;
        constexpr ControlId operator*() const { return static_cast<ControlId>(at); }
        constexpr iterator& operator++() { return ++at, *this; }
        constexpr bool operator==(const iterator&) const = default;
    };
    constexpr iterator begin() const { return {static_cast<int>(first)}; }
    constexpr iterator end() const { return {static_cast<int>(first) + size}; }
};

// Every control, in list order.
inline constexpr ControlRange kAllControls{static_cast<ControlId>(0), kControlCount};
inline constexpr ControlRange kLockLabels{ControlId::lbllukittu1, 5};
inline constexpr ControlRange kLockButtons{ControlId::cmdlukitse1, 5};
inline constexpr ControlRange kCoinButtons{ControlId::cmdinsert1, 4};
// The 16 buttons: the coins, the locks, Pay, Small, Big, Double, Bet and the two Deals.
inline constexpr ControlRange kButtons{ControlId::cmdinsert1, 16};
inline constexpr ControlRange kCoinPictures{ControlId::img1, 8};
// The pay table's three columns, row by row the eight winning categories, and all 24 at once.
inline constexpr ControlRange kPayNames{ControlId::lblwinc1, 8};
inline constexpr ControlRange kPayAmounts{ControlId::lblwinch1, 8};
inline constexpr ControlRange kPayEuros{ControlId::lbleuro1, 8};
inline constexpr ControlRange kPayTable{ControlId::lblwinc1, 24};
// One picture per card code, in code order: hearts, diamonds, clubs, spades (ace to king), joker.
inline constexpr ControlRange kCardPictures{ControlId::imghertta1, 53};

constexpr ControlId cardPicture(int code) {
    return kCardPictures.number(code);
}

namespace detail {
// Whether `range` from `from` (0-based) holds prefix1, prefix2, ... prefixN by name.
constexpr bool namedInOrder(ControlRange range, std::string_view prefix, int from, int count) {
    if (static_cast<int>(range.first) + range.size > kControlCount) return false;
    for (int k = 0; k < count; ++k) {
        const std::string_view name = kControlNames[static_cast<std::size_t>(range[from + k])];
        if (!name.starts_with(prefix)) return false;
        int n = 0;
        for (const char ch : name.substr(prefix.size())) {
            if (ch < '0' || ch > '9') return false;
            n = n * 10 + (ch - '0');
        }
        if (n != k + 1) return false;
    }
    return true;
}
}  // namespace detail

// Reordering the control list breaks these instead of the rules that count on the order.
static_assert(detail::namedInOrder(kLockLabels, "lbllukittu", 0, 5));
static_assert(detail::namedInOrder(kLockButtons, "cmdlukitse", 0, 5));
static_assert(detail::namedInOrder(kCoinButtons, "cmdinsert", 0, 4));
static_assert(kButtons[0] == ControlId::cmdinsert1 && kButtons[4] == ControlId::cmdlukitse1 &&
              kButtons[9] == ControlId::cmdvoitto && kButtons[10] == ControlId::cmdpieni &&
              kButtons[11] == ControlId::cmdsuuri && kButtons[12] == ControlId::cmdtuplaus &&
              kButtons[13] == ControlId::cmdpanos && kButtons[14] == ControlId::cmdjako &&
              kButtons[15] == ControlId::cmdjako2);
static_assert(detail::namedInOrder(kCoinPictures, "img", 0, 8));
static_assert(detail::namedInOrder(kPayNames, "lblwinc", 0, 8));
static_assert(detail::namedInOrder(kPayAmounts, "lblwinch", 0, 8));
static_assert(detail::namedInOrder(kPayEuros, "lbleuro", 0, 8));
static_assert(detail::namedInOrder(kPayTable, "lblwinc", 0, 8) &&
              detail::namedInOrder(kPayTable, "lblwinch", 8, 8) &&
              detail::namedInOrder(kPayTable, "lbleuro", 16, 8));
static_assert(detail::namedInOrder(kCardPictures, "imghertta", 0, 13) &&
              detail::namedInOrder(kCardPictures, "imgruutu", 13, 13) &&
              detail::namedInOrder(kCardPictures, "imgristi", 26, 13) &&
              detail::namedInOrder(kCardPictures, "imgpata", 39, 13) &&
              kCardPictures[52] == ControlId::imgjoker);

}  // namespace vilkara
