#include "window/machine_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <algorithm>

#include "cards/card.h"
#include "ui/card_faces.h"
#include "ui/pictures.h"
#include "ui/spoken.h"
#include "ui/status.h"
#include "window/control_widgets.h"
#include "window/help_menu.h"
#include "window/shown_state.h"

#ifdef VILKARA_HAVE_ARTWORK
#include "artwork.h"
#endif

namespace vilkara::qt {

namespace {

constexpr QSize kClientSize(954, 559);
// The status line under the client area: the window is this much taller than the machine.
constexpr int kStatusHeight = 24;

QString pictureResource(ControlId id) {
    return QStringLiteral(":/vilkara/%1.png").arg(QString::fromStdString(pictureFile(id)));
}

void setLabelColours(QLabel* label, Rgb fore, Rgb back) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, toColor(back));
    p.setColor(QPalette::WindowText, toColor(fore));
    label->setPalette(p);
}

QIcon machineIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/vilkara/icon/%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

}  // namespace

MachineWindow::MachineWindow(std::unique_ptr<RandomSource> random, Clock clock)
    : core_(std::move(random)), clock_(clock), wakeUp_(new QTimer(this)) {
    wall_.start();
#ifdef VILKARA_HAVE_ARTWORK
    vilkaraInitArtwork();
#endif
    setObjectName(QStringLiteral("frmvl"));
    setWindowTitle(QStringLiteral("Vilkara"));
    setWindowIcon(machineIcon());

    wakeUp_->setObjectName(QStringLiteral("wakeUp"));
    wakeUp_->setSingleShot(true);
    wakeUp_->setTimerType(Qt::PreciseTimer);
    connect(wakeUp_, &QTimer::timeout, this, [this] { tick(); });

    installAccessibility();
    buildMenu();
    buildControls();
    announceShownStates(centralWidget());
    installHelp(this);
    buildStatusLine();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    mirror();
    arm();
}

void MachineWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(QString::fromStdString(core_.menufile.caption));
    file->setObjectName(QStringLiteral("menufile"));
    actions_[index(ControlId::menufile)] = file->menuAction();
    for (ControlId id :
         {ControlId::menudeal, ControlId::menupause, ControlId::menustop, ControlId::menuexit}) {
        const Control& c = core_.control(id);
        QAction* action = file->addAction(QString::fromStdString(c.caption));
        action->setObjectName(QString::fromLatin1(frmvl::controlName(id)));
        if (!c.shortcut.empty())
            action->setShortcut(QKeySequence(QString::fromStdString(c.shortcut)));
        connect(action, &QAction::triggered, this, [this, id] { input(id); });
        actions_[index(id)] = action;
    }
}

void MachineWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientSize);
    client->setAutoFillBackground(true);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    client->setPalette(black);
    client->setFont(defaultFont());
    setCentralWidget(client);

    std::vector<std::pair<int, QWidget*>> tabStops;
    // Inventory order is stacking order: each new child goes on top of the ones before it.
    for (const ControlId id : kAllControls) {
        const Control& c = core_.control(id);
        QWidget* w = nullptr;
        switch (c.kind) {
            case ControlKind::Menu:
                continue;
            case ControlKind::Button: {
                auto* button = new MachineButton(client);
                if (heldState(core_, id)) button->makeToggle();
                connect(button, &QPushButton::clicked, this, [this, id] { input(id); });
                tabStops.emplace_back(c.tabIndex, button);
                w = button;
                break;
            }
            case ControlKind::Label: {
                auto* label = new MachineLabel(client);
                label->setFont(roleFont(c.font, client->font()));
                label->setAlignment((c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                                    Qt::AlignTop);
                w = label;
                break;
            }
            case ControlKind::Picture:
                w = new PictureView(client, pictureResource(id),
                                    QString::fromStdString(pictureName(id)));
                // A click on a card is a click on its lock button.
                if (kCardPictures.contains(id)) w->installEventFilter(this);
                break;
            case ControlKind::Line:
                w = new LineView(client, c.x1, c.y1, c.x2, c.y2, c.fore);
                break;
        }
        w->setObjectName(QString::fromLatin1(frmvl::controlName(id)));
        if (c.kind != ControlKind::Line) w->setGeometry(c.left, c.top, c.width, c.height);
        widgets_[index(id)] = w;
    }

    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 1; k < tabStops.size(); ++k) {
        setTabOrder(tabStops[k - 1].second, tabStops[k].second);
    }
}

