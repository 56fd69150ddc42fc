// The title banner: the name in heavy slanted capitals, yellow faces with a red rim and a deep
// red extrusion, on black. The letters are our own outlines, so no font is involved.
#include <cmath>
#include <numbers>
#include <tuple>

#include "art.h"

namespace vilkara::art {
namespace {

// Letters on a cap height of 100 units; each returns its outline and advances by its width.
QPainterPath stem() {
    return polygon({{0, 0}, {29, 0}, {29, 100}, {0, 100}});
}

QPainterPath letter(char c, double& width) {
    switch (c) {
        case 'V':
            width = 96;
            return polygon({{0, 0}, {30, 0}, {48, 66}, {66, 0}, {96, 0}, {64, 100}, {32, 100}});
        case 'I':
            width = 29;
            return stem();
        case 'L':
            width = 74;
            return polygon({{0, 0}, {29, 0}, {29, 76}, {74, 76}, {74, 100}, {0, 100}});
        case 'K':
            width = 98;
            return stem()
                .united(polygon({{20, 44}, {61, 0}, {98, 0}, {44, 60}, {20, 70}}))
                .united(polygon({{56, 33}, {98, 100}, {62, 100}, {33, 58}}));
        case 'A': {
            width = 100;
            const QPainterPath outer = polygon({{33, 0},
                                                {67, 0},
                                                {100, 100},
                                                {70, 100},
                                                {63.5, 79},
                                                {36.5, 79},
                                                {30, 100},
                                                {0, 100}});
            return outer.subtracted(polygon({{42.5, 57}, {57.5, 57}, {50, 30}}));
        }
        case 'R': {
            width = 98;
            QPainterPath bowl;
            bowl.moveTo(0, 0);
            bowl.lineTo(58, 0);
            bowl.cubicTo(84, 0, 96, 13, 96, 31);
            bowl.cubicTo(96, 49, 84, 62, 58, 62);
            bowl.lineTo(0, 62);
            bowl.closeSubpath();
            QPainterPath counter;
            counter.moveTo(29, 21);
            counter.lineTo(55, 21);
            counter.cubicTo(63, 21, 67, 25, 67, 31);
            counter.cubicTo(67, 37, 63, 41, 55, 41);
            counter.lineTo(29, 41);
            counter.closeSubpath();
            return stem()
                .united(bowl)
                .united(polygon({{42, 52}, {72, 52}, {98, 100}, {66, 100}}))
                .subtracted(counter);
        }
        default:
            width = 0;
            return {};
    }
}

QPainterPath titleOutline() {
    const char* word = "VILKARA";
    QPainterPath all;
    double x = 0;
    for (const char* c = word; *c; ++c) {
        double width = 0;
        all.addPath(letter(*c, width).translated(x, 0));
        x += width + 9;
    }
    return all.simplified();
}

// A four-pointed glint.
QPainterPath glint(QPointF c, double r) {
    QPainterPath path;
    path.moveTo(c + QPointF(0, -r));
    path.quadTo(c, c + QPointF(r, 0));
    path.quadTo(c, c + QPointF(0, r));
    path.quadTo(c, c + QPointF(-r, 0));
    path.quadTo(c, c + QPointF(0, -r));
    return path;
}

}  // namespace

QImage drawBanner(int scale) {
    QImage image = blankCanvas(kBannerSize, scale);
    QPainter p(&image);
    preparePainter(p, scale);
    const double w = kBannerSize.width(), h = kBannerSize.height();

    // Warm glow and faint rays behind the letters, like a lit marquee panel. Both fade to black
    // inside the picture, so it sits seamlessly on the black window and the lower left corner
    // stays quiet for the version text.
    QRadialGradient glow(QPointF(w / 2, h * 0.48), w * 0.5);
    glow.setColorAt(0, QColor(130, 16, 0));
    glow.setColorAt(0.55, QColor(50, 4, 0));
    glow.setColorAt(1, QColor(0, 0, 0));
    QRadialGradient rays(QPointF(w / 2, h * 0.48), w * 0.5);
    rays.setColorAt(0, QColor(255, 90, 0, 0));
    rays.setColorAt(0.22, QColor(255, 90, 0, 56));
    rays.setColorAt(0.8, QColor(255, 60, 0, 0));
    p.save();
    p.translate(w / 2, h * 0.48);
    p.scale(1, 0.235);
    p.translate(-w / 2, -h * 0.48);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(QRectF(0, -h, w, h * 3));
    p.setBrush(rays);
    const QPointF hub(w / 2, h * 0.48);
    for (int i = 0; i < 32; i += 2) {
        const double a0 = i * std::numbers::pi / 16, a1 = (i + 1) * std::numbers::pi / 16;
        p.drawPolygon(QPolygonF({hub, hub + QPointF(std::cos(a0), std::sin(a0)) * w,
                                 hub + QPointF(std::cos(a1), std::sin(a1)) * w}));
    }
    p.restore();

    // Slant and size the word: tall capitals, centred a little above the middle.
    const QPainterPath raw = titleOutline();
    const QRectF rawBox = raw.boundingRect();
    QTransform shape;
    const double sx = 0.98, sy = 1.24, slant = 0.24;
    const double width = (rawBox.width() + 100 * slant) * sx;
    shape.translate((w - width) / 2 - 6, 28);
    shape.scale(sx, sy);
    shape.shear(-slant, 0);
    shape.translate(slant * 100, 0);  // slant about the baseline
    const QPainterPath face = shape.map(raw);
    const QRectF box = face.boundingRect();

    // Deep extrusion down and to the right, darkening with depth, on a black drop shadow
    // that parts it from the glow.
    const int steps = 24;
    const QPointF depth(8, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 200));
    p.drawPath(face.translated(depth * 1.35));
    for (int i = steps; i >= 1; --i) {
        const double t = static_cast<double>(i) / steps;
        p.setBrush(QColor::fromRgbF(static_cast<float>(0.80 - 0.45 * t),
                                    static_cast<float>(0.10 - 0.10 * t), 0.0f));
        p.drawPath(face.translated(depth * t));
    }

    // Red rim, a dark hairline, then the yellow face shading to orange at its foot.
    QPen rim(QColor(226, 20, 16), 7.0);
    rim.setJoinStyle(Qt::MiterJoin);
    rim.setMiterLimit(3);
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
    QPen hair(QColor(90, 0, 0), 1.4);
    hair.setJoinStyle(Qt::MiterJoin);
    p.setPen(hair);
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0.0, QColor(255, 252, 200));
    gold.setColorAt(0.30, QColor(255, 228, 40));
    gold.setColorAt(0.52, QColor(255, 196, 0));
    gold.setColorAt(0.53, QColor(255, 150, 0));
    gold.setColorAt(1.0, QColor(255, 214, 30));
    p.setBrush(gold);
    p.drawPath(face);

    // A bright line along the top of each letter.
    p.save();
    p.setClipPath(face);
    p.setPen(QPen(QColor(255, 255, 240, 200), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face.translated(0, 2.2));
    p.restore();
    p.setPen(hair);
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);

    // Glints on a few letter corners.
    p.setPen(Qt::NoPen);
    for (const auto& [x, y, r] : {std::tuple{box.left() + 36, box.top() + 2, 13.0},
                                  std::tuple{box.left() + box.width() * 0.57, box.top() + 1, 10.0},
                                  std::tuple{box.right() - 8, box.bottom() - 30, 9.0}}) {
        p.setBrush(QColor(255, 255, 230, 235));
        p.drawPath(glint(QPointF(x, y), r));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(x, y), r * 0.16, r * 0.16);
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace vilkara::art
