// The Trainer menu on the real window (offscreen): where it stands, off at start, the hint drawn
// around the cards once the tables built on their thread are ready, and the warning's second press.

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "midend/menus.h"
#include "midend/readings.h"
#include "midend/status.h"
#include "window/analyser_dialog.h"
#include "window/control_widgets.h"
#include "window/machine_window.h"
#include "window/panel_view.h"
#include "window/record_chart.h"
#include "window/trainer_menu.h"

using namespace vilkara;
using vilkara::qt::MachineWindow;

namespace {

// Three queens and two odd cards: the queens are the best hold, throwing them away is costly.
constexpr std::initializer_list<int> kThreeQueens = {12, 25, 38, 41, 7};

struct Rig {
    std::unique_ptr<MachineWindow> window;

    Rig() {
        window = std::make_unique<MachineWindow>(game::Generator::scripted({}),
                                                 MachineWindow::Clock::Manual);
        window->show();
        window->activateWindow();
    }
    QAction* action(const char* name) { return window->trainer()->action(name); }
    void cards(std::initializer_list<int> codes) {
        for (int code : codes) window->midend().appendScripted(valueForCard(code));
    }
    void click(ControlId id) { QTest::mouseClick(window->widgetFor(id), Qt::LeftButton); }
    QString status() { return window->statusMessage()->text(); }
    // The trainer's newest words, leading its panel.
    QString headline() {
        const QStringList lines = window->trainer()->panelLines();
        return lines.isEmpty() ? QString() : lines.front();
    }
    // A hand of three queens dealt with the trainer on and its tables ready.
    bool dealtWithTrainer() {
        action("trainerOn")->trigger();
        if (!QTest::qWaitFor([&] { return window->midend().trainerReady(); }, 60000)) return false;
        window->actionFor(ControlId::menudeal)->trigger();
        click(ControlId::cmdinsert2);
        cards(kThreeQueens);
        click(ControlId::cmdjako);
        return window->midend().readings().phase == Phase::Locking;
    }
    // The seats whose cards a hint frame goes round, left to right.
    QList<int> framedSeats() {
        QList<int> seats;
        for (QWidget* frame : window->findChildren<QWidget*>(QStringLiteral("hintFrame"))) {
            if (!frame->isVisible()) continue;
            const QPoint centre = frame->mapTo(window.get(), frame->rect().center());
            for (const ControlId id : kCardPictures) {
                QWidget* card = window->widgetFor(id);
                if (!card->isVisible() ||
                    !QRect(card->mapTo(window.get(), QPoint(0, 0)), card->size()).contains(centre))
                    continue;
                if (const auto seat = seatOf(window->midend().game(), id)) seats << *seat;
            }
        }
        std::sort(seats.begin(), seats.end());
        return seats;
    }
    // The analyser opened from the Trainer menu, the trainer on and its tables ready.
    bool trainerReady() {
        if (!window->midend().trainerOn()) action("trainerOn")->trigger();
        return QTest::qWaitFor([&] { return window->midend().trainerReady(); }, 60000);
    }
    qt::AnalyserDialog* analyser() {
        if (!trainerReady()) return nullptr;
        action("trainerAnalyse")->trigger();
        return dynamic_cast<qt::AnalyserDialog*>(window->trainer()->dialog());
    }
};

// The analyser's keyboard case, which the page plays too.
QJsonObject analyserCase() {
    QFile file(QStringLiteral(VILKARA_TESTS_DIR "/conformance/analyser.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void pressKeys(const QJsonArray& keys) {
    static const QHash<QString, Qt::Key> kKeys = {{"Space", Qt::Key_Space}, {"Left", Qt::Key_Left},
                                                  {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
                                                  {"Down", Qt::Key_Down},   {"Tab", Qt::Key_Tab}};
    for (const QJsonValue& key : keys) {
        // As between a player's keys: the lists lay their items out when the loop runs.
        QCoreApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused, qPrintable(key.toString()));
        QTest::keyClick(focused, kKeys.value(key.toString()));
    }
}

}  // namespace

class TrainerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qt::testing::useRecordChartModule(QStringLiteral(VILKARA_RECORD_CHART)); }

