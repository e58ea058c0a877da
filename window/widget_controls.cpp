#include "window/widget_controls.h"

#include <stdexcept>

namespace window {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void WidgetControls::Add(QLineEdit* edit) {
    entries_[edit->objectName().toStdString()] = Entry{edit, nullptr, nullptr, false};
}

void WidgetControls::Add(QComboBox* combo) {
    entries_[combo->objectName().toStdString()] = Entry{nullptr, combo, nullptr, false};
}

void WidgetControls::Add(QLabel* label, bool sizesItself) {
    entries_[label->objectName().toStdString()] = Entry{nullptr, nullptr, label, sizesItself};
}

const WidgetControls::Entry& WidgetControls::Find(std::string_view name) const {
    const auto it = entries_.find(std::string(name));
    if (it == entries_.end()) throw std::logic_error("no control named " + std::string(name));
    return it->second;
}

std::string WidgetControls::Text(std::string_view name) const {
    const Entry& e = Find(name);
    if (e.edit != nullptr) return e.edit->text().toStdString();
    if (e.combo != nullptr) return e.combo->currentText().toStdString();
    return e.label->text().toStdString();
}

void WidgetControls::SetText(std::string_view name, std::string_view text) {
    const Entry& e = Find(name);
    const QString value = ToQString(text);
    if (e.edit != nullptr) {
        e.edit->setText(value);
    } else if (e.combo != nullptr) {
        e.combo->setEditText(value);
    } else {
        e.label->setText(value);
        if (e.sizesItself) e.label->adjustSize();
    }
}

bool WidgetControls::IsVacuumSelected() const { return vacuum_ != nullptr && vacuum_->isChecked(); }

}  // namespace window
