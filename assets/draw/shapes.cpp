/*
 * Holds the shared geometry for the artwork: suit outlines built in a unit box centred on the
 * origin, helpers that place those outlines and turn text into fitted outlines, the mapping from
 * card and coin numbers to what they show, and canvases set up for a scale. Suit outlines are
 * built once and copied out by suitPath, then moved and sized by placedSuit. Text becomes an
 * outline from heavyFont, which fittedText or capitalText scales around a chosen point.
 * blankCanvas and preparePainter take the same scale, so drawing code can work in 1x units.
 */
#include <QFontDatabase>
#include <QTransform>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "art.h"

namespace vilkara::art {

// Joins the points with straight lines and closes the shape back to the first point.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Codes below kCardCount run through the suits in blocks of 13: code 1 is suit 0 rank 1, code 13
// is suit 0 rank 13, and code 14 is suit 1 rank 1. The last code gives rank 0 with the flag set.
Card decodeCard(int code) {
    if (code < 1 || code > kCardCount) throw std::out_of_range("card code");
    if (code == kCardCount) return Card{Suit::Hearts, 0, true};
    return Card{static_cast<Suit>((code - 1) / 13), (code - 1) % 13 + 1, false};
}

// There are two pictures per coin: img 1 and 2 give (img + 1) / 2 = 1, img 7 and 8 give 4, and img
// 0 or 9 and above throw.
QSize coinSize(int img) {
    switch ((img + 1) / 2) {
        case 1:
            return {100, 105};  // 2 euros
        case 2:
            return {90, 97};  // 1 euro
        case 3:
            return {93, 95};  // 50 cents
        case 4:
            return {86, 88};  // 20 cents
        default:
            throw std::out_of_range("coin picture");
    }
}

bool isRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor suitColor(Suit suit) {
    return isRed(suit) ? ink::red : ink::black;
}

namespace {

// Path unions flatten curves to a fixed tolerance, so parts are joined at a large size and then
// shrunk to the unit square; joined at unit size the club's lobes come out as polygons.
QPainterPath joined(std::initializer_list<QPainterPath> parts) {
    QTransform up, down;
    up.scale(1000, 1000);
    down.scale(0.001, 0.001);
    QPainterPath all;
    for (const QPainterPath& part : parts) all = all.united(up.map(part));
    return down.map(all);
}

// The point is at the bottom, since y grows downward, and the lobes reach up to y = -0.47 across a
// width of 1.
QPainterPath heart() {
    QPainterPath p;
    p.moveTo(0, 0.47);
    p.cubicTo(-0.13, 0.31, -0.5, 0.07, -0.5, -0.19);
    p.cubicTo(-0.5, -0.37, -0.37, -0.47, -0.25, -0.47);
    p.cubicTo(-0.12, -0.47, -0.03, -0.39, 0, -0.28);
    p.cubicTo(0.03, -0.39, 0.12, -0.47, 0.25, -0.47);
    p.cubicTo(0.37, -0.47, 0.5, -0.37, 0.5, -0.19);
    p.cubicTo(0.5, 0.07, 0.13, 0.31, 0, 0.47);
    p.closeSubpath();
    return p;
}

QPainterPath diamond() {
    // Slightly hollow sides read as a card sign rather than a plain rhombus.
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.15, -0.19, 0.39, 0);
    p.quadTo(0.15, 0.19, 0, 0.5);
    p.quadTo(-0.15, 0.19, -0.39, 0);
    p.quadTo(-0.15, -0.19, 0, -0.5);
    p.closeSubpath();
    return p;
}

// A stalk from y = top down to the base at y = 0.5, 0.09 wide at the top and 0.42 at the base. The
// spade starts it inside its body and the club starts it at the centre, so the union leaves no
// gap.
QPainterPath stem(double top) {
    QPainterPath p;
    p.moveTo(-0.045, top);
    p.cubicTo(-0.05, 0.34, -0.11, 0.45, -0.21, 0.5);
    p.lineTo(0.21, 0.5);
    p.cubicTo(0.11, 0.45, 0.05, 0.34, 0.045, top);
    p.closeSubpath();
    return p;
}

QPainterPath spade() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.1, -0.33, 0.5, -0.14, 0.5, 0.1);
    p.cubicTo(0.5, 0.27, 0.38, 0.36, 0.25, 0.36);
    p.cubicTo(0.14, 0.36, 0.07, 0.31, 0.03, 0.24);
    p.lineTo(-0.03, 0.24);
    p.cubicTo(-0.07, 0.31, -0.14, 0.36, -0.25, 0.36);
    p.cubicTo(-0.38, 0.36, -0.5, 0.27, -0.5, 0.1);
    p.cubicTo(-0.5, -0.14, -0.1, -0.33, 0, -0.5);
    p.closeSubpath();
    return joined({p, stem(0.16)});
}

