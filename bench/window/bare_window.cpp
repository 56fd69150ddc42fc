// The yardstick for the game window: plain toolkit widgets at the same places, with the same
// fonts, captions and banner, showing what the game shows after New Game and a 2 euro coin, and
// doing the same visible work while idle (the clock counting down each second, Deal, Pay and
// Bet blinking: lit for 500 ms every second). No machine, no mirroring, no wake-up of its own.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <memory>

#include "reference/frmvl.h"
#include "rules/game_buttons.h"
#include "window/control_widgets.h"
#include "window/first_frame.h"

using namespace vilkara;

namespace {

void paintButton(QPushButton* button, Rgb back) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, qt::toColor(back));
    button->setPalette(p);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    // The controls as the game shows them after New Game and a coin; only data is taken.
    auto state = std::make_unique<frmvl>();
    state->click(ControlId::menudeal);
    state->click(ControlId::cmdinsert1);
    state->advance(3000);  // the coin has fallen

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    for (const char* command : {"New Game", "Pause", "Stop the game", "Exit"}) {
        file->addAction(QString::fromLatin1(command));
    }
    auto* client = new QWidget(&window);
    client->setFixedSize(954, 559);
    client->setAutoFillBackground(true);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    client->setPalette(black);
    client->setFont(qt::defaultFont());
    window.setCentralWidget(client);

    std::array<QWidget*, kControlCount> widgets{};
    for (const ControlId id : kAllControls) {
        const Control& c = state->control(id);
        QWidget* w = nullptr;
        if (c.kind == ControlKind::Button) {
            auto* button = new QPushButton(QString::fromStdString(c.caption), client);
            paintButton(button, c.back);
            w = button;
        } else if (c.kind == ControlKind::Label) {
            auto* label = new QLabel(QString::fromStdString(c.caption), client);
            label->setAutoFillBackground(true);
            QPalette p = label->palette();
            p.setColor(QPalette::Window, qt::toColor(c.back));
            p.setColor(QPalette::WindowText, qt::toColor(c.fore));
            label->setPalette(p);
            label->setFont(qt::roleFont(c.font, client->font()));
            w = label;
        } else if (c.kind == ControlKind::Picture) {
            auto* picture = new QLabel(client);
            if (id == ControlId::imgotsikko)
                picture->setPixmap(QPixmap(QStringLiteral(":/vilkara/banner.png")));
            w = picture;
        } else {
            continue;  // menus above; the tray lines are left out
        }
        w->setGeometry(c.left, c.top, c.width, c.height);
        w->setVisible(c.visible);
        widgets[static_cast<std::size_t>(id)] = w;
    }

    auto* minutes = static_cast<QLabel*>(widgets[static_cast<std::size_t>(ControlId::lblmin)]);
    auto* seconds = static_cast<QLabel*>(widgets[static_cast<std::size_t>(ControlId::lblsek)]);
    int left = 15 * 60;
    // Precise, as the game's one timer is: coarse timers would merge the clock's and the blink's
    // phases into one wake-up, and the clock would then change at another moment than the game's.
    QTimer clock;
    clock.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock, &QTimer::timeout, [&] {
        --left;
        minutes->setText(QStringLiteral(" %1").arg(left / 60));
        seconds->setText(QStringLiteral(" %1").arg(left % 60));
    });
    clock.start(1000);

    const std::array<ControlId, 3> blinking = {ControlId::cmdjako, ControlId::cmdvoitto,
                                               ControlId::cmdpanos};
    QTimer blinkOn, blinkOff;
    blinkOn.setTimerType(Qt::PreciseTimer);
    blinkOff.setTimerType(Qt::PreciseTimer);
    blinkOff.setSingleShot(true);
    QObject::connect(&blinkOn, &QTimer::timeout, [&] {
        for (ControlId id : blinking) {
            for (const auto& b : kGameButtons) {
                if (b.id == id)
                    paintButton(static_cast<QPushButton*>(widgets[static_cast<std::size_t>(id)]),
                                b.lit);
            }
        }
        blinkOff.start(500);
    });
    QObject::connect(&blinkOff, &QTimer::timeout, [&] {
        for (ControlId id : blinking) {
            paintButton(static_cast<QPushButton*>(widgets[static_cast<std::size_t>(id)]),
                        restingColour(id));
        }
    });
    // The game's blink starts with the coin, which measure.sh drops 150 ms after New Game: the
    // same two phases, so both windows wake at the same moments.
    QTimer::singleShot(150, Qt::PreciseTimer, &blinkOn, [&blinkOn] { blinkOn.start(1000); });

    state.reset();
    window.show();
    window.activateWindow();
    if (qEnvironmentVariableIsSet("VILKARA_REPORT_FIRST_FRAME")) qt::reportFirstFrame(window);
    return QApplication::exec();
}
