#include "window/printable_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "qt/qt_text.h"
#include "window/whole_on_page.h"

namespace window {

using qt::ToQString;
using qt::ToStdString;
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
        auto channel = [](float component) {
            const double v = static_cast<double>(component);
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The page is paper, whatever the screen's theme: a light background (the print background
// or the controls' own where they are light; white where a theme makes them dark) with dark
// ink. A text colour that already reads well on it is kept, so the standard scheme prints
// exactly as it always has; under a dark theme the text turns black and the backgrounds
// white.
QPalette OnPaper(QPalette p) {
    constexpr double kReadable = 4.5;
    for (auto [back, text] : {std::pair{QPalette::Window, QPalette::WindowText},
                              std::pair{QPalette::Button, QPalette::ButtonText},
                              std::pair{QPalette::Base, QPalette::Text}}) {
        if (p.color(back).lightnessF() < 0.5f) p.setColor(back, Qt::white);
        if (Contrast(p.color(text), p.color(back)) < kReadable) p.setColor(text, Qt::black);
    }
    return p;
}

}  // namespace

PrintableWindow::InkOnPaper::InkOnPaper(QWidget& client) {
    Ink(client);
    for (QWidget* child : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->testAttribute(Qt::WA_SetPalette)) Ink(*child);
    }
    // A style sheet (table54b -stylesheet FILE) colours the controls itself, over any
    // palette: a sheet of the client's own, which wins over the application's, makes the
    // page black on white, each control keeping the font it has now.
    if (qApp->styleSheet().isEmpty()) return;
    sheeted_ = &client;
    sheet_ = client.styleSheet();
    // A change of style sheets gives the widgets their fonts anew: each gets its own back.
    fonts_.push_back({&client, client.font()});
    for (QWidget* w : client.findChildren<QWidget*>()) fonts_.push_back({w, w->font()});
    const QString sheet = QStringLiteral(
        "* { color: black; background-color: white; selection-color: black; "
        "selection-background-color: white; }\n"
        "#Line1_1 { background-color: #808080; }\n");  // the etched rule's dark half
    client.setStyleSheet(sheet);
    RestoreFonts();
}

void PrintableWindow::InkOnPaper::RestoreFonts() {
    // Under a style sheet a widget's font is the sheet's to give: each is set as it was,
    // its own from here on.
    for (const SavedFont& f : fonts_) {
        QWidget* w = f.widget.data();
        if (w != nullptr && w->font() != f.font) w->setFont(f.font);
    }
}

void PrintableWindow::InkOnPaper::Ink(QWidget& w) {
    const QPalette inked = OnPaper(w.palette());
    if (inked == w.palette()) return;
    saved_.push_back({&w, w.palette(), w.testAttribute(Qt::WA_SetPalette)});
    w.setPalette(inked);
}

PrintableWindow::InkOnPaper::~InkOnPaper() {
    // The children first: the window's own palette change would otherwise reach them again.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        QWidget* w = it->widget.data();
        if (w == nullptr) continue;
        w->setPalette(it->own ? it->palette : QPalette());
        if (!it->own) w->setAttribute(Qt::WA_SetPalette, false);
    }
    if (!sheeted_) return;
    sheeted_->setStyleSheet(sheet_);
    RestoreFonts();
}

PrintableWindow::PrintableWindow(QWidget& client, std::shared_ptr<report::WindowPrinter> printer)
    : client_(client), printer_(std::move(printer)) {
    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        const auto c = static_cast<PrintControl>(i);
        QWidget* w = c == PrintControl::Form1
                         ? &client_
                         : client_.findChild<QWidget*>(ToQString(form::NameOf(c)),
                                                       Qt::FindDirectChildrenOnly);
        if (w == nullptr) {
            throw std::logic_error("the window has no control " + std::string(form::NameOf(c)));
        }
        normal_[i] = {w, w->palette(), w->testAttribute(Qt::WA_SetPalette),
                      w->autoFillBackground()};
    }
    for (const form::Control c : {form::Control::Combo3, form::Control::Label27}) {
        if (auto* w = client_.findChild<QWidget*>(ToQString(form::NameOf(c)),
                                                  Qt::FindDirectChildrenOnly)) {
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
    // Title-bar text, white in the standard scheme, is the paper's white on every theme (a
    // dark one gives a light grey): the page is dark ink on white.
    const QColor paper(Qt::white);
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, paper);
    palette.setColor(QPalette::Button, paper);
    w.setPalette(palette);
    w.setAutoFillBackground(true);
}

void PrintableWindow::SetVisible(PrintControl c, bool visible) {
    At(c).setVisible(visible);
    // A list's print label is seen in its place only while the list is hidden.
    for (const form::PrintLabelRow& row : form::kPrintLabels) {
        if (c == row.list) At(row.label).setVisible(!visible);
    }
}

void PrintableWindow::SetBorder(PrintControl c, report::Border border) {
    QWidget& w = At(c);
    const bool single = border == report::Border::FixedSingle;
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        edit->setFrame(single);
    } else if (auto* label = qobject_cast<QLabel*>(&w)) {
        label->setFrameStyle(single ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    } else {
        throw std::logic_error("no border on " + std::string(form::NameOf(c)));
    }
}

void PrintableWindow::SetCaption(PrintControl c, std::string_view caption) {
    auto* label = qobject_cast<QLabel*>(&At(c));
    if (label == nullptr) throw std::logic_error("no caption on " + std::string(form::NameOf(c)));
    label->setText(ToQString(caption));
}

std::string PrintableWindow::ShownText(PrintControl c) const {
    auto* combo = qobject_cast<QComboBox*>(&At(c));
    if (combo == nullptr) throw std::logic_error("no list on " + std::string(form::NameOf(c)));
    return ToStdString(combo->currentText());
}

void PrintableWindow::PrintImage() {
    // The page shows no focus frame, caret or selection: the client area itself holds the
    // focus, which draws nothing, also when the window is activated again while the page is
    // made (a cleared focus would come back to a control then). The print handler puts the
    // focus and the selections back afterwards.
    const WholeOnPage whole(client_);  // first: a field it hides may pass the focus on
    client_.setFocus(Qt::OtherFocusReason);
    const InkOnPaper ink(client_);
    try {
        printer_->PrintWindowImage(client_);
    } catch (const report::PrintError& e) {
        // The message box says only "Check printer"; the reason goes where an operator who
        // started the program from a terminal, or the session's journal, can read it.
        std::string reason = e.what();
        for (char& c : reason) c = c == '\n' || c == '\r' ? ' ' : c;
        std::fprintf(stderr, "table54b: the page was not printed: %s\n", reason.c_str());
        std::fflush(stderr);
        throw;
    }
}

}  // namespace window
