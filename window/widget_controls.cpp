#include "window/widget_controls.h"

#include <stdexcept>
#include <string>

#include "qt/qt_text.h"

namespace window {

using form::Control;
using form::kControlCount;
using form::NameOf;
using qt::ToQString;
using qt::ToStdString;

WidgetControls::WidgetControls(const QWidget& root, QRadioButton* vacuumOption)
    : vacuum_(vacuumOption) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<Control>(i);
        const QString name = ToQString(NameOf(id));
        Entry& e = entries_[i];
        e.edit = root.findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
        e.combo = root.findChild<QComboBox*>(name, Qt::FindDirectChildrenOnly);
        e.label = root.findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
        e.sizesItself = e.label != nullptr && e.label->property(kSizesItself).toBool();
        if (e.edit == nullptr && e.combo == nullptr && e.label == nullptr) {
            throw std::logic_error("the window has no control " + std::string(NameOf(id)));
        }
    }
    if (vacuum_ == nullptr) throw std::logic_error("the window has no Vacuum option");
}

std::string WidgetControls::Text(Control c) const {
    const Entry& e = entries_[static_cast<std::size_t>(c)];
    if (e.edit != nullptr) return ToStdString(e.edit->text());
    if (e.combo != nullptr) return ToStdString(e.combo->currentText());
    return ToStdString(e.label->text());
}

void WidgetControls::SetText(Control c, std::string_view text) {
    const Entry& e = entries_[static_cast<std::size_t>(c)];
    const QString value = ToQString(text);
    if (e.edit != nullptr) {
        e.edit->setText(value);
    } else if (e.combo != nullptr) {
        e.combo->setEditText(value);
    } else {
        e.label->setText(value);
        if (e.sizesItself) e.label->adjustSize();
        if (c == Control::Label1 || c == Control::Label6) NameByCaptions();
    }
}

bool WidgetControls::IsVacuumSelected() const { return vacuum_->isChecked(); }

void WidgetControls::NameByCaptions() {
    auto entry = [this](Control c) -> Entry& { return entries_[static_cast<std::size_t>(c)]; };
    entry(Control::Text1).edit->setAccessibleName(entry(Control::Label1).label->text().trimmed());
    entry(Control::Label14)
        .label->setAccessibleName(entry(Control::Label6).label->text().trimmed());
}

}  // namespace window