    void menuStandsAfterFileAndStartsOff() {
        Rig rig;
        const QList<QAction*> menus = rig.window->menuBar()->actions();
        QVERIFY(menus.size() >= 2);
        QCOMPARE(menus.at(1)->menu()->objectName(), QStringLiteral("menutrainer"));
        QStringList texts;
        for (QAction* a : menus.at(1)->menu()->actions())
            if (!a->isSeparator()) texts << a->text();
        QCOMPARE(texts, QStringList({"Trainer &on", "&Hint", "&Top holds", "&Analyse a hand",
                                     "&Warn before a costly draw", "Values with &doubling",
                                     "&Record", "&Practice", "&Strategy table"}));
        QVERIFY(!rig.action("trainerOn")->isChecked());
        QVERIFY(!rig.action("trainerHint")->isEnabled());
        QVERIFY(!rig.window->midend().trainerOn());
        // Nothing is built for a player who never turns it on.
        QVERIFY(!rig.window->midend().trainerReady());
    }

    void hintFramesTheBestHold() {
        Rig rig;
        QVERIFY(rig.dealtWithTrainer());
        QCOMPARE(rig.framedSeats(), QList<int>());
        // H is the Hint command's key.
        QTest::keyClick(rig.window.get(), Qt::Key_H);
        QVERIFY2(rig.headline().startsWith(QStringLiteral("Best hold: the queen of hearts")),
                 qPrintable(rig.headline()));
        // The queens stand in seats 1 to 3: the frames go round them, not round their mirror.
        QCOMPARE(rig.framedSeats(), QList<int>({1, 2, 3}));
        rig.cards({3, 17});
        for (int seat : {1, 2, 3}) rig.click(kLockButtons.number(seat));
        rig.click(ControlId::cmdjako2);
        QCOMPARE(rig.framedSeats(), QList<int>());
        QVERIFY2(rig.headline().startsWith(QStringLiteral("Best hold, worth ")),
                 qPrintable(rig.headline()));
    }

    void costlyDrawTakesASecondPress() {
        Rig rig;
        QVERIFY(rig.dealtWithTrainer());
        rig.action("trainerWarn")->trigger();
        rig.click(ControlId::cmdjako2);
        QCOMPARE(rig.window->midend().readings().phase, Phase::Locking);
        QVERIFY2(rig.headline().startsWith(QStringLiteral("This hold gives up ")),
                 qPrintable(rig.headline()));
        rig.cards({3, 17, 31, 45, 9});
        QTest::keyClick(rig.window.get(), Qt::Key_D);
        QVERIFY(rig.window->midend().readings().phase != Phase::Locking);
    }

    // The panel holds the trainer's words under the machine: the midend's rows as they are, the
    // cards drawn small, never widening the window however long a line; F6 reaches its lines and
    // goes back, and Space there presses nothing.
    void thePanelShowsTheRowsWithinTheWindowAndF6ReachesThem() {
        Rig rig;
        const int width = rig.window->width();
        QVERIFY(!rig.window->trainer()->panelDock());
        QVERIFY(rig.dealtWithTrainer());
        QDockWidget* dock = rig.window->trainer()->panelDock();
        QVERIFY(dock && dock->isVisible());
        QTest::keyClick(rig.window.get(), Qt::Key_H);
        QStringList expected;
        for (const strategy::PanelRow& row : rig.window->midend().panel())
            expected << QString::fromStdString(row.text);
        QCOMPARE(rig.window->trainer()->panelLines(), expected);
        QVERIFY(expected.size() > 8);
        qt::PanelView* rows = rig.window->trainer()->panelView();
        QVERIFY(!rows->item(0)->icon().isNull());  // the dealt cards
        QCOMPARE(rig.window->width(), width);
        for (int k = 0; k < rows->count(); ++k) {
            const QRect shown = rows->visualItemRect(rows->item(k));
            QVERIFY2(shown.right() <= rows->viewport()->width(), qPrintable(rows->item(k)->text()));
        }

        QVERIFY(QApplication::focusWidget() != rows);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(rows));
        QVERIFY(rows->accessibleName().startsWith(QStringLiteral("Trainer: Best hold: ")));
        const Readings before = rig.window->midend().readings();
        QTest::keyClick(rows, Qt::Key_Space);
        QTest::keyClick(rows, Qt::Key_Return);
        QCOMPARE(rig.window->midend().readings(), before);
        QTest::keyClick(rows, Qt::Key_F6);
        QTRY_VERIFY(QApplication::focusWidget() != rows);

