// The window with cards chosen by the caller, for the AT-SPI test: it deals the card codes given
// as arguments in order. Its clock moves only with input, so nothing happens between steps.

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "window/machine_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<double> values;
    for (int k = 1; k < argc; ++k) values.push_back(vilkara::valueForCard(std::stoi(argv[k])));
    vilkara::qt::MachineWindow window(vilkara::game::Generator::scripted(values),
                                      vilkara::qt::MachineWindow::Clock::Manual);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
