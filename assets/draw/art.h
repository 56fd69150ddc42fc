// Shared pieces of the drawing program. Every picture is drawn in its 1x (logical) pixel
// coordinates; the painter is scaled so the @2x picture is the same drawing, not an upscale.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>

namespace vilkara::art {

enum class Suit { Hearts, Diamonds, Clubs, Spades };

// Card codes: 1-13 hearts, 14-26 diamonds, 27-39 clubs, 40-52 spades (ace 1 .. king 13); 53 joker.
struct Card {
    Suit suit = Suit::Hearts;
    int rank = 0;  // 1 = ace .. 13 = king; 0 for the joker
    bool joker = false;
};
Card decodeCard(int code);
inline constexpr int kCardCount = 53;
inline constexpr QSize kCardSize{104, 159};
inline constexpr QSize kBannerSize{800, 200};
inline constexpr int kCoinCount = 8;
QSize coinSize(int img);  // img 1..8
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The palette every picture shares, so cards, coins and banner feel like one machine.
namespace ink {
inline const QColor red{200, 16, 38};
inline const QColor black{22, 22, 26};
inline const QColor blue{28, 76, 160};
inline const QColor gold{242, 190, 40};
inline const QColor darkGold{176, 120, 10};
inline const QColor green{40, 140, 70};
inline const QColor skin{250, 218, 184};
inline const QColor outline{20, 18, 22};
}  // namespace ink

bool isRed(Suit suit);
QColor suitColor(Suit suit);
// The suit sign as a shape, point up, fitting the unit square centred on the origin.
// A closed outline through the points, in order.
QPainterPath polygon(std::initializer_list<QPointF> points);

QPainterPath suitPath(Suit suit);
// suitPath scaled to `height` and centred on `centre`; turned upside down when `flipped`.
QPainterPath placedSuit(Suit suit, QPointF centre, double height, bool flipped = false);

// A heavy sans face from a Debian font package; the same family everywhere text is needed.
QFont heavyFont();
// Text as an outline, scaled so its ink is `height` tall, centred on `centre`, and squeezed
// sideways if it would be wider than `maxWidth`. Outlines scale cleanly at 1x and 2x alike.
QPainterPath fittedText(const QString& text, const QFont& font, QPointF centre, double height,
                        double maxWidth);
// Text sized by the font's capital height, so "Q" and "K" in a column come out equally tall
// whatever their tails; the capitals' top sits on `top`, centred on `centreX`.
QPainterPath capitalText(const QString& text, const QFont& font, double centreX, double top,
                         double capHeight, double maxWidth);

// A black canvas of logical size `size` at `scale`, and a painter already scaled onto it.
QImage blankCanvas(QSize size, int scale, QColor fill = Qt::black);
void preparePainter(QPainter& painter, int scale);

QImage drawCard(int code, int scale);
QImage drawCoin(int img, int scale);
QImage drawBanner(int scale);
// The icon comes from the hand-written SVG source so the two cannot drift apart.
QImage drawIcon(const QByteArray& svg, int pixels);
QImage drawContactSheet(const QByteArray& svg, int scale);

// Court figures and the joker: drawn into the court frame / card by cards.cpp.
void paintCourtHalf(QPainter& painter, Suit suit, int rank, const QRectF& box);
void paintJoker(QPainter& painter);

}  // namespace vilkara::art
