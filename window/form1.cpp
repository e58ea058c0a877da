#include "window/form1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "form/command_table.h"
#include "form/layout_font.h"
#include "form/value_lists.h"
#include "form/window_description.h"
#include "icons/app_icon.h"
#include "qt/on_screen.h"
#include "qt/qt_text.h"
#include "qt/tab_order.h"
#include "qt/twips.h"
#include "report/print_command.h"
#include "window/frm_about.h"
#include "window/kept_focus.h"
#include "window/on_screen_accessible.h"
#include "window/printable_window.h"
#include "window/qt_platform.h"
#include "window/result_accessible.h"
#include "window/result_label.h"
#include "window/step_list_model.h"
#include "window/widget_controls.h"

namespace window {
namespace {

using form::ControlRow;
using form::Kind;
using qt::Px;
using qt::ToQString;

QRect PlaceOf(const ControlRow& row) {
    return qt::TwipsRect(row.place.left, row.place.top, row.place.width, row.place.height);
}

// The toolkit's dialog font, at the largest size up to 9 pt at which the longest caption of
// the left column still ends before the input fields, as the layout was drawn. Text width
// grows with the point size, so one measurement gives the size.
QFont LayoutFont(QFont font) {
    font.setPointSizeF(form::kLargestLayoutTenths / 10.0);
    const int width = QFontMetrics(font).horizontalAdvance(ToQString(form::WidestLeftCaption()));
    font.setPointSizeF(form::LayoutFontTenths(width, form::LeftCaptionRoom()) / 10.0);
    return font;
}

}  // namespace

bool WheelOnlyWithFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    const auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || w->hasFocus()) return false;
    event->ignore();  // to the window, which scrolls nothing
    return true;
}

bool FromItsStartWhenLeft::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) edit->setCursorPosition(0);
    return false;
}

Form1::Form1() : Form1(Services{}) {}

Form1::Form1(Services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    if (!services_.messages) services_.messages = std::make_shared<qt::QtMessageBox>(this);
    if (!services_.locale) services_.locale = std::make_shared<QtLocaleSource>();
    if (!services_.exit) services_.exit = std::make_shared<QtProgramExit>();
    if (!services_.printer) services_.printer = report::DefaultWindowPrinter();
    if (!services_.about) services_.about = std::make_shared<about::FrmAboutBox>();
    format_ = form::WindowFormatOf(*services_.locale);

    setObjectName(ToQString(form::kForm1Window.name));
    setWindowTitle(ToQString(form::kForm1Window.caption));
    setWindowIcon(icons::AppIcon());
    BuildMenus();
    BuildControls();
    controls_ = std::make_unique<WidgetControls>(
        *client_, findChild<QRadioButton*>(ToQString(form::NameOf(form::Control::Option3))));
    NameForScreenReaders();
    printable_ = std::make_unique<PrintableWindow>(*client_, services_.printer);
    ConnectCommands();

    // The client area where the table puts it on the screen, kept on the screen.
    const form::Twips& place = form::kForm1Window.place;
    const QSize client(Px(place.width), Px(place.height));
    const int menuHeight = menuBar()->sizeHint().height();
    QRect frame(QPoint(Px(place.left), Px(place.top) - menuHeight), client + QSize(0, menuHeight));
    const QScreen* screen = QGuiApplication::primaryScreen();
    qt::PlaceOnScreen(*this, frame, screen != nullptr ? screen->availableGeometry() : QRect());
}

Form1::~Form1() = default;

QWidget* Form1::AddControl(const ControlRow& row) {
    QWidget* w = nullptr;
    switch (row.kind) {
        case Kind::ShadowLine:
        case Kind::HighlightLine:
            w = AddLine(row);
            break;
        case Kind::Label:
            w = AddLabel(row);
            break;
        case Kind::TextBox: {
            auto* edit = new QLineEdit(client_);
            edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
            edit->installEventFilter(&fromItsStartWhenLeft_);
            w = edit;
            break;
        }
        case Kind::ComboBox:
            w = AddCombo(row);
            break;
        case Kind::CommandButton: {
            auto* button = new QPushButton(ToQString(row.text), client_);
            button->setAutoDefault(false);
            button->setDefault(row.isDefault);
            w = button;
            break;
        }
        case Kind::OptionButton: {
            auto* option = new QRadioButton(ToQString(row.text), client_);
            option->setChecked(row.selected);
            w = option;
            break;
        }
        case Kind::PictureBox:
            throw std::logic_error("Form1 has no picture box");
    }
    w->setObjectName(ToQString(row.name));
    if (row.kind != Kind::Label) w->setGeometry(PlaceOf(row));
    // A print label lies under its list, unseen: hidden (and so out of a screen reader's
    // way) until the print look hides the list.
    bool hidden = !row.visible;
    for (const form::PrintLabelRow& label : form::kPrintLabels) {
        hidden = hidden || row.name == form::NameOf(label.label);
    }
    if (hidden) w->setVisible(false);
    // A label named by its text tells a screen reader of every new text; one kept hidden
    // has a fixed name (its own), so that what is not on the screen sends nothing.
    if (!row.accessibleName.empty()) {
        w->setAccessibleName(ToQString(row.accessibleName));
    } else if (hidden) {
        w->setAccessibleName(ToQString(row.name));
    }
    if (!row.tip.empty()) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            SetResultTip(*label, ToQString(row.tip));
        } else {
            w->setToolTip(ToQString(row.tip));
        }
    }
    return w;
}

