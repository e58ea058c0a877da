#pragma once

// For the start-up benchmark: at the window's first expose, writes the monotonic clock in
// nanoseconds on standard output and ends the process at once (the time to exit is not
// the user's to wait for), so that scripts/startup_ratio.py can time a whole process from
// its spawn to its first frame with the same clock.

#include <unistd.h>

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace bench {

class FirstExpose : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n",
                            static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
                std::fflush(stdout);
                _exit(0);
            }
        }
        return QObject::eventFilter(watched, event);
    }

    // Watches the widget's native window; call after the widget exists, before show().
    void Watch(QWidget& widget) {
        widget.winId();  // makes the native window now
        widget.windowHandle()->installEventFilter(this);
    }
};

}  // namespace bench