void MachineWindow::buildStatusLine() {
    auto* line = new QStatusBar(this);
    line->setObjectName(QStringLiteral("status"));
    line->setSizeGripEnabled(false);
    line->setFixedHeight(kStatusHeight);
    line->setAutoFillBackground(true);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, toColor(Rgb{192, 192, 192}));  // the window's text
    line->setPalette(colours);
    QFont font = defaultFont();
    font.setPointSizeF(11);
    line->setFont(font);
    status_ = new StatusMessage(line);
    status_->setObjectName(QStringLiteral("statusMessage"));
    status_->setContentsMargins(4, 0, 4, 0);
    line->addWidget(status_, 1);
    setStatusBar(line);
}

QLabel* MachineWindow::statusMessage() const {
    return status_;
}

void MachineWindow::showStatus() {
    status_->say(QString::fromStdString(statusLine(core_)));
}

void MachineWindow::apply(ControlId id, const Control& c, Applied& a) {
    const bool all = !a.known;
    if (QAction* action = actions_[index(id)]) {
        if (all || c.caption != a.caption) action->setText(QString::fromStdString(c.caption));
        if (all || c.enabled != a.enabled) action->setEnabled(c.enabled);
        if (all || c.visible != a.visible) action->setVisible(c.visible);
    } else if (QWidget* w = widgets_[index(id)]) {
        if (all || c.caption != a.caption) {
            if (c.kind == ControlKind::Button) {
                static_cast<MachineButton*>(w)->setText(QString::fromStdString(c.caption));
            } else if (c.kind == ControlKind::Label) {
                static_cast<QLabel*>(w)->setText(QString::fromStdString(c.caption));
            }
        }
        if (c.kind == ControlKind::Button || c.kind == ControlKind::Label) {
            std::string spoken = spokenName(core_, id);
            if (all || spoken != a.spoken) w->setAccessibleName(QString::fromStdString(spoken));
            a.spoken = std::move(spoken);
        }
        if (const std::optional<bool> held = heldState(core_, id)) {
            if (all || *held != a.checked) static_cast<MachineButton*>(w)->mirrorChecked(*held);
            a.checked = *held;
        }
        if (all || c.back != a.back) {
            if (c.kind == ControlKind::Button) {
                static_cast<MachineButton*>(w)->setColours(c.fore, c.back);
            } else if (c.kind == ControlKind::Label) {
                setLabelColours(static_cast<QLabel*>(w), c.fore, c.back);
            }
        }
        if (c.kind != ControlKind::Line && (all || c.left != a.left)) w->move(c.left, c.top);
        if (all || c.enabled != a.enabled) w->setEnabled(c.enabled);
        if (all || c.visible != a.visible) w->setVisible(c.visible);
    }
    a.known = true;
    a.visible = c.visible;
    a.enabled = c.enabled;
    a.caption = c.caption;
    a.back = c.back;
    a.left = c.left;
}

void MachineWindow::mirror() {
    QWidget* focused = QApplication::focusWidget();
    for (const ControlId id : kAllControls) {
        apply(id, core_.control(id), applied_[index(id)]);
    }
    keepFocusInPlace(focused);
    showStatus();
}

// A button that takes the focused button's place (the second Deal for the first, and back) takes
// its focus too; the toolkit would pass it on to the next button, where a second Space would act
// on something else. While the new one cannot take it yet, no button has it until it can.
void MachineWindow::keepFocusInPlace(QWidget* focusedBefore) {
    QWidget* now = QApplication::focusWidget();
    if (focusPlace_ && now && now != focusPlace_) focusPlace_ = nullptr;  // the player moved on
    if (focusedBefore && focusedBefore->isHidden() && focusedBefore->parentWidget() &&
        focusedBefore->parentWidget() == centralWidget()) {
        for (const ControlId id : kButtons) {
            QWidget* b = widgets_[index(id)];
            if (b != focusedBefore && !b->isHidden() &&
                b->geometry() == focusedBefore->geometry()) {
                focusPlace_ = b;
                if (now) now->clearFocus();
                break;
            }
        }
    }
    if (focusPlace_ && focusPlace_->isEnabled() && !focusPlace_->isHidden() &&
        QApplication::focusWidget() == nullptr) {
        focusPlace_->setFocus(Qt::OtherFocusReason);
        focusPlace_ = nullptr;
    }
}

