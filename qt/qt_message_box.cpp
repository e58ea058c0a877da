#include "qt/qt_message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

#include "qt/qt_text.h"

namespace qt {

void WidenForTitle(QMessageBox& box) {
    // The box sizes itself to its prompt; a window manager then cuts a longer title short
    // ("Check... value"). Room for the title, the frame's buttons and its icon, laid under
    // the prompt as an empty row of that width.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    const int frame = 4 * title.height() + 8 * title.averageCharWidth();
    const int width = title.horizontalAdvance(box.windowTitle()) + frame;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void QtMessageBox::Show(std::string_view title, std::string_view prompt) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(prompt), QMessageBox::Ok,
                    parent_.data());
    box.setObjectName(objectName_);
    box.setTextFormat(Qt::PlainText);
    WidenForTitle(box);
    box.exec();
}

}  // namespace qt
