/*
 * Shows a notice in a message box and holds the caller until it is dismissed.
 */
#include "about/qt_notice.h"

#include <QMessageBox>

namespace about {

void QtNotice::Show(std::string_view title, std::string_view prompt) {
    // The views carry lengths, not terminators; a parent already destroyed reads as null.
    QMessageBox box(QMessageBox::NoIcon,
                    QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                    QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size())),
                    QMessageBox::Ok, parent_.data());
    box.setObjectName("aboutMessage");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace about
