/*
 * Builds the analyser dialog and routes the player's input to strategy::HandAnalyser, then redraws
 * everything from it. Each pick, stake choice or chosen hold calls the analyser, and refresh
 * copies its whole state back: checked cards, card names, stake, heading, ranked holds, the why,
 * and what was said. The card grid keeps one card with StrongFocus as its single Tab stop, tracked
 * by row_ and column_. moveTo and the event filter move that stop on arrow keys and clicks, and
 * chainTabOrder relinks the chain after each move.
 */
#include "window/analyser_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "rules/card.h"
#include "window/control_widgets.h"
#include "window/panel_view.h"

namespace vilkara::qt {

namespace {

namespace st = strategy;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The cells of a grid row: thirteen ranks, or the joker alone.
int rowLength(int row) {
    int n = 0;
    while (n < st::kPickerColumns && st::pickerCard(row, n) != 0) ++n;
    return n;
}

// Picked cards in the hint's gold, red suits in red, the focus ringed as elsewhere.
constexpr const char* kGridStyle =
    "QPushButton { min-width: 30px; min-height: 24px; padding: 1px 3px; background: white;"
    " color: black; border: 1px solid #888; border-radius: 3px; }"
    "QPushButton[red=\"true\"] { color: #c00000; }"
    "QPushButton:checked { background: #ffd700; border: 2px solid #806000; font-weight: bold; }"
    "QPushButton:focus { border: 2px solid #3874d8; }";

}  // namespace

AnalyserDialog::AnalyserDialog(QWidget* parent, const QString& title, const AnalyserStart& start,
                               const st::DrawTables* tables)
    : QDialog(parent) {
    setObjectName(QStringLiteral("analyserDialog"));
    setWindowTitle(title);
    // The dialog deletes itself on close, so a pointer to it or to its widgets must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    analyser_.setTables(tables);
    // The analyser is set up before any widget is made, since refresh at the end reads all of its
    // state.
    analyser_.start(start.cards, start.stake, start.policy);

    auto* cards = new QWidget(this);
    cards->setObjectName(QStringLiteral("analyserCards"));
    cards->setAccessibleName(QString::fromLatin1(st::kPickerName));
    auto* grid = new QGridLayout(cards);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    for (int row = 0; row < st::kPickerRows; ++row) {
        auto* name = new QLabel(text(st::pickerRowName(row)), cards);
        grid->addWidget(name, row, 0);
        for (int column = 0; column < rowLength(row); ++column) {
            const int code = st::pickerCard(row, column);
            auto* button = new QPushButton(text(st::pickerLabel(code)), cards);
            button->setObjectName(QStringLiteral("pick%1").arg(code));
            button->setCheckable(true);
            button->setAutoDefault(false);
            // Suits 1 and 2 count as red; the property selects the stylesheet's red rule.
            button->setProperty("red", cardSuit(code) <= 2);
            // Wide enough for its caption in the bold a picked card is drawn in ("Joker" read
            // "oker" once picked).
            QFont bold = button->font();
            bold.setBold(true);
            // Measured in bold so that checking a card does not clip its caption, and never below
            // the stylesheet's 30px.
            const int width =
                std::max(30, QFontMetrics(bold).horizontalAdvance(button->text()) + 2);
            button->setStyleSheet(QString::fromLatin1(kGridStyle) +
                                  QStringLiteral("QPushButton { min-width: %1px; }").arg(width));
            // ClickFocus keeps every card out of the Tab chain; only the grid's current place is
            // raised to StrongFocus below.
            button->setFocusPolicy(Qt::ClickFocus);
            button->installEventFilter(this);
            // The button's own checking is undone: the analyser says what is picked.
            connect(button, &QPushButton::clicked, this, [this, code] { toggle(code); });
            // refresh calls cardButton for every code 1..kPackSize, so the grid must create a
            // button for each of those codes.
            cards_[static_cast<std::size_t>(code)] = button;
            grid->addWidget(button, row, column + 1);
        }
    }
    // The stretch column after the last card column takes the spare width, keeping the cards
    // packed to the left.
    grid->setColumnStretch(st::kPickerColumns + 1, 1);

    stake_ = new QComboBox(this);
    stake_->setObjectName(QStringLiteral("analyserStake"));
    for (int i = 0; i < st::stakeCount(); ++i) stake_->addItem(text(st::stakeText(i)));
    auto* stakeLabel = new QLabel(QString::fromLatin1(st::kStakeName), this);
    stakeLabel->setBuddy(stake_);
    stake_->setAccessibleName(QString::fromLatin1(st::kStakeName));
    connect(stake_, &QComboBox::activated, this,
            [this](int index) { refresh(analyser_.setStake(index)); });

    said_ = new StatusMessage(this);
    said_->setObjectName(QStringLiteral("analyserSaid"));
    said_->setWordWrap(true);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("analyserHeading"));
    heading_->setWordWrap(true);
    holds_ = new PanelView(this);
    holds_->setObjectName(QStringLiteral("analyserHolds"));
    heading_->setBuddy(holds_);
    connect(holds_, &QListWidget::currentRowChanged, this, [this](int row) {
        // List rows are 0-based and holds 1-based. A cleared list's -1 is ignored, and
        // re-selecting the hold already chosen does nothing.
        if (row >= 0 && row + 1 != analyser_.chosen()) refresh(analyser_.choose(row + 1));
    });
    why_ = new PanelView(this);
    why_->setObjectName(QStringLiteral("analyserWhy"));
    why_->setAccessibleName(QString::fromLatin1(st::kWhyName));

