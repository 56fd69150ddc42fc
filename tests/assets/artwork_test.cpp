// The pictures as the window will load them: from the resources of a program that links
// vilkara_assets.
#include "artwork.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One picture checked at both scales: its resource path without the suffix, and its size at 1x,
// which is doubled for the @2x file.
struct Picture {
    QString stem;  // resource path without ".png"
    QSize size;    // at 1x
};

// Lists 62 pictures: the banner, card codes 1 to 53 at 104 by 159, and coins img1 to img8. Each
// pair of coins shares a size, so img3 and img4 both take coins[1], 90 by 97. The icons are
// checked separately, at 1x only.
std::vector<Picture> scaledPictures() {
    std::vector<Picture> all{{":/vilkara/banner", {800, 200}}};
    for (int code = 1; code <= 53; ++code)
        all.push_back({QStringLiteral(":/vilkara/cards/%1").arg(code), {104, 159}});
    const QSize coins[] = {{100, 105}, {90, 97}, {93, 95}, {86, 88}};
    for (int img = 1; img <= 8; ++img)
        all.push_back({QStringLiteral(":/vilkara/coins/img%1").arg(img), coins[(img - 1) / 2]});
    return all;
}

QImage load(const QString& stem, int scale) {
    // Scale 2 picks the "@2x.png" file; any other scale reads the plain ".png".
    const QString path = stem + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
    QImage image(path);
    // A missing resource is reported with its path, and the test goes on.
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    // ARGB32 gives every picture one pixel layout, so pixel() and QImage comparison behave alike
    // whatever format the file was stored in.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage card(int code, int scale) {
    return load(QStringLiteral(":/vilkara/cards/%1").arg(code), scale);
}

// Each channel must be below 16, so a dark pixel that is not exactly zero still counts as black.
bool isBlack(QRgb c) {
    return qRed(c) < 16 && qGreen(c) < 16 && qBlue(c) < 16;
}

// Mean absolute channel difference of two same-sized pictures, 0..255.
double meanDifference(const QImage& a, const QImage& b) {
    // Both pictures go to RGB32, so alpha plays no part and each scanline reads as an array of
    // QRgb. b is read with a's height and width, so it must be at least that size.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i)
            sum += std::abs(qRed(p[i]) - qRed(q[i])) + std::abs(qGreen(p[i]) - qGreen(q[i])) +
                   std::abs(qBlue(p[i]) - qBlue(q[i]));
    }
    // Dividing by three channels times the pixel count gives the mean per channel: pictures that
    // differ by 8 in every channel of every pixel score exactly 8.0.
    return sum / (3.0 * a.width() * a.height());
}

// Fixture for the tests that load pictures: it calls the init function before each one, unlike the
// linking test below.
class Artwork : public ::testing::Test {
  protected:
    void SetUp() override { vilkaraInitArtwork(); }
};

}  // namespace

// Runs in its own process under ctest, so nothing has called the init function first.
TEST(ArtworkLinking, ResourcesAreThereWithoutAnyInitCall) {
    // These checks come before any init call, so they pass only if linking alone has registered
    // the resources.
    EXPECT_TRUE(QFile::exists(":/vilkara/banner.png"));
    EXPECT_TRUE(QFile::exists(":/vilkara/cards/53@2x.png"));
    // Calling the init function twice must leave the resources in place.
    vilkaraInitArtwork();
    vilkaraInitArtwork();
    EXPECT_TRUE(QFile::exists(":/vilkara/coins/img8.png"));
}

TEST_F(Artwork, EveryPictureHasItsExactSizeAt1xAndTwiceThatAt2x) {
    for (const Picture& picture : scaledPictures()) {
        SCOPED_TRACE(picture.stem.toStdString());
        EXPECT_EQ(load(picture.stem, 1).size(), picture.size);
        // A card of 104 by 159 must be 208 by 318 at 2x.
        EXPECT_EQ(load(picture.stem, 2).size(), picture.size * 2);
    }
}

