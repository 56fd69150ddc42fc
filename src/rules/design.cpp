// The window's controls as designed: where each sits, its size, colours, font and caption, and
// whether it shows and takes clicks when the program starts. The machine and the game both start
// from this one list.

#include "rules/design.h"

#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara {

namespace {

// Named colours shared by the labels and coin buttons below; other controls give their colours
// inline.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kCoinButton{128, 255, 255};
// Buttons keep the system's default text colour.
constexpr Rgb kButtonText{0, 0, 0};

// A menu command gets no position or size; only its caption, shortcut and whether it starts
// enabled are set, and everything else keeps Control's defaults.
Control menu(const char* caption, const char* shortcut, bool enabled) {
    Control c;
    c.kind = ControlKind::Menu;
    c.caption = caption;
    c.shortcut = shortcut;
    c.enabled = enabled;
    return c;
}

// Buttons always take kButtonText as their text colour; `tab` goes into tabIndex, which only
// buttons use.
Control button(const char* caption, int left, int top, int width, int height, Rgb back, int tab,
               bool visible, bool enabled) {
    Control c;
    c.kind = ControlKind::Button;
    c.caption = caption;
    c.left = left, c.top = top, c.width = width, c.height = height;
    c.fore = kButtonText;
    c.back = back;
    c.tabIndex = tab;
    c.visible = visible;
    c.enabled = enabled;
    return c;
}

// The back colour is black unless given, as the lock labels do.
Control label(std::string_view caption, int left, int top, int width, int height, Rgb fore,
              FontRole font, Align align, bool visible, Rgb back = kBlack) {
    Control c;
    c.kind = ControlKind::Label;
    c.caption = caption;
    c.left = left, c.top = top, c.width = width, c.height = height;
    c.fore = fore;
    c.back = back;
    c.font = font;
    c.align = align;
    c.visible = visible;
    return c;
}

// Only place, size and visibility are set; Control holds no field for what a picture shows.
Control picture(int left, int top, int width, int height, bool visible) {
    Control c;
    c.kind = ControlKind::Picture;
    c.left = left, c.top = top, c.width = width, c.height = height;
    c.visible = visible;
    return c;
}

// Lines are always white and carry their ends in x1..y2 rather than left and top, so fractional
// ends stay exact.
Control line(double x1, double y1, double x2, double y2) {
    Control c;
    c.kind = ControlKind::Line;
    c.fore = Rgb{255, 255, 255};
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    return c;
}

// Left edges of the five lock columns, shared by the lock labels and the lock buttons so each
// label lines up with its button.
constexpr std::array<int, 5> kColumnLefts = {336, 464, 592, 720, 848};

// Starts from default Controls and gives every control in the list its design; `at` maps a
// ControlId to its slot, the same indexing designControls' callers use.
std::array<Control, kControlCount> build() {
    std::array<Control, kControlCount> f{};
    const auto at = [&f](ControlId id) -> Control& { return f[static_cast<std::size_t>(id)]; };

    at(ControlId::menufile) = menu("File", "", true);
    at(ControlId::menudeal) = menu("New Game", "F2", true);
    at(ControlId::menupause) = menu("Pause", "F12", false);
    at(ControlId::menustop) = menu("Stop the game", "", false);
    at(ControlId::menuexit) = menu("Exit", "", true);

    at(ControlId::imgotsikko) = picture(0, 0, 800, 200, true);
    at(ControlId::Lblver) =
        label("Ver. 1.01", 32, 184, 121, 25, kGreen, FontRole::Value, Align::Left, true);
    at(ControlId::Label1) = label("\u00a9 2026 The Vilkara makers", 448, 472, 385, 25, kGreen,
                                  FontRole::Credits, Align::Centre, true);
    at(ControlId::Lblpause) =
        label("Paused!", 224, 208, 89, 25, kRed, FontRole::Value, Align::Left, false);

    // The money and counter labels all start hidden, and the value label under each heading starts
    // with an empty caption.
    at(ControlId::lbleuros) =
        label("Euros:", 8, 248, 185, 33, kYellow, FontRole::Heading, Align::Centre, false);
    at(ControlId::lblrahaa) =
        label("", 8, 280, 185, 41, kOrange, FontRole::Value, Align::Centre, false);
    at(ControlId::lblcredits) =
        label("Credits:", 200, 248, 129, 33, kYellow, FontRole::Heading, Align::Centre, false);
    at(ControlId::lblpelit) =
        label("", 200, 280, 129, 41, kOrange, FontRole::Value, Align::Centre, false);
    at(ControlId::lblwon) =
        label("Won:", 200, 336, 129, 33, kYellow, FontRole::Heading, Align::Centre, false);
    at(ControlId::lblvoitot) =
        label("", 200, 368, 129, 41, kOrange, FontRole::Value, Align::Centre, false);
    at(ControlId::lblante) =
        label("Bet:", 200, 424, 129, 33, kYellow, FontRole::Heading, Align::Centre, false);
    at(ControlId::lblpanos) =
        label("", 200, 456, 129, 41, kOrange, FontRole::Value, Align::Centre, false);
    at(ControlId::lblmin) = label("", 56, 520, 41, 25, kRed, FontRole::Clock, Align::Centre, false);
    at(ControlId::lblkaksoispiste) =
        label(":", 96, 520, 17, 25, kRed, FontRole::Clock, Align::Centre, false);
    at(ControlId::lblsek) =
        label("", 112, 520, 41, 25, kRed, FontRole::Clock, Align::Centre, false);

    // kLockLabels[p] is the label for seat p+1; the white-on-blue LOCKED labels end at 409, just
    // above the lock buttons at 416 in the same column.
    for (int p = 0; p < 5; ++p) {
        at(kLockLabels[p]) = label("LOCKED", kColumnLefts[p], 376, 97, 33, Rgb{255, 255, 255},
                                   FontRole::Lock, Align::Centre, false, Rgb{0, 0, 255});
    }
    // The pay table as designed: the lowest stake's amounts.
    const PayCaptions designAmounts = *payCaptions(kLowestStake);
    // Row r shows category r+1, so kHandNames is read from index 1. Rows are 16 pixels apart: row
    // 0 at top 48, row 7 at 160. designAmounts above assumes payCaptions has a value for
    // kLowestStake.
    for (int r = 0; r < 8; ++r) {
        const int top = 48 + 16 * r;
        at(kPayNames[r]) = label(kHandNames[r + 1], 800, top, 81, 17, kYellow, FontRole::Default,
                                 Align::Left, false);
        at(kPayAmounts[r]) = label(designAmounts[r], 880, top, 25, 17, kYellow, FontRole::Default,
                                   Align::Left, false);
        at(kPayEuros[r]) =
            label("Eur", 904, top, 33, 17, kYellow, FontRole::Default, Align::Left, false);
    }

    // The four coin buttons start hidden but enabled, and their tab indices 23, 22, 24, 25 put the
    // one-euro button first. Each caption marks its access key with '&', e.g. "Eur&o" gives o.
    at(ControlId::cmdinsert1) =
        button("Drop  2 &Euros", 8, 336, 41, 57, kCoinButton, 23, false, true);
    at(ControlId::cmdinsert2) =
        button(" Drop     1   Eur&o", 56, 336, 41, 57, kCoinButton, 22, false, true);
    at(ControlId::cmdinsert3) =
        button("Drop 50 &Cents", 104, 336, 41, 57, kCoinButton, 24, false, true);
    at(ControlId::cmdinsert4) =
        button("Drop 20 Ce&nts", 152, 336, 41, 57, kCoinButton, 25, false, true);
    constexpr std::array<const char*, 5> kLockCaptions = {"Lock&1", "Lock&2", "Lock&3", "Lock&4",
                                                          "Lock&5"};
    // Lock buttons take tab indices 0..4 in seat order and start visible but disabled; "Lock&1"
    // gives access key 1.
    for (int p = 0; p < 5; ++p) {
        at(kLockButtons[p]) =
            button(kLockCaptions[p], kColumnLefts[p], 416, 97, 49, Rgb{128, 0, 0}, p, true, false);
    }
    // These game buttons start visible but disabled, and their back colours equal the resting
    // colours kGameButtons returns them to.
    at(ControlId::cmdvoitto) = button("&Pay", 208, 504, 97, 49, Rgb{0, 64, 64}, 10, true, false);
    at(ControlId::cmdpieni) = button("&Small", 336, 504, 97, 49, Rgb{128, 64, 0}, 5, true, false);
    at(ControlId::cmdsuuri) = button("&Big", 464, 504, 97, 49, Rgb{128, 64, 0}, 6, true, false);
    at(ControlId::cmdtuplaus) =
        button("&Double", 592, 504, 97, 49, Rgb{128, 128, 0}, 7, true, false);
    at(ControlId::cmdpanos) = button("&Bet", 720, 504, 97, 49, Rgb{0, 0, 64}, 8, true, false);
    at(ControlId::cmdjako) = button("&Deal", 848, 504, 97, 49, Rgb{0, 64, 0}, 9, true, false);
    // cmdjako2 copies cmdjako's caption, place, size and colour but starts hidden, with tab index
    // 28, so whichever of the two is visible appears in the same spot.
    at(ControlId::cmdjako2) = button("&Deal", 848, 504, 97, 49, Rgb{0, 64, 0}, 28, false, false);

    // All 53 card pictures start hidden, at the same place and size.
    for (const ControlId c : kCardPictures) at(c) = picture(0, 200, 104, 159, false);

    // Line1 runs across at y 505, and Line2 and Line3 are short uprights from y 496 to 504.67 at x
    // 40 and x 168, forming the tray the coin pictures later in the list cover; those 504.67 ends
    // are why lines keep double coordinates.
    at(ControlId::Line1) = line(40, 505, 168, 505);
    at(ControlId::Line2) = line(40, 496, 40, 504.67);
    at(ControlId::Line3) = line(168, 504.67, 168, 496);

    // The eight coin pictures all start hidden at left 56, in pairs of equal size.
    at(ControlId::img1) = picture(56, 400, 100, 105, false);
    at(ControlId::img2) = picture(56, 400, 100, 105, false);
    at(ControlId::img3) = picture(56, 408, 90, 97, false);
    at(ControlId::img4) = picture(56, 408, 90, 97, false);
    at(ControlId::img5) = picture(56, 408, 93, 95, false);
    at(ControlId::img6) = picture(56, 408, 93, 95, false);
    at(ControlId::img7) = picture(56, 416, 86, 88, false);
    at(ControlId::img8) = picture(56, 416, 86, 88, false);

    return f;
}

}  // namespace

// Built on the first call and kept for the program's life; C++ initialises a function-local static
// once, even when first calls race.
const std::array<Control, kControlCount>& designControls() {
    static const std::array<Control, kControlCount> design = build();
    return design;
}

// Any ControlId from the enum indexes kControlNames in range, since both are generated from the
// same control list.
std::string_view controlName(ControlId id) {
    return kControlNames[static_cast<std::size_t>(id)];
}

// Linear, exact and case-sensitive match against the generated names; empty when nothing matches.
std::optional<ControlId> findControl(std::string_view name) {
    for (std::size_t c = 0; c < kControlNames.size(); ++c) {
        if (kControlNames[c] == name) return static_cast<ControlId>(c);
    }
    return std::nullopt;
}

}  // namespace vilkara
