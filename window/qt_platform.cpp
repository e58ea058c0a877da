#include "window/qt_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "window/qt_text.h"

namespace window {

void QtMessageBox::Show(std::string_view title, std::string_view prompt) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(prompt), QMessageBox::Ok,
                    parent_.data());
    box.setObjectName("calculatorMessage");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

calc::NumberFormat QtLocaleSource::Format() const { return FormatOf(locale_); }

void QtProgramExit::ExitNow() {
    // Every window goes at once, so nothing more can be clicked; the event loop then ends
    // and main returns. Nothing asks, nothing is saved.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

}  // namespace window
