// The menus from the keyboard on the real window (tests/conformance/menus.json, which the page
// plays too): F10 opens File, Right moves on to Trainer and Help, and after the case's keys the
// keyboard must be where the file says.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <fstream>
#include <nlohmann/json.hpp>

#include "window/machine_window.h"

using namespace vilkara;
using vilkara::qt::MachineWindow;

namespace {

// The folder comes from the VILKARA_TESTS_DIR macro and is joined to the file name at compile
// time.
const std::string kFile = VILKARA_TESTS_DIR "/conformance/menus.json";

// Drops every '&' access-key marker, so "&File" is compared as "File".
QString plain(QString text) {
    return text.remove(u'&');
}

Qt::Key keyNamed(const std::string& name) {
    static const std::map<std::string, Qt::Key> named = {
        {"F2", Qt::Key_F2},         {"F10", Qt::Key_F10},      {"Down", Qt::Key_Down},
        {"Up", Qt::Key_Up},         {"Right", Qt::Key_Right},  {"Left", Qt::Key_Left},
        {"Escape", Qt::Key_Escape}, {"Enter", Qt::Key_Return},
    };
    if (const auto k = named.find(name); k != named.end()) return k->second;
    // Any name not in the table is read as a lowercase letter by its first character: "n" gives
    // Key_A + 13, which is Key_N.
    return static_cast<Qt::Key>(Qt::Key_A + (name[0] - 'a'));
}

// Where a key goes: the open menu, a dialog, or whatever has the focus in the window.
void press(MachineWindow& window, const std::string& name) {
    // An open menu takes the key first, then a modal dialog, then the focused widget, and the
    // window itself only when nothing has focus.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::activeModalWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = &window;
    QTest::keyClick(target, keyNamed(name));
    // Lets menus and dialogs open or close before the next key is chosen or the keyboard's place
    // is read.
    QCoreApplication::processEvents();
}

// "Menu > Command", a menu's title, "dialog Heading" or "machine".
std::string keyboardAt(MachineWindow& window) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A dialog takes precedence over a menu; a title such as "Vilkara: About" reads "dialog
        // About".
        return "dialog " + modal->windowTitle().remove(QStringLiteral("Vilkara: ")).toStdString();
    }
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        const QAction* active = menu->activeAction();
        // With no item highlighted this reads as the title and an empty command, as in "File > ".
        return (plain(menu->title()) + " > " + (active ? plain(active->text()) : QString()))
            .toStdString();
    }
    QMenuBar* bar = window.menuBar();
    // After Escape from a menu, the bar can keep the keyboard with a title highlighted; that title
    // alone is the answer.
    if (bar->hasFocus() && bar->activeAction())
        return plain(bar->activeAction()->text()).toStdString();
    return "machine";
}

}  // namespace

class MenuKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void everyMenuAnswersTheKeysAsWritten() {
        std::ifstream in(kFile);
        const nlohmann::json file = nlohmann::json::parse(in);
        for (const nlohmann::json& c : file.at("cases")) {
            const std::string name = c.at("name");
            // Each case gets a new window on a manual clock, so nothing carries over from the case
            // before.
            MachineWindow window(game::Generator{}, MachineWindow::Clock::Manual);
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            for (const std::string key : c.at("before")) press(window, key);
            press(window, "F10");
            const std::vector<std::string> titles = {"File", "Trainer", "Help"};
            const auto menu = std::find(titles.begin(), titles.end(), c.at("menu"));
            // Right is pressed once for each title before the wanted one: "Help" takes two presses
            // from File.
            for (auto t = titles.begin(); t != menu; ++t) press(window, "Right");
            for (const std::string key : c.at("keys")) press(window, key);

            const std::string at = keyboardAt(window);
            QVERIFY2(at == c.at("at"), (name + ": at \"" + at + "\", expected \"" +
                                        c.at("at").get<std::string>() + "\"")
                                           .c_str());
            if (c.contains("status")) {
                const std::string status = window.statusMessage()->text().toStdString();
                // The status line only has to contain the expected text, not equal it.
                QVERIFY2(status.find(c.at("status").get<std::string>()) != std::string::npos,
                         (name + ": the status line says \"" + status + "\"").c_str());
            }
            // Closes whatever is still open before this iteration's window is destroyed.
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        }
    }
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"