QWidget* Form1::AddLine(const ControlRow& row) {
    // The thin etched rule under the menu bar: a grey line with a white one under it.
    auto* line = new QFrame(client_);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window,
                     row.kind == Kind::ShadowLine ? QColor(128, 128, 128) : QColor(Qt::white));
    line->setPalette(palette);
    return line;
}

QWidget* Form1::AddLabel(const ControlRow& row) {
    auto* label = row.border == form::Border::FixedSingle && !row.sizesItself
                      ? new ResultLabel(client_)
                      : new QLabel(client_);
    // A result is read to a screen reader by its caption and its value: marked before any
    // change makes the platform ask for the label's accessible face.
    if (row.border == form::Border::FixedSingle) MarkAsResult(*label);
    label->setTextFormat(Qt::PlainText);  // captions may carry typed text: never markup
    if (row.font == form::Font::DegreeMark) {
        QFont small = client_->font();  // the dialog font, small: the "o" reads as a degree mark
        small.setPointSizeF(form::kDegreeMarkTenths / 10.0);
        label->setFont(small);
    }
    const QRect place = PlaceOf(row);
    label->setGeometry(place);
    label->setText(ToQString(row.text));
    if (row.sizesItself) {
        label->adjustSize();
    } else {
        label->setFixedSize(place.size());  // a new caption never asks for a new layout
    }
    if (row.border == form::Border::FixedSingle) {  // a result: bordered, text on the left
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(2);
        // Its text can be selected with the mouse and copied (the toolkit's context menu),
        // from the moment the mouse is over it (ResultLabel), and it takes no keyboard
        // focus: the tab order stays the window's.
        label->setFocusPolicy(Qt::NoFocus);
    }
    return label;
}

QWidget* Form1::AddCombo(const ControlRow& row) {
    auto* combo = new QComboBox(client_);
    combo->setModel(
        new StepListModel(form::StepListOf(row.list), format_, combo));  // before a view
    combo->setCurrentIndex(-1);                                          // nothing selected
    // Editable, and typing neither completes the operator's text nor adds to the list. Qt
    // gives an editable combo box a completer over its list unless the line edit comes
    // with one; an empty one spares building that, and then none is kept.
    auto* edit = new QLineEdit(combo);
    edit->setMaxLength(std::numeric_limits<int>::max());  // the inputs have no length limit
    edit->setCompleter(new QCompleter(edit));
    combo->setLineEdit(edit);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (auto* view = qobject_cast<QListView*>(combo->view())) view->setUniformItemSizes(true);
    // The wheel changes a list only while it has the keyboard focus, as native ones do.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(&wheelOnlyWithFocus_);
    // A style sheet gives a combo box's field and list the application's font, not the
    // window's: they are given the window's, as every other field has it.
    if (!qApp->styleSheet().isEmpty()) {
        edit->setFont(client_->font());
        combo->view()->setFont(client_->font());
    }
    // An opening text of its own (Combo3's), which matches no entry textually.
    if (!row.text.empty()) {
        combo->setEditText(ToQString(form::OpeningText(row, format_)));
    }
    return combo;
}

