#include "window/form1.h"

#include <QAction>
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
#include <cmath>
#include <limits>

#include "icons/app_icon.h"
#include "report/print_command.h"
#include "window/commands.h"
#include "window/kept_focus.h"
#include "window/printable_window.h"
#include "window/qt_platform.h"
#include "window/step_list_model.h"
#include "window/twips.h"
#include "window/value_lists.h"
#include "window/widget_controls.h"

namespace window {
namespace {

// The thin etched rule under the menu bar: a grey line with a white one under it.
QFrame* AddLine(QWidget* parent, const char* name, QRect place, const QColor& color) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setGeometry(place);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}

// The toolkit's dialog font, at the largest size up to 9 pt at which the longest caption of
// the left column still ends before the input fields, as the layout was drawn. Text width
// grows with the point size, so one measurement gives the size.
QFont LayoutFont(QFont font) {
    constexpr double kLargest = 9.0;
    const int room = Px(2160 - 120) - 4;
    font.setPointSizeF(kLargest);
    const int width = QFontMetrics(font).horizontalAdvance("Volume at observed temp.");
    if (width > room) {
        font.setPointSizeF(std::max(6.0, std::floor(kLargest * room / width * 2) / 2));
    }
    return font;
}

// The print command's messages go to the window's message box.
class MessageAlert : public report::Alert {
  public:
    explicit MessageAlert(MessageBox& box) : box_(box) {}
    void Show(std::string_view title, std::string_view prompt) override {
        box_.Show(title, prompt);
    }

  private:
    MessageBox& box_;
};

}  // namespace

Form1::Form1() : Form1(Services{}) {}

Form1::Form1(Services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    if (!services_.messages) services_.messages = std::make_shared<QtMessageBox>(this);
    if (!services_.locale) services_.locale = std::make_shared<QtLocaleSource>();
    if (!services_.exit) services_.exit = std::make_shared<QtProgramExit>();
    if (!services_.printer) services_.printer = report::DefaultWindowPrinter();
    if (!services_.about) services_.about = std::make_shared<about::FrmAboutBox>();
    format_ = services_.locale->Format();

    setObjectName("Form1");
    setWindowTitle("TABLE 54B   Generalized Products");
    setWindowIcon(icons::AppIcon());
    BuildMenus();
    BuildControls();
    controls_ = std::make_unique<WidgetControls>(*client_, findChild<QRadioButton*>("Option3"));
    NameForScreenReaders();
    printable_ = std::make_unique<PrintableWindow>(*client_, services_.printer);
    ConnectCommands();

    // Client area 5400 x 3705 twips at 4950, 3765 on the screen, kept on the screen.
    const QSize client(Px(5400), Px(3705));
    const int menuHeight = menuBar()->sizeHint().height();
    QRect frame(QPoint(Px(4950), Px(3765) - menuHeight), client + QSize(0, menuHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        if (!available.contains(frame)) frame.moveCenter(available.center());
    }
    setGeometry(frame);
}

Form1::~Form1() = default;

QLabel* Form1::AddLabel(const char* name, const char* caption, QRect place, bool sizesItself,
                        const QFont* font) {
    auto* label = new QLabel(client_);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);  // captions may carry typed text: never markup
    if (font != nullptr) label->setFont(*font);
    label->setGeometry(place);
    label->setText(caption);
    label->setProperty(kSizesItself, sizesItself);
    if (sizesItself) {
        label->adjustSize();
    } else {
        label->setFixedSize(place.size());  // a new caption never asks for a new layout
    }
    return label;
}

QLabel* Form1::AddResultLabel(const char* name, QRect place) {
    QLabel* label = AddLabel(name, "", place, false);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(2);
    return label;
}

QLabel* Form1::AddDegreeMark(const char* oName, const char* cName, QRect oPlace, QRect cPlace) {
    QFont small = client_->font();  // the dialog font, small: the "o" reads as a degree mark
    small.setPointSize(6);
    AddLabel(oName, "o", oPlace, true, &small);
    return AddLabel(cName, "C", cPlace, true);
}

QComboBox* Form1::AddCombo(const char* name, QRect place, StepList list) {
    auto* combo = new QComboBox(client_);
    combo->setObjectName(name);
    combo->setGeometry(place);
    combo->setModel(new StepListModel(list, format_, combo));  // before there is a view
    combo->setCurrentIndex(-1);                                // nothing selected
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
    return combo;
}

QRadioButton* Form1::AddOption(const char* name, const char* caption, QRect place) {
    auto* option = new QRadioButton(caption, client_);
    option->setObjectName(name);
    option->setGeometry(place);
    return option;
}

