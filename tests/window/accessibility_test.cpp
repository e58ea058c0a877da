// What a screen reader finds in both windows, and the typical calculation by keyboard alone.
#include <QAccessible>
#include <QApplication>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "form1_fixture.h"
#include "window/frm_about.h"

namespace window {
namespace {

using testing::Form1Fixture;

// The name a screen reader says for an object: its accessible name, or, where the platform
// gives that as the object's text (an editable list on Linux shows its text there), the
// caption that labels it.
std::string SaidName(QAccessibleInterface* node) {
    // Null for an accessible object that is not a widget; such a node is said by its Name text
    // alone.
    const auto* widget = qobject_cast<const QWidget*>(node->object());
    const QString name = node->text(QAccessible::Name);
    // A difference here means the platform reports something other than the name the widget was
    // given. Without this test an editable list holding 25.0 could be said as 25.0 and not as
    // Temperature.
    if (widget != nullptr && !widget->accessibleName().isEmpty() &&
        name != widget->accessibleName()) {
        // Each entry pairs an interface with its relation, and the Name of the first one is the
        // caption. With no label related, the platform's own name is returned below.
        const auto labels = node->relations(QAccessible::Label);
        if (!labels.isEmpty()) return labels.front().first->text(QAccessible::Name).toStdString();
    }
    return name.toStdString();
}

// Every accessible object under root, by its object's name, with the name it is said by.
void Walk(QAccessibleInterface* node, std::map<std::string, std::string>& names, int depth = 0) {
    // Covers the root as well as the children, since either can come back null. Depths 0 to 12 are
    // visited, which bounds the recursion.
    if (node == nullptr || depth > 12) return;
    if (const QObject* object = node->object(); object && !object->objectName().isEmpty()) {
        // emplace keeps the first entry, so if two objects share a name, the one met first stays,
        // parents before children. An unnamed object is left out, but its children are still
        // walked.
        names.emplace(object->objectName().toStdString(), SaidName(node));
    }
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), names, depth + 1);
}

std::map<std::string, std::string> AccessibleNames(QWidget* window) {
    std::map<std::string, std::string> names;
    Walk(QAccessible::queryAccessibleInterface(window), names);
    return names;
}

class Accessibility : public Form1Fixture {};

TEST_F(Accessibility, EveryInputAndResultIsNamedByItsCaption) {
    // Not const, so that operator[] can be used below: an object missing from the tree gives an
    // empty name and fails its own line, and the rest are still checked.
    auto names = AccessibleNames(form.get());
    const std::pair<const char*, const char*> expected[] = {
        {"Text1", "Volume at observed temp."},
        {"Combo2", "Temperature"},
        {"Combo1", "Density (vac.) at 15 \u00B0C"},
        {"Combo3", "Coeff. of expantion"},
        {"Label26", "Density (air) at 15 \u00B0C"},
        {"Label10", "V.C.F."},
        {"Label13", "Volume at 15 \u00B0C"},
        {"Label14", "Tonnes"},
        {"Command1", "mt to m3"},
        {"Command2", "m3 to mt"},
        {"Command3", "CALCULATE"},
        {"Option3", "Vacuum"},
        {"Option4", "Air"}};
    for (const auto& [object, name] : expected) EXPECT_EQ(names[object], name) << object;
    // The quantity and the last result change their meaning with the mode, and their names.
    Click("Command1");
    // The map holds copies of the names, so it has to be built again after the switch.
    names = AccessibleNames(form.get());
    EXPECT_EQ(names["Text1"], "Tonnes");
    EXPECT_EQ(names["Label14"], "Volume at observed temp.");
}

struct ResultRead {
    const char* field;
    const char* name;
    const char* value;
};

TEST_F(Accessibility, EachResultIsReadWithItsCaptionAndItsValue) {
    TypeQuantity("120");
    TypeInCombo("Combo2", "25.0");
    TypeInCombo("Combo1", "0.8500");
    Click("Command3");
    const ResultRead results[] = {{"Label26", "Density (air) at 15 \u00B0C", "0.849"},
                                  {"Label10", "V.C.F.", "0.9917"},
                                  {"Label13", "Volume at 15 \u00B0C", "119.004"},
                                  {"Label14", "Tonnes", "101.153"}};
    for (const ResultRead& r : results) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(Label(r.field));
        ASSERT_NE(node, nullptr) << r.field;
        EXPECT_EQ(node->text(QAccessible::Name).toStdString(), r.name) << r.field;
        EXPECT_EQ(node->text(QAccessible::Value).toStdString(), r.value) << r.field;
        // The value is offered in two ways, as the Value text and through this interface. The
        // pointer is null for an object without text, so it is asserted before it is used.
        QAccessibleTextInterface* text = node->textInterface();
        ASSERT_NE(text, nullptr) << r.field << " has no text for a screen reader";
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), r.value) << r.field;
        EXPECT_TRUE(node->state().readOnly) << r.field;
    }
}

TEST_F(Accessibility, TheAboutBoxsButtonsAndTextsAreNamed) {
    about::FrmAboutBox box(about::SysInfoServices{});
    box.Show();
    const auto names = AccessibleNames(box.OpenBox());
    const std::pair<const char*, const char*> expected[] = {
        {"cmdOK", "OK"},
        {"cmdSysInfo", "System Info..."},
        {"picIcon", "TABLE 54B icon"},
        {"lblTitle", "TABLE 54B"},
        {"lblVersion", "Version 2.1.0"},
        {"lblDescription", "All calculations in program based on Table 54B-"},
        {"lblDisclaimer", "Contact point is:"}};
    // The map is const here, hence at(): a missing object throws and ends the test instead of
    // giving an empty name.
    for (const auto& [object, name] : expected) EXPECT_EQ(names.at(object), name) << object;
    for (const char* text : {"Label1", "Label2", "Label3", "Label4"}) {
        EXPECT_FALSE(names.at(text).empty()) << text;
    }
}

TEST_F(Accessibility, TheTypicalCalculationByKeyboardAlone) {
    // Keys are sent to the focus widget, and Qt reports none while no window of the program is
    // active, so the test waits for the activation before the first key.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Looks the focus up at each call, so after a Tab the next key goes to the widget that the Tab
    // reached.
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    auto type = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    // Fixes the start of the Tab chain, which runs Command1, Text1, Combo2, Combo1, Command3. With
    // another tab order a text would land in the wrong field.
    ASSERT_EQ(QApplication::focusWidget(), Get<QWidget>("Command1"));
    key(Qt::Key_Tab);
    type("120");
    key(Qt::Key_Tab);
    type("25.0");
    key(Qt::Key_Tab);
    type("0.8500");
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Get<QWidget>("Command3"));
    key(Qt::Key_Space);
    EXPECT_EQ(Caption("Label10"), "0.9917");
    EXPECT_EQ(Caption("Label13"), "119.004");
    EXPECT_EQ(Caption("Label14"), "101.153");
    EXPECT_EQ(Caption("Label26"), "0.849");
    EXPECT_TRUE(messages->shown.empty());
}

}  // namespace
}  // namespace window
