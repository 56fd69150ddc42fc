// One picture of everything, for judging the artwork by eye at 1x and 2x.
#include "art.h"

namespace vilkara::art {

QImage drawContactSheet(const QByteArray& svg, int scale) {
    constexpr int margin = 16, gap = 8;
    const int cardW = kCardSize.width(), cardH = kCardSize.height();
    const int width = margin * 2 + 13 * cardW + 12 * gap;
    const int coinRow = margin + 4 * (cardH + gap);
    const int bannerRow = coinRow + cardH + gap;
    const int height = bannerRow + 256 + margin;

    QImage sheet(QSize(width, height) * scale, QImage::Format_RGB32);
    // Mid grey, so the black around cards and coins shows where each picture ends.
    sheet.fill(QColor(72, 72, 76));
    QPainter p(&sheet);
    const auto put = [&](int x, int y, const QImage& picture) {
        p.drawImage(QPoint(x, y) * scale, picture);
    };
    for (int code = 1; code < kCardCount; ++code) {
        const int row = (code - 1) / 13, column = (code - 1) % 13;
        put(margin + column * (cardW + gap), margin + row * (cardH + gap), drawCard(code, scale));
    }
    put(margin, coinRow, drawCard(kCardCount, scale));
    int x = margin + cardW + gap * 3;
    for (int img = 1; img <= kCoinCount; ++img) {
        put(x, coinRow, drawCoin(img, scale));
        x += coinSize(img).width() + gap;
    }
    put(margin, bannerRow, drawBanner(scale));
    x = margin + kBannerSize.width() + gap * 3;
    for (int pixels : kIconSizes) {
        // Icons have no @2x: they are shown at their own pixel size on both sheets.
        p.drawImage(QPoint(x * scale, bannerRow * scale), drawIcon(svg, pixels));
        x += pixels + gap;
    }
    p.end();
    return sheet;
}

}  // namespace vilkara::art