QPushButton* Form1::AddButton(const char* name, const char* caption, QRect place) {
    auto* button = new QPushButton(caption, client_);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void Form1::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);
    client_->setFont(LayoutFont(client_->font()));

    AddLine(client_, "Line1_1", TwipsRect(0, 0, 5310, 15), QColor(128, 128, 128));
    AddLine(client_, "Line1_0", TwipsRect(0, 15, 5295, 15), Qt::white);

    // Hidden and print-only labels first: every combo box is drawn above them.
    AddLabel("Label22", "", TwipsRect(960, 2160, 45, 195), false)->setVisible(false);
    AddLabel("Label20", "Label20", TwipsRect(2160, 720, 855, 255), false);
    AddLabel("Label21", "Label21", TwipsRect(2160, 1200, 975, 255), false);

    // Captions and units. The degree marks follow the caption they complete.
    AddLabel("Label1", "Volume at observed temp.", TwipsRect(120, 240, 1845, 195), true);
    AddLabel("Label7", "m3", TwipsRect(3240, 240, 210, 195), true);
    AddLabel("Label2", "Temperature", TwipsRect(120, 720, 900, 195), true);
    const QLabel* label3 =
        AddLabel("Label3", "Density (vac.) at 15", TwipsRect(120, 1200, 1380, 195), true);
    AddLabel("Label9", "kg/lit", TwipsRect(3240, 1200, 360, 195), true);
    const QLabel* label23 =
        AddLabel("Label23", "Density (air)  at  15", TwipsRect(120, 1800, 1320, 195), true);
    AddLabel("Label4", "V.C.F.", TwipsRect(120, 2280, 435, 195), true);
    AddLabel("Label27", "Coeff. of expantion", TwipsRect(3840, 2160, 1335, 195), true);
    const QLabel* label5 = AddLabel("Label5", "Volume at 15", TwipsRect(120, 2760, 930, 195), true);
    AddLabel("Label11", "m3", TwipsRect(3240, 2640, 210, 195), true);
    AddLabel("Label6", "Tonnes ", TwipsRect(120, 3240, 585, 195), true);
    AddLabel("Label12", "mt", TwipsRect(3240, 3120, 165, 195), true);

    // A degree mark sits where the twips put it, or just after its caption if the caption
    // is wider in this font than in the one the layout was drawn for.
    auto after = [](const QLabel* caption, int twipsLeft) {
        return std::max(Px(twipsLeft), caption->geometry().right() + 2);
    };
    auto mark = [&](const char* o, const char* c, int oLeft, int oTop, int cTop) {
        const QRect oPlace(oLeft, Px(oTop), Px(75), Px(150));
        const QRect cPlace(oLeft + Px(120), Px(cTop), Px(105), Px(195));
        AddDegreeMark(o, c, oPlace, cPlace);
    };
    mark("Label15", "Labul16", after(label3, 1560), 1080, 1200);
    mark("Label8", "Label17", Px(3240), 720, 840);
    mark("Label19", "Label18", after(label5, 1080), 2640, 2760);
    mark("Label25", "Label24", after(label23, 1560), 1680, 1800);

    // Results: bordered, fixed size, empty.
    AddResultLabel("Label26", TwipsRect(2160, 1680, 975, 375));
    AddResultLabel("Label10", TwipsRect(2160, 2160, 975, 375));
    AddResultLabel("Label13", TwipsRect(2160, 2640, 975, 375));
    AddResultLabel("Label14", TwipsRect(2160, 3120, 975, 375));

    // Inputs and commands.
    QPushButton* command1 = AddButton("Command1", "mt to m3", TwipsRect(4080, 240, 1095, 375));
    auto* text1 = new QLineEdit(client_);
    text1->setObjectName("Text1");
    text1->setGeometry(TwipsRect(2160, 240, 975, 375));
    text1->setMaxLength(std::numeric_limits<int>::max());
    QComboBox* combo2 = AddCombo("Combo2", TwipsRect(2160, 720, 975, 315), kTemperatureList);
    QComboBox* combo1 = AddCombo("Combo1", TwipsRect(2160, 1200, 975, 315), kDensityList);
    QPushButton* command3 = AddButton("Command3", "CALCULATE", TwipsRect(4080, 3120, 1095, 375));
    QPushButton* command2 = AddButton("Command2", "m3 to mt", TwipsRect(4080, 720, 1095, 375));
    QRadioButton* option3 = AddOption("Option3", "Vacuum", TwipsRect(4080, 1320, 1095, 255));
    QRadioButton* option4 = AddOption("Option4", "Air", TwipsRect(4080, 1680, 1095, 255));
    option3->setChecked(true);
    auto* basis = new QButtonGroup(this);
    basis->setObjectName("densityBasis");
    basis->setExclusive(true);
    basis->addButton(option3);
    basis->addButton(option4);
    QComboBox* combo3 = AddCombo("Combo3", TwipsRect(4080, 2400, 975, 315), kCorrectionList);

    // Combo3 starts with a text of its own, which matches no entry textually.
    combo3->setEditText(QString::fromStdString(InitialCorrection(format_)));

    setTabOrder(command1, text1);
    setTabOrder(text1, combo2);
    setTabOrder(combo2, combo1);
    setTabOrder(combo1, command3);
    setTabOrder(command3, command2);
    setTabOrder(command2, option3);
    setTabOrder(option3, option4);
    setTabOrder(option4, combo3);
    command1->setFocus();
}