    auto* top = new QHBoxLayout;
    top->addWidget(cards);
    auto* side = new QVBoxLayout;
    auto* stakeRow = new QHBoxLayout;
    stakeRow->addWidget(stakeLabel);
    stakeRow->addWidget(stake_);
    stakeRow->addStretch();
    side->addLayout(stakeRow);
    side->addWidget(said_);
    side->addStretch();
    top->addLayout(side, 1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(holds_, 1);
    lists->addWidget(why_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(heading_);
    layout->addLayout(lists, 1);
    layout->addWidget(buttons);

    // The first picked card, or the ace of hearts, holds the grid's place in the Tab order.
    const int first = analyser_.picked().empty() ? 1 : analyser_.picked().front();
    for (int row = 0; row < st::kPickerRows; ++row)
        for (int column = 0; column < rowLength(row); ++column)
            if (st::pickerCard(row, column) == first) row_ = row, column_ = column;
    // Only this button joins the Tab chain, and chainTabOrder links it ahead of the stake.
    cardButton(st::pickerCard(row_, column_))->setFocusPolicy(Qt::StrongFocus);
    chainTabOrder();

    // The first refresh says the heading, the same text the holds list takes as its name.
    refresh(analyser_.heading());

    // Within the screen whatever its size: the lists scroll rather than the dialog outgrow it.
    const QRect screen = (parent ? parent->screen() : QWidget::screen())->availableGeometry();
    // The 40 and 60 pixel margins leave room for the frame and taskbar: a 1280x720 screen gives
    // 1100x660.
    resize(std::min(1100, screen.width() - 40), std::min(760, screen.height() - 60));
}

void AnalyserDialog::setTables(const st::DrawTables* tables) {
    analyser_.setTables(tables);
    // New tables change the ranking, so everything is redrawn and the heading is said again.
    refresh(analyser_.heading());
}

void AnalyserDialog::chainTabOrder() {
    // Moving one widget in the chain takes its neighbours with it, so the chain is set whole.
    setTabOrder(cardButton(st::pickerCard(row_, column_)), stake_);
    setTabOrder(stake_, holds_);
    setTabOrder(holds_, why_);
}

void AnalyserDialog::focusPicker() {
    cardButton(st::pickerCard(row_, column_))->setFocus(Qt::OtherFocusReason);
}

void AnalyserDialog::toggle(int code) {
    refresh(analyser_.toggle(code));
}

// Every widget is redrawn from the analyser, not just the changed ones. This overwrites the
// checked state a click gave the button with what the analyser holds.
void AnalyserDialog::refresh(const std::string& said) {
    for (int code = 1; code <= st::kPackSize; ++code) {
        QPushButton* button = cardButton(code);
        button->setChecked(analyser_.isPicked(code));
        const QString name = text(analyser_.cardName(code));
        // Setting the name only on change avoids an accessibility update for every card on each
        // redraw.
        if (button->accessibleName() != name) button->setAccessibleName(name);
    }
    stake_->setCurrentIndex(analyser_.stakeIndex());
    heading_->setText(text(analyser_.heading()));
    holds_->setAccessibleName(heading_->text());
    holds_->show(analyser_.ranked());
    if (!analyser_.ranked().empty()) {
        // Blocked so setting the row does not fire currentRowChanged and call choose again.
        const QSignalBlocker quiet(holds_);
        holds_->setCurrentRow(analyser_.chosen() - 1);
    }
    why_->show(analyser_.why());
    said_->say(text(said));
}

void AnalyserDialog::moveTo(int row, int column) {
    row = std::clamp(row, 0, st::kPickerRows - 1);
    // The column is clamped to the new row's length, so Up or Down onto a shorter row lands on its
    // last card.
    column = std::clamp(column, 0, rowLength(row) - 1);
    QPushButton* from = cardButton(st::pickerCard(row_, column_));
    QPushButton* to = cardButton(st::pickerCard(row, column));
    row_ = row;
    column_ = column;
    // When the card is the same, the place is already right and the Tab chain needs no change.
    if (from == to) return;
    // One stop in the Tab order for the whole grid, wherever the arrows left it.
    to->setFocusPolicy(Qt::StrongFocus);
    from->setFocusPolicy(Qt::ClickFocus);
    chainTabOrder();
    to->setFocus(Qt::OtherFocusReason);
}

bool AnalyserDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    // Only the card buttons are filtered; any other watched object goes to QDialog.
    if (!button) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // A click moves the grid's place too.
        for (int row = 0; row < st::kPickerRows; ++row)
            for (int column = 0; column < rowLength(row); ++column)
                if (cardButton(st::pickerCard(row, column)) == button) moveTo(row, column);
        // Returning false lets the button take the focus as usual.
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier other than the keypad's lets the key through, so Shift or Ctrl with an arrow
    // keeps its usual meaning.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
        case Qt::Key_Left:
            moveTo(row_, column_ - 1);
            return true;
        case Qt::Key_Right:
            moveTo(row_, column_ + 1);
            return true;
        case Qt::Key_Up:
            moveTo(row_ - 1, column_);
            return true;
        case Qt::Key_Down:
            moveTo(row_ + 1, column_);
            return true;
        case Qt::Key_Home:
            moveTo(row_, 0);
            return true;
        case Qt::Key_End:
            // moveTo clamps kPickerColumns - 1 to the row's last card.
            moveTo(row_, st::kPickerColumns - 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter picks as Space does, as a button on the page takes it, rather than close.
            button->click();
            return true;
        default:
            return false;
    }
}

}  // namespace vilkara::qt
