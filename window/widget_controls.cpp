#include "window/widget_controls.h"

#include <QFontMetricsF>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "form/spoken_texts.h"
#include "form/window_description.h"
#include "qt/qt_text.h"
#include "window/fit_text.h"
#include "window/result_accessible.h"

namespace window {

using form::Control;
using form::kTextControlCount;
using form::NameOf;
using qt::ToQString;
using qt::ToStdString;

WidgetControls::WidgetControls(const QWidget& root, QRadioButton* vacuumOption)
    : vacuum_(vacuumOption) {
    for (std::size_t i = 0; i < kTextControlCount; ++i) {
        const auto id = static_cast<Control>(i);
        const QString name = ToQString(NameOf(id));
        Entry& e = entries_[i];
        e.edit = root.findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
        e.combo = root.findChild<QComboBox*>(name, Qt::FindDirectChildrenOnly);
        e.label = root.findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
        // How a caption takes a new text is the window's description's to say.
        const form::ControlRow* row = form::FindRow(form::kForm1Controls, NameOf(id));
        e.sizesItself = e.label != nullptr && row != nullptr && row->sizesItself;
        e.fitsItsField = e.label != nullptr && row != nullptr && !row->sizesItself &&
                         row->border == form::Border::FixedSingle;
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
    if (e.toFit) return ToStdString(e.pending);
    return ToStdString(e.label->text());
}

void WidgetControls::SetText(Control c, std::string_view text) {
    Entry& e = entries_[static_cast<std::size_t>(c)];
    const QString value = ToQString(text);
    if (e.edit != nullptr) {
        e.edit->setText(value);
    } else if (e.combo != nullptr) {
        e.combo->setEditText(value);
    } else if (e.fitsItsField) {
        // A result is shown at the end of the command, once: a command writes it more than
        // once (the full number, then its rounded text), and each text a label is given is
        // told to a screen reader.
        e.pending = value;
        e.toFit = true;
        if (form::CaptionedBy(c) != nullptr) NameByCaptions();
    } else {
        e.label->setText(value);
        if (e.sizesItself) e.label->adjustSize();
        if (form::CaptionedBy(c) != nullptr) NameByCaptions();
    }
}

void WidgetControls::FitResults() {
    for (Entry& e : entries_) {
        if (!e.toFit) continue;
        e.toFit = false;
        // Its one new text, told to a screen reader once.
        const QString before = e.label->text();
        if (before != e.pending) e.label->setText(e.pending);
        e.pending.clear();
        FitCaption(*e.label);
        AnnounceResult(*e.label, before, e.label->text());
    }
}

form::DensityBasis WidgetControls::Basis() const {
    return vacuum_->isChecked() ? form::DensityBasis::Vacuum : form::DensityBasis::Air;
}

void WidgetControls::NameByCaptions() {
    auto entry = [this](Control c) -> Entry& { return entries_[static_cast<std::size_t>(c)]; };
    // The texts of form/spoken_texts.h, from the captions as they stand.
    const form::TextOf textOf = [this](std::string_view name) {
        for (std::size_t i = 0; i < kTextControlCount; ++i) {
            if (NameOf(static_cast<Control>(i)) == name) return Text(static_cast<Control>(i));
        }
        return std::string();
    };
    for (const form::CaptionedField& captioned : form::kCaptionedFields) {
        const Control field = captioned.field;
        const form::ControlRow& row = *form::FindRow(form::kForm1Controls, NameOf(field));
        QWidget* w = entry(field).edit != nullptr ? static_cast<QWidget*>(entry(field).edit)
                                                  : entry(field).label;
        w->setAccessibleName(ToQString(form::SpokenName(form::kForm1Controls, row, textOf)));
        const QString tip = ToQString(form::TipText(row, textOf));
        if (entry(field).label != nullptr) {
            SetResultTip(*entry(field).label, tip);
        } else {
            w->setToolTip(tip);
        }
    }
}

void SetResultTip(QLabel& label, const QString& tip) {
    label.setProperty(kBaseTip, tip);
    const bool cut = label.property(kCut).toBool();
    label.setToolTip(cut ? tip + "\n" + label.text() : tip);
}

void FitCaption(QLabel& label) {
    // A caption wider than its fixed field is drawn smaller until it fits, whole: a digit
    // cut off would be a wrong number. Below a legible size it is not drawn smaller: it is
    // shown from its start, and whole in its tooltip (and to a screen reader, and on the
    // page).
    const QFont& base = label.parentWidget()->font();
    const int room = TextRoom(label);
    const QString text = label.text();
    auto show = [&label](const QFont& font, bool whole) {
        if (font != label.font()) label.setFont(font);
        if (label.property(kCut).toBool() != !whole || !whole) {
            label.setProperty(kCut, !whole);
            SetResultTip(label, label.property(kBaseTip).toString());
        }
    };
    // Most results are short numbers in the window's own font: when even the widest of
    // their characters, times their count, fits, nothing needs measuring.
    if (!label.testAttribute(Qt::WA_SetFont)) {
        static thread_local QFont measured;
        static thread_local int widest = 0;
        if (widest == 0 || measured != base) {
            const QFontMetrics metrics(base);
            measured = base;
            widest = 0;
            for (QChar c : QStringLiteral("0123456789.,()-")) {
                widest = std::max(widest, metrics.horizontalAdvance(c));
            }
        }
        const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.isDigit() || c == '.' || c == ',' || c == '(' || c == ')' || c == '-';
        });
        if (plain && text.size() * widest <= room) {
            if (label.property(kCut).toBool()) show(base, true);
            return;
        }
    }
    const FittedText fitted = FitText(base, text, room, MeasuredFor::Screen);
    show(fitted.font, fitted.whole);
}

}  // namespace window
