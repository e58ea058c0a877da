#include "window/qt_platform.h"

#include <QApplication>
#include <QWidget>

namespace window {

calc::NumberFormat QtLocaleSource::Format() const { return qt::FormatOf(locale_); }

void QtProgramExit::ExitNow() {
    // Every window goes at once, so nothing more can be clicked; the event loop then ends
    // and main returns. Nothing asks, nothing is saved.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

}  // namespace window
