// File > Print on the real window with a printer that looks at the window inside the call.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dark_palette.h"
#include "form1_fixture.h"

namespace window {
namespace {

const char* const kRecoloured[] = {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",
                                   "Label7",  "Label8",  "Label9",  "Label10", "Label11", "Label12",
                                   "Label13", "Label14", "Label15", "Labul16", "Label17", "Label18",
                                   "Label19", "Label20", "Label21", "Label23", "Label24", "Label25",
                                   "Label26", "Option3", "Option4"};
const char* const kButtons[] = {"Command1", "Command2", "Command3"};
const char* const kBorderedLabels[] = {"Label10", "Label13", "Label14", "Label26"};

// Everything the print command may change, for one control.
struct Look {
    bool hidden;
    bool autoFill;
    QRgb window;
    QRgb button;
    QRgb base;
    int frame;  // a label's frame style, a line edit's frame (0/1), else -1
    bool operator==(const Look&) const = default;
};

class PrintAppearance : public testing::Form1Fixture {
  protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        QApplication::setCursorFlashTime(0);  // a caret that does not blink grabs alike
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QWidget* Client() const { return form->centralWidget(); }

    Look LookOf(const QWidget& w) const {
        int frame = -1;
        if (auto* label = qobject_cast<const QLabel*>(&w)) frame = label->frameStyle();
        if (auto* edit = qobject_cast<const QLineEdit*>(&w)) frame = edit->hasFrame() ? 1 : 0;
        const QPalette& p = w.palette();
        return {w.isHidden(),
                w.autoFillBackground(),
                p.color(QPalette::Window).rgba(),
                p.color(QPalette::Button).rgba(),
                p.color(QPalette::Base).rgba(),
                frame};
    }

    std::map<std::string, Look> Looks() const {
        std::map<std::string, Look> looks;
        looks["client"] = LookOf(*Client());
        for (QWidget* w : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            looks[w->objectName().toStdString()] = LookOf(*w);
        }
        return looks;
    }

    void TypicalCalculation() {
        TypeQuantity("120");
        Combo("Combo2")->setCurrentIndex(430);   // "25.0"
        Combo("Combo1")->setCurrentIndex(1500);  // "0.8500"
        Click("Command3");
        ASSERT_EQ(Caption("Label10"), "0.9917");
    }

    QImage GrabClient() const { return Client()->grab().toImage(); }
};

TEST_F(PrintAppearance, IsWhatThePrinterSeesInsideTheCall) {
    TypicalCalculation();
    TypeInCombo("Combo2", "25,0");
    TypeInCombo("Combo1", "abc");
    const auto before = Looks();
    const QRgb white = qRgb(255, 255, 255);
    bool looked = false;
    printer->onPrint = [&](QWidget& page) {
        looked = true;
        EXPECT_EQ(&page, Client());
        for (const char* b : kButtons) EXPECT_TRUE(Get<QWidget>(b)->isHidden()) << b;
        for (const char* l : kBorderedLabels) {
            EXPECT_EQ(Label(l)->frameStyle(), QFrame::NoFrame) << l;
        }
        EXPECT_FALSE(Text1()->hasFrame());
        EXPECT_TRUE(Combo("Combo2")->isHidden());
        EXPECT_TRUE(Combo("Combo1")->isHidden());
        EXPECT_EQ(Caption("Label20"), "25,0");
        EXPECT_EQ(Caption("Label21"), "abc");
        EXPECT_FALSE(Label("Label20")->isHidden());
        EXPECT_FALSE(Label("Label21")->isHidden());
        const Look client = LookOf(*Client());
        EXPECT_TRUE(client.autoFill);
        EXPECT_EQ(client.window, white);
        for (const char* name : kRecoloured) {
            const QWidget* w = Get<QWidget>(name);
            EXPECT_TRUE(w->autoFillBackground()) << name;
            EXPECT_EQ(w->palette().color(w->backgroundRole()).rgba(), white) << name;
        }
        // Left alone: the correction list and its caption keep their normal look.
        const auto now = Looks();
        for (const char* name : {"Combo3", "Label27"}) {
            EXPECT_EQ(now.at(name), before.at(name)) << name;
        }
        EXPECT_TRUE(Label("Label22")->isHidden());
        for (const char* name : {"Line1_0", "Line1_1"}) {  // lines fill from Window alone
            EXPECT_EQ(now.at(name).window, before.at(name).window) << name;
        }
        EXPECT_NE(Label("Label27")->palette().color(QPalette::Window).rgba(), white);
        EXPECT_EQ(ComboText("Combo3"), "0.001");
        // No control on the page has the focus: no focus frame, caret or selection, also
        // once the window is activated again while the page is made (the real printer
        // runs the window's events meanwhile).
        for (const bool activated : {false, true}) {
            if (activated) {
                QApplication::setActiveWindow(nullptr);
                QApplication::processEvents();
                QApplication::setActiveWindow(form.get());
                QApplication::processEvents();
            }
            const QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus == nullptr || focus == Client() || !Client()->isAncestorOf(focus))
                << focus->objectName().toStdString() << (activated ? " once activated" : "");
        }
    };
    Trigger("mnuPintItem");
    EXPECT_TRUE(looked);
    EXPECT_EQ(printer->pages, 1);
    EXPECT_TRUE(messages->shown.empty());