void Form1::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName("client");
    ListOnlyShownChildren(*client_);
    setCentralWidget(client_);
    client_->setFont(LayoutFont(client_->font()));

    for (const ControlRow& row : form::kForm1Controls) AddControl(row);
    for (const form::DegreeMarkRow& mark : form::kForm1DegreeMarks) {
        auto* o = client_->findChild<QLabel*>(ToQString(mark.o));
        auto* c = client_->findChild<QLabel*>(ToQString(mark.c));
        const QLabel* caption = client_->findChild<QLabel*>(ToQString(mark.caption));
        const int shift = std::max(0, caption->geometry().right() + 2 - o->x());
        o->move(o->pos() + QPoint(shift, 0));
        c->move(c->pos() + QPoint(shift, 0));
    }
    auto* basis = new QButtonGroup(this);
    basis->setObjectName("densityBasis");
    basis->setExclusive(true);
    for (const form::Control option : {form::Control::Option3, form::Control::Option4}) {
        basis->addButton(client_->findChild<QRadioButton*>(ToQString(form::NameOf(option))));
    }

    qt::WalkInTabOrder(*client_, form::kForm1Controls);

    // The window is never made smaller than its controls need: none is clipped.
    QRect needed;
    for (const QWidget* w : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        needed |= w->geometry();
    }
    client_->setMinimumSize(needed.right() + 1, needed.bottom() + 1);
    client_->installEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) RunTheRuleTheWidth();
    return QMainWindow::eventFilter(watched, event);
}

void Form1::RunTheRuleTheWidth() {
    // The rule under the menu bar runs the window's width, at any size: as much short of
    // its right edge as the layout draws it.
    const int client = Px(form::kForm1Window.place.width);
    for (const ControlRow& row : form::kForm1Controls) {
        if ((row.kind != Kind::ShadowLine && row.kind != Kind::HighlightLine) ||
            row.place.left != 0) {
            continue;
        }
        auto* line = client_->findChild<QWidget*>(ToQString(row.name), Qt::FindDirectChildrenOnly);
        if (line == nullptr) continue;
        const int shortOfTheEdge = client - Px(row.place.width);
        line->resize(std::max(Px(row.place.width), client_->width() - shortOfTheEdge),
                     line->height());
    }
}

bool Form1::event(QEvent* event) {
    // The focus frame shows from the start, not only after the first key: the toolkit
    // draws it once the window has seen a keyboard focus change, and clears that mark as
    // the window is activated.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !focusShown_) {
        focusShown_ = true;
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = focusWidget()) focus->update();
    }
    return handled;
}

void Form1::NameForScreenReaders() {
    // An input is named by the caption beside it (its buddy), a result by its caption; the
    // degree marks are drawn as "o" and "C" but said as "°C". A caption is said as the field
    // it names is, so that a field's labelled-by relation reads the same name.
    controls_->NameByCaptions();
    for (const ControlRow& row : form::kForm1Controls) {
        if (row.captionFor.empty()) continue;
        auto* caption = client_->findChild<QLabel*>(ToQString(row.name));
        QWidget* field = client_->findChild<QWidget*>(ToQString(row.captionFor));
        caption->setBuddy(field);
        if (!field->accessibleName().isEmpty()) caption->setAccessibleName(field->accessibleName());
    }
}

void Form1::BuildMenus() {
    for (const form::MenuRow& row : form::kForm1Menus) {
        QMenu* menu = menuBar()->addMenu(ToQString(row.caption));
        menu->setObjectName(ToQString(row.name));
        for (const form::MenuItemRow& item : row.items) {
            QAction* action = menu->addAction(ToQString(item.caption));
            action->setObjectName(ToQString(item.name));
            action->setParent(this);  // findChild on the window finds every item
        }
    }
}

void Form1::ConnectCommands() {
    // Each button, option and menu entry runs its command of the form's table; an option
    // runs it when it becomes the selected one.
    for (const form::CommandRow& row : form::Form1Commands()) {
        const form::Command command = row.command;
        auto run = [this, command] { form::RunCommand(command, *this); };
        const QString name = ToQString(row.source);
        if (auto* option = findChild<QRadioButton*>(name)) {
            connect(option, &QRadioButton::toggled, this, [run](bool on) {
                if (on) run();
            });
        } else if (auto* button = findChild<QPushButton*>(name)) {
            connect(button, &QPushButton::clicked, this, run);
        } else if (auto* item = findChild<QAction*>(name)) {
            connect(item, &QAction::triggered, this, run);
        } else {
            throw std::logic_error("the window has no " + std::string(row.source));
        }
    }
}

form::Controls& Form1::CommandControls() { return *controls_; }
form::MessageBox& Form1::Messages() { return *services_.messages; }
const calc::NumberFormat& Form1::Format() const { return format_; }

void Form1::Print() {
    const KeptFocus kept(*this);
    report::PrintCommand(*printable_, *services_.messages);
}

void Form1::ShowAbout() { services_.about->Show(); }
void Form1::Exit() { services_.exit->ExitNow(); }
void Form1::CommandDone() { controls_->FitResults(); }

}  // namespace window