QImage shrunkToOneX(const QImage& twice) {
    // Halving with smooth filtering gives an image at the 1x size that can be compared with the 1x
    // file pixel by pixel.
    return twice.scaled(twice.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Catches a @2x file that belongs to another picture, or a 1x that was drawn differently.
TEST_F(Artwork, TwoXPictureShrunkToOneXMatchesTheOneXPicture) {
    for (const Picture& picture : scaledPictures()) {
        SCOPED_TRACE(picture.stem.toStdString());
        // A mean channel difference below 8 of 255 leaves room for the resampling while catching a
        // mismatched file.
        EXPECT_LT(meanDifference(load(picture.stem, 1), shrunkToOneX(load(picture.stem, 2))), 8.0);
    }
    // Cards are alike enough that a fixed bound alone could miss a swap: each shrunk @2x card
    // must be nearer its own 1x card than any other.
    std::vector<QImage> small;
    // The 1x cards are loaded once and reused for the 53 × 52 comparisons below.
    for (int code = 1; code <= 53; ++code) small.push_back(card(code, 1));
    for (int code = 1; code <= 53; ++code) {
        const QImage shrunk = shrunkToOneX(card(code, 2));
        const double own = meanDifference(small[code - 1], shrunk);
        for (int other = 1; other <= 53; ++other)
            if (other != code) {
                // own must be strictly smaller, so a @2x card that is only as near to another
                // card's 1x also fails.
                EXPECT_LT(own, meanDifference(small[other - 1], shrunk))
                    << "card " << code << "@2x looks like card " << other;
            }
    }
}

// The window writes its version over x 32..153, y 184..200, and the banner sits on black.
TEST_F(Artwork, BannerFadesToBlackAtItsEdgesAndUnderTheVersionText) {
    // Coordinates are given in 1x units and multiplied by the scale, so at 2x the top-left pixel
    // of each 2 by 2 block is read.
    for (int scale : {1, 2}) {
        const QImage banner = load(":/vilkara/banner", scale);
        int brightest = 0;
        const auto look = [&](int x, int y) {
            const QRgb c = banner.pixel(x * scale, y * scale);
            brightest = std::max({brightest, qRed(c), qGreen(c), qBlue(c)});
        };
        // The version area (x 32 to 153, y 184 to 199), the bottom row and the left and right
        // columns are all sampled. The brightest channel found anywhere in them must stay under
        // 24.
        for (int y = 184; y < 200; ++y)
            for (int x = 32; x < 154; ++x) look(x, y);
        for (int x = 0; x < 800; ++x) look(x, 199);
        for (int y = 0; y < 200; ++y) {
            look(0, y);
            look(799, y);
        }
        EXPECT_LT(brightest, 24) << scale << "x";
    }
}

TEST_F(Artwork, AllFiftyThreeCardsAreDifferentPictures) {
    for (int scale : {1, 2}) {
        std::vector<QImage> cards;
        for (int code = 1; code <= 53; ++code) cards.push_back(card(code, scale));
        // QImage inequality compares pixel data, so each scale checks 1378 pairs for identical
        // artwork.
        for (int a = 0; a < 53; ++a)
            for (int b = a + 1; b < 53; ++b)
                EXPECT_NE(cards[a], cards[b])
                    << "cards " << a + 1 << " and " << b + 1 << " at " << scale << "x";
    }
}

TEST_F(Artwork, CardsAreWhiteWithTableBlackOutsideTheRoundedCorners) {
    for (int scale : {1, 2})
        for (int code = 1; code <= 53; ++code) {
            SCOPED_TRACE(code);
            const QImage image = card(code, scale);
            // w and h are the last column and row, so the corners tested are the outermost pixels.
            const int w = image.width() - 1, h = image.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
                EXPECT_TRUE(isBlack(image.pixel(corner)));
            // Just inside the left edge, half way down, is the white card.
            EXPECT_GT(qGray(image.pixel(3 * scale, image.height() / 2)), 240);
        }
}

// Odd pictures: whole coin centred; even: the same coin centred on the lower edge.
TEST_F(Artwork, CoinsAreBlackAtTheCornersAndMetalInTheMiddle) {
    for (int scale : {1, 2})
        for (int img = 1; img <= 8; ++img) {
            SCOPED_TRACE(img);
            const QImage coin = load(QStringLiteral(":/vilkara/coins/img%1").arg(img), scale);
            const int w = coin.width() - 1, h = coin.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
                EXPECT_TRUE(isBlack(coin.pixel(corner)));
            // Odd coins are tested at the centre of the picture. Even ones are tested two pixels
            // above the bottom edge, where the coin's middle lies.
            const QPoint middle(coin.width() / 2, img % 2 ? coin.height() / 2 : h - 2);
            EXPECT_GT(qGray(coin.pixel(middle)), 80);
            if (img % 2 == 0) {
                // With the coin on the lower edge, the top-centre pixel lies outside it and must
                // be black.
                EXPECT_TRUE(isBlack(coin.pixel(coin.width() / 2, 2)));
            }
        }
}

// The two euro coin is silver round gold, the one euro coin gold round silver.
TEST_F(Artwork, BimetalCoinsHaveTheirMetalsTheRightWayRound) {
    // Averages red minus blue over twelve points on an arc at radiusFraction of the coin's radius:
    // gold scores high, silver near zero.
    const auto warmth = [](const QImage& coin, double radiusFraction) {
        // For img1 at 100 by 105, r is 49. The ring sample at 0.84 then lies about 41 pixels from
        // the centre, and the centre sample at 0.3 about 15.
        const double r = std::min(coin.width(), coin.height()) / 2.0 - 1;
        double sum = 0;
        for (int k = 0; k < 12; ++k) {
            // Angles step from 0.05π to 0.95π in 11 steps. Subtracting the sine from y puts the
            // points above the centre, since image rows grow downward.
            const double a = 3.14159 * (0.05 + 0.9 * k / 11.0);  // upper half, clear of words
            const QRgb c = coin.pixel(
                static_cast<int>(coin.width() / 2.0 + r * radiusFraction * std::cos(a)),
                static_cast<int>(coin.height() / 2.0 - r * radiusFraction * std::sin(a)));
            sum += qRed(c) - qBlue(c);
        }
        return sum / 12;
    };
    // img1 is taken as the two euro coin and img3 as the one euro coin, as the messages below say.
    const QImage two = load(":/vilkara/coins/img1", 1);
    const QImage one = load(":/vilkara/coins/img3", 1);
    EXPECT_LT(warmth(two, 0.84), 30) << "2 euro ring should be silver";
    EXPECT_GT(warmth(two, 0.3), 60) << "2 euro centre should be gold";
    EXPECT_GT(warmth(one, 0.84), 60) << "1 euro ring should be gold";
    EXPECT_LT(warmth(one, 0.3), 30) << "1 euro centre should be silver";
}

TEST_F(Artwork, IconsAreRedDiamondsOnTransparencyAtEachSize) {
    for (int pixels : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(pixels);
        const QImage icon = load(QStringLiteral(":/vilkara/icon/%1").arg(pixels), 1);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels));
        // The two top corners must be fully transparent.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(pixels - 1, 0)), 0);
        // At 16 pixels this reads (7, 7). It must be opaque and strongly red: red above 180 and
        // green below 60.
        const QRgb centre = icon.pixel(pixels / 2 - 1, pixels / 2 - 1);
        EXPECT_EQ(qAlpha(centre), 255);
        EXPECT_GT(qRed(centre), 180);
        EXPECT_LT(qGreen(centre), 60);
    }
    QFile svg(":/vilkara/icon/vilkara.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    // The SVG is only checked to contain an svg element and a path; it is not drawn.
    EXPECT_TRUE(text.contains("<svg") && text.contains("<path"));
}
