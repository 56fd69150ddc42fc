#include "window/first_frame.h"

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
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // The expose handler paints and flushes; report once it has returned.
            QTimer::singleShot(0, this, [this] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("first-frame %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

void reportFirstFrame(QWidget& window) {
    if (QWindow* handle = window.windowHandle()) {
        handle->installEventFilter(new FirstFrameWatcher(handle));
    }
}

}  // namespace vilkara::qt
