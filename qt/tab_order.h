#pragma once

#include <QWidget>
#include <span>

#include "form/placement.h"
#include "form/window_description.h"
#include "qt/qt_text.h"

namespace qt {

// Tab walks the rows' controls (the children of `parent` named as the rows) in the
// description's tab order; the first of them has the focus.
inline void WalkInTabOrder(QWidget& parent, std::span<const form::ControlRow> rows) {
    QWidget* before = nullptr;
    for (const form::ControlRow* row : form::TabOrder(rows)) {
        auto* w = parent.findChild<QWidget*>(ToQString(row->name));
        if (before == nullptr) {
            w->setFocus();
        } else {
            QWidget::setTabOrder(before, w);
        }
        before = w;
    }
}

}  // namespace qt
