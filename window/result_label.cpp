#include "window/result_label.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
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

void ResultLabel::Selectable(bool selectable) {
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);  // which the toolkit gives it with the flags
}

bool ResultLabel::event(QEvent* event) {
    if (event->type() == QEvent::Enter) {
        Selectable(true);
    } else if (event->type() == QEvent::Leave && !hasSelectedText() &&
               QApplication::activePopupWidget() == nullptr) {
        Selectable(false);  // its menu, if open, keeps it
    }
    return QLabel::event(event);
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (text().isEmpty()) return event->ignore();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Copy"), this, [this] {
        const bool drawnSelection = hasSelectedText() && ShownText() == text();
        QApplication::clipboard()->setText(drawnSelection ? selectedText() : text());
    });
    menu->addAction(QStringLiteral("Select All"), this, [this] {
        Selectable(true);
        setSelection(0, static_cast<int>(text().size()));
    });
    menu->popup(event->globalPos());
    event->accept();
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
