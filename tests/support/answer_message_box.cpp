#include "answer_message_box.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace window::testing {

void AnswerNextBox(SeenBox* seen) {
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
        poll->deleteLater();
    });
    poll->start(10);
}

}  // namespace window::testing
