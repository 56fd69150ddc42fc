// vilkara-artwork: draws every picture of the machine.
//
//   vilkara-artwork --icon-svg FILE --out DIR
//       writes the PNGs, a copy of the SVG icon and DIR/vilkara_art.qrc listing them all.
//   vilkara-artwork --icon-svg FILE --sheet FILE.png [--scale 1|2]
//       writes one contact sheet of all the pictures.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <exception>

#include "art.h"

using namespace vilkara::art;

namespace {

// Writes files under one root and records each name, relative to that root and in writing order,
// for writeQrc to list; writeQrc therefore has to come after every save and copy.
class Writer {
  public:
    explicit Writer(QString root) : root_(std::move(root)) {}

    void save(const QString& name, const QImage& image) {
        const QString path = root_ + u'/' + name;
        // Names can contain folders, such as cards/1.png, so the parent folder is created first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, "PNG")) fail("cannot write " + path);
        files_ << name;
    }

    void copy(const QString& name, const QByteArray& data) {
        QFile out(root_ + u'/' + name);
        QDir().mkpath(QFileInfo(out).absolutePath());
        // A short write is treated as a failure, the same as a failed open.
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
            fail("cannot write " + out.fileName());
        files_ << name;
    }

    // Lists every saved or copied name under the /vilkara prefix; the .qrc file itself is not one
    // of them.
    void writeQrc(const QString& name) {
        QFile out(root_ + u'/' + name);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) fail("cannot write " + name);
        QTextStream s(&out);
        s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/vilkara\">\n";
        for (const QString& file : files_) s << "  <file>" << file << "</file>\n";
        s << "</qresource>\n</RCC>\n";
    }

    // Reports to stderr and exits with status 1; the usage error in main returns 2 instead.
    [[noreturn]] static void fail(const QString& why) {
        std::fprintf(stderr, "vilkara-artwork: %s\n", qPrintable(why));
        std::exit(1);
    }

  private:
    QString root_;
    QStringList files_;
};

QString twice(const QString& stem) {
    return stem + QStringLiteral("@2x.png");
}
QString once(const QString& stem) {
    return stem + QStringLiteral(".png");
}

void writeAll(const QString& dir, const QByteArray& svg) {
    Writer out(dir);
    out.save(once("banner"), drawBanner(1));
    out.save(twice("banner"), drawBanner(2));
    for (int code = 1; code <= kCardCount; ++code) {
        const QString stem = QStringLiteral("cards/%1").arg(code);
        out.save(once(stem), drawCard(code, 1));
        out.save(twice(stem), drawCard(code, 2));
    }
    for (int img = 1; img <= kCoinCount; ++img) {
        const QString stem = QStringLiteral("coins/img%1").arg(img);
        out.save(once(stem), drawCoin(img, 1));
        out.save(twice(stem), drawCoin(img, 2));
    }
    for (int pixels : kIconSizes)
        out.save(once(QStringLiteral("icon/%1").arg(pixels)), drawIcon(svg, pixels));
    out.copy(QStringLiteral("icon/vilkara.svg"), svg);
    // Written last, so it lists all the PNGs and the SVG copy.
    out.writeQrc(QStringLiteral("vilkara_art.qrc"));
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is built, so drawing runs without a display unless the caller has
    // already chosen a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Returns the argument after the named flag; a missing flag, or one given last, yields an
    // empty string, which is treated as absent.
    auto option = [&](const char* name) {
        const qsizetype i = args.indexOf(QString::fromLatin1(name));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    const QString svgPath = option("--icon-svg");
    const QString outDir = option("--out");
    const QString sheet = option("--sheet");
    // The two emptiness tests are equal when both --out and --sheet are given or neither is, so
    // exactly one of them is required.
    if (svgPath.isEmpty() || outDir.isEmpty() == sheet.isEmpty()) {
        std::fprintf(stderr,
                     "usage: vilkara-artwork --icon-svg FILE (--out DIR | --sheet FILE.png "
                     "[--scale 1|2])\n");
        return 2;
    }
    QFile svgFile(svgPath);
    if (!svgFile.open(QIODevice::ReadOnly)) Writer::fail("cannot read " + svgPath);
    const QByteArray svg = svgFile.readAll();
    try {
        if (!outDir.isEmpty()) {
            writeAll(outDir, svg);
        } else {
            // A non-numeric --scale converts to 0 and is rejected on the next line.
            const int scale = option("--scale").isEmpty() ? 1 : option("--scale").toInt();
            if (scale < 1 || scale > 4) Writer::fail("scale must be 1 to 4");
            QDir().mkpath(QFileInfo(sheet).absolutePath());
            if (!drawContactSheet(svg, scale).save(sheet, "PNG"))
                Writer::fail("cannot write " + sheet);
        }
    } catch (const std::exception& e) {
        // Exceptions thrown while drawing, such as the icon parser's errors, end in the same
        // exit-1 report.
        Writer::fail(QString::fromUtf8(e.what()));
    }
    return 0;
}