void MachineWindow::catchUp() {
    if (clock_ == Clock::Wall) core_.advanceTo(wall_.elapsed());
}

// After every event: show what changed, then either end or wait for the next due timer.
void MachineWindow::settle() {
    mirror();
    if (core_.exitRequested()) {
        close();
        return;
    }
    arm();
}

void MachineWindow::input(ControlId id) {
    catchUp();
    core_.click(id);
    settle();
}

void MachineWindow::tick() {
    // The timer may wake a fraction of a millisecond before the wall clock reads its due time.
    core_.advanceTo(std::max<std::int64_t>(wall_.elapsed(), armedFor_.value_or(0)));
    armedFor_.reset();
    settle();
}

void MachineWindow::advance(std::int64_t ms) {
    core_.advance(ms);
    settle();
}

void MachineWindow::arm() {
    if (clock_ != Clock::Wall) return;
    const std::optional<std::int64_t> due = core_.nextDue();
    if (!due) {
        wakeUp_->stop();
        armedFor_.reset();
        return;
    }
    if (armedFor_ == due && wakeUp_->isActive()) return;
    armedFor_ = due;
    wakeUp_->start(static_cast<int>(std::max<std::int64_t>(0, *due - wall_.elapsed())));
}

bool MachineWindow::event(QEvent* e) {
    // A held Alt+letter, F2 or F12 is one press, as a held plain letter is: the repeats are
    // taken here, before a button's mnemonic or a menu command's key (both repeat by default)
    // can act again, and arrive as repeated key presses that keyPressEvent passes over.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
        e->accept();
        return true;
    }
    return QMainWindow::event(e);
}

// As from the keyboard: the menu opens with its first usable command highlighted.
void MachineWindow::openFileMenu() {
    QAction* file = actions_[index(ControlId::menufile)];
    menuBar()->setActiveAction(file);
    if (QMenu* menu = file->menu()) {
        for (QAction* command : menu->actions()) {
            if (command->isEnabled() && command->isVisible()) {
                menu->setActiveAction(command);
                break;
            }
        }
    }
}

bool MachineWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (const auto id = frmvl::findControl(watched->objectName().toStdString())) {
            catchUp();
            // Through the one refusing entry point: outside the locking step nothing happens.
            if (const std::optional<int> seat = seatOf(core_, *id)) {
                core_.click(kLockButtons.number(*seat));
            }
            settle();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void MachineWindow::keyPressEvent(QKeyEvent* e) {
    const auto modifiers = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // F10 opens the File menu, as on the desktop's other programs.
    if (e->key() == Qt::Key_F10 && modifiers == Qt::NoModifier) {
        if (!e->isAutoRepeat()) openFileMenu();
        return;
    }
    if (modifiers == Qt::NoModifier && e->text().size() == 1) {
        const QChar key = e->text()[0].toLower();
        for (const ControlId id : kAllControls) {
            const Control& c = core_.control(id);
            if (c.kind == ControlKind::Button && accessKey(c.caption) == key) {
                // A held key is one press: it must not deal hand after hand.
                if (!e->isAutoRepeat()) accessKeyPressed(key);
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(e);
}

// The window takes no text, so a plain letter acts as its Alt+letter would: it clicks the one
// usable button with that access key, or moves the focus on when several are usable.
void MachineWindow::accessKeyPressed(QChar key) {
    catchUp();
    std::vector<ControlId> usable;
    for (const ControlId id : kAllControls) {
        const Control& c = core_.control(id);
        if (c.kind == ControlKind::Button && accessKey(c.caption) == key && core_.accepts(id)) {
            usable.push_back(id);
        }
    }
    if (usable.size() == 1) {
        core_.click(usable.front());
    } else if (usable.size() > 1) {
        mirror();
        auto current = std::find_if(usable.begin(), usable.end(), [this](ControlId id) {
            return widgets_[index(id)]->hasFocus();
        });
        const ControlId next = current == usable.end() || current + 1 == usable.end()
                                   ? usable.front()
                                   : *(current + 1);
        widgets_[index(next)]->setFocus(Qt::ShortcutFocusReason);
    }
    settle();
}

void MachineWindow::closeEvent(QCloseEvent* e) {
    // Closing the window is the "Exit" command.
    if (!core_.exitRequested()) {
        catchUp();
        core_.click(ControlId::menuexit);
        mirror();
    }
    wakeUp_->stop();
    armedFor_.reset();
    e->accept();
}

}  // namespace vilkara::qt
