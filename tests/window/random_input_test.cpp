// Random input on the real window (offscreen): mouse clicks anywhere, keys with and without Alt,
// menu commands and clock advances. Before each event the test works out which of the machine's
// inputs the toolkit should turn it into (a click on the enabled button under the pointer, the
// one usable button of an access key, the focused button on Space, nothing at all, ...) and gives
// that input to a referee machine of random play. After every event the window's machine must
// equal the referee's, random play's invariants must hold, and every widget must show exactly
// what its control says.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "midend/readings.h"
#include "mirror.h"
#include "random_play.h"
#include "reference.h"
#include "window/control_widgets.h"
#include "window/machine_window.h"

using namespace vilkara;
using vilkara::qt::MachineWindow;
using vilkara::random_play::Input;
using vilkara::random_play::Referee;
using Id = ControlId;
using vilkara::testing::mirrorProblem;

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::size_t kRecent = 30;
constexpr int kEventsPerSeed = 4000;

// VILKARA_RANDOM_INPUT_EVENTS plays longer (or shorter) runs of the same seeds.
int eventsPerSeed() {
    const char* value = std::getenv("VILKARA_RANDOM_INPUT_EVENTS");
    return value != nullptr && *value != '\0' ? std::atoi(value) : kEventsPerSeed;
}

std::string name(Id id) {
    return std::string(controlName(id));
}

bool usable(const frmvl& m, Id id) {
    const Control& c = m.control(id);
    return c.kind == ControlKind::Button && c.visible && c.enabled;
}

// A usable button, or an enabled menu command.
bool reaches(const frmvl& m, Id id) {
    const Control& c = m.control(id);
    return usable(m, id) || (c.kind == ControlKind::Menu && c.enabled && id != Id::menufile);
}

// The machine's input the event should cause; empty when it should cause none.
using Expected = std::optional<Input>;

Input clickOf(Id id) {
    return Input{Input::Kind::Click, id, 0};
}

std::string describe(const Expected& e) {
    return e ? random_play::describe(*e) : std::string("nothing");
}

QChar accessKey(const std::string& caption) {
    const char key = accessKeyOf(caption);
    return key ? QChar::fromLatin1(key) : QChar();
}

Qt::Key keyOf(QChar accessKey) {
    const char16_t c = accessKey.unicode();
    if (c >= u'0' && c <= u'9') return static_cast<Qt::Key>(Qt::Key_0 + (c - u'0'));
    return static_cast<Qt::Key>(Qt::Key_A + (c - u'a'));
}

// A key held down: its press, `repeats` auto-repeated presses, each to wherever the keyboard is
// by then, and its release.
void holdKey(QWidget& window, Qt::Key k, Qt::KeyboardModifiers modifiers, int repeats) {
    const auto focus = [&window] {
        QWidget* w = QApplication::focusWidget();
        return w ? w : &window;
    };
    QTest::keyPress(focus(), k, modifiers);
    const QString text = QKeySequence(k).toString().toLower();
    for (int r = 0; r < repeats; ++r) {
        QTest::simulateEvent(focus(), true, k, modifiers, text.size() == 1 ? text : " ", true);
    }
    QTest::keyRelease(focus(), k, modifiers);
}

// Keeps the window from painting its backing store: repainting after every event was most of a
// step's time, and nothing here reads the backing store (a face is checked on a fresh grab()).
class NoRepaint final : public QObject {
  public:
    explicit NoRepaint(QWidget& window) : window_(window) { window_.installEventFilter(this); }
    ~NoRepaint() override { window_.removeEventFilter(this); }
    NoRepaint(const NoRepaint&) = delete;
    NoRepaint& operator=(const NoRepaint&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == &window_ && event->type() == QEvent::UpdateRequest;
    }

  private:
    QWidget& window_;
};

enum class Means { Mouse, AltKey, PlainKey, Space, FunctionKey, Menu, Clock };
constexpr std::size_t kMeans = 7;

// How one game is played, drawn afresh at each New Game: some games idle their clock away, some
// hurry through hands, some double everything, some pay out and stop.
struct Style : random_play::ButtonAppetite {
    double advance = 0.2;
    bool longWaits = false;
    double pause = 0.02, stop = 0.004;
};

class Player {
  public:
    Player(std::uint64_t seed, MachineWindow& window) : seed_(seed), rng_(seed), window_(window) {}