// The side lobes' centres are 0.524 apart, more than twice the radius, so they do not touch; the
// small middle disc fills the space between them.
QPainterPath club() {
    const double r = 0.235;
    QPainterPath top, left, right, middle;
    top.addEllipse(QPointF(0, -0.255), r, r);
    left.addEllipse(QPointF(-0.262, 0.095), r, r);
    right.addEllipse(QPointF(0.262, 0.095), r, r);
    middle.addEllipse(QPointF(0, 0.02), 0.13, 0.13);
    return joined({top, left, right, middle, stem(0.0)});
}

}  // namespace

QPainterPath suitPath(Suit suit) {
    // Built once: the unions behind the club and spade are the costly part of every pip.
    static const std::array<QPainterPath, 4> paths = {heart(), diamond(), club(), spade()};
    return paths[static_cast<std::size_t>(suit)];
}

QPainterPath placedSuit(Suit suit, QPointF centre, double height, bool flipped) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    // Scaling by height makes the unit outline about height tall; when flipped, y is negated,
    // mirroring the outline about the horizontal line through centre.
    t.scale(height, flipped ? -height : height);
    return t.map(suitPath(suit));
}

QFont heavyFont() {
    // Chosen once, on the first call: the first font file that loads and names a family is used,
    // otherwise the default font in bold.
    static const QFont font = [] {
        // Loaded by file so the look does not depend on which fonts happen to be configured.
        const char* candidates[] = {"/usr/share/fonts/truetype/lato/Lato-Black.ttf",
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
        for (const char* file : candidates) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            if (id < 0) continue;
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (families.isEmpty()) continue;
            QFont f(families.first());
            f.setWeight(QFont::Black);
            f.setPixelSize(200);
            return f;
        }
        QFont f;
        f.setBold(true);
        f.setPixelSize(200);
        return f;
    }();
    return font;
}

QPainterPath fittedText(const QString& text, const QFont& font, QPointF centre, double height,
                        double maxWidth) {
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF ink = raw.boundingRect();
    // Blank text has no ink, so it is returned unscaled instead of dividing by zero.
    if (ink.isEmpty()) return raw;
    const double sy = height / ink.height();
    // The height always matches; the width uses the same factor unless that would exceed maxWidth.
    // Ink 100 by 40 with height 20 and maxWidth 30 gives sy 0.5 and sx 0.3, an outline 30 by 20.
    const double sx = std::min(sy, maxWidth / ink.width());
    // The steps apply in reverse order: the ink centre moves to the origin, is scaled, then lands
    // on centre.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(sx, sy);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(raw);
}

QPainterPath capitalText(const QString& text, const QFont& font, double centreX, double top,
                         double capHeight, double maxWidth) {
    QPainterPath reference;
    reference.addText(0, 0, font, QStringLiteral("H"));
    const double capTop = reference.boundingRect().top();  // negative: above the baseline
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF ink = raw.boundingRect();
    if (ink.isEmpty()) return raw;
    // Sizing by the H's cap height instead of the text's own ink keeps capitals the same size
    // whether or not the text has descenders or accents.
    const double sy = capHeight / -capTop;
    const double sx = std::min(sy, maxWidth / ink.width());
    QTransform t;
    t.translate(centreX, top);
    t.scale(sx, sy);
    // Puts the cap line, not the top of the ink, at top, with the ink centred on centreX.
    t.translate(-ink.center().x(), -capTop);
    return t.map(raw);
}

QImage blankCanvas(QSize size, int scale, QColor fill) {
    // size is in 1x units; the image is size times scale in pixels.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void preparePainter(QPainter& painter, int scale) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Lets callers draw in 1x units on a canvas made by blankCanvas with the same scale.
    painter.scale(scale, scale);
}

}  // namespace vilkara::art
