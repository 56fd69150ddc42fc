// The game: one window, ended by "Exit" or by closing it.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

#include "window/first_frame.h"
#include "window/machine_window.h"

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// While the toolkit opens its display: what it says is held back, and a failure ends the
// program with one sentence instead of the toolkit's abort and its advice to reinstall.
QStringList startupMessages;

void startupMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        startupMessages << text;
        return;
    }
    std::fputs(
        "vilkara: no display to open the window on; run it in a desktop session "
        "(DISPLAY or WAYLAND_DISPLAY) or under Xvfb\n",
        stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("vilkara"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vilkara"));
    QApplication::setApplicationVersion(QStringLiteral(VILKARA_VERSION));
    // The desktop matches the window to its installed entry by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(VILKARA_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A coin-operated joker-poker machine: play money, one window, mouse or keys.\n"
        "It stores nothing and reads no configuration. See vilkara(6)."));
    // Qt's own options are written with one dash (-platform, -display).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // --help and --version answer without a display: a QApplication would need one first.
    // Errors wait until the QApplication has taken Qt's own options out of the list.
    parser.parse(argumentsOf(argc, argv));
    if (parser.isSet(help) || parser.isSet(version)) {
        const QCoreApplication console(argc, argv);
        if (parser.isSet(version)) parser.showVersion();
        parser.showHelp();
    }

    qInstallMessageHandler(startupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const QString& text : std::as_const(startupMessages)) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "vilkara: unexpected argument '%s'\nTry 'vilkara --help'.\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }

    vilkara::qt::MachineWindow window;
    window.show();
    // Without a window manager nothing else gives the window the keyboard.
    window.activateWindow();
    // The test command's check that a player's build starts: the first frame, then exit.
    const bool quitAfterFirstFrame = qEnvironmentVariableIsSet("VILKARA_QUIT_AFTER_FIRST_FRAME");
    if (quitAfterFirstFrame || qEnvironmentVariableIsSet("VILKARA_REPORT_FIRST_FRAME"))
        vilkara::qt::reportFirstFrame(window, quitAfterFirstFrame);
    return QApplication::exec();
}