    // Plays `events` events; returns the report of the first failure, or "".
    std::string play(int events) {
        if (auto d = random_play::gameDifference(referee_.machine(), window_.midend().game());
            !d.empty()) {
            return report("a fresh window's game differs from a fresh machine in " + d);
        }
        if (auto bad = mirrorProblem(window_); !bad.empty()) return report(bad);
        for (int e = 1; e <= events; ++e) {
            const std::string broken = event();
            if (!broken.empty()) return report(broken);
        }
        return {};
    }

    const Referee& referee() const { return referee_; }
    // How the events came, and how many of each reached a usable button or command.
    std::string means() const {
        static constexpr std::array<const char*, kMeans> kNames = {
            "mouse", "Alt+key", "plain key", "Space", "F2/F12", "menu command", "clock"};
        std::string out;
        for (std::size_t k = 0; k < kMeans; ++k) {
            out += std::string(k ? ", " : "") + kNames[k] + ' ' + std::to_string(counts_[k].events);
            if (k + 1 < kMeans) out += " (" + std::to_string(counts_[k].clicks) + " clicked)";
        }
        return out + "; the File menu opened by mouse " + std::to_string(menusOpened_) +
               " times, closed by Escape " + std::to_string(menusClosed_) + " times";
    }
    int clicksBy(Means means) const { return counts_[static_cast<std::size_t>(means)].clicks; }
    Referee& referee() { return referee_; }
    // Events are numbered as the recent list numbers them (a held button is two: press, release).
    std::string report(const std::string& what) const {
        std::string out = "seed " + std::to_string(seed_) + ", event " + std::to_string(events_) +
                          ": " + what + "\n  state: " + referee_.state() + "\n  recent events:\n";
        for (const std::string& r : recent_) out += "    " + r + '\n';
        return out;
    }

