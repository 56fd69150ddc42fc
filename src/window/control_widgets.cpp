/*
 * Supplies the Qt widgets the machine window is built from, with their fonts, painting and
 * screen-reader presentation. installAccessibility registers a factory once per process. The
 * factory presents MachineLabel as name-only static text and StatusMessage as a notification named
 * by its text, and StatusMessage::say raises an ObjectShow event so that changes are announced.
 * MachineButton paints its own bevelled face and a focus ring coloured by focusRingFor, and can
 * turn toolkit toggling back into a click. LineView draws a single line, and PictureView lazily
 * loads artwork with a plain fallback.
 */
#include "window/control_widgets.h"

#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "midend/colours.h"

namespace vilkara::qt {

QColor toColor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

namespace {

// A machine label as a screen reader meets it: its accessible name and nothing else, no name
// at all meaning it is not there.
class AccessibleMachineLabel final : public QAccessibleWidget {
  public:
    explicit AccessibleMachineLabel(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // Only the Name role answers; every other text role comes back empty, so the reader hears
        // just the name.
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // An empty name marks the label invisible to assistive tools, so blank labels are skipped.
        if (widget()->accessibleName().isEmpty()) s.invisible = true;
        return s;
    }
};

class AccessibleStatusMessage final : public QAccessibleWidget {
  public:
    explicit AccessibleStatusMessage(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        // The name follows the label's current text, so the latest sentence is what is read.
        return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text() : QString();
    }
};

QAccessibleInterface* machineLabelFactory(const QString&, QObject* object) {
    // dynamic_cast picks the wrapper by widget type; nullptr leaves every other object to Qt's own
    // factories.
    if (auto* label = dynamic_cast<MachineLabel*>(object)) return new AccessibleMachineLabel(label);
    if (auto* message = dynamic_cast<StatusMessage*>(object)) {
        return new AccessibleStatusMessage(message);
    }
    return nullptr;
}

}  // namespace

FocusRing focusRingFor(const QColor& face) {
    // The inner ring is whichever of black or white blackOrWhiteOn picks for the face; the outer
    // ring is always white.
    const Rgb inner = blackOrWhiteOn(Rgb{static_cast<std::uint8_t>(face.red()),
                                         static_cast<std::uint8_t>(face.green()),
                                         static_cast<std::uint8_t>(face.blue())});
    return {QColor(255, 255, 255), toColor(inner)};
}

void installAccessibility() {
    // A function-local static is initialised once, thread-safely, so the factory is installed only
    // once however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(machineLabelFactory);
        return true;
    }();
    (void)installed;
}

QString heavyFamily() {
    // The family is decided on the first call and kept; a font installed later is not noticed.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Arial Black"))
                                      ? QStringLiteral("Arial Black")
                                      : QStringLiteral("Lato");
    return family;
}

QFont roleFont(FontRole role, const QFont& base) {
    double points = 0;
    switch (role) {
        case FontRole::Default:
            // Default returns the base font untouched; every other role takes the heavy family at
            // its own point size.
            return base;
        case FontRole::Heading:
            points = 18;
            break;
        case FontRole::Value:
            points = 14.25;
            break;
        case FontRole::Clock:
            points = 15.75;
            break;
        case FontRole::Credits:
            points = 12;
            break;
        case FontRole::Lock:
            points = 14.25;
            break;
    }
    QFont font(heavyFamily());
    font.setPointSizeF(points);
    font.setWeight(QFont::Black);
    // Every heavy role is italic except Lock.
    font.setItalic(role != FontRole::Lock);
    return font;
}

QFont defaultFont() {
    QFont font(QStringLiteral("Lato"));
    font.setPointSizeF(8.5);
    return font;
}

// ---- MachineButton ----------------------------------------------------------------------------

MachineButton::MachineButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MachineButton::makeToggle() {
    setCheckable(true);
    // The toolkit's Toggle action flips the state without a click; the machine decides instead.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        {
            const QSignalBlocker quiet(this);
            // The flip is undone with signals blocked so this handler does not run again. click()
            // then hands the decision to the click handlers, and the state the machine settles on
            // arrives through mirrorChecked.
            setChecked(!checked);
        }
        click();
    });
}

void MachineButton::mirrorChecked(bool checked) {
    // Blocked so the toggled handler from makeToggle does not click again.
    const QSignalBlocker quiet(this);
    setChecked(checked);
}

void MachineButton::setColours(Rgb text, Rgb back) {
    QPalette p = palette();
    p.setColor(QPalette::Button, toColor(back));
    p.setColor(QPalette::ButtonText, toColor(text));
    setPalette(p);
}

void MachineButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const int w = r.width(), h = r.height();
    // The full rectangle is filled first, and the bevel lines then overwrite its outer two pixels.
    p.fillRect(r, palette().color(QPalette::Button));

    // A raised two-pixel bevel, sunk while pressed; the face inside keeps the exact colour.
    const bool down = isDown();
    const QColor light(255, 255, 255), shade(128, 128, 128), dark(0, 0, 0);
    // Pressing swaps light and dark so the bevel looks sunk. The inner top-left line then shades
    // and the inner bottom-right takes the face colour.
    const QColor& outerTopLeft = down ? dark : light;
    const QColor& innerTopLeft = down ? shade : palette().color(QPalette::Button);
    const QColor& outerBottomRight = down ? light : dark;
    const QColor& innerBottomRight = down ? palette().color(QPalette::Button) : shade;
    p.setPen(outerTopLeft);
    p.drawLine(0, 0, w - 2, 0);
    p.drawLine(0, 0, 0, h - 2);
    p.setPen(innerTopLeft);
    p.drawLine(1, 1, w - 3, 1);
    p.drawLine(1, 1, 1, h - 3);
    p.setPen(outerBottomRight);
    // The bottom and right lines run to w-1 and h-1, covering the corners where the top and left
    // lines stopped short.
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.setPen(innerBottomRight);
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);

    QRect textRect = r.adjusted(2, 2, -2, -2);
    // The caption shifts one pixel right and down while pressed.
    if (down) textRect.translate(1, 1);
    constexpr int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (isEnabled()) {
        // The midend gives the caption's colour already readable on the face.
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(textRect, flags, text());
    } else {
        // Engraved, readable on the dark faces as on the light ones.
        p.setPen(light);
        // A white copy one pixel down and right, under a grey one, gives the engraved look.
        p.drawText(textRect.translated(1, 1), flags, text());
        p.setPen(shade);
        p.drawText(textRect, flags, text());
    }

    if (hasFocus()) {
        // Over the bevel, so the ring meets the window outside and the face inside.
        const FocusRing ring = focusRingFor(palette().color(QPalette::Button));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
        // The outer ring is the two-pixel border band and the inner ring the next two pixels in:
        // pixels 0..1 and 2..3 from each edge.
        const QRegion outer = QRegion(r).subtracted(QRegion(r.adjusted(2, 2, -2, -2)));
        const QRegion inner =
            QRegion(r.adjusted(2, 2, -2, -2)).subtracted(QRegion(r.adjusted(4, 4, -4, -4)));
        p.setClipRegion(outer);
        p.fillRect(r, ring.outer);
        p.setClipRegion(inner);
        p.fillRect(r, ring.inner);
        p.setClipping(false);
    }
}

// ---- MachineLabel -----------------------------------------------------------------------------

MachineLabel::MachineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // Auto-fill paints the palette's background behind the text.
    setAutoFillBackground(true);
}

// ---- StatusMessage ----------------------------------------------------------------------------

StatusMessage::StatusMessage(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // Never focused, so its announcements come from the ObjectShow event in say.
    setFocusPolicy(Qt::NoFocus);
}

void StatusMessage::say(const QString& sentence) {
    // An unchanged sentence is neither set nor announced again.
    if (sentence == text()) return;
    setText(sentence);
    // A changed name is heard only from the focused object; a notification that comes into view
    // is presented wherever the focus is.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// ---- LineView ---------------------------------------------------------------------------------

LineView::LineView(QWidget* parent, double x1, double y1, double x2, double y2, Rgb colour)
    : QWidget(parent), colour_(toColor(colour)) {
    // Mouse events pass through the line to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The widget spans the two points' bounding box, floored and ceiled to whole pixels: (10.5, 3)
    // to (2, 7.2) gives corners (2, 3) and (11, 8).
    const QPoint topLeft(static_cast<int>(std::floor(std::min(x1, x2))),
                         static_cast<int>(std::floor(std::min(y1, y2))));
    const QPoint bottomRight(static_cast<int>(std::ceil(std::max(x1, x2))),
                             static_cast<int>(std::ceil(std::max(y1, y2))));
    setGeometry(QRect(topLeft, bottomRight));
    // The endpoints are stored relative to the widget's own top-left for paintEvent.
    from_ = QPointF(x1, y1) - QPointF(topLeft);
    to_ = QPointF(x2, y2) - QPointF(topLeft);
}

void LineView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(colour_, 1));
    p.drawLine(from_, to_);
}

// ---- PictureView ------------------------------------------------------------------------------

PictureView::PictureView(QWidget* parent, QString resource, QString spokenName)
    : QLabel(parent), resource_(std::move(resource)) {
    setAccessibleName(spokenName);
    setFocusPolicy(Qt::NoFocus);
}

void PictureView::showEvent(QShowEvent* e) {
    ensureLoaded();
    QLabel::showEvent(e);
}

void PictureView::ensureLoaded() {
    if (loaded_) return;
    // Set before loading, so a failed load is not retried on the next show.
    loaded_ = true;
    // Any ratio above 1, a fractional 1.25 included, loads the @2x file.
    const qreal ratio = devicePixelRatioF() > 1 ? 2.0 : 1.0;
    QString path = resource_;
    if (ratio > 1) path.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
    QPixmap pixmap(path);
    artworkLoaded_ = !pixmap.isNull();
    if (!artworkLoaded_) {
        // Without the artwork the place stays visible: a plain face with the picture's name.
        pixmap = QPixmap(size() * ratio);
        pixmap.fill(QColor(224, 224, 224));
        pixmap.setDevicePixelRatio(ratio);
        QPainter p(&pixmap);
        p.setPen(Qt::black);
        p.drawRect(QRect(QPoint(0, 0), size()).adjusted(0, 0, -1, -1));
        p.drawText(QRect(QPoint(0, 0), size()), Qt::AlignCenter | Qt::TextWordWrap,
                   accessibleName());
    }
    // The ratio is set on the loaded artwork too, so a @2x pixmap is shown at the widget's logical
    // size.
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
}

}  // namespace vilkara::qt
