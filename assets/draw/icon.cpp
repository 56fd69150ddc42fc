// The icon PNGs are rendered from assets/icon/vilkara.svg itself. Only the small part of SVG
// that file uses is understood: <path> elements with a plain fill and absolute M L Q C Z.
#include <QXmlStreamReader>
#include <stdexcept>
#include <vector>

#include "art.h"

namespace vilkara::art {
namespace {

// One path element's outline and the colour it is filled with; drawIcon paints them in document
// order, so later paths cover earlier ones.
struct FilledPath {
    QPainterPath path;
    QColor colour;
};

// Turns a path's d attribute into a QPainterPath. Each command letter must be followed by exactly
// one set of coordinates, so repeated pairs after one letter throw, and so do lowercase relative
// commands and any other letter.
QPainterPath parsePathData(const QString& data) {
    QPainterPath path;
    std::vector<double> numbers;
    QChar command;
    // Applies the pending command to the numbers gathered since its letter, then empties the list;
    // it runs when the next letter arrives and once more at the end.
    auto flush = [&] {
        if (command.isNull()) return;
        const auto need = [&](std::size_t n) {
            if (numbers.size() != n)
                throw std::runtime_error("icon SVG: wrong number of coordinates for " +
                                         QString(command).toStdString());
        };
        // Reads numbers i and i + 1 as one point, so Q uses indices 0 and 2 and C uses 0, 2 and 4.
        const auto pt = [&](std::size_t i) { return QPointF(numbers[i], numbers[i + 1]); };
        switch (command.unicode()) {
            case 'M':
                need(2);
                path.moveTo(pt(0));
                break;
            case 'L':
                need(2);
                path.lineTo(pt(0));
                break;
            case 'Q':
                need(4);
                path.quadTo(pt(0), pt(2));
                break;
            case 'C':
                need(6);
                path.cubicTo(pt(0), pt(2), pt(4));
                break;
            case 'Z':
                need(0);
                path.closeSubpath();
                break;
            default:
                throw std::runtime_error("icon SVG: unsupported path command " +
                                         QString(command).toStdString());
        }
        numbers.clear();
    };
    QString token;
    // Ends the number being built; a token such as "10-5", written without a separator, is not
    // split into two numbers but fails to parse and throws.
    auto endNumber = [&] {
        if (token.isEmpty()) return;
        bool ok = false;
        numbers.push_back(token.toDouble(&ok));
        if (!ok) throw std::runtime_error("icon SVG: bad number " + token.toStdString());
        token.clear();
    };
    for (const QChar ch : data) {
        // A lowercase e stays in the token so exponents like 1e-3 parse; any other letter starts a
        // new command.
        if (ch.isLetter() && ch != u'e') {
            endNumber();
            flush();
            command = ch;
        } else if (ch.isSpace() || ch == u',') {
            endNumber();
        } else {
            token += ch;
        }
    }
    endNumber();
    flush();
    return path;
}

// Reads the viewBox from the svg element and one FilledPath per path element, however deeply
// nested; no other attributes are read.
std::vector<FilledPath> parseIcon(const QByteArray& svg, QRectF& viewBox) {
    std::vector<FilledPath> paths;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto attrs = xml.attributes();
        if (xml.name() == u"svg") {
            // Only four space-separated numbers are accepted; a comma-separated viewBox leaves the
            // box empty, which ends in the nothing-to-draw error.
            const QStringList parts =
                attrs.value(QStringLiteral("viewBox")).toString().split(u' ', Qt::SkipEmptyParts);
            if (parts.size() == 4)
                viewBox = QRectF(parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble(),
                                 parts[3].toDouble());
        } else if (xml.name() == u"path") {
            paths.push_back({parsePathData(attrs.value(QStringLiteral("d")).toString()),
                             QColor(attrs.value(QStringLiteral("fill")).toString())});
        }
    }
    if (xml.hasError()) throw std::runtime_error("icon SVG: " + xml.errorString().toStdString());
    if (paths.empty() || viewBox.isEmpty()) throw std::runtime_error("icon SVG: nothing to draw");
    return paths;
}

}  // namespace

// Parses the SVG again on each call and paints it at pixels by pixels.
QImage drawIcon(const QByteArray& svg, int pixels) {
    QRectF viewBox;
    const std::vector<FilledPath> paths = parseIcon(svg, viewBox);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling first and then translating in scaled units maps the viewBox's top-left to the image
    // corner, so a 512-unit box drawn at 32 pixels scales by 1/16. Width and height scale
    // separately, so a non-square box is stretched.
    p.scale(pixels / viewBox.width(), pixels / viewBox.height());
    p.translate(-viewBox.topLeft());
    p.setPen(Qt::NoPen);
    for (const FilledPath& part : paths) {
        p.setBrush(part.colour);
        p.drawPath(part.path);
    }
    // Painting ends before the conversion, so the copy that is returned holds every path.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace vilkara::art
