// The game: one window, ended by "Exit" or by closing it.

#include <QApplication>

#include "window/first_frame.h"
#include "window/machine_window.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("vilkara"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vilkara"));
    QApplication::setApplicationVersion(QStringLiteral(VILKARA_VERSION));
    // The desktop matches the window to its installed entry by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(VILKARA_APP_ID));
    QApplication app(argc, argv);

    vilkara::qt::MachineWindow window;
    window.show();
    // Without a window manager nothing else gives the window the keyboard.
    window.activateWindow();
    if (qEnvironmentVariableIsSet("VILKARA_REPORT_FIRST_FRAME"))
        vilkara::qt::reportFirstFrame(window);
    return QApplication::exec();
}
