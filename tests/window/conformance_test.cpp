// The shared scenarios (tests/conformance/scenarios.json) played on the real window by Qt's key
// and mouse events: after every step the focused widget, the status line, the lock buttons, the
// credits and wallet as their labels show them, and every accessible name must be what the file
// says.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <limits>
#include <sstream>

#include "conformance/scenarios.h"
#include "rules/numbertext.h"
#include "window/machine_window.h"
#include "window/trainer_menu.h"

using namespace vilkara;
using vilkara::qt::MachineWindow;

namespace {

const std::string kFile = VILKARA_TESTS_DIR "/conformance/scenarios.json";

// An amount as the player reads it: the label's text, nothing while the label is hidden; text
// that is no amount reads as one no scenario expects.
std::int64_t amountOnScreen(MachineWindow& window, ControlId label) {
    const auto* shown = static_cast<const QLabel*>(window.widgetFor(label));
    if (!shown->isVisible()) return 0;
    const auto amount = amountShown(shown->text().toStdString());
    return amount ? amount->units : std::numeric_limits<std::int64_t>::min();
}

conformance::Seen seenOn(MachineWindow& window) {
    conformance::Seen s;
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QPushButton*>(focused)) s.focus = focused->objectName().toStdString();
    s.status = window.statusMessage()->text().toStdString();
    for (const QString& line : window.trainer()->panelLines())
        s.panel.push_back(line.toStdString());
    for (int seat = 1; seat <= 5; ++seat) {
        s.held[static_cast<std::size_t>(seat - 1)] =
            static_cast<QPushButton*>(window.widgetFor(kLockButtons.number(seat)))->isChecked();
    }
    s.credits = amountOnScreen(window, ControlId::lblpelit);
    s.wallet = amountOnScreen(window, ControlId::lblrahaa);
    for (const ControlId id : kAllControls) {
        const ControlKind kind = window.midend().control(id).kind;
        if (kind != ControlKind::Button && kind != ControlKind::Label) continue;
        s.spoken[std::string(controlName(id))] =
            window.widgetFor(id)->accessibleName().toStdString();
    }
    return s;
}

Qt::Key keyNamed(const std::string& name) {
    if (name == "F2") return Qt::Key_F2;
    if (name == "F12") return Qt::Key_F12;
    if (name == "Tab") return Qt::Key_Tab;
    if (name == "Space") return Qt::Key_Space;
    if (name == "Enter") return Qt::Key_Return;
    const char c = name[0];
    if (c >= '0' && c <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
    return static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
}

void play(MachineWindow& window, const std::string& step) {
    std::istringstream words(step);
    std::string verb, what;
    words >> verb >> what;
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    if (verb == "trainer" || verb == "warn") {
        QAction* item = window.trainer()->action(verb == "trainer" ? "trainerOn" : "trainerWarn");
        if (item->isChecked() != (what == "on")) item->trigger();
        // The tables are built on their own thread; the steps wait for them.
        QVERIFY(QTest::qWaitFor([&] { return window.midend().trainerReady(); }, 60000));
    } else if (verb == "advance") {
        window.advance(std::stoll(what));
    } else if (verb == "click") {
        QTest::mouseClick(window.widgetFor(*findControl(what)), Qt::LeftButton);
    } else if (verb == "card") {
        // The card on show in that seat, counted from the left.
        std::vector<QWidget*> shown;
        for (const ControlId id : kCardPictures) {
            if (window.widgetFor(id)->isVisible()) shown.push_back(window.widgetFor(id));
        }
        std::sort(shown.begin(), shown.end(),
                  [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        const auto seat = static_cast<std::size_t>(std::stoi(what));
        if (seat <= shown.size()) QTest::mouseClick(shown[seat - 1], Qt::LeftButton);
    } else if (what.starts_with("alt+")) {
        QTest::keyClick(target, keyNamed(what.substr(4)), Qt::AltModifier);
    } else {
        QTest::keyClick(target, keyNamed(what));
    }
}

}  // namespace

class ConformanceTest : public QObject {
    Q_OBJECT

  private slots:
    void theWindowPlaysEveryScenarioAsWritten() {
        const nlohmann::json file = conformance::load(kFile);
        for (const nlohmann::json& scenario : file.at("scenarios")) {
            const std::string name = scenario.at("name");
            MachineWindow window(game::Generator{}, MachineWindow::Clock::Manual);
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            std::map<std::string, std::string> spokenSoFar;
            const auto& steps = scenario.at("steps");
            for (std::size_t k = 0; k < steps.size(); ++k) {
                const std::string step = steps[k];
                play(window, step);
                const std::string bad = conformance::difference(scenario.at("expect").at(k),
                                                                seenOn(window), spokenSoFar);
                QVERIFY2(bad.empty(), (name + ", after step " + std::to_string(k + 1) + " \"" +
                                       step + "\": " + bad)
                                          .c_str());
            }
        }
    }
};

QTEST_MAIN(ConformanceTest)
#include "conformance_test.moc"
