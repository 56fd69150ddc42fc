/*
 * Loads the chart module on the first makeRecordChart call and keeps the result in a
 * function-local static for the rest of the run. load() tries the file a test set; otherwise it
 * tries the program's folder, then the installed library folder. It returns the first place whose
 * entry resolves. If none does, it carries the last loader error, or a sentence naming the places
 * tried. recordChartLoaded reports on that result and is false before the first call.
 */
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "window/record_chart.h"

namespace vilkara::qt {

namespace {

// This is empty unless a test sets it. It must be set before the first makeRecordChart, because
// the result is cached after that call.
QString& moduleFile() {
    static QString file;
    return file;
}

struct Module {
    RecordChartEntry entry = nullptr;
    QString why;
};

Module load() {
    QStringList places;
    if (!moduleFile().isEmpty()) {
        places << moduleFile();
    } else {
        const QDir here(QCoreApplication::applicationDirPath());
        places << here.filePath(QString::fromLatin1(kRecordChartFile))
               << here.filePath(QStringLiteral(VILKARA_RECORD_CHART_FROM_BIN "/") +
                                QString::fromLatin1(kRecordChartFile));
    }
    Module m;
    for (const QString& place : places) {
        if (!QFile::exists(place)) continue;
        QLibrary library(place);
        // Its Qt Charts objects live as long as the program; the module stays loaded.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        m.entry = reinterpret_cast<RecordChartEntry>(library.resolve(kRecordChartEntry));
        if (m.entry) return m;
        // Only the last failing place's error is kept; a later place may still succeed.
        m.why = library.errorString();
    }
    if (m.why.isEmpty())
        m.why = QStringLiteral("no %1 in %2").arg(kRecordChartFile, places.join(u' '));
    return m;
}

const Module* loaded = nullptr;

}  // namespace

QWidget* makeRecordChart(const HandChart& chart, QWidget* parent, QString* why) {
    // Static initialisation runs load exactly once, so a failed load is never retried and every
    // later call gets the same null and reason.
    static const Module module = load();
    loaded = &module;
    if (!module.entry) {
        if (why) *why = module.why;
        return nullptr;
    }
    return module.entry(chart, parent);
}

bool recordChartLoaded() {
    return loaded && loaded->entry;
}

namespace testing {
void useRecordChartModule(const QString& file) {
    moduleFile() = file;
}
}  // namespace testing

}  // namespace vilkara::qt
