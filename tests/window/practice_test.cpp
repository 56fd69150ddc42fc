// Practice in the real window (offscreen): opened from the Trainer menu after a mistake at the
// machine, a drill played by the keyboard alone shows and says what the core's own drill says
// for the same seed, and the machine is left as it was.

#include "strategy/practice.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "midend/menus.h"
#include "window/control_widgets.h"
#include "window/machine_window.h"
#include "window/panel_view.h"
#include "window/practice_dialog.h"
#include "window/trainer_menu.h"

using namespace vilkara;
using vilkara::qt::MachineWindow;
using vilkara::qt::PracticeDialog;

namespace {

constexpr std::uint64_t kSeed = 29;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QStringList rowTexts(const strategy::Panel& panel) {
    QStringList texts;
    for (const strategy::PanelRow& row : panel) texts << text(row.text);
    return texts;
}

QStringList shownTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

}  // namespace

class PracticeTest : public QObject {
    Q_OBJECT

  private slots:
    void aDrillByKeyboardSaysWhatTheCoreSays() {
        auto window = std::make_unique<MachineWindow>(game::Generator::scripted({}),
                                                      MachineWindow::Clock::Manual);
        window->show();
        window->activateWindow();
        QAction* practice = window->trainer()->action("trainerPractice");
        QVERIFY(practice && !practice->isEnabled());
        window->trainer()->action("trainerOn")->trigger();
        QVERIFY(QTest::qWaitFor([&] { return window->midend().trainerReady(); }, 60000));

        // A mistake at the machine: three queens dealt, all thrown away.
        window->actionFor(ControlId::menudeal)->trigger();
        QTest::mouseClick(window->widgetFor(ControlId::cmdinsert2), Qt::LeftButton);
        for (int code : {12, 25, 38, 41, 7, 3, 17, 31, 45, 9})
            window->midend().appendScripted(valueForCard(code));
        QTest::mouseClick(window->widgetFor(ControlId::cmdjako), Qt::LeftButton);
        QTest::mouseClick(window->widgetFor(ControlId::cmdjako2), Qt::LeftButton);
        const std::vector<strategy::TableLine> lines = window->midend().mistakeLines();
        QCOMPARE(lines.size(), std::size_t{1});

        const game::Game machine = window->midend().game();
        const QSize machineSize = window->size();
        window->trainer()->setPracticeSeed(kSeed);
        practice->trigger();
        auto* dialog = dynamic_cast<PracticeDialog*>(window->trainer()->dialog());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Practice"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->lock(0)));

        // The core's drill from the same start, played alongside.
        const strategy::DrawTables tables;
        strategy::Practice core(tables, kSeed, lines, window->midend().trainerPolicy(),
                                window->midend().game().stake);
        QCOMPARE(core.source(), strategy::Practice::Source::Line);
        auto agrees = [&] {
            QCOMPARE(dialog->practice()->deal(), core.deal());
            QCOMPARE(rowTexts(dialog->panel()->panel()), rowTexts(core.panel()));
            QCOMPARE(shownTexts(dialog->panel()), rowTexts(core.panel()));
            QCOMPARE(dialog->line()->text(), text(core.line()));
            for (int seat = 0; seat < 5; ++seat) {
                QCOMPARE(dialog->lock(seat)->accessibleName(), text(core.seatText(seat)));
                QCOMPARE(dialog->lock(seat)->isChecked(), ((core.held() >> seat) & 1) != 0);
            }
        };

        // Lock the first and third cards, judge with Enter, then N for the next deal.
        for (const auto key : {Qt::Key_1, Qt::Key_3}) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        core.toggle(0);
        core.toggle(2);
        agrees();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(dialog->practice()->judged());
        core.judge();
        agrees();
        QVERIFY(!dialog->lock(0)->isEnabled());
        QVERIFY(dialog->line()->text().contains(QStringLiteral("Deals: 1, played best: ")));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->nextButton()));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
        core.next();
        agrees();
        QVERIFY(!dialog->practice()->judged());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->lock(0)));

        // Escape leaves, and the machine is as it was: no money moved, no stake changed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!window->trainer()->dialog());
        QVERIFY(window->midend().game() == machine);
        QCOMPARE(window->size(), machineSize);
    }
};

QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
