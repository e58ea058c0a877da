#pragma once

#include <QMessageBox>
#include <QString>

namespace window::testing {

struct SeenBox {
    bool seen = false;
    QString title, text;
    qsizetype buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Information;
    bool modal = false;
    int width = 0;
};

// Waits for the next modal message box, notes what it shows and presses its only button.
void AnswerNextBox(SeenBox* seen);

}  // namespace window::testing
