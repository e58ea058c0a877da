#include "window/result_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace window {
namespace {

constexpr char kResult[] = "table54bResult";

class ResultAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ResultAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Label().text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        s.editable = false;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text, read only; a selection made with the mouse is reported.
    QString text(int start, int end) const override {
        return Label().text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Label().text().size()); }
    int selectionCount() const override { return Label().hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !Label().hasSelectedText()) return;
        *start = Label().selectionStart();
        *end = *start + static_cast<int>(Label().selectedText().size());
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    const QLabel& Label() const { return *static_cast<const QLabel*>(widget()); }
};

QAccessibleInterface* ResultFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || !label->property(kResult).toBool()) return nullptr;
    return new ResultAccessible(label);
}

}  // namespace

void MarkAsResult(QLabel& label) {
    static const bool installed = [] {
        QAccessible::installFactory(&ResultFactory);
        return true;
    }();
    (void)installed;
    label.setProperty(kResult, true);
}

void AnnounceResult(QLabel& label, const QString& before, const QString& now) {
    if (before == now || !QAccessible::isActive()) return;  // no screen reader listens
    QAccessibleTextUpdateEvent event(&label, 0, before, now);
    QAccessible::updateAccessibility(&event);
}

}  // namespace window
