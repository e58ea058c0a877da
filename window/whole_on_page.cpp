#include "window/whole_on_page.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "form/window_description.h"
#include "qt/qt_text.h"
#include "window/fit_text.h"

namespace window {
namespace {

// QLineEdit keeps this much room on each side of its text.
constexpr int kLineEditMargin = 2;

QWidget* SiblingAbove(QWidget& w) {
    const QObjectList& siblings = w.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&w) + 1; i < siblings.size(); ++i) {
        if (auto* sibling = qobject_cast<QWidget*>(siblings[i])) return sibling;
    }
    return nullptr;
}

// A style sheet's rule for the font, whole: every property set, so that nothing of another
// sheet's rule is left.
QString FontRule(const QFont& font) {
    return QStringLiteral("font-family: \"%1\"; font-size: %2pt; font-weight: %3; font-style: %4;")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(static_cast<int>(font.weight()))
        .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
}

}  // namespace

WholeOnPage::WholeOnPage(QWidget& client) : client_(client), clientSize_(client.size()) {
    for (const form::ControlRow& row : form::kForm1Controls) {
        const bool result = row.kind == form::Kind::Label && !row.sizesItself &&
                            row.border == form::Border::FixedSingle;
        if (!result && row.kind != form::Kind::TextBox) continue;
        QWidget* w =
            client_.findChild<QWidget*>(qt::ToQString(row.name), Qt::FindDirectChildrenOnly);
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
            Fit(*label);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && edit->isVisible()) {
            Fit(*edit);
        }
    }
    if (!qApp->styleSheet().isEmpty()) {
        // The fields the page shows that keep their text as it is: the lists' print labels
        // and each list left on the page (whose line takes the list's rule).
        for (const form::PrintLabelRow& row : form::kPrintLabels) {
            if (auto* label = client_.findChild<QLabel*>(qt::ToQString(form::NameOf(row.label)),
                                                         Qt::FindDirectChildrenOnly)) {
                InTheWindowsFont(*label);
            }
        }
        for (QComboBox* combo : client_.findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
            InTheWindowsFont(*combo);
        }
    }
    MakeRoomBelowGrownFields();
}

void WholeOnPage::MakeRoomBelowGrownFields() {
    // Top to bottom: a field that grew moves everything that starts below its old bottom
    // down by as much, so that no text covers another.
    std::sort(grown_.begin(), grown_.end(),
              [](const Grown& a, const Grown& b) { return a.field->y() < b.field->y(); });
    int total = 0;
    for (const Grown& g : grown_) {
        const int oldBottom = g.field->y() + g.field->height() - g.by;
        for (QWidget* w : client_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == g.field || w->y() < oldBottom) continue;
            Save(*w);
            w->move(w->x(), w->y() + g.by);
        }
        total += g.by;
    }
    int bottom = client_.height() + total;
    for (const Grown& g : grown_) bottom = std::max(bottom, g.field->geometry().bottom() + 1);
    if (bottom == client_.height()) return;
    // The window's layout would give the client its old size again at the next event.
    if (QWidget* window = client_.parentWidget(); window != nullptr && window->layout()) {
        layout_ = window->layout();
        layoutEnabled_ = layout_->isEnabled();
        layout_->setEnabled(false);
    }
    client_.resize(client_.width(), bottom);
}

WholeOnPage::~WholeOnPage() {
    standIn_.reset();
    if (hiddenEdit_) hiddenEdit_->show();
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        QWidget* w = it->widget.data();
        if (w == nullptr) continue;
        if (w->styleSheet() != it->sheet) w->setStyleSheet(it->sheet);  // before the font
        if (w->font() != it->font || w->testAttribute(Qt::WA_SetFont) != it->ownFont) {
            // An empty font inherits again; under a style sheet, which gives the fonts
            // itself, the font is set as it was.
            const bool inherit = !it->ownFont && qApp->styleSheet().isEmpty();
            w->setFont(inherit ? QFont() : it->font);
        }
        w->setMinimumSize(it->minimum);
        w->setMaximumSize(it->maximum);
        w->setGeometry(it->geometry);
        w->setAutoFillBackground(it->autoFill);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(it->text);
            label->setTextInteractionFlags(it->interaction);
            if (it->selectionLength > 0)
                label->setSelection(it->selectionStart, it->selectionLength);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setReadOnly(it->readOnly);
            edit->setCursorPosition(it->cursor);
        }
        if (it->above) {
            w->stackUnder(it->above);
        } else {
            w->raise();
        }
    }
    if (client_.size() != clientSize_) client_.resize(clientSize_);
    if (layout_) layout_->setEnabled(layoutEnabled_);
}

