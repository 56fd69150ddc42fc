/*
 * Builds a practice dialog around a strategy::Practice that exists only once draw tables are
 * given. The constructor lays out five lock buttons, Judge, Next deal, Close, a status line and a
 * panel, then hands its tables to setTables. Each action goes through toggle, judge or next. These
 * do nothing without a practice; otherwise they change it and call refresh, which copies the
 * practice's deal, holds, texts and panel into the widgets. Focus moves after each step: to Next
 * deal after judging, and to the first lock after a new deal or once practice starts.
 */
#include "window/practice_dialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "rules/card.h"
#include "window/control_widgets.h"
#include "window/panel_view.h"

namespace vilkara::qt {

namespace {

constexpr QSize kCard(60, 92);
// Room for the outline cardPicture draws round a locked card.
constexpr int kOutline = 3;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

PracticeDialog::PracticeDialog(QWidget* parent, const MenuOutcome::PracticeStart& start,
                               std::uint64_t seed, const strategy::DrawTables* tables)
    : QDialog(parent), start_(start), seed_(seed) {
    setObjectName(QStringLiteral("practiceDialog"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* cards = new QHBoxLayout;
    // A seat's click and its number key both call toggle(seat), so mouse and keys take one path.
    for (int seat = 0; seat < 5; ++seat) {
        auto* lock = new QToolButton(this);
        lock->setObjectName(QStringLiteral("practiceLock%1").arg(seat + 1));
        lock->setCheckable(true);
        lock->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The icon size includes the outline margin, matching cardPicture's 66 by 98 picture for a
        // 60 by 92 card.
        lock->setIconSize(kCard + QSize(2 * kOutline, 2 * kOutline));
        lock->setText(text(strategy::Practice::lockCaption(seat)));
        lock->setFocusPolicy(Qt::StrongFocus);
        connect(lock, &QToolButton::clicked, this, [this, seat] { toggle(seat); });
        // The keys 1 to 5, as on the machine.
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + seat), this);
        connect(key, &QShortcut::activated, this, [this, seat] { toggle(seat); });
        locks_[static_cast<std::size_t>(seat)] = lock;
        cards->addWidget(lock);
    }
    cards->addStretch();

    judge_ = new QPushButton(text(strategy::Practice::kJudge), this);
    judge_->setObjectName(QStringLiteral("practiceJudge"));
    // Enter judges, wherever the focus is but on another button.
    judge_->setDefault(true);
    connect(judge_, &QPushButton::clicked, this, [this] { judge(); });
    next_ = new QPushButton(text(strategy::Practice::kNextDeal), this);
    next_->setObjectName(QStringLiteral("practiceNext"));
    connect(next_, &QPushButton::clicked, this, [this] { next(); });
    auto* nextKey = new QShortcut(QKeySequence(Qt::Key_N), this);
    connect(nextKey, &QShortcut::activated, this, [this] { next(); });
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close is not made an auto-default, so taking the focus does not let it take the default role
    // from Judge.
    close->button(QDialogButtonBox::Close)->setAutoDefault(false);
    // Escape also reaches reject. Because of WA_DeleteOnClose, closing deletes the dialog.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(judge_);
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(close);

    line_ = new StatusMessage(this);
    line_->setObjectName(QStringLiteral("practiceLine"));
    line_->setWordWrap(true);
    panel_ = new PanelView(this);
    panel_->setObjectName(QStringLiteral("practicePanel"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cards);
    layout->addLayout(buttons);
    layout->addWidget(line_);
    layout->addWidget(panel_, 1);

    // Beside the machine, never over the screen's edge: the machine's window keeps its size.
    QSize size(700, 640);
    // The size is capped at the available screen area less 40 by 60. On a 1024 by 600 area the cap
    // is 984 by 540, so the dialog opens at 700 by 540.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);

    // This runs last because refresh touches every widget built above. With null tables, the locks
    // stay hidden and the line says practice is getting ready.
    setTables(tables);
}

PracticeDialog::~PracticeDialog() = default;

// A practice is created only once, from the seed and the start's lines, policy and stake. Later
// calls with tables leave a running practice and its deal in place. Every call refreshes, and once
// a practice exists each call moves focus to the first lock.
void PracticeDialog::setTables(const strategy::DrawTables* tables) {
    if (tables && !practice_) {
        practice_ = std::make_unique<strategy::Practice>(*tables, seed_, start_.lines,
                                                         start_.policy, start_.stake);
    }
    refresh();
    if (practice_) locks_[0]->setFocus(Qt::OtherFocusReason);
}

// When the practice's toggle returns false, the widgets are left as they are, with no refresh.
void PracticeDialog::toggle(int seat) {
    if (!practice_ || !practice_->toggle(seat)) return;
    refresh();
}

// A second judge on the same deal is ignored. After judging, focus goes to Next deal, the only
// step left.
void PracticeDialog::judge() {
    if (!practice_ || practice_->judged()) return;
    practice_->judge();
    refresh();
    next_->setFocus(Qt::OtherFocusReason);
}

// A new deal can be asked for whether or not the last one was judged. Focus returns to the first
// lock for the new cards.
void PracticeDialog::next() {
    if (!practice_) return;
    practice_->next();
    refresh();
    locks_[0]->setFocus(Qt::OtherFocusReason);
}

// Locks and Judge are disabled once the deal is judged. Next deal stays enabled whenever a
// practice exists. Without one, the locks are hidden, the panel is emptied and the line says
// practice is getting ready.
void PracticeDialog::refresh() {
    const bool ready = practice_ != nullptr;
    for (int seat = 0; seat < 5; ++seat) {
        QToolButton* lock = locks_[static_cast<std::size_t>(seat)];
        lock->setVisible(ready);
        if (!ready) continue;
        // Bit seat of held() is that seat's lock: held 0b10010 locks seats 1 and 4, the second and
        // fifth cards.
        const bool locked = (practice_->held() >> seat) & 1;
        lock->setChecked(locked);
        lock->setIcon(
            QIcon(cardPicture(practice_->deal()[static_cast<std::size_t>(seat)], locked, kCard)));
        lock->setAccessibleName(text(practice_->seatText(seat)));
        lock->setEnabled(!practice_->judged());
    }
    judge_->setEnabled(ready && !practice_->judged());
    next_->setEnabled(ready);
    if (!ready) {
        line_->say(text(strategy::Practice::kGettingReady));
        panel_->show(strategy::Panel{});
        return;
    }
    panel_->show(practice_->panel());
    line_->say(text(practice_->line()));
}

}  // namespace vilkara::qt
