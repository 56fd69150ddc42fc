#include "window/trainer_menu.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <random>

#include "window/analyser_dialog.h"
#include "window/control_widgets.h"
#include "window/panel_view.h"
#include "window/practice_dialog.h"
#include "window/record_chart.h"

namespace vilkara::qt {

namespace {

// A frame drawn around a hinted card, over the card and letting clicks through to it.
class HintFrame final : public QWidget {
  public:
    explicit HintFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("hintFrame"));
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(255, 215, 0), 4));
        p.drawRect(rect().adjusted(2, 2, -2, -2));
    }
};

// The machine's window leaves no gap between the machine and the panel: the panel is not resized
// by hand, so the dock's separator would only be a light band across the black.
class NoDockSeparator final : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_DockWidgetSeparatorExtent) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The panel is as wide as the machine and this tall: its lines wrap and scroll within it, so no
// sentence widens the window or is cut.
constexpr int kPanelHeight = 210;

}  // namespace

TrainerMenu::TrainerMenu(QWidget* window, QMenuBar* bar, QWidget* client, Midend& midend,
                         std::function<void(const std::function<void()>&)> act,
                         std::function<QWidget*(ControlId)> widgetFor)
    : QObject(window),
      window_(window),
      midend_(midend),
      act_(std::move(act)),
      widgetFor_(std::move(widgetFor)) {
    const Menu& menu = *findMenu("menutrainer");
    menu_ = new QMenu(QString::fromStdString(menu.title), bar);
    menu_->setObjectName(QString::fromStdString(menu.id));
    // Right after File, whatever menus follow it.
    const QList<QAction*> menus = bar->actions();
    if (menus.size() > 1) {
        bar->insertMenu(menus.at(1), menu_);
    } else {
        bar->addMenu(menu_);
    }

    for (const MenuItem& item : menu.items) {
        if (item.separatorBefore) menu_->addSeparator();
        QAction* a = menu_->addAction(QString::fromStdString(item.caption));
        a->setObjectName(QString::fromStdString(item.id));
        if (!item.shortcut.empty())
            a->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
        a->setCheckable(item.check != MenuCheck::None);
        connect(a, &QAction::triggered, this, [this, &item] { run(item); });
        items_.emplace_back(&item, a);
    }
    refresh();

    for (QWidget*& frame : frames_) frame = new HintFrame(client);
}

TrainerMenu::~TrainerMenu() {
    if (builder_.joinable()) builder_.join();
}

QAction* TrainerMenu::action(const char* name) const {
    return menu_->findChild<QAction*>(QString::fromLatin1(name));
}

void TrainerMenu::showPanel(const strategy::Panel& panel) {
    if (!dock_) {
        if (panel.empty()) return;
        auto* window = static_cast<QMainWindow*>(window_);
        auto* style = new NoDockSeparator;
        style->setParent(window);
        window->setStyle(style);
        dock_ = new QDockWidget(window);
        dock_->setObjectName(QStringLiteral("trainerPanel"));
        dock_->setWindowTitle(QStringLiteral("Trainer"));
        dock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
        dock_->setTitleBarWidget(new QWidget(dock_));
        auto* body = new QWidget(dock_);
        body->setFixedHeight(kPanelHeight);
        body->setAutoFillBackground(true);
        QPalette colours = body->palette();
        colours.setColor(QPalette::Window, QColor(24, 24, 24));
        colours.setColor(QPalette::WindowText, QColor(220, 220, 220));
        colours.setColor(QPalette::Base, QColor(24, 24, 24));
        colours.setColor(QPalette::Text, QColor(220, 220, 220));
        body->setPalette(colours);
        auto* layout = new QVBoxLayout(body);
        layout->setContentsMargins(6, 4, 6, 4);
        layout->setSpacing(2);
        headline_ = new StatusMessage(body);
        headline_->setObjectName(QStringLiteral("trainerHeadline"));
        headline_->setWordWrap(true);
        QFont bold = headline_->font();
        bold.setBold(true);
        headline_->setFont(bold);
        panel_ = new PanelView(body);
        panel_->setObjectName(QStringLiteral("trainerRows"));
        panel_->setFrameShape(QFrame::NoFrame);
        layout->addWidget(headline_);
        layout->addWidget(panel_, 1);
        dock_->setWidget(body);
        window->addDockWidget(Qt::BottomDockWidgetArea, dock_);
    }
    dock_->setVisible(!panel.empty());
    if (panel.empty()) return;
    // The newest words lead and are said as they change; the rest are read in the list (F6).
    const QString headline = QString::fromStdString(panel.front().text);
    headline_->say(headline);
    panel_->setAccessibleName(QStringLiteral("Trainer: ") + headline);
    panel_->show(strategy::Panel(panel.begin() + 1, panel.end()));
}

QStringList TrainerMenu::panelLines() const {
    QStringList lines;
    if (!dock_ || dock_->isHidden()) return lines;
    lines << headline_->text();
    for (int row = 0; row < panel_->count(); ++row) lines << panel_->item(row)->text();
    return lines;
}

bool TrainerMenu::panelHasFocus() const {
    return panel_ && panel_->hasFocus();
}

