#include "window/printable_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "window/qt_text.h"

namespace window {
namespace {

using report::PrintControl;

// The palette as it stands, every role pinned, so that a change of the parent's palette no
// longer reaches the widget.
void PinPalette(QWidget& w) {
    QPalette pinned = w.palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            pinned.setBrush(group, role, pinned.brush(group, role));
        }
    }
    w.setPalette(pinned);
}

}  // namespace

PrintableWindow::PrintableWindow(QWidget& client, std::shared_ptr<report::WindowPrinter> printer)
    : client_(client), printer_(std::move(printer)) {
    for (std::size_t i = 0; i < report::kPrintControlCount; ++i) {
        const auto c = static_cast<PrintControl>(i);
        QWidget* w = c == PrintControl::Form1
                         ? &client_
                         : client_.findChild<QWidget*>(ToQString(report::NameOf(c)),
                                                       Qt::FindDirectChildrenOnly);
        if (w == nullptr) {
            throw std::logic_error("the window has no control " + std::string(report::NameOf(c)));
        }
        normal_[i] = {w, w->palette(), w->testAttribute(Qt::WA_SetPalette),
                      w->autoFillBackground()};
    }
    for (const char* name : {"Combo3", "Label27"}) {
        if (auto* w = client_.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
            PinPalette(*w);
            w->setAutoFillBackground(qobject_cast<QLabel*>(w) != nullptr);
        }
    }
}

QWidget& PrintableWindow::At(PrintControl c) const {
    QWidget* w = normal_[static_cast<std::size_t>(c)].widget.data();
    if (w == nullptr) throw std::runtime_error("the control is gone");
    return *w;
}

void PrintableWindow::SetBackground(PrintControl c, report::SystemColour colour) {
    QWidget& w = At(c);
    const Normal& normal = normal_[static_cast<std::size_t>(c)];
    if (colour == report::SystemColour::ButtonFace) {
        w.setPalette(normal.ownPalette ? normal.palette : QPalette());
        w.setAutoFillBackground(normal.autoFill);
        return;
    }
    const QColor titleBarText = QApplication::palette().color(QPalette::HighlightedText);
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, titleBarText);
    palette.setColor(QPalette::Button, titleBarText);
    w.setPalette(palette);
    w.setAutoFillBackground(true);
}

void PrintableWindow::SetVisible(PrintControl c, bool visible) { At(c).setVisible(visible); }

void PrintableWindow::SetBorder(PrintControl c, report::Border border) {
    QWidget& w = At(c);
    const bool single = border == report::Border::FixedSingle;
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        edit->setFrame(single);
    } else if (auto* label = qobject_cast<QLabel*>(&w)) {
        label->setFrameStyle(single ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    } else {
        throw std::logic_error("no border on " + std::string(report::NameOf(c)));
    }
}

void PrintableWindow::SetCaption(PrintControl c, std::string_view caption) {
    auto* label = qobject_cast<QLabel*>(&At(c));
    if (label == nullptr) throw std::logic_error("no caption on " + std::string(report::NameOf(c)));
    label->setText(ToQString(caption));
}

std::string PrintableWindow::ShownText(PrintControl c) const {
    auto* combo = qobject_cast<QComboBox*>(&At(c));
    if (combo == nullptr) throw std::logic_error("no list on " + std::string(report::NameOf(c)));
    return ToStdString(combo->currentText());
}

void PrintableWindow::PrintImage() {
    // The page shows no focus frame, caret or selection; the print handler puts the focus
    // and the selections back afterwards.
    if (QWidget* focus = client_.focusWidget()) focus->clearFocus();
    printer_->PrintWindowImage(client_);
}

}  // namespace window