    auto after = Looks();
    // The copies stay behind the lists, hidden again: out of sight, out of a screen reader's way.
    EXPECT_EQ(after.at("Label20").hidden, true);
    EXPECT_EQ(after.at("Label21").hidden, true);
    EXPECT_EQ(Caption("Label20"), "25,0");
    EXPECT_EQ(Caption("Label21"), "abc");
    EXPECT_EQ(after, before);
    EXPECT_EQ(ComboText("Combo2"), "25,0");
    EXPECT_EQ(ComboText("Combo1"), "abc");
    EXPECT_EQ(Caption("Label10"), "0.9917");
}

TEST_F(PrintAppearance, PrintsBeforeAnyCalculationWithoutComplaint) {
    std::string label21;
    printer->onPrint = [&](QWidget&) { label21 = Caption("Label21"); };
    Trigger("mnuPintItem");
    EXPECT_EQ(printer->pages, 1);
    EXPECT_EQ(label21, "");
    EXPECT_TRUE(messages->shown.empty());
}

struct FocusCase {
    const char* name;
    const char* focus;  // the widget that has the focus before the print
    int selectionStart;
    int selectionLength;  // negative: selected leftwards; 0: the cursor at selectionStart
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class PrintLeavesTheWindowAsItWas : public PrintAppearance,
                                    public ::testing::WithParamInterface<FocusCase> {};

TEST_P(PrintLeavesTheWindowAsItWas, PixelForPixelWithFocusAndSelection) {
    const FocusCase& c = GetParam();
    TypicalCalculation();
    QWidget* focus = Get<QWidget>(c.focus);
    if (auto* combo = qobject_cast<QComboBox*>(focus)) focus = combo->lineEdit();
    focus->setFocus(Qt::MouseFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        if (c.selectionLength == 0) {
            edit->setCursorPosition(c.selectionStart);
        } else {
            edit->setSelection(c.selectionStart, c.selectionLength);
        }
    }
    QApplication::processEvents();
    QWidget* const hadFocus = QApplication::focusWidget();  // a list's edit focuses the list
    ASSERT_NE(hadFocus, nullptr);
    const QImage before = GrabClient();
    const auto looks = Looks();
    auto* edit = qobject_cast<QLineEdit*>(focus);
    const QString selected = edit ? edit->selectedText() : QString();
    const int cursor = edit ? edit->cursorPosition() : -1;

    Trigger("mnuPintItem");
    QApplication::processEvents();

    EXPECT_EQ(printer->pages, 1);
    EXPECT_EQ(QApplication::focusWidget(), hadFocus);
    if (edit) {
        EXPECT_EQ(edit->selectedText(), selected);
        EXPECT_EQ(edit->cursorPosition(), cursor);
    }
    EXPECT_EQ(Looks(), looks);
    EXPECT_TRUE(GrabClient() == before) << "the window looks different after the print";
}

INSTANTIATE_TEST_SUITE_P(
    Focus, PrintLeavesTheWindowAsItWas,
    ::testing::Values(FocusCase{"OnAHiddenButton", "Command3", 0, 0},
                      FocusCase{"InTheQuantityWithASelection", "Text1", 1, 2},
                      FocusCase{"InTheQuantitySelectedLeftwards", "Text1", 3, -2},
                      FocusCase{"InAHiddenListWithTheCursorInside", "Combo2", 2, 0},
                      FocusCase{"OnAnOption", "Option4", 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PrintAppearance, AFailingPrinterGivesTwoMessagesAndTheWindowBack) {
    TypicalCalculation();
    const auto looks = Looks();
    printer->failures = 1000;
    Trigger("mnuPintItem");
    EXPECT_EQ(printer->calls, 2);
    EXPECT_EQ(printer->pages, 0);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Priter Error: Check printer",
                                                  "Priter Error: Check printer"}));
    EXPECT_EQ(Looks(), looks);
}

TEST_F(PrintAppearance, AFirstFailureIsRetriedOnceThenOnePage) {
    printer->failures = 1;
    Trigger("mnuPintItem");
    EXPECT_EQ(printer->calls, 2);
    EXPECT_EQ(printer->pages, 1);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Priter Error: Check printer"});
}

// The ink on a page: the darkest and the lightest pixel inside a control's place.
struct Ink {
    double darkest = 1, lightest = 0;
};

Ink InkIn(const QImage& page, const QRect& place) {
    Ink ink;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const auto v = static_cast<double>(QColor(page.pixel(x, y)).valueF());
            ink.darkest = std::min(ink.darkest, v);
            ink.lightest = std::max(ink.lightest, v);
        }
    }
    return ink;
}

