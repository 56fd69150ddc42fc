// window_practice SEED KEY...
//
// Plays the desktop window (manual clock, offscreen) to a mistake the trainer records (New Game,
// a coin, a deal and a draw of five new cards, with the trainer on), opens Practice with deals
// from SEED and presses the KEYs in its dialog ("1" to "5", "Enter", "n"). Prints one JSON line
// after the dialog opens and after each key: {"line", "panel": [row texts], "locks": [accessible
// names], "pressed": [locked?]}, which the page's test holds the page's dialog against.

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "window/control_widgets.h"
#include "window/machine_window.h"
#include "window/panel_view.h"
#include "window/practice_dialog.h"
#include "window/trainer_menu.h"

namespace {

nlohmann::json shown(const vilkara::qt::PracticeDialog& dialog) {
    nlohmann::json out = {{"line", dialog.line()->text().toStdString()}};
    out["panel"] = nlohmann::json::array();
    for (int i = 0; i < dialog.panel()->count(); ++i)
        out["panel"].push_back(dialog.panel()->item(i)->text().toStdString());
    for (int seat = 0; seat < 5; ++seat) {
        out["locks"].push_back(dialog.lock(seat)->accessibleName().toStdString());
        out["pressed"].push_back(dialog.lock(seat)->isChecked());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: window_practice SEED KEY...\n";
        return 2;
    }
    vilkara::qt::MachineWindow window(vilkara::game::Generator{},
                                      vilkara::qt::MachineWindow::Clock::Manual);
    window.show();
    window.activateWindow();
    window.trainer()->action("trainerOn")->trigger();
    if (!QTest::qWaitFor([&] { return window.midend().trainerReady(); }, 600000)) return 1;
    for (const auto key : {Qt::Key_F2, Qt::Key_E, Qt::Key_D, Qt::Key_D}) {
        QTest::keyClick(&window, key);
    }

    window.trainer()->setPracticeSeed(std::stoull(argv[1]));
    window.trainer()->action("trainerPractice")->trigger();
    auto* dialog = dynamic_cast<vilkara::qt::PracticeDialog*>(window.trainer()->dialog());
    if (!dialog || !QTest::qWaitFor([&] { return dialog->practice() != nullptr; }, 600000)) {
        std::cerr << "window_practice: practice did not open\n";
        return 1;
    }
    // Keys go where the focus is, once the dialog has it.
    const auto focusIn = [&] {
        return QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget());
    };
    if (!QTest::qWaitFor(focusIn, 600000)) return 1;
    std::cout << shown(*dialog).dump() << "\n";
    for (int a = 2; a < argc; ++a) {
        const std::string key = argv[a];
        const Qt::Key code = key == "Enter" ? Qt::Key_Return
                             : key == "n"   ? Qt::Key_N
                                            : static_cast<Qt::Key>(Qt::Key_0 + std::stoi(key));
        QTest::keyClick(QApplication::focusWidget(), code);
        if (!QTest::qWaitFor(focusIn, 600000)) return 1;
        std::cout << shown(*dialog).dump() << "\n";
    }
    return 0;
}
