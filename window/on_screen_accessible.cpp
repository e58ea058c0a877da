#include "window/on_screen_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QWidget>

namespace window {
namespace {

constexpr char kShownChildren[] = "table54bShownChildren";

class ShownChildren : public QAccessibleWidget {
  public:
    explicit ShownChildren(QWidget* w) : QAccessibleWidget(w) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (c == nullptr) return -1;
        return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(c->object())));
    }

  private:
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w != nullptr && !w->isWindow() && !w->isHidden()) shown.append(w);
        }
        return shown;
    }
};

QAccessibleInterface* ShownChildrenFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (w == nullptr || !w->property(kShownChildren).toBool()) return nullptr;
    return new ShownChildren(w);
}

}  // namespace

void ListOnlyShownChildren(QWidget& container) {
    static const bool installed = [] {
        QAccessible::installFactory(&ShownChildrenFactory);
        return true;
    }();
    (void)installed;
    container.setProperty(kShownChildren, true);
}

}  // namespace window
