/*
 * Prints the wall-clock time of the window's first painted frame. reportFirstFrame starts the
 * report at once if the native window is already exposed; otherwise it filters that window's
 * events until an expose leaves it exposed. The report waits one event-loop turn, prints, quits if
 * asked, and the watcher then deletes itself.
 */
#include "window/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace vilkara::qt {

namespace {

class FirstFrameWatcher final : public QObject {
  public:
    FirstFrameWatcher(QObject* parent, bool thenQuit) : QObject(parent), thenQuit_(thenQuit) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        // The filter comes off at the first such expose, so later exposes never report again;
        // returning false still lets the window handle the event.
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            reportSoon();
        }
        return false;
    }

    // The expose handler paints and flushes; report once it has returned.
    void reportSoon() {
        QTimer::singleShot(0, this, [this] {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("first-frame %lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            if (thenQuit_) QCoreApplication::quit();
            deleteLater();
        });
    }

  private:
    bool thenQuit_;
};

}  // namespace

void reportFirstFrame(QWidget& window, bool thenQuit) {
    QWindow* handle = window.windowHandle();
    // A widget not yet shown has no native window, and then nothing is reported.
    if (!handle) return;
    auto* watcher = new FirstFrameWatcher(handle, thenQuit);
    // The offscreen platform exposes the window within show(), before a filter could see it.
    if (handle->isExposed()) {
        watcher->reportSoon();
    } else {
        handle->installEventFilter(watcher);
    }
}

}  // namespace vilkara::qt
