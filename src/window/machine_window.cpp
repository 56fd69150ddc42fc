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

#include "midend/menus.h"
#include "rules/design.h"
#include "rules/pictures.h"
#include "window/control_widgets.h"
#include "window/help_menu.h"
#include "window/shown_state.h"
#include "window/trainer_menu.h"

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

MachineWindow::MachineWindow(game::Generator random, Clock clock)
    : midend_(std::move(random)), clock_(clock), wakeUp_(new QTimer(this)) {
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
    trainer_ = new TrainerMenu(
        this, menuBar(), centralWidget(), midend_,
        [this](const std::function<void()>& step) {
            catchUp();
            step();
            settle();
        },
        [this](ControlId id) { return widgets_[index(id)]; });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
    mirror();
    arm();
}

void MachineWindow::buildMenu() {
    const Menu& menu = *findMenu("menufile");
    QMenu* file = menuBar()->addMenu(QString::fromStdString(menu.title));
    file->setObjectName(QString::fromStdString(menu.id));
    actions_[index(ControlId::menufile)] = file->menuAction();
    for (const MenuItem& item : menu.items) {
        const ControlId id = *item.control;
        QAction* action = file->addAction(QString::fromStdString(item.caption));
        action->setObjectName(QString::fromStdString(item.id));
        if (!item.shortcut.empty())
            action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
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
    // Where the keyboard rests when no button has the focus: keys reach the window from here.
    client->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(client);

    std::vector<std::pair<int, QWidget*>> tabStops;
    // Inventory order is stacking order: each new child goes on top of the ones before it.
    for (const ControlId id : kAllControls) {
        const Control& c = midend_.control(id);
        QWidget* w = nullptr;
        switch (c.kind) {
            case ControlKind::Menu:
                continue;
            case ControlKind::Button: {
                auto* button = new MachineButton(client);
                if (kLockButtons.contains(id)) button->makeToggle();
                connect(button, &QPushButton::clicked, this, [this, id] { input(id); });
                // Space and Enter go to the midend, which knows what the focused button does.
                button->installEventFilter(this);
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
                // A click on a card locks it, as its lock button does.
                if (kCardPictures.contains(id)) w->installEventFilter(this);
                break;
            case ControlKind::Line:
                w = new LineView(client, c.x1, c.y1, c.x2, c.y2, c.fore);
                break;
        }
        w->setObjectName(QString::fromLatin1(controlName(id)));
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

void MachineWindow::apply(const ControlChange& change) {
    const ControlId id = change.id;
    const ControlView& v = change.now;
    const auto changed = [&change](std::uint16_t what) { return (change.changed & what) != 0; };
    if (QAction* action = actions_[index(id)]) {
        if (changed(ControlChange::Caption)) action->setText(QString::fromStdString(v.caption));
        if (changed(ControlChange::Enabled)) action->setEnabled(v.enabled);
        if (changed(ControlChange::Visible)) action->setVisible(v.visible);
        return;
    }
    QWidget* w = widgets_[index(id)];
    if (!w) return;
    const Control& c = midend_.control(id);
    if (changed(ControlChange::Caption)) {
        if (c.kind == ControlKind::Button) {
            static_cast<MachineButton*>(w)->setText(QString::fromStdString(v.caption));
        } else if (c.kind == ControlKind::Label) {
            static_cast<QLabel*>(w)->setText(QString::fromStdString(v.caption));
        }
    }
    if (changed(ControlChange::Spoken) &&
        (c.kind == ControlKind::Button || c.kind == ControlKind::Label)) {
        w->setAccessibleName(QString::fromStdString(v.spoken));
    }
    if (changed(ControlChange::Held) && v.held) {
        static_cast<MachineButton*>(w)->mirrorChecked(*v.held);
    }
    if (changed(ControlChange::Back) || changed(ControlChange::Text)) {
        if (c.kind == ControlKind::Button) {
            static_cast<MachineButton*>(w)->setColours(v.text, v.back);
        } else if (c.kind == ControlKind::Label) {
            setLabelColours(static_cast<QLabel*>(w), v.text, v.back);
        }
    }
    if (c.kind != ControlKind::Line && changed(ControlChange::Left)) w->move(v.left, c.top);
    if (changed(ControlChange::Enabled)) w->setEnabled(v.enabled);
    if (changed(ControlChange::Visible)) w->setVisible(v.visible);
}

void MachineWindow::mirror() {
    const Changes changes = midend_.changes();
    applying_ = true;
    for (const ControlChange& change : changes.controls) apply(change);
    applying_ = false;
    if (changes.focusChanged) focus_ = changes.focus;
    // The toolkit hands the focus of a button that gives way to the next one in the tab order,
    // where a second Space would act on something else: the midend's choice is put back.
    placeFocus(focus_);
    if (changes.statusChanged) status_->say(QString::fromStdString(changes.status));
    if (changes.hintChanged && trainer_) trainer_->markCards(midend_.hintPictures());
    if (changes.panelChanged && trainer_) trainer_->showPanel(changes.panel);
}

void MachineWindow::placeFocus(std::optional<ControlId> focus, bool fromPanel) {
    QWidget* now = QApplication::focusWidget();
    QWidget* client = centralWidget();
    // A menu, a dialog or the trainer's panel keeps the keyboard until the player leaves it.
    if (!fromPanel && now && now != client && now->parentWidget() != client) return;
    QWidget* wanted = focus ? widgets_[index(*focus)] : client;
    if (now == wanted) return;
    applying_ = true;
    wanted->setFocus(Qt::OtherFocusReason);
    applying_ = false;
}

// The player moved the focus: by Tab, a click or a screen reader.
void MachineWindow::focusMoved(QWidget* now) {
    if (applying_ || !now) return;
    QWidget* client = centralWidget();
    std::optional<ControlId> id;
    if (now->parentWidget() == client) {
        id = findControl(now->objectName().toStdString());
    } else if (now != client) {
        return;  // a menu or a dialog: the machine's focus waits where it was
    }
    if (id == focus_) return;
    catchUp();
    midend_.playerFocused(id);
    settle();
}

void MachineWindow::catchUp() {
    if (clock_ == Clock::Wall) midend_.advanceTo(wall_.elapsed());
}

// After every event: show what changed, then either end or wait for the next due timer.
void MachineWindow::settle() {
    mirror();
    if (midend_.exitRequested()) {
        close();
        return;
    }
    arm();
}

void MachineWindow::input(ControlId id) {
    catchUp();
    midend_.click(id);
    settle();
}

void MachineWindow::tick() {
    // The timer may wake a fraction of a millisecond before the wall clock reads its due time.
    midend_.advanceTo(std::max<std::int64_t>(wall_.elapsed(), armedFor_.value_or(0)));
    armedFor_.reset();
    settle();
}

void MachineWindow::advance(std::int64_t ms) {
    midend_.advance(ms);
    settle();
}

void MachineWindow::arm() {
    if (clock_ != Clock::Wall) return;
    const std::optional<std::int64_t> due = midend_.nextDue();
    if (!due) {
        wakeUp_->stop();
        armedFor_.reset();
        return;
    }
    if (armedFor_ == due && wakeUp_->isActive()) return;
    armedFor_ = due;
    wakeUp_->start(static_cast<int>(std::max<std::int64_t>(0, *due - wall_.elapsed())));
}

char MachineWindow::accessKeyOf(const QKeyEvent* e) const {
    const auto modifiers = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier) return 0;
    // By the key's place, so Alt or Shift changing the character does not matter.
    char key = 0;
    if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
        key = static_cast<char>('a' + (e->key() - Qt::Key_A));
    } else if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) {
        key = static_cast<char>('0' + (e->key() - Qt::Key_0));
    }
    return key && midend_.isAccessKey(key) ? key : 0;
}

std::optional<Key> MachineWindow::machineKey(const QKeyEvent* e) const {
    const auto modifiers = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier) return std::nullopt;
    switch (e->key()) {
        case Qt::Key_F2:
            return Key::F2;
        case Qt::Key_F12:
            return Key::F12;
        case Qt::Key_F5:
            return Key::F5;
        default:
            return std::nullopt;
    }
}