        rig.action("trainerOn")->trigger();
        QVERIFY(dock->isHidden());
    }

    // Each bar of the panel is drawn as long as the chance it stands for, in its hold's colour,
    // the best hold's first: a learner reads the bars as the holds' draws.
    void thePanelsBarsAreAsLongAsTheirChances() {
        Rig rig;
        QVERIFY(rig.dealtWithTrainer());
        QTest::keyClick(rig.window.get(), Qt::Key_H);
        qt::PanelView* view = rig.window->trainer()->panelView();
        const strategy::Panel& rows = view->panel();
        QCOMPARE(view->count(), static_cast<int>(rows.size()));
        int bars = 0;
        for (int k = 0; k < view->count(); ++k) {
            const strategy::PanelRow& row = rows[static_cast<std::size_t>(k)];
            if (row.kind != strategy::PanelRow::Kind::Bars) continue;
            const QIcon icon = view->item(k)->icon();
            const QImage picture = icon.pixmap(icon.availableSizes().front()).toImage();
            for (std::size_t i = 0; i < row.bars.size(); ++i) {
                // The longest run of the hold's colour along a line of the picture.
                const QRgb colour = qt::PanelView::barColour(i).rgb();
                int drawn = 0;
                for (int y = 0; y < picture.height(); ++y) {
                    int run = 0;
                    for (int x = 0; x < picture.width(); ++x) {
                        run = picture.pixel(x, y) == colour ? run + 1 : 0;
                        drawn = std::max(drawn, run);
                    }
                }
                const double wanted = row.bars[i] * picture.width();
                // A chance at all shows at least a pixel.
                QVERIFY2(
                    row.bars[i] > 0 ? std::abs(drawn - std::max(1.0, wanted)) <= 1 : drawn == 0,
                    qPrintable(QStringLiteral("%1: bar %2 drawn %3 of %4 pixels")
                                   .arg(QString::fromStdString(row.text))
                                   .arg(i + 1)
                                   .arg(drawn)
                                   .arg(picture.width())));
                ++bars;
            }
        }
        QVERIFY(bars >= 8);
    }

    void listsOpenInDialogsWithTheirTextFocused() {
        Rig rig;
        rig.action("trainerTable")->trigger();
        QDialog* dialog = rig.window->trainer()->dialog();
        QVERIFY(dialog);
        auto* text = dialog->findChild<QTextBrowser*>(QStringLiteral("trainerText"));
        QVERIFY(text->toPlainText().contains(QStringLiteral("With the joker")));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(text));
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!rig.window->trainer()->dialog());
    }

    // A screen reader reads a list a line at a time as Down reaches it, from the line after the
    // caret: the list says what it is on its first line, and no entry wraps into two.
    void aListIsReadWholeEntryByEntry() {
        Rig rig;
        QVERIFY(rig.dealtWithTrainer());
        rig.action("trainerTop")->trigger();
        QDialog* dialog = rig.window->trainer()->dialog();
        QVERIFY(dialog);
        auto* text = dialog->findChild<QTextBrowser*>(QStringLiteral("trainerText"));
        const QStringList lines = text->toPlainText().split(u'\n');
        QVERIFY(lines.size() > 2);
        QVERIFY2(!lines[0].startsWith(u'1') && lines[1].startsWith(QStringLiteral("1. ")),
                 qPrintable(lines.mid(0, 2).join(u'|')));
        QTextDocument* document = text->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
    }

    // The Record draws the core's points: the credits after each hand on the line, the mistakes
    // marked, on the core's marks, and the chart says in words what it shows. Its module is
    // loaded only then.
    void recordDrawsTheCoresPointsAsAChart() {
        Rig rig;
        QVERIFY(rig.dealtWithTrainer());
        QVERIFY(!qt::recordChartLoaded());
        rig.cards({3, 17});
        for (int seat : {1, 2, 3}) rig.click(kLockButtons.number(seat));
        rig.click(ControlId::cmdjako2);  // the queens kept: best, their win waiting
        rig.click(ControlId::cmdvoitto);
        rig.cards(kThreeQueens);
        rig.click(ControlId::cmdjako);
        rig.cards({3, 17, 31, 45, 9});
        rig.click(ControlId::cmdjako2);  // nothing kept: a mistake
        const std::vector<HandPoint>& points = rig.window->midend().handPoints();
        QCOMPARE(points.size(), std::size_t{2});

        rig.action("trainerRecord")->trigger();
        QDialog* dialog = rig.window->trainer()->dialog();
        QVERIFY(dialog);
        QVERIFY(qt::recordChartLoaded());
        auto* view = dialog->findChild<QChartView*>(QStringLiteral("recordChart"));
        QVERIFY(view);
        QList<QPointF> line, marked;
        for (const HandPoint& p : points) {
            const QPointF at(p.hand, static_cast<double>(p.credits.units) / Currency::kPerEuro);
            line << at;
            if (p.mistake) marked << at;
        }
        QCOMPARE(marked.size(), 1);
        const QList<QAbstractSeries*> series = view->chart()->series();
        QCOMPARE(series.size(), 2);
        QCOMPARE(qobject_cast<QLineSeries*>(series[0])->points(), line);
        QCOMPARE(qobject_cast<QScatterSeries*>(series[1])->points(), marked);

        const HandChart chart = handChart(points);
        QStringList yMarks;
        for (const ChartTick& t : chart.yTicks) yMarks << QString::fromStdString(t.label);
        const auto axes = view->chart()->axes(Qt::Vertical);
        QCOMPARE(axes.size(), 1);
        QCOMPARE(qobject_cast<QCategoryAxis*>(axes[0])->categoriesLabels(), yMarks);

        // Heard as seen: the chart's description is the summary, the lines' last line too.
        const QString summary = QString::fromStdString(chart.summary);
        QCOMPARE(view->accessibleDescription(), summary);
        auto* text = dialog->findChild<QTextBrowser*>(QStringLiteral("trainerText"));
        QCOMPARE(text->toPlainText().split(u'\n').last(), summary);
        // The lines keep the keyboard first; Tab reaches the chart after them.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(text));
        QTest::keyClick(text, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
    }

    // Five cards picked by keyboard on the grid, then the ranked list reached by Tab: the words
    // shown and said are the case's, which the page must say too.
    void analyserPicksByKeyboardAndRanksEveryHold() {
        const QJsonObject expected = analyserCase();
        QVERIFY(!expected.isEmpty());
        Rig rig;
        QVERIFY(rig.trainerReady());
        const QSize machine = rig.window->size();
        qt::AnalyserDialog* dialog = rig.analyser();
        QVERIFY(dialog);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->cardButton(1)));
        QCOMPARE(dialog->said()->text(), QStringLiteral("Pick 5 more cards"));

        pressKeys(expected["pick"].toArray());
        QCOMPARE(dialog->said()->text(), expected["said"].toString());
        QCOMPARE(dialog->holds()->accessibleName(), expected["heading"].toString());
        QCOMPARE(dialog->holds()->count(), 32);
        QCOMPARE(dialog->holds()->item(0)->text(), expected["first"].toString());
        const QJsonObject names = expected["names"].toObject();
        for (auto name = names.begin(); name != names.end(); ++name) {
            QCOMPARE(dialog->cardButton(name.key().toInt())->accessibleName(),
                     name.value().toString());
        }
        // A sixth card is refused, and says so.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(dialog->said()->text(),
                 QStringLiteral("Five cards are picked: unpick one to pick the two of spades"));
        QVERIFY(!dialog->cardButton(41)->isChecked());

        pressKeys(expected["choose"].toArray());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->holds()));
        QCOMPARE(dialog->said()->text(), expected["chosen"].toString());
        QCOMPARE(dialog->why()->item(1)->text(), expected["yours"].toString());

        // Down on the stake takes the next one and ranks again from the best.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->stake()));
        QTest::keyClick(dialog->stake(), Qt::Key_Down);
        QVERIFY2(dialog->said()->text().startsWith(QStringLiteral("Stake 0,40 €. Best hold: ")),
                 qPrintable(dialog->said()->text()));
        QCOMPARE(dialog->holds()->currentRow(), 0);

        // The dialog fits the screen, and the machine's window keeps its size.
        const QRect screen = dialog->screen()->availableGeometry();
        QVERIFY(dialog->width() <= screen.width() && dialog->height() <= screen.height());
        QCOMPARE(rig.window->size(), machine);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!rig.window->trainer()->dialog());
    }

    // At the window's own size nothing is cut off: the Record's costliest draws fit its dialog
    // with no scrolling sideways, and a picked card's bold caption fits its button ("Joker" read
    // "oker").
    void theRecordsCostliestDrawsReadWhole() {
        Rig rig;
        QVERIFY(rig.dealtWithTrainer());
        rig.cards({3, 17, 31, 45, 9});
        rig.click(ControlId::cmdjako2);  // nothing kept: a costly mistake, the longest words
        rig.action("trainerRecord")->trigger();
        QDialog* record = rig.window->trainer()->dialog();
        QVERIFY(record);
        QTRY_VERIFY(record->isVisible());
        auto* text = record->findChild<QTextBrowser*>(QStringLiteral("trainerText"));
        QVERIFY(text->toPlainText().contains(QStringLiteral(" given up")));
        QVERIFY2(text->document()->idealWidth() <= text->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(text->document()->idealWidth())
                                .arg(text->viewport()->width())));
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    }
    void theAnalysersPickedJokerReadsWhole() {
        Rig rig;
        qt::AnalyserDialog* dialog = rig.analyser();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        const int joker = strategy::pickerCard(strategy::kPickerRows - 1, 0);
        QPushButton* button = dialog->cardButton(joker);
        QCOMPARE(button->text(), QStringLiteral("Joker"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(button->isChecked());
        QFont bold = button->font();
        bold.setBold(true);
        // Its padding (3 pixels a side) and picked border (2) leave the rest for the caption.
        QVERIFY2(
            button->width() - 2 * (3 + 2) >= QFontMetrics(bold).horizontalAdvance(button->text()),
            qPrintable(QString::number(button->width())));
    }

    // Opened on the verdict after a draw, the analyser starts with the cards dealt, not drawn.
    void analyserOpensOnTheDealJustJudged() {
        Rig rig;
        QVERIFY(rig.dealtWithTrainer());
        rig.cards({3, 17, 31, 45, 9});
        rig.click(ControlId::cmdjako2);
        QVERIFY2(rig.headline().contains(QStringLiteral(" given up ")), qPrintable(rig.headline()));
        // The verdict names its key, and the key opens it.
        QVERIFY(rig.window->trainer()->panelLines().contains(
            QStringLiteral("A analyses this deal: every hold ranked")));
        QTest::keyClick(rig.window.get(), Qt::Key_A);
        auto* dialog = dynamic_cast<qt::AnalyserDialog*>(rig.window->trainer()->dialog());
        QVERIFY(dialog);
        for (const int code : kThreeQueens) QVERIFY(dialog->cardButton(code)->isChecked());
        QCOMPARE(dialog->stake()->currentText(), QStringLiteral("0,20 €"));
        QVERIFY2(dialog->holds()->item(0)->text().startsWith(
                     QStringLiteral("1. the queen of hearts, the queen of diamonds and the queen "
                                    "of clubs (three of a kind)")),
                 qPrintable(dialog->holds()->item(0)->text()));
    }

    // The menu is the core's list: a command added there is built, waits for the trainer and
    // runs on its key, with nothing written for it here (tests/web/menus.test.mjs does the same
    // on the page).
    void aCommandAddedInTheCoreIsBuilt() {
        MenuItem extra;
        extra.id = "trainerExtra";
        extra.caption = "E&xtra record";
        extra.shortcut = "F9";
        extra.command = MenuCommand::Record;
        extra.needsTrainer = true;
        testing::appendMenuItem("menutrainer", extra);
        struct Remove {
            ~Remove() { testing::removeMenuItem("menutrainer", "trainerExtra"); }
        } remove;

        Rig rig;
        QAction* added = rig.action("trainerExtra");
        QVERIFY(added);
        QCOMPARE(added->text(), QStringLiteral("E&xtra record"));
        QCOMPARE(added->shortcut(), QKeySequence(Qt::Key_F9));
        QCOMPARE(rig.window->trainer()->menu()->actions().last(), added);
        QVERIFY(!added->isEnabled());
        rig.action("trainerOn")->trigger();
        QVERIFY(added->isEnabled());
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QDialog* dialog = rig.window->trainer()->dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Extra record"));
    }
};

QTEST_MAIN(TrainerTest)
#include "trainer_test.moc"
