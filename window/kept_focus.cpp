#include "window/kept_focus.h"

#include <QLineEdit>
#include <QWidget>

namespace window {

KeptFocus::KeptFocus(QWidget& window) : focus_(window.focusWidget()) {
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        edits_.push_back({edit, edit->cursorPosition(), edit->selectionStart(),
                          static_cast<int>(edit->selectedText().size())});
    }
}

KeptFocus::~KeptFocus() {
    if (QWidget* focus = focus_.data(); focus != nullptr && focus->isVisible()) {
        focus->setFocus(Qt::OtherFocusReason);
    }
    for (const Edit& e : edits_) {
        QLineEdit* edit = e.edit.data();
        if (edit == nullptr) continue;
        if (e.selectionLength == 0) {
            edit->deselect();
            edit->setCursorPosition(e.cursor);
        } else if (e.cursor == e.selectionStart) {  // selected leftwards
            edit->setSelection(e.selectionStart + e.selectionLength, -e.selectionLength);
        } else {
            edit->setSelection(e.selectionStart, e.selectionLength);
        }
    }
}

}  // namespace window