bool MachineWindow::event(QEvent* e) {
    // Access keys, F2, F5 and F12 are the midend's: taken here before the toolkit's mnemonics and
    // menu shortcuts can act, they arrive as key presses. A held key is one press.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->isAutoRepeat() || accessKeyOf(key) || machineKey(key)) {
            e->accept();
            return true;
        }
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
    const auto id = findControl(watched->objectName().toStdString());
    if (!id) return QMainWindow::eventFilter(watched, e);
    if (e->type() == QEvent::MouseButtonPress && kCardPictures.contains(*id) &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        catchUp();
        midend_.clickControl(*id);
        settle();
        return true;
    }
    // The toolkit drops a click on a disabled button; the midend says why it does nothing.
    if (e->type() == QEvent::MouseButtonRelease && kButtons.contains(*id) &&
        !static_cast<QWidget*>(watched)->isEnabled()) {
        const auto* mouse = static_cast<QMouseEvent*>(e);
        if (mouse->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
            catchUp();
            midend_.click(*id);
            settle();
        }
        return true;
    }
    if (kButtons.contains(*id) &&
        (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(e);
        const auto modifiers = key->modifiers() & ~(Qt::KeypadModifier | Qt::AltModifier);
        const bool space = key->key() == Qt::Key_Space;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if ((space || enter) && modifiers == Qt::NoModifier) {
            // The press acts at once; the button's own press-and-release click never starts.
            if (e->type() == QEvent::KeyPress) {
                catchUp();
                midend_.press(space ? Key::Space : Key::Enter, key->isAutoRepeat());
                settle();
            }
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
    // F6 moves between the machine and the trainer's panel, as between a program's panes.
    if (e->key() == Qt::Key_F6 && modifiers == Qt::NoModifier) {
        if (!e->isAutoRepeat() && trainer_) {
            if (trainer_->panelHasFocus()) {
                placeFocus(focus_, /*fromPanel=*/true);
            } else {
                trainer_->focusPanel();
            }
        }
        return;
    }
    if (const std::optional<Key> key = machineKey(e)) {
        catchUp();
        midend_.press(*key, e->isAutoRepeat());
        settle();
        return;
    }
    // While a menu or the menu bar has the keyboard, a letter is theirs: one they have no use for
    // comes on here from Qt's menus, and must not reach the machine behind them.
    if (QApplication::activePopupWidget() || menuBar()->hasFocus()) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    // Space or Enter with no button focused: the midend says what they would press.
    if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        catchUp();
        midend_.press(e->key() == Qt::Key_Space ? Key::Space : Key::Enter, e->isAutoRepeat());
        settle();
        return;
    }
    // The window takes no text, so a plain letter acts as its Alt+letter would.
    if (const char key = accessKeyOf(e)) {
        catchUp();
        midend_.accessKey(key, e->isAutoRepeat());
        settle();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void MachineWindow::closeEvent(QCloseEvent* e) {
    // Closing the window is the "Exit" command.
    if (!midend_.exitRequested()) {
        catchUp();
        midend_.click(ControlId::menuexit);
        mirror();
    }
    wakeUp_->stop();
    armedFor_.reset();
    e->accept();
}

}  // namespace vilkara::qt
