/*
 * Builds the Help menu from the core's menu table and shows its pages. installHelp adds an action
 * per item, whose trigger calls showHelp with the item's topic, and gives a tooltip to each button
 * named after a control. showHelp renders the page as escaped headings and paragraphs in a text
 * browser, inside a dialog that deletes itself when closed.
 */
#include "window/help_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "midend/menus.h"
#include "rules/design.h"

namespace vilkara::qt {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Headings and paragraphs, so a screen reader can move by heading and by line.
QString pageHtml(const HelpPage& page) {
    // Each string is HTML-escaped, so a '<' or '&' in the core's text shows as written instead of
    // acting as markup.
    QString html = QStringLiteral("<h1>%1</h1>").arg(text(page.title).toHtmlEscaped());
    for (const HelpSection& section : page.sections) {
        html += QStringLiteral("<h2>%1</h2>").arg(text(section.heading).toHtmlEscaped());
        for (const std::string& line : section.lines) {
            html += QStringLiteral("<p>%1</p>").arg(text(line).toHtmlEscaped());
        }
    }
    return html;
}

}  // namespace

QDialog* showHelp(QWidget* parent, HelpTopic topic) {
    const HelpPage page = helpPage(topic);
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("helpDialog"));
    // The returned dialog is gone once closed, so a caller must not keep the pointer past that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Vilkara: ") + text(page.title));
    dialog->setAccessibleName(text(page.title));

    auto* browser = new QTextBrowser(dialog);
    browser->setObjectName(QStringLiteral("helpText"));
    browser->setAccessibleName(text(page.title));
    // A caret that the arrow keys move, so a screen reader reads line by line.
    browser->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse |
                                     Qt::LinksAccessibleByKeyboard);
    browser->setHtml(pageHtml(page));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close has the reject role, so its click closes the dialog the same way Escape does.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    dialog->resize(620, topic == HelpTopic::About ? 320 : 560);
    browser->setFocus(Qt::OtherFocusReason);
    dialog->open();
    return dialog;
}

QMenu* installHelp(QMainWindow* window) {
    const Menu& help = *findMenu("menuhelp");
    QMenu* menu = window->menuBar()->addMenu(text(help.title));
    menu->setObjectName(text(help.id));
    for (const MenuItem& item : help.items) {
        QAction* action = menu->addAction(text(item.caption));
        action->setObjectName(text(item.id));
        if (!item.shortcut.empty()) action->setShortcut(QKeySequence(text(item.shortcut)));
        // The item is captured by reference, so the core's menu table must outlive the action; an
        // item without a topic does nothing.
        QObject::connect(action, &QAction::triggered, window, [window, &item] {
            if (item.topic) showHelp(window, *item.topic);
        });
    }

    // Only buttons that exist at this moment get a tooltip; a button whose object name is no
    // control keeps none.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (const auto id = findControl(button->objectName().toStdString())) {
            button->setToolTip(text(toolTip(*id)));
        }
    }
    return menu;
}

}  // namespace vilkara::qt