WholeOnPage::Saved WholeOnPage::Save(QWidget& w) {
    Saved s;
    s.widget = &w;
    s.font = w.font();
    s.ownFont = w.testAttribute(Qt::WA_SetFont);
    s.geometry = w.geometry();
    s.minimum = w.minimumSize();
    s.maximum = w.maximumSize();
    s.autoFill = w.autoFillBackground();
    s.sheet = w.styleSheet();
    s.above = SiblingAbove(w);
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        s.text = label->text();
        s.interaction = label->textInteractionFlags();
        if (label->hasSelectedText()) {
            s.selectionStart = label->selectionStart();
            s.selectionLength = static_cast<int>(label->selectedText().size());
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        s.cursor = edit->cursorPosition();
        s.readOnly = edit->isReadOnly();
    }
    saved_.push_back(s);
    return s;
}

void WholeOnPage::SetFont(QWidget& w, const QFont& font) {
    if (qApp->styleSheet().isEmpty()) {
        if (font != w.font()) w.setFont(font);
        return;
    }
    w.setStyleSheet(FontRule(font));
}

void WholeOnPage::InTheWindowsFont(QWidget& w) {
    Save(w);
    SetFont(w, client_.font());
}

void WholeOnPage::Fit(QLabel& label) {
    Save(label);
    label.setTextInteractionFlags(Qt::NoTextInteraction);  // its selection is the screen's
    const double room = TextRoom(label);
    const FittedText fitted =
        FitText(client_.font(), label.text(), room, MeasuredFor::ScreenAndPage);
    SetFont(label, fitted.font);
    if (!fitted.whole) InLines(label, fitted.font, room);
}

void WholeOnPage::Fit(QLineEdit& edit) {
    Save(edit);
    const double room = edit.contentsRect().width() - 2 * kLineEditMargin - 1;
    const FittedText fitted =
        FitText(client_.font(), edit.text(), room, MeasuredFor::ScreenAndPage);
    SetFont(edit, fitted.font);
    edit.setReadOnly(true);     // no text cursor on the page
    edit.setCursorPosition(0);  // the text from its first character
    if (fitted.whole) return;
    // A line edit draws one line: a label in its place draws the lines, on its colours.
    standIn_ = std::make_unique<QLabel>(&client_);
    standIn_->setTextFormat(Qt::PlainText);
    standIn_->setText(edit.text());
    standIn_->setGeometry(edit.geometry());
    standIn_->setIndent(kLineEditMargin);
    standIn_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = standIn_->palette();
    palette.setColor(QPalette::Window, edit.palette().color(QPalette::Base));
    palette.setColor(QPalette::WindowText, edit.palette().color(QPalette::Text));
    standIn_->setPalette(palette);
    standIn_->show();
    hiddenEdit_ = &edit;
    edit.hide();
    InLines(*standIn_, fitted.font, room);
}

void WholeOnPage::InLines(QLabel& label, const QFont& font, double room) {
    const QStringList lines = BrokenIntoLines(font, label.text(), room, MeasuredFor::ScreenAndPage);
    SetFont(label, font);
    label.setText(lines.join('\n'));
    const QMargins frame = label.contentsMargins();
    const int needed = static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing() *
                                                  static_cast<double>(lines.size()))) +
                       frame.top() + frame.bottom() + 2;
    if (needed > label.height()) {
        grown_.push_back({&label, needed - label.height()});
        label.setFixedSize(label.width(), needed);
    }
}

}  // namespace window
