// What a desktop user expects of the window beyond its commands: results that can be
// selected and copied without taking the focus, a wheel that changes only the list being
// edited, a focus frame from the start, and tooltips that say what a field holds.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStyle>
#include <QWheelEvent>
#include <cstring>

#include "form1_fixture.h"
#include "window/result_label.h"

namespace window {
namespace {

using testing::Form1Fixture;

class DesktopHabits : public Form1Fixture {
  protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TypicalCalculation() {
        TypeQuantity("120");
        Combo("Combo2")->setCurrentIndex(430);
        Combo("Combo1")->setCurrentIndex(1500);
        Click("Command3");
        ASSERT_EQ(Caption("Label10"), "0.9917");
    }

    void Wheel(QWidget* w, int steps) {
        const QPointF at = QRectF(w->rect()).center();
        QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
    }
};

TEST_F(DesktopHabits, ResultsCanBeSelectedAndTakeNoFocus) {
    TypicalCalculation();
    for (const char* result : {"Label26", "Label10", "Label13", "Label14"}) {
        QLabel* label = Label(result);
        QEvent enter(QEvent::Enter);  // the mouse comes over it
        QApplication::sendEvent(label, &enter);
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse) << result;
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << result;
        EXPECT_EQ(label->contextMenuPolicy(), Qt::DefaultContextMenu) << result;
        label->setSelection(0, static_cast<int>(label->text().size()));
        EXPECT_EQ(label->selectedText(), label->text()) << result;
        QEvent leave(QEvent::Leave);  // a selection outlasts the mouse
        QApplication::sendEvent(label, &leave);
        EXPECT_EQ(label->selectedText(), label->text()) << result;
    }
    // Tab from CALCULATE still goes to "m3 to mt", past every result.
    Get<QPushButton>("Command3")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Get<QWidget>("Command2"));
}

// A right click on a result opens a menu with Copy and Select All, whether the result is
// drawn whole or cut ("…"): Copy gives the whole number, or what the mouse selected in it.
struct MenuCase {
    const char* name;
    const char* quantity;
    bool cut;
};
class ResultMenu : public DesktopHabits, public ::testing::WithParamInterface<MenuCase> {
  protected:
    // The menu a right click in the middle of the field opens, with its actions by text.
    QMenu* RightClick(QLabel* label) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(label, &enter);
        const QPoint at = label->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &click);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QAction* Action(QMenu* menu, const char* text) {
        for (QAction* a : menu->actions()) {
            if (a->text() == text) return a;
        }
        return nullptr;
    }
};

TEST_P(ResultMenu, CopiesTheWholeNumberOrTheSelection) {
    TypeQuantity(GetParam().quantity);
    TypeInCombo("Combo2", "-18.0");
    TypeInCombo("Combo1", "0.6500");
    Click("Command3");
    QLabel* label = Label("Label13");
    const QString whole = label->text();
    ASSERT_FALSE(whole.isEmpty());
    ASSERT_EQ(dynamic_cast<const ResultLabel*>(label)->ShownText() != whole, GetParam().cut);

    QApplication::clipboard()->clear();
    QMenu* menu = RightClick(label);
    ASSERT_NE(menu, nullptr) << "no menu";
    ASSERT_NE(Action(menu, "Copy"), nullptr);
    ASSERT_NE(Action(menu, "Select All"), nullptr);
    Action(menu, "Copy")->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), whole);

    menu = RightClick(label);
    ASSERT_NE(menu, nullptr);
    Action(menu, "Select All")->trigger();
    menu->close();
    EXPECT_EQ(label->selectedText(), whole);

    if (GetParam().cut) return;  // a selection in a cut text is not drawn: Copy stays whole
    label->setSelection(1, 2);
    menu = RightClick(label);
    ASSERT_NE(menu, nullptr);
    Action(menu, "Copy")->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), whole.mid(1, 2));
}

INSTANTIATE_TEST_SUITE_P(Results, ResultMenu,
                         ::testing::Values(MenuCase{"Whole", "120", false},
                                           MenuCase{"Cut", "1e20", true}),
                         [](const auto& c) { return std::string(c.param.name); });

// A long quantity typed in shows its first character once the field is left (CALCULATE
// pressed), not only its last digits; back in the field, the cursor goes where it is put.
TEST_F(DesktopHabits, ALongQuantityShowsItsStartOnceTheFieldIsLeft) {
    for (const char* typed : {"125000.12345", "987654321.12345"}) {
        Text1()->setFocus();
        TypeQuantity(typed);
        ASSERT_EQ(Text1()->cursorPosition(), static_cast<int>(std::strlen(typed)));
        Get<QPushButton>("Command3")->setFocus();
        EXPECT_EQ(Text1()->cursorPosition(), 0) << typed;
        EXPECT_EQ(Text1()->text().toStdString(), typed);
    }
}

TEST_F(DesktopHabits, TheWheelChangesOnlyTheListWithTheFocus) {
    Combo("Combo2")->setCurrentIndex(430);  // 25.0
    Get<QPushButton>("Command1")->setFocus();
    Wheel(Combo("Combo2"), 3);
    EXPECT_EQ(ComboText("Combo2"), "25.0") << "an unfocused list changed";
    EXPECT_EQ(QApplication::focusWidget(), Get<QWidget>("Command1")) << "the wheel took the focus";
    Combo("Combo2")->setFocus();
    Wheel(Combo("Combo2"), 3);
    EXPECT_NE(ComboText("Combo2"), "25.0") << "the focused list did not follow the wheel";
}

TEST_F(DesktopHabits, TheFocusFrameShowsFromTheStart) {
    // The style draws a focus frame only where the window has shown keyboard focus.
    ASSERT_EQ(QApplication::focusWidget(), Get<QWidget>("Command1"));
    EXPECT_TRUE(form->testAttribute(Qt::WA_KeyboardFocusChange));
    QPushButton* button = Get<QPushButton>("Command1");
    const QImage focused = button->grab().toImage();
    Get<QWidget>("Command2")->setFocus();
    const QImage unfocused = button->grab().toImage();
    EXPECT_NE(focused, unfocused) << "the focused button looks like any other";
}

TEST_F(DesktopHabits, TooltipsSayWhatEachFieldHoldsWithItsUnit) {
    EXPECT_EQ(Get<QWidget>("Combo2")->toolTip().toStdString(),
              "Temperature, \u00B0C, from -18 to 95");
    EXPECT_EQ(Get<QWidget>("Combo1")->toolTip().toStdString(),
              "Density (vac.) at 15 \u00B0C, kg/l, from 0.650 to 1.075");
    EXPECT_EQ(Label("Label13")->toolTip().toStdString(), "Volume at 15 \u00B0C, m3");
    EXPECT_EQ(Text1()->toolTip().toStdString(), "Volume at observed temp., m3");
    EXPECT_EQ(Label("Label14")->toolTip().toStdString(), "Tonnes, mt");
    Click("Command1");  // the mode's captions name the fields
    EXPECT_EQ(Text1()->toolTip().toStdString(), "Tonnes, mt");
    EXPECT_EQ(Label("Label14")->toolTip().toStdString(), "Volume at observed temp., m3");
    for (const char* field :
         {"Text1", "Combo1", "Combo2", "Combo3", "Label26", "Label10", "Label13", "Label14"}) {
        const QWidget* w = Get<QWidget>(field);
        EXPECT_TRUE(w->toolTip().startsWith(w->accessibleName())) << field;
    }
}

}  // namespace
}  // namespace window