// Under a dark desktop theme the page is still dark text on light paper; the window comes
// back in its own dark look, pixel for pixel.
class DarkTheme : public PrintAppearance {
  protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(testing::DarkPalette());
        PrintAppearance::SetUp();
    }
    void TearDown() override {
        PrintAppearance::TearDown();
        QApplication::setPalette(saved_);
    }

  private:
    QPalette saved_;
};

TEST_F(DarkTheme, ThePageIsDarkInkOnLightPaperAndTheWindowComesBack) {
    TypicalCalculation();
    const QImage before = GrabClient();
    QImage page;
    printer->onPrint = [&](QWidget& w) { page = w.grab().toImage(); };
    Trigger("mnuPintItem");
    ASSERT_FALSE(page.isNull());
    for (const char* name : {"Label2", "Label4", "Label20", "Label21", "Label26", "Label10",
                             "Label13", "Label14", "Text1", "Option3"}) {
        const Ink ink = InkIn(page, Get<QWidget>(name)->geometry());
        EXPECT_GT(ink.lightest, 0.9) << name << ": the paper is light";
        EXPECT_LT(ink.darkest, 0.35) << name << ": the text is dark";
    }
    QApplication::processEvents();
    EXPECT_TRUE(GrabClient() == before) << "the window looks different after the print";
}

// The paper is white (255) under the dark theme too, its form area and the quantity's and
// the correction's boxes alike: not the theme's light grey title-bar text.
TEST_F(DarkTheme, ThePaperIsWhite) {
    TypicalCalculation();
    QImage page;
    printer->onPrint = [&](QWidget& w) { page = w.grab().toImage(); };
    Trigger("mnuPintItem");
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(QColor(page.pixel(2, page.height() - 3)), QColor(Qt::white)) << "the form area";
    for (const char* name : {"Text1", "Combo3", "Label10"}) {
        // Inside its box, right of its short text.
        const QRect box = Get<QWidget>(name)->geometry();
        const QPoint ground(box.right() - (qobject_cast<QComboBox*>(Get<QWidget>(name)) ? 24 : 4),
                            box.center().y());
        EXPECT_EQ(QColor(page.pixel(ground)), QColor(Qt::white)) << name;
    }
}

