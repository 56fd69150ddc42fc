// The window's help on the offscreen platform: the Help menu beside File, its pages from the
// core in a dialog the keyboard reaches and Escape closes, F1 for the rules, and the tooltips.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "midend/help.h"
#include "window/machine_window.h"

using namespace vilkara;
using vilkara::qt::MachineWindow;

namespace {

std::unique_ptr<MachineWindow> shownWindow() {
    auto window = std::make_unique<MachineWindow>(game::Generator::scripted({}),
                                                  MachineWindow::Clock::Manual);
    window->show();
    window->activateWindow();
    return window;
}

QDialog* openDialog(QWidget* window) {
    for (auto* dialog : window->findChildren<QDialog*>(QStringLiteral("helpDialog"))) {
        if (dialog->isVisible()) return dialog;
    }
    return nullptr;
}

}  // namespace

class HelpMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // File, then Help, whatever comes between them later; Keys, Rules on F1, About.
    void theHelpMenuFollowsFileWithItsThreePages() {
        MachineWindow window(game::Generator::scripted({}), MachineWindow::Clock::Manual);
        const QList<QAction*> titles = window.menuBar()->actions();
        QStringList names;
        for (QAction* t : titles) names << t->text();
        const qsizetype file = names.indexOf(QStringLiteral("File"));
        const qsizetype help = names.indexOf(QStringLiteral("Help"));
        QVERIFY(file >= 0 && help > file);
        QStringList items;
        for (QAction* a : titles[help]->menu()->actions()) {
            items << a->text() + u'|' + a->shortcut().toString();
        }
        QCOMPARE(items, QStringList({"Keys|", "Rules|F1", "About|"}));
    }

    // F1 opens the rules: the core's page, read from a focused text that Escape closes; the
    // game waits where it was.
    void functionKeyOneOpensTheRulesAndEscapeClosesThem() {
        auto window = shownWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F1);
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = openDialog(window.get())) != nullptr);
        auto* text = dialog->findChild<QTextBrowser*>(QStringLiteral("helpText"));
        QVERIFY(text);
        const QString shown = text->toPlainText();
        QVERIFY(shown.startsWith(QStringLiteral("Rules")));
        for (int row = 1; row <= 8; ++row) {
            QVERIFY2(shown.contains(QString::fromStdString(payTableLine(row))), qPrintable(shown));
        }
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QTRY_VERIFY(text->hasFocus());
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(openDialog(window.get()) == nullptr);
        QVERIFY(!window->midend().game().clock.minutes.has_value());  // no key reached the machine
    }

    void keysAndAboutOpenTheirPages() {
        auto window = shownWindow();
        for (const auto& [name, topic] :
             {std::pair{"helpkeys", HelpTopic::Keys}, std::pair{"helpabout", HelpTopic::About}}) {
            auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY(action);
            action->trigger();
            QDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = openDialog(window.get())) != nullptr);
            const HelpPage page = helpPage(topic);
            const QString shown = dialog->findChild<QTextBrowser*>()->toPlainText();
            QVERIFY(shown.contains(QString::fromStdString(page.sections.front().lines.front())));
            dialog->reject();
            QTRY_VERIFY(openDialog(window.get()) == nullptr);
        }
    }

    // Every machine button carries the core's tooltip, which ends in its key.
    void everyButtonHasItsTooltip() {
        MachineWindow window(game::Generator::scripted({}), MachineWindow::Clock::Manual);
        for (const ControlId id : kButtons) {
            QWidget* button = window.widgetFor(id);
            const QString tip = button->toolTip();
            QCOMPARE(tip, QString::fromStdString(toolTip(id)));
            const QChar key =
                QChar::fromLatin1(accessKeyOf(window.midend().control(id).caption)).toUpper();
            QVERIFY2(tip.endsWith(QStringLiteral(" (%1)").arg(key)), qPrintable(tip));
        }
    }
};

QTEST_MAIN(HelpMenuTest)
#include "help_menu_test.moc"
