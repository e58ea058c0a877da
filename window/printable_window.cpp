#include "window/printable_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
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

// WCAG's contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// The page is paper, whatever the screen's theme: the print background (white in the
// standard scheme; white too where a theme makes it dark) with dark ink. A text colour that
// already reads well on it is kept, so the standard scheme prints exactly as it always has;
// under a dark theme the text turns black and the fields' own background white.
PrintableWindow::InkOnPaper::InkOnPaper(QWidget& client)
    : client_(client), palette_(client.palette()), own_(client.testAttribute(Qt::WA_SetPalette)) {
    constexpr double kReadable = 4.5;
    QColor paper = client.palette().color(QPalette::Window);
    if (paper.lightnessF() < 0.5f) paper = Qt::white;
    QPalette ink = client.palette();
    ink.setColor(QPalette::Window, paper);
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText}) {
        if (Contrast(ink.color(text), paper) < kReadable) ink.setColor(text, Qt::black);
    }
    if (Contrast(ink.color(QPalette::Text), ink.color(QPalette::Base)) < kReadable ||
        ink.color(QPalette::Base).lightnessF() < 0.5f) {
        ink.setColor(QPalette::Base, paper);
        ink.setColor(QPalette::Text, Qt::black);
    }
    if (ink != palette_) client.setPalette(ink);
}

PrintableWindow::InkOnPaper::~InkOnPaper() {
    if (client_.palette() == palette_) return;
    client_.setPalette(own_ ? palette_ : QPalette());
    if (!own_) client_.setAttribute(Qt::WA_SetPalette, false);
}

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
    const InkOnPaper ink(client_);
    printer_->PrintWindowImage(client_);
}

}  // namespace window