// Under a style sheet the lists' text is in the window's font, as every other field's, on
// the screen and on the page.
TEST_F(PrintAppearance, UnderAStyleSheetTheFieldsShareOneFont) {
    qApp->setStyleSheet("QWidget { color: #202020; }");
    Open(QLocale(QLocale::English, QLocale::UnitedStates));
    TypicalCalculation();
    auto fontsOf = [](QWidget& client) {
        std::vector<std::pair<std::string, QFont>> fonts;
        for (const char* name : {"Text1", "Combo1", "Combo2", "Combo3"}) {
            QWidget* w = client.findChild<QWidget*>(name);
            if (w == nullptr || !w->isVisible()) continue;
            if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
            fonts.emplace_back(name, w->font());
        }
        return fonts;
    };
    auto expectOneFont = [](const std::vector<std::pair<std::string, QFont>>& fonts,
                            const char* where) {
        for (const auto& [name, font] : fonts) {
            EXPECT_EQ(font.pointSizeF(), fonts.front().second.pointSizeF()) << name << where;
            EXPECT_EQ(font.family(), fonts.front().second.family()) << name << where;
        }
    };
    expectOneFont(fontsOf(*Client()), " on the screen");
    std::vector<std::pair<std::string, QFont>> onPage;
    printer->onPrint = [&](QWidget& w) {
        onPage = fontsOf(w);
        for (const char* label : {"Label20", "Label21"}) {
            onPage.emplace_back(label, w.findChild<QWidget*>(label)->font());
        }
    };
    Trigger("mnuPintItem");
    qApp->setStyleSheet(QString());
    ASSERT_FALSE(onPage.empty());
    expectOneFont(onPage, " on the page");
}

// A style sheet that gives the fields fonts of its own still prints them in one font: the
// window's, as the page has always shown them.
TEST_F(PrintAppearance, UnderAStyleSheetWithFontsTheFieldsShareOneFont) {
    qApp->setStyleSheet(
        "QLineEdit { font: bold 13pt serif; } QComboBox { font: italic 9pt monospace; }");
    Open(QLocale(QLocale::English, QLocale::UnitedStates));
    TypicalCalculation();
    const QFont window = Client()->font();
    std::vector<std::pair<std::string, QFont>> onPage;
    printer->onPrint = [&](QWidget& w) {
        for (const char* name : {"Text1", "Label20", "Label21", "Label10", "Label13"}) {
            onPage.emplace_back(name, w.findChild<QWidget*>(name)->font());
        }
        onPage.emplace_back("Combo3", w.findChild<QComboBox*>("Combo3")->lineEdit()->font());
    };
    Trigger("mnuPintItem");
    qApp->setStyleSheet(QString());
    ASSERT_FALSE(onPage.empty());
    for (const auto& [name, font] : onPage) {
        EXPECT_EQ(font.family(), window.family()) << name;
        EXPECT_EQ(font.pointSizeF(), window.pointSizeF()) << name;
        EXPECT_EQ(font.bold(), window.bold()) << name;
        EXPECT_EQ(font.italic(), window.italic()) << name;
    }
}

// What the mouse has selected in a result is the screen's: the page shows every result whole
// and unhighlighted, and the selection is there again afterwards.
TEST_F(PrintAppearance, ASelectionInAResultIsNotOnThePage) {
    TypicalCalculation();
    QImage plain, selected;
    printer->onPrint = [&](QWidget& w) { plain = w.grab().toImage(); };
    Trigger("mnuPintItem");
    QLabel* volume = Label("Label13");
    ASSERT_EQ(volume->text(), "119.004");
    volume->setTextInteractionFlags(Qt::TextSelectableByMouse);
    volume->setSelection(2, 3);
    ASSERT_EQ(volume->selectedText(), "9.0");
    printer->onPrint = [&](QWidget& w) {
        EXPECT_FALSE(volume->hasSelectedText());
        selected = w.grab().toImage();
    };
    Trigger("mnuPintItem");
    ASSERT_FALSE(plain.isNull());
    EXPECT_TRUE(selected == plain) << "the page differs where the selection was";
    EXPECT_EQ(volume->selectedText(), "9.0");
    EXPECT_EQ(volume->text(), "119.004");
}

// The standard scheme prints as it always has: its text is already dark on white.
TEST_F(PrintAppearance, TheStandardSchemeKeepsItsOwnColoursOnThePage) {
    TypicalCalculation();
    QPalette seen;
    printer->onPrint = [&](QWidget& w) { seen = w.palette(); };
    const QPalette text = Client()->palette();
    Trigger("mnuPintItem");
    EXPECT_EQ(seen.color(QPalette::WindowText), text.color(QPalette::WindowText));
    EXPECT_EQ(seen.color(QPalette::Text), text.color(QPalette::Text));
    EXPECT_EQ(seen.color(QPalette::Base), text.color(QPalette::Base));
}

}  // namespace
}  // namespace window
