// Card faces: 104 x 159 logical pixels, white with rounded corners on the black table.
#include <array>
#include <vector>

#include "art.h"

namespace vilkara::art {
namespace {

constexpr double kW = 104, kH = 159;
constexpr double kRadius = 6.5;

// Index column in the top left corner; the bottom right one is the same turned half round.
constexpr double kIndexX = 10.5;
constexpr double kRankTop = 5, kRankHeight = 13, kRankWidth = 15;
constexpr double kIndexSuitY = 28, kIndexSuitHeight = 10.5;

// Pip grid: three columns, rows given as a fraction from the top pip row to the bottom one.
constexpr double kPipLeft = 30.5, kPipCentre = kW / 2, kPipRight = kW - 30.5;
constexpr double kPipTop = 28, kPipBottom = kH - 28;
constexpr double kPipHeight = 20;

QString rankText(int rank) {
    switch (rank) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 13:
            return QStringLiteral("K");
        default:
            return QString::number(rank);
    }
}

struct Pip {
    double x;
    double row;  // 0 = top row .. 1 = bottom row
};

// The traditional layouts: pips in the lower half are printed upside down.
std::vector<Pip> pipLayout(int rank) {
    const double l = kPipLeft, c = kPipCentre, r = kPipRight;
    const std::vector<Pip> sixSides = {{l, 0}, {l, 0.5}, {l, 1}, {r, 0}, {r, 0.5}, {r, 1}};
    const std::vector<Pip> eightSides = {{l, 0}, {l, 1.0 / 3}, {l, 2.0 / 3}, {l, 1},
                                         {r, 0}, {r, 1.0 / 3}, {r, 2.0 / 3}, {r, 1}};
    std::vector<Pip> pips;
    switch (rank) {
        case 2:
            return {{c, 0}, {c, 1}};
        case 3:
            return {{c, 0}, {c, 0.5}, {c, 1}};
        case 4:
            return {{l, 0}, {l, 1}, {r, 0}, {r, 1}};
        case 5:
            return {{l, 0}, {l, 1}, {r, 0}, {r, 1}, {c, 0.5}};
        case 6:
            return sixSides;
        case 7:
            pips = sixSides;
            pips.push_back({c, 0.25});
            return pips;
        case 8:
            pips = sixSides;
            pips.push_back({c, 0.25});
            pips.push_back({c, 0.75});
            return pips;
        case 9:
            pips = eightSides;
            pips.push_back({c, 0.5});
            return pips;
        case 10:
            pips = eightSides;
            pips.push_back({c, 1.0 / 6});
            pips.push_back({c, 5.0 / 6});
            return pips;
        default:
            return {};
    }
}

void paintBlankCard(QPainter& p) {
    const QRectF card(0, 0, kW, kH);
    p.setPen(Qt::NoPen);
    // A faint grey rim keeps the edge crisp against the black table at 1x.
    p.setBrush(QColor(190, 190, 186));
    p.drawRoundedRect(card, kRadius, kRadius);
    p.setBrush(QColor(255, 255, 253));
    p.drawRoundedRect(card.adjusted(0.8, 0.8, -0.8, -0.8), kRadius - 0.8, kRadius - 0.8);
}

// Rotates the painter half round the card centre, for the second index and lower-half pips.
void turnHalfRound(QPainter& p) {
    p.translate(kW, kH);
    p.rotate(180);
}

void paintIndex(QPainter& p, const Card& card) {
    const QColor colour = suitColor(card.suit);
    for (int end = 0; end < 2; ++end) {
        p.save();
        if (end == 1) turnHalfRound(p);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        const QString text = rankText(card.rank);
        p.drawPath(capitalText(text, heavyFont(), kIndexX, kRankTop, kRankHeight, kRankWidth));
        p.drawPath(placedSuit(card.suit, QPointF(kIndexX, kIndexSuitY), kIndexSuitHeight));
        p.restore();
    }
}

void paintPips(QPainter& p, const Card& card) {
    p.setPen(Qt::NoPen);
    p.setBrush(suitColor(card.suit));
    for (const Pip& pip : pipLayout(card.rank)) {
        const double y = kPipTop + (kPipBottom - kPipTop) * pip.row;
        const bool lower = pip.row > 0.5 + 1e-9;
        p.drawPath(placedSuit(card.suit, QPointF(pip.x, y), kPipHeight, lower));
    }
}

void paintAce(QPainter& p, const Card& card) {
    const QPointF centre(kW / 2, kH / 2);
    const double height = card.suit == Suit::Spades ? 58 : 48;
    const QPainterPath pip = placedSuit(card.suit, centre, height);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColor(card.suit));
    p.drawPath(pip);
    // A soft highlight gives the big pip some body without looking glossy.
    p.save();
    p.setClipPath(pip);
    QLinearGradient shine(centre.x() - height / 2, centre.y() - height / 2, centre.x(), centre.y());
    shine.setColorAt(0, QColor(255, 255, 255, 56));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawRect(QRectF(centre.x() - height, centre.y() - height, height * 2, height * 2));
    if (card.suit == Suit::Spades) {
        // The spade ace carries the deck's flourish: a fine white line inside its edge.
        p.setPen(QPen(QColor(255, 255, 255, 220), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPath(placedSuit(card.suit, centre + QPointF(0, -0.6), height * 0.86));
    }
    p.restore();
}

// On half-pixel lines so the 1 px frame is crisp at 1x and 2x.
QRectF courtFrame() {
    return QRectF(21.5, 13.5, kW - 43, kH - 27);
}

void paintCourt(QPainter& p, const Card& card) {
    const QRectF frame = courtFrame();
    const QColor frameColour = isRed(card.suit) ? ink::red : ink::blue;
    const QRectF top(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) turnHalfRound(p);
        p.setClipRect(top);
        paintCourtHalf(p, card.suit, card.rank, top);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frameColour, 1.0));
    p.drawRect(frame);
    p.setPen(QPen(ink::outline, 0.7));
    p.drawLine(QPointF(frame.left(), kH / 2), QPointF(frame.right(), kH / 2));
}

void paintJokerIndex(QPainter& p) {
    const QString word = QStringLiteral("JOKER");
    for (int end = 0; end < 2; ++end) {
        p.save();
        if (end == 1) turnHalfRound(p);
        p.setPen(Qt::NoPen);
        p.setBrush(end == 0 ? ink::red : ink::black);
        for (int i = 0; i < word.size(); ++i) {
            p.drawPath(capitalText(word.mid(i, 1), heavyFont(), kIndexX, 5 + i * 10.5, 8.5, 11));
        }
        p.restore();
    }
}

}  // namespace

QImage drawCard(int code, int scale) {
    const Card card = decodeCard(code);
    QImage image = blankCanvas(kCardSize, scale);
    QPainter p(&image);
    preparePainter(p, scale);
    paintBlankCard(p);
    if (card.joker) {
        paintJoker(p);
        paintJokerIndex(p);
    } else {
        if (card.rank == 1)
            paintAce(p, card);
        else if (card.rank > 10)
            paintCourt(p, card);
        else
            paintPips(p, card);
        paintIndex(p, card);
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace vilkara::art
