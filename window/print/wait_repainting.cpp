#include "window/print/wait_repainting.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <exception>
#include <thread>

namespace report {

void WaitRepainting(const std::function<void()>& work) {
    QEventLoop loop;
    std::exception_ptr failure;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued: the loop quits once it runs, even if the work ends before it starts.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    QGuiApplication::restoreOverrideCursor();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace report
