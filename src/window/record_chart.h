#pragma once

// The Record's chart, drawn with Qt Charts in a module of its own that the window loads the first
// time the Record shows a chart. Linked into the program, Qt Charts (and the OpenGL libraries it
// needs) would load at every start, for a dialog few players open.

#include <QString>

#include "midend/hand_history.h"

class QWidget;

namespace vilkara::qt {

// What the module exports, by the name kRecordChartEntry: the chart's widget, or null.
using RecordChartEntry = QWidget* (*)(const HandChart& chart, QWidget* parent);
inline constexpr const char* kRecordChartEntry = "vilkaraRecordChart";
// The module's file name: beside the program in the build tree, in the library folder it was
// installed to (VILKARA_RECORD_CHART_FROM_BIN, relative to the program's folder) otherwise.
inline constexpr const char* kRecordChartFile = "record-chart.so";

// The chart's widget for `chart`, its module loaded on the first call; null, with the loader's
// reason in `why`, when the module cannot be loaded (the Record then shows its lines alone).
QWidget* makeRecordChart(const HandChart& chart, QWidget* parent, QString* why = nullptr);
// Whether the module has been loaded into the program.
bool recordChartLoaded();

namespace testing {
// Loads the module from this file instead, for a test program that does not stand beside it.
void useRecordChartModule(const QString& file);
}  // namespace testing

}  // namespace vilkara::qt
