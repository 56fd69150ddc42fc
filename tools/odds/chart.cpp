// odds_chart: draws the return by stake, collecting at once and with the best doubling, from the
// JSON that `odds --json` prints.  Usage: odds --json | odds_chart - docs/odds.png

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// One line of the chart: its legend text, its colour, and one return in per cent per stake, in the
// order the stakes were read.
struct Series {
    QString name;
    QColor colour;
    std::vector<double> values;  // per cent, one per stake
};

// Two decimals and a per cent sign, as each dot's label: 98.761 becomes "98.76 %".
QString percent(double v) {
    return QString::number(v, 'f', 2) + " %";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: odds_chart ODDS.json|- OUT.png\n";
        return 2;
    }
    // Draws into an image only: no window, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QFont and QPainter text need a QGuiApplication to exist before any drawing.
    QGuiApplication app(argc, argv);

    nlohmann::json odds;
    try {
        // A file name of "-" reads the figures from standard input, as in the usage pipe.
        if (std::string(argv[1]) == "-") {
            std::cin >> odds;
        } else {
            std::ifstream in(argv[1]);
            in >> odds;
        }
    } catch (const std::exception& e) {
        // A stream that cannot be read or parsed ends here with status 1, while a wrong command
        // line gives 2.
        std::cerr << "odds_chart: cannot read the figures: " << e.what() << "\n";
        return 1;
    }

    std::vector<double> stakes;
    Series collect{"Collect every win at once", QColor(40, 90, 200), {}};
    Series doubled{"Best doubling (Small or Big until 10 euros)", QColor(210, 60, 40), {}};
    // Each stake entry must carry a stake and a return_percent under both collect and double. The
    // three vectors are filled in step, so index i means the same stake in each.
    for (const auto& s : odds.at("stakes")) {
        stakes.push_back(s.at("stake").get<double>());
        collect.values.push_back(s.at("collect").at("return_percent").get<double>());
        doubled.values.push_back(s.at("double").at("return_percent").get<double>());
    }
    // x() divides by the number of stakes less one, so a single stake would divide by zero.
    if (stakes.size() < 2) {
        std::cerr << "odds_chart: the figures name fewer than two stakes\n";
        return 1;
    }

    const int width = 900, height = 560;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The plot leaves 90 pixels on the left for the axis labels and 90 at the bottom for the
    // stakes, the axis title and the legend.
    const QRectF plot(90, 70, width - 130, height - 160);

    // Round the axis to whole tens of per cent around every figure and the break-even line.
    double lo = 100, hi = 100;
    for (const Series* s : {&collect, &doubled}) {
        for (double v : s->values) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    // The 0.2 pushes each end at least two points past the data. A lowest return of 90.5 gives
    // floor(8.85) = 8, so the axis starts at 80, and the 100 seed makes hi at least 110.
    lo = std::floor(lo / 10 - 0.2) * 10;
    hi = std::ceil(hi / 10 + 0.2) * 10;
    const auto x = [&](std::size_t i) {
        // Stakes are spaced evenly by index, not by amount, with 6 % of the width kept free at
        // each side.
        return plot.left() + plot.width() * (0.06 + 0.88 * static_cast<double>(i) /
                                                        static_cast<double>(stakes.size() - 1));
    };
    // Per cent maps linearly, lo to the bottom edge and hi to the top; the margins above keep hi
    // above lo.
    const auto y = [&](double v) { return plot.bottom() - plot.height() * (v - lo) / (hi - lo); };

    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    p.setFont(font);

    QFont title = font;
    title.setPixelSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 12, width, 30), Qt::AlignCenter,
               "Return to the player by stake, with the best holds");
    p.setFont(font);

    // Grid and the y axis labels.
    for (double v = lo; v <= hi + 1e-9; v += 10) {
        p.setPen(QPen(QColor(225, 225, 225), 1));
        p.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y(v) - 10, plot.left() - 10, 20), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v, 'f', 0) + " %");
    }
    p.setPen(QPen(QColor(90, 90, 90), 1.5, Qt::DashLine));
    // The break-even line at 100 % always falls inside the axis, since lo and hi were grown around
    // 100.
    p.drawLine(QPointF(plot.left(), y(100)), QPointF(plot.right(), y(100)));
    p.drawText(QRectF(plot.right() - 160, y(100) - 22, 155, 20), Qt::AlignRight, "break-even");

    // Axes and the stakes.
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (std::size_t i = 0; i < stakes.size(); ++i) {
        p.drawLine(QPointF(x(i), plot.bottom()), QPointF(x(i), plot.bottom() + 6));
        p.drawText(QRectF(x(i) - 40, plot.bottom() + 8, 80, 20), Qt::AlignCenter,
                   QString::number(stakes[i], 'f', 2));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 30, plot.width(), 20), Qt::AlignCenter,
               "stake (euros)");

    // The two series: lines through the stakes, a dot and the figure at each.
    for (const Series* s : {&doubled, &collect}) {
        // The loop draws the doubled series first, so the collect line and its labels land on top
        // where the two cross.
        QPainterPath path;
        for (std::size_t i = 0; i < stakes.size(); ++i) {
            const QPointF at(x(i), y(s->values[i]));
            if (i == 0) {
                path.moveTo(at);
            } else {
                path.lineTo(at);
            }
        }
        p.setPen(QPen(s->colour, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(s->colour);
        for (std::size_t i = 0; i < stakes.size(); ++i) {
            const QPointF at(x(i), y(s->values[i]));
            // Each figure sits 28 pixels above its dot, clear of the 5-pixel radius.
            p.drawEllipse(at, 5, 5);
            p.drawText(QRectF(at.x() - 60, at.y() - 28, 120, 20), Qt::AlignCenter,
                       percent(s->values[i]));
        }
    }

    // Legend under the axis title.
    double lx = plot.left() + 10;
    for (const Series* s : {&collect, &doubled}) {
        // The legend row lies 38 pixels from the bottom, below the axis title set 30 pixels under
        // the plot; each entry takes 390 pixels.
        const double ly = height - 38;
        p.setPen(QPen(s->colour, 3));
        p.drawLine(QPointF(lx, ly), QPointF(lx + 30, ly));
        p.setPen(Qt::black);
        p.drawText(QRectF(lx + 38, ly - 10, 380, 20), Qt::AlignLeft | Qt::AlignVCenter, s->name);
        lx += 390;
    }
    // Ending the painter before saving flushes all drawing into the image.
    p.end();

    // fromLocal8Bit keeps a path given in the local encoding intact.
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "odds_chart: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
