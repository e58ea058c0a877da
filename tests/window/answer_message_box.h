/*
 * Arms a timer before a modal message box opens, since the call that opens the box blocks the
 * test; the box's own event loop then runs the timer, which fills the caller's SeenBox and closes
 * the box.
 */
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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
void AnswerNextBox(SeenBox* seen) {
    // The caller's SeenBox has to live until a box was answered, as the timer writes through the
    // pointer.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->buttons = box->buttons().size();
        seen->icon = box->icon();
        seen->modal = box->isModal();
        seen->width = box->width();
        box->buttons().front()->click();
        // Not a plain delete, because this code runs inside the timer's own signal.
        poll->deleteLater();
    });
    poll->start(10);
}

}  // namespace window::testing