void Form1::NameForScreenReaders() {
    // An input is named by the caption beside it (its buddy), a result by its caption; the
    // degree marks are drawn as "o" and "C" but said as "°C".
    auto label = [this](const char* name) { return client_->findChild<QLabel*>(name); };
    auto widget = [this](const char* name) { return client_->findChild<QWidget*>(name); };
    label("Label1")->setBuddy(widget("Text1"));
    label("Label2")->setBuddy(widget("Combo2"));
    label("Label3")->setBuddy(widget("Combo1"));
    label("Label27")->setBuddy(widget("Combo3"));
    widget("Combo1")->setAccessibleName("Density (vac.) at 15 \u00B0C");
    widget("Combo2")->setAccessibleName("Temperature");
    widget("Combo3")->setAccessibleName("Coeff. of expantion");
    widget("Label26")->setAccessibleName("Density (air) at 15 \u00B0C");
    widget("Label10")->setAccessibleName("V.C.F.");
    widget("Label13")->setAccessibleName("Volume at 15 \u00B0C");
    controls_->NameByCaptions();
}

void Form1::BuildMenus() {
    auto addMenu = [this](const char* name, const char* title) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setObjectName(name);
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setParent(this);  // findChild on the window finds every item
        return action;
    };
    QMenu* file = addMenu("frmFile", "File");
    addItem(file, "mnuCalculateItem", "Calculate");
    addItem(file, "mnuPintItem", "Print");
    addItem(file, "mnuClearItem", "Clear");
    addItem(file, "mnuExitItem", "Exit");
    QMenu* convert = addMenu("frmConvert", "Convert");
    addItem(convert, "frmMttocmItem", "metric tonns to cubic meters");
    addItem(convert, "frmCmtomtItem", "cubic meters to metric tonnes");
    QMenu* help = addMenu("frmHelp", "Help");
    addItem(help, "frmAboutItem", "About");
}

void Form1::ConnectCommands() {
    auto button = [this](const char* name) { return findChild<QPushButton*>(name); };
    auto item = [this](const char* name) { return findChild<QAction*>(name); };
    auto option = [this](const char* name) { return findChild<QRadioButton*>(name); };
    auto calculate = [this](CalculationVersion version) {
        return
            [this, version] { RunCalculation(*controls_, *services_.messages, format_, version); };
    };
    auto toMass = [this] { SwitchToMass(*controls_); };
    auto toVolume = [this] { SwitchToVolume(*controls_); };

    connect(button("Command1"), &QPushButton::clicked, this, toMass);
    connect(item("frmMttocmItem"), &QAction::triggered, this, toMass);
    connect(button("Command2"), &QPushButton::clicked, this, toVolume);
    connect(item("frmCmtomtItem"), &QAction::triggered, this, toVolume);
    connect(button("Command3"), &QPushButton::clicked, this, calculate(CalculationVersion::Button));
    connect(item("mnuCalculateItem"), &QAction::triggered, this,
            calculate(CalculationVersion::Menu));
    connect(item("mnuClearItem"), &QAction::triggered, this, [this] { ClearFields(*controls_); });
    connect(item("mnuPintItem"), &QAction::triggered, this, [this] {
        const KeptFocus kept(*this);
        MessageAlert alert(*services_.messages);
        report::PrintCommand(*printable_, alert);
    });
    connect(item("frmAboutItem"), &QAction::triggered, this, [this] { services_.about->Show(); });
    connect(item("mnuExitItem"), &QAction::triggered, this, [this] { services_.exit->ExitNow(); });
    // An option runs its command when it becomes the selected one.
    connect(option("Option3"), &QRadioButton::toggled, this, [this](bool on) {
        if (on) VacuumSelected(*controls_, *services_.messages, format_);
    });
    connect(option("Option4"), &QRadioButton::toggled, this, [this](bool on) {
        if (on) AirSelected(*controls_, *services_.messages, format_);
    });
}

}  // namespace window