  private:
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::int64_t logUniform(double lo, double hi) {
        const double v =
            std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng_));
        return std::max<std::int64_t>(1, std::llround(v));
    }

    // The referee's machine, which the window's game must equal after every step.
    const frmvl& m() const { return referee_.machine(); }
    bool running() const { return m().menustop.enabled; }

    void newStyle() {
        style_.advance = 0.05 + 0.3 * uniform();
        style_.longWaits = uniform() < 0.4;
        style_.coin = 0.02 + 0.6 * uniform();
        style_.bet = 0.02 + 0.4 * uniform();
        style_.lock = 0.1 + 0.9 * uniform();
        style_.draw = 0.2 + 0.8 * uniform();
        style_.doubleUp = 0.05 + 1.5 * uniform();
        style_.pay = 0.05 + 0.9 * uniform();
        style_.pause = 0.005 + 0.05 * uniform();
        style_.stop = 0.0002 + 0.004 * uniform();
    }

    // ---- Choosing -------------------------------------------------------------------------------

    std::int64_t chooseAdvance() {
        const double a = uniform();
        if (a < 0.3) {
            if (const auto due = m().nextDue()) {
                // Onto the next due timer, or a millisecond short of it.
                return std::max<std::int64_t>(1, *due - m().now() - (a < 0.08 ? 1 : 0));
            }
        }
        if (a < 0.7) return logUniform(1, 2 * kSecond);
        if (a < 0.95 || !style_.longWaits) return logUniform(kSecond, 5 * kMinute);
        return logUniform(kMinute, 20 * kMinute);
    }

    // A button worth pressing now, weighted so that whole hands get played.
    std::optional<Id> chooseButton() {
        const auto weights = random_play::buttonWeights(style_);
        double sum = 0;
        for (const auto& [id, w] : weights) sum += usable(m(), id) ? w : 0;
        if (sum <= 0) return std::nullopt;
        double pick = uniform() * sum;
        for (const auto& [id, w] : weights) {
            if (!usable(m(), id)) continue;
            if (pick < w) return id;
            pick -= w;
        }
        return std::nullopt;
    }

    // ---- Events ---------------------------------------------------------------------------------

    std::string event() {
        const double r = uniform();
        if (!running()) {
            // Between games: look around a little, then start the next.
            if (r < 0.15) return advance(chooseAdvance());
            if (r < 0.25) return clickAt(randomPoint());
            if (r < 0.3) return key(randomKey(), uniform() < 0.3);
            if (r < 0.65) return command(Id::menudeal);
            return key(Qt::Key_F2, false);
        }
        if (r < style_.advance) return advance(chooseAdvance());
        if (r < style_.advance + 0.08) return clickAt(randomPoint());
        if (r < style_.advance + 0.12) {
            const Id any = static_cast<Id>(below(kControlCount));
            if (m().control(any).kind != ControlKind::Menu) return clickAt(centreOf(any));
            return commandByMouse(any == Id::menuexit ? Id::menufile : any);
        }
        if (r < style_.advance + 0.17) return key(randomKey(), uniform() < 0.4);
        if (r < style_.advance + 0.19) {
            // A held key, most often that of a usable button.
            const std::optional<Id> button = chooseButton();
            const bool own = button && uniform() < 0.8;
            const Qt::Key k = own ? keyOf(accessKey(m().control(*button).caption))
                                  : static_cast<Qt::Key>(Qt::Key_A + below(26));
            const double which = uniform();
            const Qt::Key held = which < 0.2 ? Qt::Key_Space : which < 0.25 ? Qt::Key_F12 : k;
            return key(held, held != Qt::Key_F12 && uniform() < 0.4, 1 + below(3));
        }
        const double c = uniform();
        if (c < (m().paused == 1 ? 0.25 : style_.pause)) {
            return uniform() < 0.5 ? command(Id::menupause) : key(Qt::Key_F12, false);
        }
        if (c < 0.3 && uniform() < style_.stop / 0.3) return command(Id::menustop);
        if (c < 0.3 && uniform() < 0.001) {
            return uniform() < 0.5 ? command(Id::menudeal) : key(Qt::Key_F2, false);
        }
        const std::optional<Id> button = chooseButton();
        if (!button) return advance(chooseAdvance());
        const double how = uniform();
        if (how < 0.45) return clickAt(centreOf(*button));
        if (how < 0.5) return hold(*button, chooseAdvance(), uniform() < 0.7);
        const QWidget* focused = QApplication::focusWidget();
        if (how < 0.6 && focused == window_.widgetFor(*button)) return key(Qt::Key_Space, false);
        const Qt::Key k = keyOf(accessKey(m().control(*button).caption));
        return key(k, how < 0.8);
    }

    QPoint randomPoint() { return QPoint(below(window_.width()), below(window_.height())); }

    QPoint centreOf(Id id) {
        const QWidget* w = window_.widgetFor(id);
        return w->mapTo(&window_, w->rect().center());
    }

    Qt::Key randomKey() {
        static constexpr std::array<Qt::Key, 7> kOthers = {
            Qt::Key_F2,  Qt::Key_F12,    Qt::Key_Space, Qt::Key_Return,
            Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Space};
        const int k = below(36 + static_cast<int>(kOthers.size()));
        if (k < 26) return static_cast<Qt::Key>(Qt::Key_A + k);
        if (k < 36) return static_cast<Qt::Key>(Qt::Key_0 + (k - 26));
        return kOthers[static_cast<std::size_t>(k - 36)];
    }

    std::string advance(std::int64_t ms) {
        const Input input{Input::Kind::Advance, Id{}, ms};
        return apply(Means::Clock, "advance " + std::to_string(ms) + " ms", input,
                     [&] { window_.advance(ms); });
    }

    // A menu command through its action, as the File menu gives it.
    std::string command(Id id) {
        if (uniform() < 0.5) return commandByMouse(id);
        return apply(Means::Menu, "menu " + name(id), clickOf(id),
                     [&] { window_.actionFor(id)->trigger(); });
    }

    // File opened with the mouse and the command's item clicked; for menufile itself the menu
    // is only opened.
    std::string commandByMouse(Id id) {
        QMenuBar* bar = window_.menuBar();
        const QPoint title =
            bar->mapTo(&window_, bar->actionGeometry(bar->actions().front()).center());
        const Expected expected = id == Id::menufile ? Expected{} : Expected{clickOf(id)};
        std::string broken;
        const std::string what = "mouse on File, then on " + name(id);
        std::string result = apply(Means::Menu, what, expected, [&] {
            QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, title);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                broken = "a click on File opened no menu";
                return;
            }
            ++menusOpened_;
            if (id != Id::menufile) {
                const QPoint item = menu->actionGeometry(window_.actionFor(id)).center();
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, item);
            }
        });
        return broken.empty() ? result : broken;
    }

    std::string clickAt(QPoint p) {
        QWidget* hit = window_.childAt(p);
        QMenuBar* bar = window_.menuBar();
        const bool onMenuBar = hit && (hit == bar || bar->isAncestorOf(hit));
        Expected expected;
        std::string what = "mouse at (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) +
                           ") on " +
                           (onMenuBar ? std::string("the menu bar")
                            : hit     ? hit->objectName().toStdString()
                                      : std::string("the window"));
        if (hit && !onMenuBar) {
            if (auto id = findControl(hit->objectName().toStdString())) {
                // A card on show stands for the lock button of its seat, found by its left edge.
                if (kCardPictures.contains(*id)) {
                    static constexpr std::array<int, 5> kSeatLeft = {333, 460, 586, 714, 844};
                    const auto seat = std::find(kSeatLeft.begin(), kSeatLeft.end(), hit->x());
                    id.reset();
                    if (seat != kSeatLeft.end())
                        id = kLockButtons[static_cast<int>(seat - kSeatLeft.begin())];
                }
                if (id && usable(m(), *id)) expected = clickOf(*id);
            }
        }
        return apply(Means::Mouse, what, expected, [&] {
            QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        });
    }

    // The button pressed, the clock run on while it is held (timers fire, the game may end), then
    // released on it or elsewhere: a click only if it was usable throughout and the release is
    // on it.
    std::string hold(Id button, std::int64_t ms, bool releaseOnIt) {
        const QPoint p = centreOf(button);
        if (window_.childAt(p) != window_.widgetFor(button)) return clickAt(p);
        const bool usableAtPress = usable(m(), button);
        std::string broken = apply(
            Means::Mouse, "press on " + name(button) + ", advance " + std::to_string(ms) + " ms",
            Input{Input::Kind::Advance, Id{}, ms}, [&] {
                QTest::mousePress(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
                window_.advance(ms);
            });
        if (!broken.empty()) return broken;
        const QPoint q = releaseOnIt ? p : randomPoint();
        const bool onIt = window_.widgetFor(button)->geometry().contains(
            window_.centralWidget()->mapFrom(&window_, q));
        Expected expected;
        if (usableAtPress && usable(m(), button) && onIt) expected = clickOf(button);
        return apply(Means::Mouse,
                     "release at (" + std::to_string(q.x()) + ", " + std::to_string(q.y()) + ")",
                     expected, [&] {
                         QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                             q);
                     });
    }

    // A key typed, or held for `repeats` auto-repeated presses: a held key is one press.
    std::string key(Qt::Key k, bool alt, int repeats = 0) {
        QWidget* focused = QApplication::focusWidget();
        QWidget* target = focused ? focused : &window_;
        Expected expected;
        if (!alt && k == Qt::Key_F2) expected = clickOf(Id::menudeal);
        if (!alt && k == Qt::Key_F12) expected = clickOf(Id::menupause);
        const bool letter = k >= Qt::Key_A && k <= Qt::Key_Z;
        const bool digit = k >= Qt::Key_0 && k <= Qt::Key_9;
        // While the menu bar has the keyboard (Escape from a menu leaves it there), a letter or a
        // digit is the menus', with Alt or without.
        const bool menusHoldKeys =
            QApplication::activePopupWidget() != nullptr || window_.menuBar()->hasFocus();
        if ((letter || digit) && !menusHoldKeys) {
            // Alt+key and the plain key alike: the one usable button with that access key.
            const QChar c = letter ? QChar(u'a' + (k - Qt::Key_A)) : QChar(u'0' + (k - Qt::Key_0));
            std::vector<Id> hits;
            for (const ControlId id : kAllControls) {
                if (usable(m(), id) && accessKey(m().control(id).caption) == c) {
                    hits.push_back(id);
                }
            }
            if (hits.size() == 1) expected = clickOf(hits.front());
        }
        // Space and Enter click the focused button, with Alt too.
        if ((k == Qt::Key_Space || k == Qt::Key_Return) && focused) {
            if (const auto id = findControl(focused->objectName().toStdString())) {
                if (usable(m(), *id)) expected = clickOf(*id);
            }
        }
        const std::string keyName = QKeySequence(k).toString().toStdString();
        std::string what = std::string(alt ? "Alt+" : "") + keyName +
                           (repeats ? " held for " + std::to_string(repeats) + " repeats" : "") +
                           " to " + (focused ? focused->objectName().toStdString() : "the window");
        const Means means = k == Qt::Key_Space                    ? Means::Space
                            : k == Qt::Key_F2 || k == Qt::Key_F12 ? Means::FunctionKey
                            : alt                                 ? Means::AltKey
                                                                  : Means::PlainKey;
        const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        return apply(means, what, expected, [&] {
            if (repeats == 0) return QTest::keyClick(target, k, modifiers);
            holdKey(window_, k, modifiers, repeats);
        });
    }

    // Sends one event, gives the referee what it should cause, and checks everything.
    template <typename Send>
    std::string apply(Means means, std::string what, const Expected& expected, Send send) {
        what += " -> " + describe(expected);
        auto& count = counts_[static_cast<std::size_t>(means)];
        ++count.events;
        if (expected && expected->kind == Input::Kind::Click && reaches(m(), expected->id)) {
            ++count.clicks;
        }
        if (recent_.size() == kRecent) recent_.pop_front();
        recent_.push_back(std::to_string(++events_) + ": " + what);

        const bool wasRunning = running();
        QWidget* focusedBefore = QApplication::focusWidget();
        send();
        QCoreApplication::processEvents();
        // Only the player moves the focus onto a coin, Pay, Bet, Double, Small or Big: by Tab, by
        // pointing, or by a key that several usable buttons share.
        const bool playerMovesFocus =
            means == Means::Mouse ||
            ((means == Means::AltKey || means == Means::PlainKey) && !expected);
        QWidget* focusedAfter = QApplication::focusWidget();
        if (!playerMovesFocus && focusedAfter != focusedBefore && focusedAfter) {
            const auto id = findControl(focusedAfter->objectName().toStdString());
            if (id && takesFocusOnlyFromPlayer(*id)) {
                return "the focus moved on its own to " + name(*id);
            }
        }
        // A click on File, a disabled item, or Space or Return on the menu bar (which keeps the
        // keyboard after Escape) leaves the menu open: Escape closes it, as a player would.
        for (int escapes = 0; QWidget* popup = QApplication::activePopupWidget(); ++escapes) {
            if (escapes == 3) return "the File menu does not close on Escape";
            recent_.back() += escapes == 0 ? ", Escape" : " Escape";
            ++menusClosed_;
            QTest::keyClick(popup, Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        if (expected) {
            if (auto broken = referee_.step(*expected); !broken.empty()) {
                return "the machine itself: " + broken;
            }
        }
        if (auto d = random_play::gameDifference(referee_.machine(), window_.midend().game());
            !d.empty()) {
            return "the window's game differs from the referee's machine in " + d;
        }
        if (auto bad = mirrorProblem(window_); !bad.empty()) return bad;
        if (uniform() < 0.02) {
            if (auto bad = paintedFaceProblem(); !bad.empty()) return bad;
        }
        if (!wasRunning && running()) newStyle();
        if (!window_.isActiveWindow()) return "the window lost the keyboard";
        return {};
    }

    // A visible button's painted face, inside the bevel and the focus ring (4 pixels between
    // them) and clear of the caption, is exactly its control's colour.
    std::string paintedFaceProblem() {
        std::vector<Id> shown;
        for (const ControlId id : kAllControls) {
            if (m().control(id).kind == ControlKind::Button && m().control(id).visible) {
                shown.push_back(id);
            }
        }
        if (shown.empty()) return {};
        const Id id = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
        const Rgb back = m().control(id).back;
        const QImage image = window_.widgetFor(id)->grab().toImage();
        const int at = static_cast<int>(std::lround(5 * image.devicePixelRatio()));
        const QColor painted = image.pixelColor(at, at);
        if (painted != QColor(back.r, back.g, back.b)) {
            return name(id) + " paints " + painted.name().toStdString() +
                   " where its control says " + QColor(back.r, back.g, back.b).name().toStdString();
        }
        return {};
    }

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    MachineWindow& window_;
    Referee referee_;
    Style style_;
    std::deque<std::string> recent_;
    std::uint64_t events_ = 0;
    struct Count {
        int events = 0, clicks = 0;  // clicks: events that reached a usable button or command
    };
    std::array<Count, kMeans> counts_{};
    int menusOpened_ = 0, menusClosed_ = 0;
};

}  // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

  private slots:
    // A held Alt+letter presses once, as a held plain letter does: a held Alt+D dealt and then
    // drew with the second Deal of the same key, a held Alt+C dropped coin after coin, a held
    // Alt+4 toggled the lock on and off, and a held F12 paused and resumed. Found by random
    // input, seeds 1 (event 204), 2 (244) and 3 (29).
    void heldAccessKeyPressesOnce_data() {
        QTest::addColumn<bool>("alt");
        QTest::newRow("Alt+letter") << true;
        QTest::newRow("plain letter") << false;
    }
    void heldAccessKeyPressesOnce() {
        QFETCH(bool, alt);
        const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        MachineWindow window(game::Generator{}, MachineWindow::Clock::Manual);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const game::Game& m = window.midend().game();
        QTest::keyClick(&window, Qt::Key_F2);

        holdKey(window, Qt::Key_C, modifiers, 3);  // Drop 50 &Cents
        QCOMPARE(m.credits, Currency::cents(50));

        holdKey(window, Qt::Key_F12, Qt::NoModifier, 3);  // Pause, a menu command's key
        QVERIFY(m.paused);
        holdKey(window, Qt::Key_F12, Qt::NoModifier, 2);
        QVERIFY(!m.paused);

        holdKey(window, Qt::Key_D, modifiers, 3);  // &Deal, then the second &Deal in its place
        QCOMPARE(m.credits, Currency::cents(30));
        QVERIFY(window.midend().control(Id::cmdjako2).visible);
        QCOMPARE(m.phase, game::Phase::Locking);  // the hand still waits for its draw

        holdKey(window, Qt::Key_4, modifiers, 3);  // Lock&4
        QVERIFY(m.seats[3].held);

        QCOMPARE(mirrorProblem(window), std::string());
    }

    void everyEventIsMirroredExactly_data() {
        QTest::addColumn<quint64>("seed");
        // A fixed list, so a failure in CI is the same failure everywhere.
        for (quint64 seed : {1, 2, 3, 5, 8, 13, 21, 34}) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
        }
    }

    // Thousands of random events on one window; "Exit" at the end must end the event loop.
    void everyEventIsMirroredExactly() {
        QFETCH(quint64, seed);
        MachineWindow window(game::Generator{}, MachineWindow::Clock::Manual);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        Player player(seed, window);
        std::string failure;
        {
            const NoRepaint noRepaint(window);
            failure = player.play(eventsPerSeed());
        }
        const random_play::Coverage c = player.referee().coverage();
        qInfo("seed %llu covered %s; events: %s", static_cast<unsigned long long>(seed),
              random_play::summary(c).c_str(), player.means().c_str());
        // Qt Test cuts long messages: the whole report goes to the log first.
        if (!failure.empty()) qWarning("%s", failure.c_str());
        QVERIFY2(failure.empty(), failure.substr(0, failure.find('\n')).c_str());

        // A run that never reached a phase, or never clicked by some means, proves nothing of it.
        if (eventsPerSeed() >= kEventsPerSeed) {
            QVERIFY(c.games > 8);
            QVERIFY(c.hands > 100);
            QVERIFY(c.doubleUps > 5);
            QVERIFY(c.pauses > 5);
            QVERIFY(c.overByTime > 0);
            for (Means means : {Means::Mouse, Means::AltKey, Means::PlainKey, Means::Space,
                                Means::FunctionKey, Means::Menu}) {
                QVERIFY(player.clicksBy(means) > 0);
            }
        }

        // Exit, through its action inside the event loop, ends the loop as main()'s does.
        QTimer::singleShot(0, &window, [&] { window.actionFor(Id::menuexit)->trigger(); });
        // Only a watchdog against a window that never closes; nothing here is timed.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(window.midend().exitRequested());
        QVERIFY(!window.isVisible());
        const std::string exited =
            player.referee().step(Input{Input::Kind::Click, Id::menuexit, 0});
        QVERIFY2(exited.empty(), exited.c_str());
        const std::string d =
            random_play::gameDifference(player.referee().machine(), window.midend().game());
        QVERIFY2(d.empty(), d.c_str());
    }
};

QTEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
