// Court figures (jack, queen, king) and the joker. Each court card is a half-length figure
// mirrored top and bottom, in flat colours with dark outlines like traditional printed cards.
// The three ranks differ by head-dress, hair and the thing held: the king a crown, a white
// beard and a sword; the queen a small crown, long fair hair and a rose; the jack a plumed cap,
// short dark hair and a spear.
#include <cmath>
#include <numbers>

#include "art.h"

namespace vilkara::art {
namespace {

// A court half is drawn in a 100 x 104 unit box; y = 104 is the card's middle line.
constexpr double kUnitW = 100, kUnitH = 104;
// Outline width in unit-box units, so it scales with the box. In the court frame a half box is 61
// x 66 logical pixels, so 1.45 units come out near 0.9 px across and 0.92 px down.
constexpr double kLine = 1.45;
// The robe's neckline, where the head group meets the body.
constexpr double kShoulderY = 73.5;

// Robe is the body colour; panel fills the front panel, the embroidered suit signs and the jack's
// plume; trim colours the sleeves, the panel's diamond band, the crown jewel and the jack's cap.
struct Palette {
    QColor robe;
    QColor panel;
    QColor trim;
};

// Same design in every suit; the colours change so the four suits are told apart quickly.
Palette paletteFor(Suit suit) {
    // Hearts and diamonds swap red and gold between robe and panel. Clubs and spades share a gold
    // panel and red trim, and only their robe colour differs.
    switch (suit) {
        case Suit::Hearts:
            return {ink::red, ink::gold, ink::blue};
        case Suit::Diamonds:
            return {ink::gold, ink::red, ink::blue};
        case Suit::Clubs:
            return {ink::blue, ink::gold, ink::red};
        case Suit::Spades:
            return {QColor(44, 44, 56), ink::gold, ink::red};
    }
    // Reached only for a value outside the four enumerators; all three colours are then
    // default-constructed.
    return {};
}

const QColor kWhiteHair(240, 236, 224);
const QColor kBlondeHair(238, 180, 52);
const QColor kBrownHair(112, 64, 26);
const QColor kSteel(216, 222, 230);
const QColor kLips(200, 40, 50);
// Same near-white as the card's inner face in cards.cpp, so the court box does not show as a
// separate rectangle.
const QColor kPaper(255, 255, 253);

// Round joins and caps keep sharp corners, such as crown points and collar zigzags, from growing
// mitred spikes at this line width.
QPen outlinePen(double width = kLine) {
    QPen pen(ink::outline, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A line of 0 or less fills with no outline; the queen's neckline skin and the joker's eye
// diamonds use this.
void fill(QPainter& p, const QPainterPath& path, const QColor& colour, double line = kLine) {
    p.setPen(line > 0 ? outlinePen(line) : QPen(Qt::NoPen));
    p.setBrush(colour);
    p.drawPath(path);
}

// Strokes only, with no brush, for open paths such as folds, strands, the nose and stalks. Drawing
// a wide dark stroke and then a narrower coloured one over it gives a coloured line with dark
// edges.
void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// The head and everything worn on it are drawn in "head space" (face centred on 50,44) and
// enlarged onto the body, so the face stays big enough to read at 1x.
void enterHeadSpace(QPainter& p) {
    // Maps head-space (50,44) to (50,47) and enlarges 1.22 times about it. A beard tip at head y
    // 72 lands at 47 + 28 x 1.22 = 81.2 on the body. It changes the transform, so every caller
    // brackets it with save and restore.
    p.translate(50, 47);
    p.scale(1.22, 1.22);
    p.translate(-50, -44);
}

// The robe runs 2 units past both sides and past the middle line y = 104, so no paper shows at the
// box edges. The overhang is cut by the clip that paintCourt sets.
void paintRobe(QPainter& p, const Palette& colours, Suit suit, double panelTop) {
    QPainterPath robe;
    robe.moveTo(-2, kUnitH + 2);
    robe.lineTo(-2, 90);
    robe.cubicTo(4, 80, 16, 75, 34, kShoulderY);
    robe.lineTo(66, kShoulderY);
    robe.cubicTo(84, 75, 96, 80, 102, 90);
    robe.lineTo(102, kUnitH + 2);
    robe.closeSubpath();
    fill(p, robe, colours.robe);

    // Sleeves in the trim colour.
    for (double side : {-1.0, 1.0}) {
        // Mirrors x about 50 when side is -1, so one set of left-sleeve points serves both arms:
        // at(17, 76.2) becomes (83, 76.2).
        const auto at = [side](double x, double y) { return QPointF(50 + side * (x - 50), y); };
        QPainterPath sleeve;
        sleeve.moveTo(at(-2, 90));
        sleeve.cubicTo(at(3, 82), at(10, 78), at(17, 76.2));
        sleeve.cubicTo(at(21, 86), at(23, 96), at(24, kUnitH + 2));
        sleeve.lineTo(at(-2, kUnitH + 2));
        sleeve.closeSubpath();
        fill(p, sleeve, colours.trim);
        QPainterPath fold;
        fold.moveTo(at(9, 86));
        fold.cubicTo(at(12, 92), at(13, 98), at(12, kUnitH));
        stroke(p, fold, ink::outline, 0.8);
    }

    // The suit embroidered on the robe.
    p.setPen(outlinePen(0.6));
    p.setBrush(colours.panel);
    // Four suit signs, two on each side of the panel, filled in the panel colour with a thin
    // outline.
    for (const QPointF& at :
         {QPointF(31.5, 85), QPointF(68.5, 85), QPointF(31, 98.5), QPointF(69, 98.5)})
        p.drawPath(placedSuit(suit, at, 6.5));

    // The front panel with a band of small diamonds.
    const QPainterPath panel =
        polygon({{41, panelTop}, {59, panelTop}, {63, kUnitH + 2}, {37, kUnitH + 2}});
    fill(p, panel, colours.panel);
    p.save();
    p.setClipPath(panel);
    p.setPen(outlinePen(0.8));
    p.setBrush(colours.trim);
    // Diamonds every 9 units from 6.5 below the panel top. For panelTop 73.5 that gives rows at
    // 80, 89, 98 and 107; the last lies partly past the box, and the clip to the panel trims it.
    for (double y = panelTop + 6.5; y < kUnitH + 4; y += 9) {
        p.drawPath(polygon({{50, y - 3.2}, {52.6, y}, {50, y + 3.2}, {47.4, y}}));
        p.drawLine(QPointF(36, y + 4.5), QPointF(64, y + 4.5));
    }
    p.restore();
}

// A hand coming out of a white cuff on the sleeve.
void paintHand(QPainter& p, QPointF at) {
    QPainterPath cuff;
    // The cuff sits just below the hand's centre and is drawn first, so the hand overlaps its top
    // edge.
    cuff.addRoundedRect(QRectF(at.x() - 6.2, at.y() + 2.4, 12.4, 4.2), 1.5, 1.5);
    fill(p, cuff, Qt::white, 1.0);
    fill(p, ellipse(at, 4.8, 4.3), ink::skin, 1.0);
    QPainterPath fingers;
    for (double dy : {-1.4, 0.4, 2.2}) {
        fingers.moveTo(at + QPointF(-1.8, dy));
        fingers.lineTo(at + QPointF(2.6, dy));
    }
    stroke(p, fingers, ink::outline, 0.55);
}

// Head space from here on.

void paintNeckAndHead(QPainter& p) {
    fill(p, polygon({{44.5, 52}, {55.5, 52}, {56, 70}, {44, 70}}), ink::skin);
    QPainterPath ears = ellipse({38.6, 45}, 2.2, 3.4);
    ears.addEllipse(QPointF(61.4, 45), 2.2, 3.4);
    fill(p, ears, ink::skin, 1.0);
    // The face oval is centred on (50,44), the fixed point of head space, so it keeps its place
    // when enlarged.
    fill(p, ellipse({50, 44}, 11.6, 14.6), ink::skin, 1.2);
}

// Pupils shift outward by 0.2 on each side. The outer lash stroke is added only when asked; only
// the queen asks.
void paintFace(QPainter& p, bool lashes) {
    for (double side : {-1.0, 1.0}) {
        const double x = 50 + side * 4.8;
        fill(p, ellipse({x, 43.2}, 2.5, 1.35), Qt::white, 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(ink::blue.darker(150));
        p.drawEllipse(QPointF(x + side * 0.2, 43.2), 1.05, 1.05);
        QPainterPath brow;
        brow.moveTo(x - 3, 39.8);
        brow.quadTo(x, 38.0, x + 3, 39.6);
        stroke(p, brow, ink::outline, 0.8);
        if (lashes) {
            QPainterPath lash;
            lash.moveTo(x + side * 2.4, 42.6);
            lash.lineTo(x + side * 3.6, 41.6);
            stroke(p, lash, ink::outline, 0.6);
        }
    }
    QPainterPath nose;
    nose.moveTo(50.2, 44.5);
    nose.cubicTo(49.2, 47.5, 48.2, 49.5, 48.8, 50.4);
    nose.quadTo(50, 51.2, 51.4, 50.4);
    stroke(p, nose, ink::outline, 0.7);
}

// The y lets the king's mouth sit a little lower, at 55.4, under his moustache; the others use 55.
void paintLips(QPainter& p, double y) {
    QPainterPath lips;
    lips.moveTo(46.8, y);
    lips.quadTo(50, y - 1.6, 53.2, y);
    lips.quadTo(50, y + 2.0, 46.8, y);
    fill(p, lips, kLips, 0.5);
}

void paintCheeks(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 120, 110, 80));
    p.drawEllipse(QPointF(43.5, 49.5), 2.8, 2.0);
    p.drawEllipse(QPointF(56.5, 49.5), 2.8, 2.0);
}

// ---- King ---------------------------------------------------------------------------------

void paintKing(QPainter& p, const Palette& colours, Suit suit) {
    // The hair is painted first, behind the robe and the head drawn later. The face oval spans x
    // 38.4 to 61.6, so only the hair's sides, out to 33 and 67, stay visible.
    p.save();
    enterHeadSpace(p);
    QPainterPath hair;
    hair.moveTo(36.5, 36);
    hair.cubicTo(33, 44, 34, 56, 37, 62);
    hair.lineTo(63, 62);
    hair.cubicTo(66, 56, 67, 44, 63.5, 36);
    hair.closeSubpath();
    fill(p, hair, kWhiteHair);
    p.restore();

    paintRobe(p, colours, suit, kShoulderY);

    // Ermine collar across the shoulders: white fur with black tails.
    QPainterPath collar;
    collar.moveTo(8, 84);
    collar.cubicTo(18, 75, 32, 71, 50, 71);
    collar.cubicTo(68, 71, 82, 75, 92, 84);
    collar.lineTo(88, 89.5);
    collar.cubicTo(79, 81.5, 66, 78, 50, 78);
    collar.cubicTo(34, 78, 21, 81.5, 12, 89.5);
    collar.closeSubpath();
    fill(p, collar, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::outline);
    for (double x : {15.0, 25.0, 35.0, 65.0, 75.0, 85.0}) {
        // Tail heights follow the collar's curve with a square law. At x = 15, |15 − 50| / 35 = 1
        // gives y = 83.1; at x = 35, (15/35)² ≈ 0.18 gives y ≈ 76.2.
        const double y = 74.6 + std::pow(std::abs(x - 50) / 35, 2) * 8.5;
        p.drawPath(polygon({{x, y - 1.8}, {x + 1.2, y + 1.6}, {x - 1.2, y + 1.6}}));
    }

    p.save();
    enterHeadSpace(p);
    paintNeckAndHead(p);
    paintFace(p, false);

    // Full white beard with a moustache; the mouth shows through it.
    QPainterPath beard;
    // The beard is drawn after the face so it covers the chin. Its top edge curves up to the nose
    // base, and the lips and then the moustache are drawn over it in that order.
    beard.moveTo(38.4, 44);
    beard.cubicTo(38, 58, 44, 68, 50, 72);
    beard.cubicTo(56, 68, 62, 58, 61.6, 44);
    beard.cubicTo(59.5, 49, 56, 51.5, 50, 51.5);
    beard.cubicTo(44, 51.5, 40.5, 49, 38.4, 44);
    beard.closeSubpath();
    fill(p, beard, kWhiteHair, 1.2);
    QPainterPath strands;
    strands.moveTo(44, 58);
    strands.quadTo(45, 63, 48, 67);
    strands.moveTo(56, 58);
    strands.quadTo(55, 63, 52, 67);
    strands.moveTo(50, 60);
    strands.lineTo(50, 69);
    stroke(p, strands, QColor(150, 144, 130), 0.6);
    paintLips(p, 55.4);
    QPainterPath moustache;
    moustache.moveTo(50, 51.6);
    moustache.cubicTo(46, 51, 42.5, 53, 41.5, 56);
    moustache.cubicTo(44.5, 54.5, 47.5, 54.2, 50, 53.8);
    moustache.cubicTo(52.5, 54.2, 55.5, 54.5, 58.5, 56);
    moustache.cubicTo(57.5, 53, 54, 51, 50, 51.6);
    fill(p, moustache, kWhiteHair, 0.7);

    // Tall crown with three points, pearls and jewels.
    fill(p,
         polygon(
             {{37, 31}, {34.5, 14}, {43.5, 21.5}, {50, 9.5}, {56.5, 21.5}, {65.5, 14}, {63, 31}}),
         ink::gold, 1.2);
    // The crown band is drawn after the points, so it hides their lower ends.
    fill(p, polygon({{37, 26}, {63, 26}, {63, 31.5}, {37, 31.5}}), ink::gold, 1.2);
    QPainterPath pearls = ellipse({34.5, 12.8}, 2.0, 2.0);
    pearls.addEllipse(QPointF(50, 8), 2.2, 2.2);
    pearls.addEllipse(QPointF(65.5, 12.8), 2.0, 2.0);
    fill(p, pearls, Qt::white, 0.8);
    fill(p, polygon({{50, 15}, {52.3, 19.2}, {50, 23.4}, {47.7, 19.2}}), colours.trim, 0.7);
    for (double x : {42.0, 50.0, 58.0})
        fill(p, ellipse({x, 28.7}, 1.6, 1.6), x == 50.0 ? ink::red : ink::blue, 0.6);
    p.restore();

    // Sword held upright on the right.
    fill(p, polygon({{86.3, -4}, {89.7, -4}, {89.7, 83}, {86.3, 83}}), kSteel, 1.0);
    QPainterPath fuller;
    fuller.moveTo(88, -4);
    fuller.lineTo(88, 80);
    stroke(p, fuller, QColor(150, 158, 170), 0.6);
    fill(p, polygon({{80, 82.5}, {96, 82.5}, {96, 86}, {80, 86}}), ink::gold, 1.0);
    paintHand(p, QPointF(88, 92.5));
}

// ---- Queen --------------------------------------------------------------------------------

void paintQueen(QPainter& p, const Palette& colours, Suit suit) {
    // The panel starts at 86, not at the shoulder, so the front panel begins at the foot of the
    // neckline V (86.5).
    paintRobe(p, colours, suit, 86);

    p.save();
    enterHeadSpace(p);
    // Long hair falling over the shoulders.
    QPainterPath hair;
    hair.moveTo(50, 27);
    hair.cubicTo(36, 27, 34.5, 38, 35, 50);
    hair.cubicTo(35.5, 60, 30, 66, 31, 76);
    hair.lineTo(42, 74);
    hair.cubicTo(41.5, 68, 43, 64, 44, 60);
    hair.lineTo(56, 60);
    hair.cubicTo(57, 64, 58.5, 68, 58, 74);
    hair.lineTo(69, 76);
    hair.cubicTo(70, 66, 64.5, 60, 65, 50);
    hair.cubicTo(65.5, 38, 64, 27, 50, 27);
    hair.closeSubpath();
    fill(p, hair, kBlondeHair, 1.2);
    QPainterPath locks;
    locks.moveTo(37.5, 56);
    locks.cubicTo(36, 63, 34, 68, 34.5, 74);
    locks.moveTo(62.5, 56);
    locks.cubicTo(64, 63, 66, 68, 65.5, 74);
    stroke(p, locks, kBlondeHair.darker(150), 0.7);
    p.restore();

    // Neckline: skin down to a gold-edged bodice, with a string of pearls.
    fill(p, polygon({{39, kShoulderY}, {61, kShoulderY}, {50, 86.5}}), ink::skin, 0);
    QPainterPath neckline;
    neckline.moveTo(39, kShoulderY);
    neckline.lineTo(50, 86.5);
    neckline.lineTo(61, kShoulderY);
    stroke(p, neckline, ink::outline, 3.2);
    stroke(p, neckline, ink::gold, 1.8);

    p.save();
    enterHeadSpace(p);
    paintNeckAndHead(p);
    paintFace(p, true);
    paintCheeks(p);
    paintLips(p, 55.0);
    QPainterPath fringe;
    fringe.moveTo(38.4, 42);
    fringe.cubicTo(38.5, 33, 44, 29.4, 50, 29.4);
    fringe.cubicTo(56, 29.4, 61.5, 33, 61.6, 42);
    fringe.cubicTo(58, 36.5, 54, 34.5, 50, 35.5);
    fringe.cubicTo(46, 34.5, 42, 36.5, 38.4, 42);
    fringe.closeSubpath();
    fill(p, fringe, kBlondeHair, 1.0);

    // A small crown of rounded points.
    fill(p, polygon({{40, 31}, {40.5, 23}, {45, 27}, {50, 19}, {55, 27}, {59.5, 23}, {60, 31}}),
         ink::gold, 1.1);
    QPainterPath pearls = ellipse({40.5, 21.8}, 1.7, 1.7);
    pearls.addEllipse(QPointF(50, 17.6), 2.0, 2.0);
    pearls.addEllipse(QPointF(59.5, 21.8), 1.7, 1.7);
    fill(p, pearls, Qt::white, 0.7);
    fill(p, ellipse({50, 27}, 1.8, 2.2), colours.trim, 0.6);
    p.restore();

    p.setPen(QPen(ink::outline, 0.5));
    p.setBrush(Qt::white);
    // Seven pearls, for i from 0 to 6, run from x 43.5 to 56.5 and sag along a half sine. At t =
    // 0.5 the middle pearl sits 3.4 lower, at y 79.4.
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        p.drawEllipse(QPointF(43.5 + 13 * t, 76 + 3.4 * std::sin(t * std::numbers::pi)), 1.2, 1.2);
    }

    // A rose held up on the right.
    QPainterPath stalk;
    stalk.moveTo(86, 96);
    stalk.cubicTo(84.5, 88, 86.5, 80, 85, 68);
    stroke(p, stalk, ink::outline, 2.6);
    stroke(p, stalk, ink::green, 1.4);
    QPainterPath leaf;
    leaf.moveTo(85.6, 79);
    leaf.cubicTo(90, 74, 94, 74.5, 96.5, 76.5);
    leaf.cubicTo(93, 81, 89, 81, 85.6, 79);
    fill(p, leaf, ink::green, 0.8);
    QPainterPath leaf2;
    leaf2.moveTo(85.4, 74);
    leaf2.cubicTo(81, 70, 77.5, 70.5, 75.5, 72.5);
    leaf2.cubicTo(78.5, 76.5, 82, 76.5, 85.4, 74);
    fill(p, leaf2, ink::green, 0.8);
    fill(p, ellipse({85, 63}, 6.4, 5.8), ink::red, 1.0);
    QPainterPath petals;
    petals.moveTo(81.2, 62.5);
    petals.cubicTo(82.6, 59, 87.8, 59, 88.8, 63);
    petals.moveTo(82.4, 65.6);
    petals.cubicTo(84.4, 67.8, 87.2, 67.2, 88.2, 64.8);
    petals.moveTo(84, 63);
    petals.cubicTo(84.6, 61.8, 86, 62, 86.2, 63.2);
    stroke(p, petals, ink::red.darker(170), 0.7);
    // The hand at y 93 covers the stalk's lower end at 96, so the rose looks held.
    paintHand(p, QPointF(86, 93));
}

// ---- Jack ---------------------------------------------------------------------------------

void paintJack(QPainter& p, const Palette& colours, Suit suit) {
    p.save();
    enterHeadSpace(p);
    // Short hair cut level below the ears.
    QPainterPath hair;
    hair.moveTo(50, 29);
    hair.cubicTo(37, 29, 35, 38, 35.2, 48);
    hair.lineTo(36, 57.5);
    hair.lineTo(64, 57.5);
    hair.lineTo(64.8, 48);
    hair.cubicTo(65, 38, 63, 29, 50, 29);
    hair.closeSubpath();
    fill(p, hair, kBrownHair, 1.2);
    p.restore();

    paintRobe(p, colours, suit, kShoulderY);

    // A white collar cut into points.
    QPainterPath collar;
    collar.moveTo(28, kShoulderY - 0.5);
    collar.lineTo(72, kShoulderY - 0.5);
    // Corner points of the collar's lower edge, right to left, alternating between deep points
    // near 81 to 83.5 and notches near 77.5 to 78.5.
    const double points[][2] = {{71, 81},   {64, 77.5}, {58, 83.5}, {50, 78.5},
                                {42, 83.5}, {36, 77.5}, {29, 81}};
    for (const auto& pt : points) collar.lineTo(pt[0], pt[1]);
    collar.closeSubpath();
    fill(p, collar, Qt::white, 1.0);

    p.save();
    enterHeadSpace(p);
    paintNeckAndHead(p);
    paintFace(p, false);
    paintCheeks(p);
    paintLips(p, 55.0);
    QPainterPath sides;
    sides.moveTo(38.6, 36);
    sides.cubicTo(36.8, 44, 37, 52, 38.2, 57.5);
    sides.lineTo(35.8, 57.5);
    sides.cubicTo(35, 50, 35.2, 42, 38.6, 36);
    sides.moveTo(61.4, 36);
    sides.cubicTo(63.2, 44, 63, 52, 61.8, 57.5);
    sides.lineTo(64.2, 57.5);
    sides.cubicTo(65, 50, 64.8, 42, 61.4, 36);
    fill(p, sides, kBrownHair, 0.7);

    // A soft cap with a band and a plume curling back over the right.
    QPainterPath plume;
    // The plume is drawn before the cap so the cap covers its base.
    plume.moveTo(57, 22);
    plume.cubicTo(62, 12, 70, 7, 77, 7);
    plume.cubicTo(74, 10, 73, 14, 74.5, 17);
    plume.cubicTo(70, 16, 65, 20, 62, 27);
    plume.closeSubpath();
    fill(p, plume, colours.panel, 1.0);
    QPainterPath quill;
    quill.moveTo(59, 24);
    quill.cubicTo(63, 16, 69, 11, 75.5, 8.5);
    stroke(p, quill, ink::outline, 0.6);

    QPainterPath cap;
    cap.moveTo(33.5, 33);
    cap.cubicTo(31, 22, 40, 15.5, 51, 15.5);
    cap.cubicTo(62, 15.5, 69.5, 22, 66.5, 33);
    cap.closeSubpath();
    fill(p, cap, colours.trim, 1.2);
    fill(p, polygon({{34, 29}, {66, 29}, {66.5, 34}, {33.5, 34}}), ink::gold, 1.0);
    fill(p, ellipse({50, 31.5}, 1.9, 1.9), Qt::white, 0.6);
    p.restore();

    // Spear on the right.
    QPainterPath shaft;
    shaft.moveTo(88, kUnitH + 2);
    shaft.lineTo(88, 14);
    // A dark 3.6 stroke under a 2.0 wooden one gives the shaft outline; like the robe, it runs
    // past the middle line.
    stroke(p, shaft, ink::outline, 3.6);
    stroke(p, shaft, QColor(176, 116, 52), 2.0);
    fill(p, polygon({{88, -1}, {92.8, 10}, {88, 17.5}, {83.2, 10}}), kSteel, 1.0);
    fill(p, polygon({{84, 17.5}, {92, 17.5}, {92, 20.5}, {84, 20.5}}), ink::gold, 0.8);
    paintHand(p, QPointF(88, 92.5));
}

}  // namespace

// Maps the box onto the 100 x 104 unit space with separate x and y scales, paints paper and then
// the figure. Rank 11 gives the jack and 12 the queen; any other rank falls to the king. The save
// and restore leave the caller's transform, pen and brush unchanged.
void paintCourtHalf(QPainter& p, Suit suit, int rank, const QRectF& box) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / kUnitW, box.height() / kUnitH);
    p.fillRect(QRectF(0, 0, kUnitW, kUnitH), kPaper);
    const Palette colours = paletteFor(suit);
    switch (rank) {
        case 11:
            paintJack(p, colours, suit);
            break;
        case 12:
            paintQueen(p, colours, suit);
            break;
        default:
            paintKing(p, colours, suit);
            break;
    }
    // The suit beside the head, as on printed court cards.
    p.setPen(Qt::NoPen);
    p.setBrush(suitColor(suit));
    // Drawn last, so the suit sign at the top left sits over anything the figure puts there.
    p.drawPath(placedSuit(suit, QPointF(12, 13), 15));
    p.restore();
}

