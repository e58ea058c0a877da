#include "window/result_label.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "window/fit_text.h"

namespace window {

QString ResultLabel::ShownText() const {
    const QString whole = text();
    if (whole.contains('\n')) return whole;
    const QFontMetrics metrics(font());
    const int room = TextRoom(*this);
    if (metrics.horizontalAdvance(whole) <= room) return whole;
    return metrics.elidedText(whole, Qt::ElideRight, room);
}

bool ResultLabel::event(QEvent* event) {
    if (event->type() == QEvent::Enter) {
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setFocusPolicy(Qt::NoFocus);  // which the toolkit gives it with the flags
    } else if (event->type() == QEvent::Leave && !hasSelectedText() &&
               QApplication::activePopupWidget() == nullptr) {
        setTextInteractionFlags(Qt::NoTextInteraction);  // its menu, if open, keeps it
        setFocusPolicy(Qt::NoFocus);
    }
    return QLabel::event(event);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    const QString shown = ShownText();
    if (shown == text()) return QLabel::paintEvent(event);
    QFrame::paintEvent(event);  // the border alone
    QPainter painter(this);
    QRect room = contentsRect();
    room.setLeft(room.left() + std::max(indent(), 0));
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

}  // namespace window
