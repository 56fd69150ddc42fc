#pragma once

// The widgets that stand for the machine's controls, and the fonts and pictures they show.

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "rules/controls.h"

namespace vilkara::qt {

QColor toColor(Rgb rgb);

// The heavy face the labels ask for ("Arial Black"), or Lato Black where it is missing.
QString heavyFamily();
// The font of a label role; FontRole::Default gives `base`, the window's own font.
QFont roleFont(FontRole role, const QFont& base);
// The window's default font: small enough for the pay table's 81 x 17 labels.
QFont defaultFont();

// The focus ring's two bands, 2 pixels each: the outer one lies against the black window, the
// inner one against the button's face, and each is whichever of black and white contrasts more.
struct FocusRing {
    QColor outer, inner;
};
FocusRing focusRingFor(const QColor& face);

// A push button painted flat in exactly the machine's colour (the toolkit's styles would shade
// it), with a caption that wraps inside narrow buttons. Its access key, Space and Enter are the
// window's to hand to the midend, so a key and a tick keep their true order.
class MachineButton final : public QPushButton {
  public:
    explicit MachineButton(QWidget* parent);
    // `text` is the caption's colour, readable on `back`.
    void setColours(Rgb text, Rgb back);
    // A toggle whose checked state only the machine sets (a lock button: its card held or not).
    // A click does not toggle it; a screen reader's Toggle action asks the machine as a click does.
    void makeToggle();
    void mirrorChecked(bool checked);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void nextCheckState() override {}
};

// A label of the machine. A screen reader hears exactly its accessible name, which the window
// sets from the machine; a label with an empty name is left out, as a part of a text said whole.
class MachineLabel final : public QLabel {
  public:
    explicit MachineLabel(QWidget* parent);
};

// The status line's sentence. A screen reader takes it as a notification inside the window's
// status bar, and presents each one when it comes into view, wherever the focus is.
class StatusMessage final : public QLabel {
  public:
    explicit StatusMessage(QWidget* parent);
    void say(const QString& sentence);
};

// The accessible faces of the machine's labels and of the status message.
void installAccessibility();

// A straight line between two points given in the parent's pixels; it ignores the mouse.
class LineView final : public QWidget {
  public:
    LineView(QWidget* parent, double x1, double y1, double x2, double y2, Rgb colour);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QPointF from_, to_;
    QColor colour_;
};

// A picture from the artwork, loaded when it is first shown: the window starts without decoding
// 53 cards that may never be dealt. On a screen of ratio above 1 it loads the @2x file.
class PictureView final : public QLabel {
  public:
    PictureView(QWidget* parent, QString resource, QString spokenName);
    void ensureLoaded();
    // Whether the artwork file was found (a stand-in is drawn otherwise).
    bool artworkLoaded() const { return artworkLoaded_; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    QString resource_;
    bool loaded_ = false;
    bool artworkLoaded_ = false;
};

}  // namespace vilkara::qt
