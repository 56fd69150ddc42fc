// Coins on black, lit from the upper left. Odd pictures show the whole coin; even ones the
// same coin with its centre on the lower edge, half gone into the slot.
#include <cmath>
#include <numbers>

#include "art.h"

namespace vilkara::art {
namespace {

struct Metal {
    QColor light, mid, dark;
};

const Metal kSilver{QColor(248, 249, 250), QColor(186, 190, 196), QColor(104, 110, 120)};
const Metal kGold{QColor(255, 238, 170), QColor(222, 178, 70), QColor(140, 98, 22)};
const Metal kBrass{QColor(250, 228, 150), QColor(206, 166, 72), QColor(126, 92, 26)};

struct CoinLook {
    Metal ring;
    Metal centre;
    bool bimetal;
    QString value;
    QString unit;
    bool notched;  // the 20 cent coin's scalloped edge
};

CoinLook lookFor(int img) {
    switch ((img + 1) / 2) {
        case 1:
            return {kSilver, kGold, true, QStringLiteral("2"), QStringLiteral("EURO"), false};
        case 2:
            return {kGold, kSilver, true, QStringLiteral("1"), QStringLiteral("EURO"), false};
        case 3:
            return {kBrass, kBrass, false, QStringLiteral("50"), QStringLiteral("CENT"), false};
        default:
            return {kBrass, kBrass, false, QStringLiteral("20"), QStringLiteral("CENT"), true};
    }
}

QLinearGradient diagonal(QPointF c, double r, const QColor& from, const QColor& to) {
    QLinearGradient g(c.x() - r * 0.7, c.y() - r * 0.7, c.x() + r * 0.7, c.y() + r * 0.7);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QRadialGradient face(QPointF c, double r, const Metal& metal) {
    QRadialGradient g(c, r * 1.25, c + QPointF(-r * 0.38, -r * 0.45));
    g.setColorAt(0, metal.light);
    g.setColorAt(0.55, metal.mid);
    g.setColorAt(1, metal.dark);
    return g;
}

QPainterPath disc(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// Raised lettering: a dark drop on the lower right, a bright edge on the upper left.
void emboss(QPainter& p, const QPainterPath& text, const Metal& metal, double depth) {
    p.setPen(Qt::NoPen);
    p.setBrush(metal.dark.darker(130));
    p.drawPath(text.translated(depth, depth));
    p.setBrush(metal.light.lighter(110));
    p.drawPath(text.translated(-depth * 0.7, -depth * 0.7));
    const QRectF box = text.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, metal.mid.lighter(106));
    g.setColorAt(1, metal.mid.darker(118));
    p.setBrush(g);
    p.drawPath(text);
}

// Letters set along the bottom of a circle, reading left to right.
QPainterPath arcText(const QString& text, QPointF c, double radius, double height) {
    QPainterPath all;
    const double step = height * 0.95 / radius;  // angle per letter
    const double start = std::numbers::pi / 2 + step * static_cast<double>(text.size() - 1) / 2;
    for (int i = 0; i < text.size(); ++i) {
        const double a = start - step * i;
        QPainterPath letter =
            fittedText(text.mid(i, 1), heavyFont(), QPointF(0, 0), height, height * 1.1);
        QTransform t;
        t.translate(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        t.rotate((a - std::numbers::pi / 2) * 180 / std::numbers::pi);
        all.addPath(t.map(letter));
    }
    return all;
}

void paintCoin(QPainter& p, const CoinLook& look, QPointF c, double r) {
    QPainterPath outline = disc(c, r);
    if (look.notched) {
        // Cut at a large size and scaled down: path subtraction flattens curves to a fixed
        // tolerance, which at coin size would leave the rim visibly polygonal.
        const double big = 1000;
        QPainterPath shape = disc({0, 0}, big);
        for (int k = 0; k < 7; ++k) {
            const double a = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 7;
            shape =
                shape.subtracted(disc(QPointF(std::cos(a), std::sin(a)) * big * 1.03, big * 0.1));
        }
        QTransform t;
        t.translate(c.x(), c.y());
        t.scale(r / big, r / big);
        outline = t.map(shape);
    }
    p.setPen(Qt::NoPen);
    // The edge bevel, then the inner wall of the raised rim lit the other way round.
    p.setBrush(diagonal(c, r, look.ring.light, look.ring.dark));
    p.drawPath(outline);
    p.setBrush(diagonal(c, r, look.ring.dark, look.ring.light));
    p.drawPath(disc(c, r * 0.925));
    p.setBrush(face(c, r, look.ring));
    p.drawPath(disc(c, r * 0.895));

    const Metal& inner = look.centre;
    if (look.bimetal) {
        const double ri = r * 0.64;
        // The seam between the two metals.
        p.setBrush(QColor(60, 50, 40));
        p.drawPath(disc(c, ri + 0.9));
        p.setBrush(face(c, ri, inner));
        p.drawPath(disc(c, ri));
        // Beads around the ring.
        p.setBrush(look.ring.light);
        for (int k = 0; k < 24; ++k) {
            const double a = k * 2 * std::numbers::pi / 24;
            if (std::sin(a) > 0.55) continue;  // room for the word at the bottom
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r * 0.77;
            p.setBrush(look.ring.dark);
            p.drawEllipse(at + QPointF(0.35, 0.35), r * 0.032, r * 0.032);
            p.setBrush(look.ring.light);
            p.drawEllipse(at, r * 0.032, r * 0.032);
        }
        emboss(p, fittedText(look.value, heavyFont(), c + QPointF(r * 0.02, 0), ri * 1.15, ri),
               inner, std::max(0.9, r * 0.022));
        emboss(p, arcText(look.unit, c, r * 0.77, r * 0.15), look.ring, std::max(0.5, r * 0.01));
    } else {
        p.setPen(QPen(look.ring.dark, std::max(0.6, r * 0.014)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.8, r * 0.8);
        emboss(p, fittedText(look.value, heavyFont(), c + QPointF(0, -r * 0.1), r * 0.78, r * 1.15),
               inner, std::max(0.9, r * 0.024));
        emboss(p, fittedText(look.unit, heavyFont(), c + QPointF(0, r * 0.5), r * 0.16, r), inner,
               std::max(0.5, r * 0.01));
    }
    // A sheen across the upper left of the face.
    QRadialGradient sheen(c + QPointF(-r * 0.35, -r * 0.4), r * 0.7);
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawPath(disc(c, r * 0.9));
}

}  // namespace

QImage drawCoin(int img, int scale) {
    const QSize size = coinSize(img);
    QImage image = blankCanvas(size, scale);
    QPainter p(&image);
    preparePainter(p, scale);
    const double r = std::min(size.width(), size.height()) / 2.0 - 1.0;
    const bool sunk = img % 2 == 0;
    const QPointF centre(size.width() / 2.0, sunk ? size.height() : size.height() / 2.0);
    paintCoin(p, lookFor(img), centre, r);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace vilkara::art