void TrainerMenu::focusPanel() {
    if (!dock_ || !dock_->isVisible()) return;
    // A screen reader announces the list as it takes the focus and reads an item only as the
    // current item moves onto it: the first line becomes current once the list has the focus,
    // so it is read first and Down reads the second.
    panel_->setCurrentIndex(QModelIndex());
    panel_->setFocus(Qt::ShortcutFocusReason);
    QTimer::singleShot(0, panel_, [list = panel_] {
        if (list->hasFocus() && list->count() > 0 && list->currentRow() < 0) list->setCurrentRow(0);
    });
}

void TrainerMenu::run(const MenuItem& item) {
    MenuOutcome outcome;
    act_([this, &item, &outcome] { outcome = runMenuItem(midend_, item); });
    refresh();
    if (midend_.trainerOn() && !builder_.joinable() && !tables_) buildTables();
    if (outcome.lines)
        showLines(QString::fromStdString(outcome.title), *outcome.lines,
                  outcome.chart ? &*outcome.chart : nullptr);
    if (outcome.analyser) showAnalyser(QString::fromStdString(outcome.title), *outcome.analyser);
    if (outcome.practice) showPractice(QString::fromStdString(outcome.title), *outcome.practice);
}

// The marks and which commands can be chosen, as the midend has them.
void TrainerMenu::refresh() {
    for (const auto& [item, action] : items_) {
        action->setEnabled(menuItemEnabled(midend_, *item));
        if (action->isCheckable()) action->setChecked(menuItemChecked(midend_, *item));
    }
}

// The tables take about half a second to build: never on the window's thread, and only for a
// player who turns the trainer on.
void TrainerMenu::buildTables() {
    builder_ = std::thread([this] {
        tables_ = std::make_unique<strategy::DrawTables>();
        QMetaObject::invokeMethod(
            this,
            [this] {
                builder_.join();
                act_([this] { midend_.setTables(tables_.get()); });
                if (auto* analyser = dynamic_cast<AnalyserDialog*>(dialog_.data()))
                    analyser->setTables(tables_.get());
                if (auto* practice = dynamic_cast<PracticeDialog*>(dialog_.data()))
                    practice->setTables(tables_.get());
            },
            Qt::QueuedConnection);
    });
}

void TrainerMenu::showPractice(const QString& title, const MenuOutcome::PracticeStart& start) {
    if (dialog_) dialog_->close();
    const std::uint64_t seed = practiceSeed_ ? *practiceSeed_ : std::random_device{}();
    // The tables are read once the builder thread has handed them over, never while it runs.
    auto* dialog =
        new PracticeDialog(window_, start, seed, builder_.joinable() ? nullptr : tables_.get());
    dialog->setWindowTitle(title);
    dialog_ = dialog;
    // Modal to the window: the machine behind it takes no key, and its game is left alone.
    dialog->open();
}

void TrainerMenu::markCards(const std::vector<ControlId>& pictures) {
    for (std::size_t k = 0; k < frames_.size(); ++k) {
        QWidget* frame = frames_[k];
        if (k >= pictures.size()) {
            frame->hide();
            continue;
        }
        frame->setGeometry(widgetFor_(pictures[k])->geometry().adjusted(-4, -4, 4, 4));
        frame->show();
        frame->raise();
    }
}

void TrainerMenu::showLines(const QString& title, const std::vector<std::string>& lines,
                            const HandChart* chart) {
    if (dialog_) dialog_->close();
    auto* dialog = new QDialog(window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("trainerDialog"));
    dialog->setWindowTitle(title);
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("trainerText"));
    text->setAccessibleName(title);
    // A caret that the arrow keys move, so a screen reader reads the list line by line.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QString plain;
    for (const std::string& line : lines) plain += QString::fromStdString(line) + u'\n';
    text->setPlainText(plain.trimmed());
    // One line of the list, one line on screen: a screen reader reads what Down reaches, and a
    // wrapped line would be read in broken halves.
    text->setLineWrapMode(QTextEdit::NoWrap);
    // As wide as the longest line, within the screen, so no line is cut off at the right edge.
    const int longest = static_cast<int>(std::ceil(text->document()->idealWidth())) +
                        2 * text->frameWidth() +
                        text->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    const QRect screen = window_->screen()->availableGeometry();
    text->setMinimumSize(std::clamp(longest, 760, std::max(760, screen.width() - 80)), 300);
    // Made after the text, so Tab goes from the lines to the chart and on to Close; without its
    // module the lines, which end with the chart said in words, stand alone.
    QWidget* picture = chart ? makeRecordChart(*chart, dialog) : nullptr;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    if (picture) layout->addWidget(picture);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog_ = dialog;
    // Modal to the window, as the help's pages and the page's dialogs are: the machine behind it
    // takes no key until it closes.
    dialog->open();
    // The text first: a screen reader reads it, the arrows scroll it, Escape closes.
    text->setFocus(Qt::OtherFocusReason);
}

void TrainerMenu::showAnalyser(const QString& title, const AnalyserStart& start) {
    if (dialog_) dialog_->close();
    auto* dialog =
        new AnalyserDialog(window_, title, start, midend_.trainerReady() ? tables_.get() : nullptr);
    dialog_ = dialog;
    // Modal to the window, as the trainer's other dialogs; the keyboard starts on the cards.
    dialog->open();
    dialog->focusPicker();
}

}  // namespace vilkara::qt
