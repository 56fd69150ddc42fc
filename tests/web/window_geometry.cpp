// window_geometry [--grab FILE] < inputs
//
// Plays the desktop window (manual clock, offscreen) from the replay tool's JSON lines and prints
// where every control's widget stands, in the client area's pixels, so the page's test can hold
// the page's elements against it: {"NAME": [left, top, width, height, visible], ...}. --grab
// also saves a picture of the client area.

#include <QApplication>
#include <QPixmap>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "window/machine_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString grab;
    for (int a = 1; a < argc; ++a) {
        if (std::string(argv[a]) == "--grab" && a + 1 < argc)
            grab = QString::fromLocal8Bit(argv[++a]);
    }

    vilkara::qt::MachineWindow window(vilkara::game::Generator{},
                                      vilkara::qt::MachineWindow::Clock::Manual);
    window.show();

    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto input = nlohmann::json::parse(line);
        if (input.contains("click")) {
            const auto id = vilkara::findControl(input["click"].get<std::string>());
            if (!id) {
                std::cerr << "window_geometry: no control " << input["click"] << "\n";
                return 2;
            }
            window.midend().click(*id);
            window.advance(0);  // mirrors, as the window does after any input
        } else {
            window.advance(input["advance"].get<std::int64_t>());
        }
    }
    QApplication::processEvents();

    QWidget* client = window.centralWidget();
    nlohmann::json out = nlohmann::json::object();
    for (const vilkara::ControlId id : vilkara::kAllControls) {
        const QWidget* w = window.widgetFor(id);
        if (!w) continue;  // menu commands are actions, not widgets
        const QPoint at = w->mapTo(client, QPoint(0, 0));
        out[std::string(vilkara::controlName(id))] = {at.x(), at.y(), w->width(), w->height(),
                                                      w->isVisible()};
    }
    std::cout << out.dump() << "\n";
    if (!grab.isEmpty() && !client->grab().save(grab)) {
        std::cerr << "window_geometry: cannot save " << grab.toStdString() << "\n";
        return 1;
    }
    return 0;
}
