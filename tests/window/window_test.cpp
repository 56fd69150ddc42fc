// The real window on the offscreen platform: its widgets against the machine's inventory, whole
// hands played with the mouse and with the keyboard, and the machine's clock driven by hand.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <array>
#include <cmath>
#include <memory>

#include "midend/colours.h"
#include "midend/spoken.h"
#include "midend/status.h"
#include "midend_testing.h"
#include "mirror.h"
#include "rules/card.h"
#include "rules/card_seats.h"
#include "rules/game_buttons.h"
#include "window/control_widgets.h"
#include "window/machine_window.h"

using namespace vilkara;
using vilkara::qt::MachineWindow;

namespace {

Rgb rgbOf(const QColor& c) {
    return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue())};
}

QString nameOf(ControlId id) {
    return QString::fromLatin1(controlName(id));
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// The rendered colour well inside a button's bevel and focus ring, away from its caption.
QColor faceColour(QWidget* button) {
    return button->grab().toImage().pixelColor(5, 5);
}

// A window on the manual clock whose cards come from a script the test fills.
struct Rig {
    std::unique_ptr<MachineWindow> window;

    Rig() {
        window = std::make_unique<MachineWindow>(game::Generator::scripted({}),
                                                 MachineWindow::Clock::Manual);
    }
    const game::Game& g() const { return window->midend().game(); }
    const Control& c(ControlId id) const { return window->midend().control(id); }
    QWidget* w(ControlId id) { return window->widgetFor(id); }
    void cards(std::initializer_list<int> codes) {
        for (int code : codes) window->midend().appendScripted(valueForCard(code));
    }
    void doubleCard(int code) { window->midend().appendScripted(valueForDoubleCard(code)); }
    void show() {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void click(ControlId id) { QTest::mouseClick(w(id), Qt::LeftButton); }
    // A key as the player types it: to whatever has the keyboard focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, k, modifiers);
    }
};

// Every widget shows what its control says: place, visibility, enabled state, caption, colours.
void checkMirrors(Rig& rig) {
    const std::string problem = vilkara::testing::mirrorProblem(*rig.window);
    QVERIFY2(problem.empty(), problem.c_str());
}

// The hand both play-throughs use: aces of hearts and diamonds kept, the ace of clubs drawn.
constexpr std::initializer_list<int> kDeal = {1, 14, 31, 48, 13};
constexpr std::initializer_list<int> kDraw = {27, 41, 25};

QWidget* cardWidget(Rig& rig, int code) {
    return rig.w(cardPicture(code));
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Place, size, colours, captions and names of every widget come from the inventory.
    void widgetsFollowTheInventory() {
        Rig rig;
        QCOMPARE(rig.window->objectName(), QStringLiteral("frmvl"));
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("Vilkara"));
        QCOMPARE(rig.window->centralWidget()->size(), QSize(954, 559));
        QVERIFY(!rig.window->windowIcon().isNull());
        checkMirrors(rig);
    }

    // The File menu's commands, their keys and what the machine lets run at start.
    void menuCommandsAndTheirKeys() {
        Rig rig;
        const QList<QAction*> commands =
            rig.window->menuBar()->actions().front()->menu()->actions();
        QStringList captions;
        for (QAction* a : commands) captions << a->text() + u'|' + a->shortcut().toString();
        QCOMPARE(captions, QStringList({"New Game|F2", "Pause|F12", "Stop the game|", "Exit|"}));
        QVERIFY(!rig.window->actionFor(ControlId::menupause)->isEnabled());
    }

    // Label fonts resolve to a real heavy face, not a substitute, and every caption the machine
    // can show fits its label; the pay table at its widest stake included.
    void labelFontsAndCaptionsFit() {
        Rig rig;
        rig.window->actionFor(ControlId::menudeal)->trigger();
        for (const ControlId id : kAllControls) {
            const Control& c = rig.c(id);
            if (c.kind != ControlKind::Label) continue;
            auto* l = static_cast<QLabel*>(rig.w(id));
            const QFontInfo info(l->font());
            if (c.font == FontRole::Default) {
                QCOMPARE(info.family(), QStringLiteral("Lato"));
            } else {
                QCOMPARE(info.family(), qt::heavyFamily());
                QCOMPARE(info.weight(), int(QFont::Black));
                QCOMPARE(info.italic(), c.font != FontRole::Lock);
            }
            const Qt::Alignment horizontal =
                c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
            QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, horizontal);
            QVERIFY2(l->autoFillBackground(), qPrintable(nameOf(id)));
            const QFontMetrics metrics(l->font());
            QVERIFY2(metrics.height() <= c.height, qPrintable(nameOf(id)));
            QVERIFY2(metrics.horizontalAdvance(l->text()) <= c.width, qPrintable(nameOf(id)));
        }
        const std::array<std::pair<ControlId, double>, 5> sizes = {
            {{ControlId::lbleuros, 18},
             {ControlId::lblrahaa, 14.25},
             {ControlId::lblmin, 15.75},
             {ControlId::Label1, 12},
             {ControlId::lbllukittu1, 14.25}}};
        for (const auto& [id, points] : sizes) QCOMPARE(rig.w(id)->font().pointSizeF(), points);
        for (int r = 0; r < 8; ++r) {
            QLabel* amount = static_cast<QLabel*>(rig.w(kPayAmounts[r]));
            for (const char* widest : {"20", "15", "10", "6,4", "4,8", "3,2", "1,6", "1,6"}) {
                QVERIFY(amount->fontMetrics().horizontalAdvance(QString::fromLatin1(widest)) <= 25);
            }
        }
    }

    // Button captions, wrapped as the narrow coin buttons need, fit inside the bevel.
    void buttonCaptionsFitTheirBevel() {
        Rig rig;
        for (const ControlId id : kAllControls) {
            if (rig.c(id).kind != ControlKind::Button) continue;
            QWidget* b = rig.w(id);
            const QRect inside = b->rect().adjusted(2, 2, -2, -2);
            const QRect needed = b->fontMetrics().boundingRect(
                inside, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                static_cast<QPushButton*>(b)->text());
            QVERIFY2(inside.contains(needed), qPrintable(nameOf(id)));
        }
    }

    // What a screen reader hears for the buttons, cards, coins and banner.
    void spokenNames() {
        Rig rig;
        QCOMPARE(accessibleName(rig.w(ControlId::cmdinsert2)), QStringLiteral("Drop 1 Euro"));
        QCOMPARE(accessibleName(rig.w(ControlId::cmdlukitse3)), QStringLiteral("Lock3"));
        QCOMPARE(accessibleName(rig.w(ControlId::imgruutu12)), QStringLiteral("Queen of diamonds"));
        QCOMPARE(accessibleName(rig.w(ControlId::imgjoker)), QStringLiteral("Joker"));
        QCOMPARE(accessibleName(rig.w(ControlId::img1)), QStringLiteral("2 euro coin"));
        QCOMPARE(accessibleName(rig.w(ControlId::img8)), QStringLiteral("20 cent coin"));
        QCOMPARE(accessibleName(rig.w(ControlId::imgotsikko)), QStringLiteral("Vilkara"));
        for (int code = 1; code <= 53; ++code) {
            QCOMPARE(accessibleName(cardWidget(rig, code)), QString::fromStdString(cardName(code)));
        }
    }

    // Tab goes through the buttons by their tab index: the locks first, the coins last.
    void tabFollowsTheTabIndices() {
        Rig rig;
        std::vector<std::pair<int, QWidget*>> stops;
        for (const ControlId id : kAllControls) {
            const Control& c = rig.c(id);
            if (c.kind == ControlKind::Button) stops.emplace_back(c.tabIndex, rig.w(id));
        }
        std::sort(stops.begin(), stops.end(), [](auto& a, auto& b) { return a.first < b.first; });
        QCOMPARE(stops.front().second->objectName(), QStringLiteral("cmdlukitse1"));
        for (std::size_t k = 1; k < stops.size(); ++k) {
            QWidget* next = stops[k - 1].second->nextInFocusChain();
            QCOMPARE(next->objectName(), stops[k].second->objectName());
        }
    }

    // Coin, deal, two locks, draw, double-up called right, pay: all by mouse clicks.
    void handPlayedByMouse() {
        Rig rig;
        rig.show();
        rig.window->actionFor(ControlId::menudeal)->trigger();
        QVERIFY(rig.w(ControlId::cmdinsert1)->isVisible());
        rig.click(ControlId::cmdinsert1);
        QCOMPARE(rig.g().credits, Currency::euros(2));
        QCOMPARE(static_cast<QLabel*>(rig.w(ControlId::lblpelit))->text(), QStringLiteral(" 2"));
        QVERIFY(rig.w(ControlId::img1)->isVisible());
        checkMirrors(rig);

        rig.cards(kDeal);
        rig.click(ControlId::cmdjako);
        QVERIFY(!rig.w(ControlId::cmdjako)->isVisible());
        QVERIFY(rig.w(ControlId::cmdjako2)->isVisible());
        rig.click(ControlId::cmdlukitse1);
        rig.click(ControlId::cmdlukitse2);
        QVERIFY(rig.w(ControlId::lbllukittu1)->isVisible());
        QVERIFY(rig.w(ControlId::lbllukittu2)->isVisible());
        QVERIFY(!rig.w(ControlId::lbllukittu3)->isVisible());
        checkMirrors(rig);

        rig.cards(kDraw);
        rig.click(ControlId::cmdjako2);
        QCOMPARE(rig.g().winnings, Currency::cents(40));  // three aces pay twice the stake
        QCOMPARE(rig.w(ControlId::lblwinc7)->palette().color(QPalette::Window), QColor(0, 0, 255));
        QVERIFY(rig.w(ControlId::cmdtuplaus)->isEnabled());
        checkMirrors(rig);

        rig.doubleCard(4);
        rig.click(ControlId::cmdtuplaus);
        QCOMPARE(rig.g().winnings, Currency::cents(80));
        for (int code = 1; code <= 53; ++code) QVERIFY(!cardWidget(rig, code)->isVisible());
        rig.click(ControlId::cmdpieni);
        QVERIFY(cardWidget(rig, 4)->isVisible());
        QCOMPARE(cardWidget(rig, 4)->x(), kCardSlotLefts[2]);
        checkMirrors(rig);

        rig.click(ControlId::cmdvoitto);
        QCOMPARE(rig.g().credits, Currency::cents(260));
        QCOMPARE(rig.g().winnings, Currency{});
        QCOMPARE(static_cast<QLabel*>(rig.w(ControlId::lblpelit))->text(), QStringLiteral(" 2.6"));
        checkMirrors(rig);
    }

    // The same kind of hand with the keyboard only: F2, Alt+letters and plain letters, with the
    // shared D (Deal, second Deal, Double) and B (Bet, Big) reaching the one usable button.
    void handPlayedByAccessKeys() {
        Rig rig;
        rig.show();
        rig.key(Qt::Key_F2);
        QVERIFY(rig.g().clock.minutes.has_value());
        rig.key(Qt::Key_E, Qt::AltModifier);  // Drop 2 &Euros
        QCOMPARE(rig.g().credits, Currency::euros(2));
        rig.key(Qt::Key_B);  // &Bet, while &Big is off
        QCOMPARE(rig.g().stake, Currency::cents(40));

        rig.cards(kDeal);
        rig.key(Qt::Key_D);
        QCOMPARE(rig.g().credits, Currency::cents(160));
        rig.key(Qt::Key_1);
        rig.key(Qt::Key_2, Qt::AltModifier);
        QVERIFY(rig.c(ControlId::lbllukittu1).visible && rig.c(ControlId::lbllukittu2).visible);
        checkMirrors(rig);

        rig.cards(kDraw);
        rig.key(Qt::Key_D, Qt::AltModifier);  // the second &Deal, now the only D in sight
        QCOMPARE(rig.g().winnings, Currency::cents(80));

        rig.doubleCard(52);  // king of spades: Big wins
        rig.key(Qt::Key_D);  // &Double
        QCOMPARE(rig.g().winnings, Currency::cents(160));
        rig.key(Qt::Key_B);  // &Big, while &Bet is off
        QVERIFY(cardWidget(rig, 52)->isVisible());
        QVERIFY(rig.c(ControlId::cmdtuplaus).enabled);
        rig.key(Qt::Key_P);  // &Pay
        QCOMPARE(rig.g().credits, Currency::cents(320));
        QCOMPARE(rig.g().winnings, Currency{});
        checkMirrors(rig);

        // Keys of buttons that are off change nothing.
        rig.key(Qt::Key_S);
        rig.key(Qt::Key_3);
        QCOMPARE(rig.g().credits, Currency::cents(320));
        QVERIFY(!rig.c(ControlId::lbllukittu3).visible);
    }

    // Were two buttons of one access key usable at once, the key would only move the focus
    // between them, with Alt as the toolkit does and plain alike, and click neither.
    void sharedKeyWithTwoUsableButtonsOnlyMovesFocus() {
        Rig rig;
        rig.show();
        rig.key(Qt::Key_F2);
        rig.key(Qt::Key_E);
        // Double beside Deal, both usable: a state the rules never reach.
        MidendTesting::change(rig.window->midend(), [](game::Game& g) {
            g.phase = game::Phase::WinOffered;
            g.offers.deal = true;
        });
        rig.window->advance(0);
        const Currency credits = rig.g().credits;
        QWidget* deal = rig.w(ControlId::cmdjako);
        QWidget* doubleUp = rig.w(ControlId::cmdtuplaus);
        rig.key(Qt::Key_D);
        QVERIFY(deal->hasFocus() || doubleUp->hasFocus());
        QWidget* first = QApplication::focusWidget();
        rig.key(Qt::Key_D);
        QCOMPARE(QApplication::focusWidget(), first == deal ? doubleUp : deal);
        rig.key(Qt::Key_D, Qt::AltModifier);
        QVERIFY(deal->hasFocus() || doubleUp->hasFocus());
        QCOMPARE(rig.g().credits, credits);
        QVERIFY(rig.c(ControlId::cmdjako).visible &&
                rig.c(ControlId::cmdjako).enabled);  // no deal happened
    }

    // F2 starts a game; F12 pauses it (the clock stands, the coins refuse) and resumes it.
    void functionKeysStartAndPause() {
        Rig rig;
        rig.show();
        rig.key(Qt::Key_F2);
        auto* minutes = static_cast<QLabel*>(rig.w(ControlId::lblmin));
        auto* seconds = static_cast<QLabel*>(rig.w(ControlId::lblsek));
        QVERIFY(minutes->isVisible());
        QCOMPARE(minutes->text() + seconds->text(), QStringLiteral(" 15 0"));
        rig.window->advance(1000);
        QCOMPARE(minutes->text() + seconds->text(), QStringLiteral(" 14 59"));

        rig.key(Qt::Key_F12);
        QVERIFY(rig.w(ControlId::Lblpause)->isVisible());
        QVERIFY(!rig.w(ControlId::cmdinsert1)->isEnabled());
        rig.window->advance(5000);
        QCOMPARE(seconds->text(), QStringLiteral(" 59"));

        rig.key(Qt::Key_F12);
        QVERIFY(!rig.w(ControlId::Lblpause)->isVisible());
        QVERIFY(rig.w(ControlId::cmdinsert1)->isEnabled());
        rig.window->advance(1000);
        QCOMPARE(seconds->text(), QStringLiteral(" 58"));
        checkMirrors(rig);
    }

    // Blinking on the machine's clock shows in the painted faces, in exactly its colours.
    void blinkingShowsInTheButtonColours() {
        Rig rig;
        rig.show();
        rig.key(Qt::Key_F2);
        rig.key(Qt::Key_E);
        QWidget* deal = rig.w(ControlId::cmdjako);
        QWidget* bet = rig.w(ControlId::cmdpanos);
        QWidget* small = rig.w(ControlId::cmdpieni);
        QCOMPARE(faceColour(deal), QColor(0, 64, 0));
        rig.window->advance(999);
        QCOMPARE(faceColour(deal), QColor(0, 64, 0));
        rig.window->advance(1);
        QCOMPARE(faceColour(deal), QColor(0, 255, 0));
        QCOMPARE(faceColour(bet), QColor(0, 0, 255));
        QCOMPARE(faceColour(small), QColor(128, 64, 0));  // off, so it stays at rest
        rig.window->advance(500);
        QCOMPARE(faceColour(deal), QColor(0, 64, 0));
        QCOMPARE(faceColour(bet), QColor(0, 0, 64));
        checkMirrors(rig);
    }

    // Dealt cards show at their slots, top 200, as the machine places them; coins fall and go.
    void cardPicturesSitInTheirSlots() {
        Rig rig;
        rig.show();
        rig.key(Qt::Key_F2);
        rig.key(Qt::Key_O);  // 1 euro: img3, then img4, then nothing
        QVERIFY(rig.w(ControlId::img3)->isVisible());
        rig.window->advance(300);
        QVERIFY(!rig.w(ControlId::img3)->isVisible());
        QVERIFY(rig.w(ControlId::img4)->isVisible());
        rig.window->advance(100);
        QVERIFY(!rig.w(ControlId::img4)->isVisible());

        rig.cards({53, 25, 40, 7, 20});
        rig.key(Qt::Key_D);
        const std::array<int, 5> dealt = {53, 25, 40, 7, 20};
        const qreal ratio = rig.window->devicePixelRatioF() > 1 ? 2.0 : 1.0;
        for (int p = 0; p < 5; ++p) {
            QWidget* card = cardWidget(rig, dealt[p]);
            QVERIFY(card->isVisible());
            QCOMPARE(card->geometry(), QRect(kCardSlotLefts[p], 200, 104, 159));
            QCOMPARE(card->x(), rig.c(cardPicture(dealt[p])).left);
            const QPixmap pixmap = static_cast<QLabel*>(card)->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            QCOMPARE(pixmap.size(), QSize(104, 159) * ratio);
#ifdef VILKARA_HAVE_ARTWORK
            QVERIFY(dynamic_cast<qt::PictureView*>(card)->artworkLoaded());
#endif
        }
        int shown = 0;
        for (int code = 1; code <= 53; ++code) shown += cardWidget(rig, code)->isVisible() ? 1 : 0;
        QCOMPARE(shown, 5);
#ifdef VILKARA_HAVE_ARTWORK
        for (ControlId id : {ControlId::imgotsikko, ControlId::img3, ControlId::img4}) {
            QVERIFY(dynamic_cast<qt::PictureView*>(rig.w(id))->artworkLoaded());
        }
#endif
        checkMirrors(rig);
    }

    // On the wall clock one precise single-shot timer waits for the machine's next due time,
    // never for the 5 ms stirring.
    void wallClockWaitsForTheNextDueTimer() {
        MachineWindow window(game::Generator::scripted({}));
        auto* wakeUp = window.findChild<QTimer*>(QStringLiteral("wakeUp"));
        QVERIFY(wakeUp);
        QVERIFY(wakeUp->isSingleShot());
        QCOMPARE(wakeUp->timerType(), Qt::PreciseTimer);
        QVERIFY(wakeUp->isActive());
        QCOMPARE(window.armedFor(), std::optional<std::int64_t>(2000));  // Timer12's first tick
        QCOMPARE(window.armedFor(), window.midend().nextDue());

        window.actionFor(ControlId::menudeal)->trigger();
        QVERIFY(window.armedFor().has_value());
        QCOMPARE(window.armedFor(), window.midend().nextDue());
        QVERIFY(*window.armedFor() >= window.midend().now() + 1000 - 1);
    }

    // Closing the window is "Exit"; "Exit" closes the window; either way the program's event
    // loop ends, as main()'s does.
    void closingIsExit() {
        const auto runUntilClosed = [](Rig& rig, auto closeIt) {
            QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
            QTimer::singleShot(0, rig.window.get(), closeIt);
            // Only a watchdog against a window that never closes; nothing here is timed.
            QTimer watchdog;
            watchdog.setSingleShot(true);
            QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
            watchdog.start(10000);
            QCOMPARE(QApplication::exec(), 0);
            QCOMPARE(lastClosed.count(), 1);
            QVERIFY(rig.g().exitRequested);
            QVERIFY(!rig.window->isVisible());
        };
        {
            Rig rig;
            rig.show();
            runUntilClosed(rig, [&rig] { rig.window->close(); });
        }
        {
            Rig rig;
            rig.show();
            runUntilClosed(rig, [&rig] { rig.window->actionFor(ControlId::menuexit)->trigger(); });
        }
    }

    // The status line lies under the machine's client area, which keeps its size and every
    // control its place, and says the machine's sentence as a status bar. (That a screen reader
    // hears each new one is the AT-SPI test's to show.)
    void statusLineUnderTheMachine() {
        Rig rig;
        rig.show();
        QStatusBar* line = rig.window->statusBar();
        QWidget* client = rig.window->centralWidget();
        QCOMPARE(client->size(), QSize(954, 559));
        QVERIFY(line->isVisible());
        QCOMPARE(line->y(), client->geometry().bottom() + 1);
        QCOMPARE(rig.window->height(), client->y() + 559 + line->height());
        QLabel* message = rig.window->statusMessage();
        QVERIFY(message->isVisible() && line->isAncestorOf(message));
        QVERIFY(message->height() >= message->fontMetrics().height());
        QCOMPARE(message->text(), QStringLiteral("F2 starts a new game"));

        QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::StatusBar);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(message);
        QCOMPARE(face->role(), QAccessible::Notification);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("F2 starts a new game"));

        rig.key(Qt::Key_F2);
        rig.key(Qt::Key_E);
        QCOMPARE(message->text(),
                 QString::fromUtf8("2,00 \u20ac in. Credits 2,00 \u20ac, wallet "
                                   "8,00 \u20ac: Deal plays a hand at 0,20 \u20ac, "
                                   "Bet changes the stake"));
        QCOMPARE(face->text(QAccessible::Name), message->text());
        checkMirrors(rig);

        // F5 says where the player stands; F12, refused during a hand, says why.
        rig.key(Qt::Key_F5);
        QCOMPARE(message->text(),
                 QString::fromUtf8("Credits 2,00 \u20ac, stake 0,20 \u20ac, wallet "
                                   "8,00 \u20ac, 15:00 left"));
        rig.cards({2, 16, 30, 44, 11});
        rig.key(Qt::Key_D);
        rig.key(Qt::Key_F12);
        QCOMPARE(message->text(), QStringLiteral("Pause is off during a hand. Lock the cards to "
                                                 "keep, then Deal draws the rest"));
        QCOMPARE(face->text(QAccessible::Name), message->text());
        checkMirrors(rig);
    }

    // A screen reader's Toggle on a lock button asks the machine, as a click does; the checked
    // state is the machine's and a refused toggle leaves it.
    void lockButtonsAreTogglesOfTheMachine() {
        Rig rig;
        rig.show();
        rig.key(Qt::Key_F2);
        rig.key(Qt::Key_E);
        auto* lock = static_cast<QPushButton*>(rig.w(ControlId::cmdlukitse4));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(lock);
        QVERIFY(face->state().checkable);
        QVERIFY(!face->state().checked);
        lock->toggle();  // refused: no hand yet
        QVERIFY(!lock->isChecked());
        QVERIFY(!rig.c(ControlId::lbllukittu4).visible);

        rig.cards({2, 16, 30, 44, 11});
        rig.key(Qt::Key_D);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Lock4: five of spades"));
        QVERIFY(face->actionInterface());
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(rig.c(ControlId::lbllukittu4).visible);
        QVERIFY(lock->isChecked() && face->state().checked);
        rig.click(ControlId::cmdlukitse4);
        QVERIFY(!rig.c(ControlId::lbllukittu4).visible);
        QVERIFY(!lock->isChecked());
        checkMirrors(rig);
    }

    // F10 opens the File menu, as on the desktop; Alt, then Down, does too.
    void functionKeyTenOpensTheFileMenu() {
        Rig rig;
        rig.show();
        auto* file = rig.window->findChild<QMenu*>(QStringLiteral("menufile"));
        QVERIFY(file);
        rig.key(Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        QVERIFY(!rig.g().clock.minutes.has_value());

        rig.key(Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QTest::keyClick(file, Qt::Key_Return);  // the first command: New Game
        QVERIFY(rig.g().clock.minutes.has_value());
    }

    // The focus ring shows on every face a button can have, resting or lit: its outer band
    // stands out 3:1 against the black window and its inner band 3:1 against the face.
    void focusRingStandsOutOnEveryButtonColour() {
        std::vector<Rgb> faces = {Rgb{128, 255, 255}};  // the coin buttons, which never blink
        for (const GameButton& b : kGameButtons) faces.insert(faces.end(), {b.rest, b.lit});
        QWidget host;
        host.resize(200, 100);
        auto* button = new qt::MachineButton(&host);
        button->setGeometry(10, 10, 97, 49);
        button->setText(QStringLiteral("&Deal"));
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        button->setFocus();
        QVERIFY(button->hasFocus());
        for (const Rgb face : faces) {
            button->setColours(Rgb{0, 0, 0}, face);
            const QImage image = button->grab().toImage();
            const qreal ratio = image.devicePixelRatio();
            const auto at = [&](int x, int y) {
                return image.pixelColor(int(x * ratio), int(y * ratio));
            };
            const QColor faceColour = qt::toColor(face);
            QCOMPARE(at(8, 8), faceColour);
            const QString what = faceColour.name();
            for (const QPoint p : {QPoint(0, 0), QPoint(1, 20), QPoint(96, 48), QPoint(50, 47)}) {
                QVERIFY2(contrastRatio(rgbOf(at(p.x(), p.y())), Rgb{}) >= 3, qPrintable(what));
            }
            for (const QPoint p : {QPoint(3, 3), QPoint(2, 20), QPoint(93, 45), QPoint(50, 46)}) {
                QVERIFY2(contrastRatio(rgbOf(at(p.x(), p.y())), face) >= 3, qPrintable(what));
            }
        }
        button->clearFocus();
        button->setColours(Rgb{0, 0, 0}, Rgb{255, 255, 0});
        QCOMPARE(button->grab().toImage().pixelColor(3, 3), QColor(255, 255, 0));  // no ring
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