// ---- Joker --------------------------------------------------------------------------------

void paintJoker(QPainter& p) {
    // Draws straight in card coordinates (104 x 159) with no unit box; the tunic runs to y 160,
    // just past the card's foot.
    p.save();
    const QColor purple(110, 50, 160);

    // A sunburst behind the jester marks this card out from every other.
    const QPointF hub(52, 86);
    p.setPen(Qt::NoPen);
    // 16 rays, 11 degrees wide and 22.5 degrees apart, alternating two warm colours. Each ray
    // holds its colour out to 55 % of the 58 radius and then fades to transparent.
    for (int i = 0; i < 16; ++i) {
        const double a0 = (i * 22.5 - 5.5) * std::numbers::pi / 180;
        const double a1 = (i * 22.5 + 5.5) * std::numbers::pi / 180;
        const QColor ray = i % 2 ? QColor(255, 214, 90) : QColor(255, 180, 120);
        QRadialGradient fade(hub, 58);
        fade.setColorAt(0, ray);
        fade.setColorAt(0.55, ray);
        fade.setColorAt(1, QColor(ray.red(), ray.green(), ray.blue(), 0));
        p.setBrush(fade);
        p.drawPath(polygon({hub, hub + QPointF(std::cos(a0), std::sin(a0)) * 58,
                            hub + QPointF(std::cos(a1), std::sin(a1)) * 58}));
    }
    // Restoring and saving again clears the ray brush and no-pen state before the figure is drawn.
    p.restore();
    p.save();

    // Tunic in harlequin diamonds.
    QPainterPath body;
    body.moveTo(18, 160);
    body.lineTo(20, 132);
    body.cubicTo(24, 118, 36, 112, 52, 112);
    body.cubicTo(68, 112, 80, 118, 84, 132);
    body.lineTo(86, 160);
    body.closeSubpath();
    fill(p, body, ink::red);
    p.save();
    p.setClipPath(body);
    const QColor tiles[] = {ink::gold, ink::green, ink::blue, purple};
    int n = 0;
    // Rows every 12 units from y 112. Odd rows shift 8 right so the diamonds interlock: row 0 has
    // tiles at x 12, 28 … 92 and row 1 at 20, 36 … 84. n keeps counting across rows, so the four
    // colours cycle over the whole tunic.
    for (double y = 112; y < 162; y += 12) {
        for (double x = 12 + ((static_cast<int>((y - 112) / 12) % 2) ? 8 : 0); x < 94; x += 16) {
            fill(p, polygon({{x, y - 6}, {x + 8, y}, {x, y + 6}, {x - 8, y}}), tiles[n % 4], 0.8);
            ++n;
        }
    }
    p.restore();

    // Hat of three floppy points with bells.
    struct Lobe {
        QPointF base0, base1, tip, bend;
        QColor colour;
    };
    const Lobe lobes[] = {
        {{36, 72}, {50, 66}, {18, 46}, {24, 70}, ink::red},
        {{66, 72}, {54, 66}, {86, 46}, {80, 70}, ink::green},
        {{44, 68}, {60, 68}, {52, 16}, {44, 40}, purple},
    };
    // Each lobe curves from base0 through bend to the tip. It returns to base1 through the
    // midpoint of bend and base1 dropped 6 units, which gives the floppy belly.
    for (const Lobe& lobe : lobes) {
        QPainterPath path;
        path.moveTo(lobe.base0);
        path.quadTo(lobe.bend, lobe.tip);
        path.quadTo((lobe.bend + lobe.base1) / 2 + QPointF(0, 6), lobe.base1);
        path.closeSubpath();
        fill(p, path, lobe.colour, 1.0);
    }
    // The bells get their own second pass, so no lobe drawn later can cover another lobe's bell.
    for (const Lobe& lobe : lobes) {
        fill(p, ellipse(lobe.tip, 4.0, 4.0), ink::gold, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(lobe.tip + QPointF(-1.3, -1.3), 1.2, 1.2);
    }
    fill(p, polygon({{35, 66}, {69, 66}, {70, 74}, {34, 74}}), ink::gold, 1.0);
    // x stops below 67, so the band gets four diamonds, at 39, 46, 53 and 60.
    for (double x = 39; x < 67; x += 7)
        fill(p, polygon({{x, 67.4}, {x + 2.2, 70}, {x, 72.6}, {x - 2.2, 70}}), ink::red, 0.6);

    // Face with painted diamonds over the eyes, a round nose and a wide grin.
    fill(p, ellipse({52, 90}, 14.5, 16.5), QColor(255, 244, 232), 1.2);
    for (double side : {-1.0, 1.0}) {
        const double x = 52 + side * 6;
        // Outline width 0 fills the painted diamonds without an edge.
        fill(p, polygon({{x, 80}, {x + 3, 86.5}, {x, 93}, {x - 3, 86.5}}), ink::black, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 86.5), 1.6, 1.1);
        p.setBrush(ink::black);
        p.drawEllipse(QPointF(x, 86.5), 0.8, 0.8);
        p.setBrush(QColor(240, 100, 100, 110));
        p.drawEllipse(QPointF(52 + side * 9, 96.5), 3.0, 2.2);
    }
    fill(p, ellipse({52, 93}, 2.8, 2.6), ink::red, 0.8);
    QPainterPath grin;
    grin.moveTo(43.5, 98);
    grin.quadTo(52, 108, 60.5, 98);
    grin.quadTo(52, 103, 43.5, 98);
    grin.closeSubpath();
    fill(p, grin, kLips, 0.9);

    // Ruff collar.
    QPainterPath ruff;
    const int folds = 10;
    ruff.moveTo(32, 112);
    // Eleven zigzag points every 4 units from x 32 to 72, alternating between y 120 at even i and
    // 104 at odd i. The path is left open, and filling closes it back to the start.
    for (int i = 0; i <= folds; ++i) {
        const double x = 32 + 40.0 * i / folds;
        ruff.lineTo(x, i % 2 ? 104 : 120);
    }
    ruff.lineTo(72, 112);
    fill(p, ruff, Qt::white, 1.0);
    // Matches the save after the sunburst, so the painter leaves as it came in.
    p.restore();
}

}  // namespace vilkara::art
