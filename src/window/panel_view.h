#pragma once

// The trainer's panel rows drawn in the window: each row a list item whose text is all a screen
// reader needs, read whole however it wraps; a cards row shows the five cards small with the
// hold outlined, a bars row one bar per hold compared. It draws what it is given and no more.

#include <QListWidget>

#include "strategy/advice.h"

namespace vilkara::qt {

class PanelView final : public QListWidget {
  public:
    explicit PanelView(QWidget* parent = nullptr);
    void show(const strategy::Panel& panel);
    const strategy::Panel& panel() const { return panel_; }

    // The bars' colours, the best hold's first, for a legend beside the panel.
    static QColor barColour(std::size_t index);

  protected:
    // Up, Down and the page keys read the lines, and Space or Enter stay here; every other key
    // goes on to the window (the machine's keys act from the panel as from anywhere in it).
    void keyPressEvent(QKeyEvent* e) override;

  private:
    strategy::Panel panel_;
};

}  // namespace vilkara::qt
