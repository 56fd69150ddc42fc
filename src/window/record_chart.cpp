// The module behind record_chart.h: the Record's points as a Qt chart, the credits after each
// hand as a line through every hand and the mistakes marked over it, on the axes the core laid
// out, so the window draws what the page draws.

#include "window/record_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <cmath>

namespace vilkara::qt {

namespace {

// The core's marks with its own texts ("1,50 €"), which a value axis's number format cannot
// write. Each label stands on its value; the first one's category begins a hair below it.
QCategoryAxis* axis(const std::vector<ChartTick>& ticks, double from, double to,
                    const std::string& title) {
    auto* a = new QCategoryAxis;
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    a->setStartValue(from - (to - from) / 1000);
    for (const ChartTick& t : ticks) a->append(QString::fromStdString(t.label), t.at);
    a->setRange(from, to);
    a->setTitleText(QString::fromStdString(title));
    return a;
}

double euros(Currency c) {
    return static_cast<double>(c.units) / Currency::kPerEuro;
}

}  // namespace

}  // namespace vilkara::qt

extern "C" Q_DECL_EXPORT QWidget* vilkaraRecordChart(const vilkara::HandChart& data,
                                                     QWidget* parent) {
    using namespace vilkara;
    using namespace vilkara::qt;
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* credits = new QLineSeries(chart);
    credits->setObjectName(QStringLiteral("credits"));
    credits->setName(QString::fromStdString(data.lineName));
    credits->setPointsVisible(true);
    auto* mistakes = new QScatterSeries(chart);
    mistakes->setObjectName(QStringLiteral("mistakes"));
    mistakes->setName(QString::fromStdString(data.markName));
    mistakes->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    mistakes->setMarkerSize(13);
    mistakes->setColor(QColor(200, 30, 30));
    mistakes->setBorderColor(QColor(120, 0, 0));
    for (const HandPoint& p : data.points) {
        credits->append(p.hand, euros(p.credits));
        if (p.mistake) mistakes->append(p.hand, euros(p.credits));
    }
    chart->addSeries(credits);
    chart->addSeries(mistakes);

    QCategoryAxis* x = axis(data.xTicks, data.xFrom, data.xTo, data.xTitle);
    QCategoryAxis* y = axis(data.yTicks, data.yFrom, data.yTo, data.yTitle);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }

    // A pointer over a point says the hand in words, as the page's point does.
    const std::vector<std::string> labels = data.pointLabels;
    const auto tell = [labels](const QPointF& at, bool over) {
        const auto index = static_cast<std::size_t>(std::lround(at.x())) - 1;
        if (over && index < labels.size())
            QToolTip::showText(QCursor::pos(), QString::fromStdString(labels[index]));
    };
    QObject::connect(credits, &QXYSeries::hovered, credits, tell);
    QObject::connect(mistakes, &QXYSeries::hovered, mistakes, tell);

    auto* view = new QChartView(chart, parent);
    view->setObjectName(QStringLiteral("recordChart"));
    view->setRenderHint(QPainter::Antialiasing);
    // Tab reaches it after the lines: its name says what it is, its description the picture.
    view->setFocusPolicy(Qt::TabFocus);
    view->setAccessibleName(QStringLiteral("Chart of the credits after each hand"));
    view->setAccessibleDescription(QString::fromStdString(data.summary));
    view->setMinimumSize(760, 280);
    return view;
}
