/*
 * Draws the trainer's panel into a list widget. show() leaves the list alone when given the panel
 * it already shows. Otherwise it clears the list and adds one item per row: a cards row gets a
 * strip of five small cards, and a bars row gets a stack of bars. Each picture's size is stored on
 * its item under Qt::UserRole, and the row delegate reads it back, so each icon takes its own
 * picture's size rather than the view's shared icon size. cardPicture draws one card, from its
 * artwork or as its name, with room for the hold outline; the practice dialog draws its cards with
 * it too.
 */
#include "window/panel_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "rules/card.h"

namespace vilkara::qt {

namespace {

constexpr QSize kCard(36, 55);
constexpr int kCardGap = 6;
constexpr int kOutline = 3;
constexpr int kBarWidth = 200, kBarHeight = 8, kBarGap = 3;
// The hint's outline on the machine's cards, so an outlined card means the same everywhere.
const QColor kOutlineColour(255, 215, 0);

// Cards stand kCard.width() + kCardGap = 42 pixels apart, so the strip is 210 by 61. Bit k of
// row.marked outlines card k: marked 0b00101 outlines the first and third cards.
QPixmap cardsPicture(const strategy::PanelRow& row) {
    const int step = kCard.width() + kCardGap;
    QPixmap picture(5 * step, kCard.height() + 2 * kOutline);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    for (int k = 0; k < 5; ++k) {
        p.drawPixmap(
            k * step, 0,
            cardPicture(row.cards[static_cast<std::size_t>(k)], row.marked & (1 << k), kCard));
    }
    return picture;
}

// Each bar gets a dark track 8 pixels high with 3 pixels below it, so three bars make a 200 by 33
// picture. Its value fills that share of the track, rounded to the nearest pixel: 0.3 gives 60.5,
// which truncates to 60.
QPixmap barsPicture(const strategy::PanelRow& row) {
    const int count = static_cast<int>(row.bars.size());
    QPixmap picture(kBarWidth, count * (kBarHeight + kBarGap));
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    for (int i = 0; i < count; ++i) {
        const QRect track(0, i * (kBarHeight + kBarGap), kBarWidth, kBarHeight);
        p.fillRect(track, QColor(60, 60, 60));
        // Clamping keeps the fill inside the track. A share of 0.001 gives 0.2 + 0.5, which
        // truncates to 0, and the max below raises it to 1 pixel.
        const double share = std::clamp(row.bars[static_cast<std::size_t>(i)], 0.0, 1.0);
        // Any chance at all shows as a sliver, so "under 0,1 %" is not drawn as none.
        const int width = share > 0 ? std::max(1, static_cast<int>(share * kBarWidth + 0.5)) : 0;
        p.fillRect(QRect(track.topLeft(), QSize(width, kBarHeight)),
                   PanelView::barColour(static_cast<std::size_t>(i)));
    }
    return picture;
}

// Items take the height their own picture needs, not the tallest picture's.
class RowDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // Rows stored without a picture size keep the decoration size the base class gives them.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant size = index.data(Qt::UserRole);
        if (size.isValid()) option->decorationSize = size.toSize();
    }
};

}  // namespace

// The returned picture is the card's size plus kOutline on every side, so a 36 by 55 card becomes
// 42 by 61. The artwork is looked up by the card's code in the resources.
QPixmap cardPicture(int code, bool outlined, QSize size) {
    QPixmap picture(size + QSize(2 * kOutline, 2 * kOutline));
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect face(QPoint(kOutline, kOutline), size);
    const QPixmap art(QStringLiteral(":/vilkara/cards/%1.png").arg(code));
    if (art.isNull()) {
        // Without the artwork (a test build), the card's name stands in.
        p.fillRect(face, Qt::white);
        p.setPen(Qt::black);
        p.drawText(face, Qt::AlignCenter | Qt::TextWordWrap,
                   QString::fromStdString(cardNameInSentence(code)));
    } else {
        p.drawPixmap(face, art);
    }
    // The rectangle lies one pixel outside the face, so the 3-pixel pen falls mostly in the
    // kOutline margin round the card.
    if (outlined) {
        p.setPen(QPen(kOutlineColour, kOutline));
        p.setBrush(Qt::NoBrush);
        p.drawRect(face.adjusted(-1, -1, 1, 1));
    }
    return picture;
}

// Index 0, the best hold's bar, is green; every later index shares one orange.
QColor PanelView::barColour(std::size_t index) {
    return index == 0 ? QColor(70, 180, 90) : QColor(230, 150, 40);
}

// Word wrap with no eliding, together with Adjust resizing, lets each row's text re-wrap in full
// to the view's width. Non-uniform item sizes let rows differ in height. The icon size matches a
// cards strip, 210 by 61.
PanelView::PanelView(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new RowDelegate(this));
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(5 * (kCard.width() + kCardGap), kCard.height() + 2 * kOutline));
}

void PanelView::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            QListWidget::keyPressEvent(e);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A line has nothing to press; the machine's focused button must not take it.
            e->accept();
            return;
        default:
            e->ignore();
    }
}

// Rebuilding only on a changed panel keeps an unchanged list's items, selection and scroll
// position. clear() removes the old items before the new ones are added.
void PanelView::show(const strategy::Panel& panel) {
    if (panel == panel_) return;
    panel_ = panel;
    clear();
    for (const strategy::PanelRow& row : panel) {
        auto* item = new QListWidgetItem(QString::fromStdString(row.text), this);
        QPixmap picture;
        // Rows of other kinds get their text alone. Their picture stays null, so no icon or size
        // is set and the delegate keeps the default.
        if (row.kind == strategy::PanelRow::Kind::Cards) picture = cardsPicture(row);
        if (row.kind == strategy::PanelRow::Kind::Bars) picture = barsPicture(row);
        if (!picture.isNull()) {
            item->setIcon(QIcon(picture));
            item->setData(Qt::UserRole, picture.size());
        }
    }
}

}  // namespace vilkara::qt
