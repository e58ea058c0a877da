// The real calculator window, driven by clicks, keys and menu actions.
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string>
#include <vector>

#include "form1_fixture.h"
#include "qt/twips.h"

namespace window {
namespace {

using testing::Form1Fixture;

class FreshWindow : public Form1Fixture {};

TEST_F(FreshWindow, ShowsTheInitialCaptionsAndNothingElse) {
    EXPECT_EQ(form->windowTitle().toStdString(), "TABLE 54B   Generalized Products");
    const std::pair<const char*, const char*> captions[] = {{"Label1", "Volume at observed temp."},
                                                            {"Label7", "m3"},
                                                            {"Label2", "Temperature"},
                                                            {"Label3", "Density (vac.) at 15"},
                                                            {"Label9", "kg/lit"},
                                                            {"Label23", "Density (air)  at  15"},
                                                            {"Label4", "V.C.F."},
                                                            {"Label27", "Coeff. of expantion"},
                                                            {"Label5", "Volume at 15"},
                                                            {"Label11", "m3"},
                                                            {"Label6", "Tonnes "},
                                                            {"Label12", "mt"},
                                                            {"Label15", "o"},
                                                            {"Labul16", "C"},
                                                            {"Label8", "o"},
                                                            {"Label17", "C"},
                                                            {"Label19", "o"},
                                                            {"Label18", "C"},
                                                            {"Label25", "o"},
                                                            {"Label24", "C"},
                                                            {"Label20", "Label20"},
                                                            {"Label21", "Label21"},
                                                            {"Label10", ""},
                                                            {"Label13", ""},
                                                            {"Label14", ""},
                                                            {"Label22", ""},
                                                            {"Label26", ""}};
    for (const auto& [name, caption] : captions) EXPECT_EQ(Caption(name), caption) << name;
    const std::pair<const char*, const char*> buttons[] = {{"Command1", "mt to m3"},
                                                           {"Command2", "m3 to mt"},
                                                           {"Command3", "CALCULATE"},
                                                           {"Option3", "Vacuum"},
                                                           {"Option4", "Air"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(Get<QAbstractButton>(name)->text().toStdString(), caption) << name;
    }
    EXPECT_EQ(Text1()->text().toStdString(), "");
    EXPECT_EQ(ComboText("Combo1"), "");
    EXPECT_EQ(ComboText("Combo2"), "");
    EXPECT_EQ(ComboText("Combo3"), "0.001");
    EXPECT_TRUE(Get<QRadioButton>("Option3")->isChecked());
    EXPECT_FALSE(Get<QRadioButton>("Option4")->isChecked());
    EXPECT_TRUE(Label("Label22")->isHidden());
    EXPECT_EQ(form->focusWidget(), Get<QWidget>("Command1"));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(FreshWindow, ListsHoldTheirEntriesWithNothingSelected) {
    const struct {
        const char* combo;
        int count;
        std::vector<std::pair<int, const char*>> entries;
    } lists[] = {
        {"Combo2", 1131, {{0, "-18.0"}, {179, "-0.1"}, {180, "0.0"}, {181, "0.1"}, {1130, "95.0"}}},
        {"Combo1", 3750, {{0, "0.7000"}, {1500, "0.8500"}, {3749, "1.0749"}}},
        {"Combo3", 41, {{0, "0.00070"}, {30, "0.00100"}, {40, "0.00110"}}}};
    for (const auto& l : lists) {
        QComboBox* combo = Combo(l.combo);
        EXPECT_EQ(combo->count(), l.count) << l.combo;
        EXPECT_EQ(combo->currentIndex(), -1) << l.combo;
        EXPECT_TRUE(combo->isEditable()) << l.combo;
        for (const auto& [index, text] : l.entries) {
            EXPECT_EQ(combo->itemText(index).toStdString(), text) << l.combo;
        }
        // A long list must open at once: the view does not measure every entry.
        auto* view = qobject_cast<QListView*>(combo->view());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->uniformItemSizes()) << l.combo;
    }
}

TEST_F(FreshWindow, MenusHoldTheirItemsWithoutAccessKeys) {
    const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>>
        menus = {{"frmFile",
                  {{"mnuCalculateItem", "Calculate"},
                   {"mnuPintItem", "Print"},
                   {"mnuClearItem", "Clear"},
                   {"mnuExitItem", "Exit"}}},
                 {"frmConvert",
                  {{"frmMttocmItem", "metric tonns to cubic meters"},
                   {"frmCmtomtItem", "cubic meters to metric tonnes"}}},
                 {"frmHelp", {{"frmAboutItem", "About"}}}};
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    const char* titles[] = {"File", "Convert", "Help"};
    for (std::size_t m = 0; m < menus.size(); ++m) {
        QMenu* menu = Get<QMenu>(menus[m].first);
        EXPECT_EQ(bar[static_cast<qsizetype>(m)]->menu(), menu);
        EXPECT_EQ(menu->title().toStdString(), titles[m]);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(menus[m].second.size()));
        for (std::size_t i = 0; i < menus[m].second.size(); ++i) {
            const QAction* item = items[static_cast<qsizetype>(i)];
            EXPECT_EQ(item->objectName().toStdString(), menus[m].second[i].first);
            EXPECT_EQ(item->text().toStdString(), menus[m].second[i].second);
            EXPECT_TRUE(item->shortcut().isEmpty());
        }
    }
}

TEST_F(FreshWindow, ControlsSitAtTheirTwipsAndStayThereOnResize) {
    const std::pair<const char*, QRect> places[] = {
        {"Command1", QRect(272, 16, 73, 25)},  {"Text1", QRect(144, 16, 65, 25)},
        {"Combo2", QRect(144, 48, 65, 21)},    {"Combo1", QRect(144, 80, 65, 21)},
        {"Command3", QRect(272, 208, 73, 25)}, {"Command2", QRect(272, 48, 73, 25)},
        {"Option3", QRect(272, 88, 73, 17)},   {"Option4", QRect(272, 112, 73, 17)},
        {"Combo3", QRect(272, 160, 65, 21)},   {"Label26", QRect(144, 112, 65, 25)},
        {"Label10", QRect(144, 144, 65, 25)},  {"Label13", QRect(144, 176, 65, 25)},
        {"Label14", QRect(144, 208, 65, 25)},  {"Label20", QRect(144, 48, 57, 17)},
        {"Label21", QRect(144, 80, 65, 17)}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [name, rect] : places) {
            EXPECT_EQ(Get<QWidget>(name)->geometry(), rect) << name << " pass " << pass;
        }
        form->resize(700, 500);
    }
    EXPECT_EQ(form->centralWidget()->size().width(), 700);
}

// The window cannot be made smaller than its controls need, and at any larger size (a
// maximised window) the rule under the menu bar runs its width.
TEST_F(FreshWindow, NoControlIsClippedAndTheRuleUnderTheMenuRunsTheWidth) {
    QWidget* client = form->centralWidget();
    const int rule = Get<QWidget>("Line1_1")->width();
    const int ruleShort = client->width() - rule;
    for (const QSize asked : {QSize(100, 80), QSize(200, 150), QSize(900, 700)}) {
        form->resize(asked);
        for (const QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(client->rect().contains(w->geometry()))
                << w->objectName().toStdString() << " clipped at " << asked.width() << "x"
                << asked.height();
        }
        EXPECT_EQ(Get<QWidget>("Line1_1")->width(), std::max(rule, client->width() - ruleShort))
            << asked.width();
    }
    EXPECT_EQ(Get<QWidget>("Line1_1")->width(), client->width() - ruleShort);
    EXPECT_GE(client->width(), 880);
    EXPECT_EQ(Get<QWidget>("Command1")->geometry(), QRect(272, 16, 73, 25));
}

TEST_F(FreshWindow, PrintOnlyLabelsLieUnderTheirComboBoxes) {
    QWidget* client = form->centralWidget();
    for (const auto& [label, combo] : {std::pair{"Label20", "Combo2"}, {"Label21", "Combo1"}}) {
        const QPoint centre = Label(label)->geometry().center();
        QWidget* top = client->childAt(centre);
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top == Combo(combo) || Combo(combo)->isAncestorOf(top)) << label;
    }
}

TEST_F(FreshWindow, TabWalksTheInputsInOrder) {
    const std::vector<std::string> expected = {"Command1", "Text1",    "Combo2",
                                               "Combo1",   "Command3", "Command2",
                                               "Option3",  "Option4",  "Combo3"};
    std::vector<std::string> walk;
    QWidget* w = Get<QWidget>("Command1");
    for (int i = 0; i < 200 && walk.size() < expected.size(); ++i) {
        const std::string name = w->objectName().toStdString();
        if (std::find(expected.begin(), expected.end(), name) != expected.end() &&
            std::find(walk.begin(), walk.end(), name) == walk.end()) {
            walk.push_back(name);
        }
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(walk, expected);
}

TEST_F(FreshWindow, ButtonsAreNeitherDefaultNorAutoDefault) {
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        const auto* b = Get<QPushButton>(name);
        EXPECT_FALSE(b->isDefault()) << name;
        EXPECT_FALSE(b->autoDefault()) << name;
    }
    // Enter in the quantity runs nothing.
    TypeQuantity("120");
    QTest::keyClick(Text1(), Qt::Key_Return);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(Caption("Label26"), "");
}

// ---- switches, Clear, Exit -------------------------------------------------------------

class Commands : public Form1Fixture {
  protected:
    // Every caption and text the switches and Clear may touch.
    std::vector<std::string> State() const {
        std::vector<std::string> s;
        for (const char* l : {"Label1", "Label7", "Label6", "Label12", "Label10", "Label13",
                              "Label14", "Label26", "Label22", "Label11"}) {
            s.push_back(Caption(l));
        }
        s.push_back(Text1()->text().toStdString());
        for (const char* c : {"Combo1", "Combo2", "Combo3"}) s.push_back(ComboText(c));
        return s;
    }
    void Calculate() {
        TypeQuantity("120");
        TypeInCombo("Combo2", "25.0");
        TypeInCombo("Combo1", "0.8500");
        Click("Command3");
        ASSERT_TRUE(messages->shown.empty());
    }
};

TEST_F(Commands, SwitchButtonsAndMenuItemsDoTheSame) {
    for (const auto& [button, item] :
         {std::pair{"Command1", "frmMttocmItem"}, {"Command2", "frmCmtomtItem"}}) {
        Calculate();
        Click(button);
        const auto byButton = State();
        Calculate();
        Trigger(item);
        EXPECT_EQ(State(), byButton) << button;
    }
}

TEST_F(Commands, SwitchEmptiesQuantityAndDependentResultsOnly) {
    Calculate();
    Click("Command1");
    EXPECT_EQ(Text1()->text().toStdString(), "");
    EXPECT_EQ(Caption("Label13"), "");
    EXPECT_EQ(Caption("Label14"), "");
    EXPECT_EQ(Caption("Label10"), "0.9917");
    EXPECT_EQ(Caption("Label26"), "0.849");
    EXPECT_EQ(Caption("Label1"), "Tonnes");
    EXPECT_EQ(Caption("Label7"), "mt");
    EXPECT_EQ(Caption("Label6"), "Volume at observed temp.");
    EXPECT_EQ(Caption("Label12"), "m3");
    TypeQuantity("5");
    Click("Command1");  // twice: empties again, captions stay
    EXPECT_EQ(Text1()->text().toStdString(), "");
    EXPECT_EQ(Caption("Label7"), "mt");
    Click("Command2");
    EXPECT_EQ(Caption("Label6"), "Tonnes");
    // Self-sizing captions fit their new text.
    EXPECT_EQ(Label("Label1")->size(), Label("Label1")->sizeHint());
}

TEST_F(Commands, ClearKeepsCorrectionAirDensityBasisAndMode) {
    Click("Option4");
    Combo("Combo3")->setCurrentIndex(15);  // "0.00085"
    Calculate();
    Click("Command1");
    TypeQuantity("100");
    Click("Command3");
    const std::string air = Caption("Label26");
    Trigger("mnuClearItem");
    EXPECT_EQ(Text1()->text().toStdString(), "");
    EXPECT_EQ(ComboText("Combo1"), "");
    EXPECT_EQ(ComboText("Combo2"), "");
    for (const char* l : {"Label10", "Label13", "Label14"}) EXPECT_EQ(Caption(l), "") << l;
    EXPECT_EQ(ComboText("Combo3"), "0.00085");
    EXPECT_EQ(Caption("Label26"), air);
    EXPECT_TRUE(Get<QRadioButton>("Option4")->isChecked());
    EXPECT_EQ(Caption("Label7"), "mt");
    EXPECT_EQ(Combo("Combo1")->count(), 3750);
    EXPECT_EQ(Combo("Combo2")->count(), 1131);
}

TEST_F(Commands, TypedTextOutsideTheListStaysAsTyped) {
    TypeInCombo("Combo2", "15.25");
    TypeInCombo("Combo1", "0.85");
    QTest::keyClick(Combo("Combo2")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(ComboText("Combo2"), "15.25");
    EXPECT_EQ(ComboText("Combo1"), "0.85");
    EXPECT_EQ(Combo("Combo2")->count(), 1131);
}

TEST_F(Commands, ExitEndsTheProgramAndClosingOnlyCloses) {
    Trigger("mnuExitItem");
    EXPECT_EQ(exit->calls, 1);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(exit->calls, 1);
}

TEST_F(Commands, HelpAboutShowsTheAboutBoxAndChangesNothingHere) {
    const auto before = State();
    Trigger("frmAboutItem");
    EXPECT_EQ(about->shows, 1);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(messages->shown.empty());
}

// ---- the calculation through the window --------------------------------------------------

struct ClickedRun {
    const char* name;
    const char* quantity;
    const char* temperature;
    int densityEntry;  // index into Combo1's list
    bool mass;
    const char* entry;                 // a button, an option or a menu item
    std::vector<std::string> results;  // Label26, Label22, Label10, Label13, Label14
};

void PrintTo(const ClickedRun& r, std::ostream* os) { *os << r.name; }

class CalculationThroughWindow : public Form1Fixture,
                                 public ::testing::WithParamInterface<ClickedRun> {};

TEST_P(CalculationThroughWindow, GivesTheWorkedResults) {
    const ClickedRun& r = GetParam();
    if (r.mass) Click("Command1");
    TypeQuantity(r.quantity);
    TypeInCombo("Combo2", r.temperature);
    Combo("Combo1")->setCurrentIndex(r.densityEntry);  // picked from the list
    const std::string entry = r.entry;
    if (entry.starts_with("Option") || entry.starts_with("Command")) {
        Click(r.entry);
    } else {
        Trigger(r.entry);
    }
    EXPECT_EQ(Titles(), std::vector<std::string>{});
    std::vector<std::string> shown;
    for (const char* l : {"Label26", "Label22", "Label10", "Label13", "Label14"}) {
        shown.push_back(Caption(l));
    }
    EXPECT_EQ(shown, r.results);
}

INSTANTIATE_TEST_SUITE_P(
    Overview, CalculationThroughWindow,
    ::testing::Values(ClickedRun{"volume_vacuum",
                                 "120",
                                 "25.0",
                                 1500,
                                 false,
                                 "Command3",
                                 {"0.849", "0.8500", "0.9917", "119.004", "101.153"}},
                      ClickedRun{"mass_vacuum",
                                 "100",
                                 "25.0",
                                 1500,
                                 true,
                                 "Command3",
                                 {"0.849", "0.8500", "0.9917", "117.647", "118.632"}},
                      ClickedRun{"volume_air_option",
                                 "120",
                                 "25.0",
                                 1500,
                                 false,
                                 "Option4",
                                 {"0.849", "0.849", "0.9917", "119.004", "101.034"}},
                      ClickedRun{"volume_menu",
                                 "120",
                                 "25.0",
                                 1500,
                                 false,
                                 "mnuCalculateItem",
                                 {"", "0.8500", "0.9917", "119.004", "101.153"}},
                      ClickedRun{"large_grouped",
                                 "1234.5678",
                                 "15",
                                 1000,
                                 false,
                                 "Command3",
                                 {"0.799", "0.8000", "1.0000", "1,234.568", "987.654"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Commands, OptionsRecalculateAtOnceAndAirSilentStageShowsNothing) {
    // Air with no density: the selection changes and nothing else happens.
    Click("Option4");
    EXPECT_TRUE(Get<QRadioButton>("Option4")->isChecked());
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(Caption("Label22"), "");
    // Vacuum with no density: Label22 becomes empty, then message 7.
    Label("Label22")->setText("x");
    Click("Option3");
    EXPECT_EQ(Caption("Label22"), "");
    EXPECT_EQ(Titles(), std::vector<std::string>{"Check inputed value: Ente density from 0.650 "
                                                 "to 1.075"});
    // Vacuum after Air with all inputs: the Combo1 text, results again, air density stays.
    messages->shown.clear();
    Calculate();
    Click("Option4");
    EXPECT_EQ(Caption("Label14"), "101.034");
    Click("Option3");
    EXPECT_EQ(Caption("Label22"), "0.8500");
    EXPECT_EQ(Caption("Label14"), "101.153");
    EXPECT_EQ(Caption("Label26"), "0.849");
    EXPECT_TRUE(messages->shown.empty());
}

// ---- regional settings whose decimal and grouping symbols are the same --------------------

class SameSymbols : public form::LocaleSource {
  public:
    calc::NumberFormat Format() const override { return {",", ",", 3}; }
};

TEST_F(FreshWindow, ASeparatorUsedForBothWritesNumbersWithoutGrouping) {
    form = std::make_unique<Form1>(Form1::Services{.messages = messages,
                                                   .locale = std::make_shared<SameSymbols>(),
                                                   .exit = exit,
                                                   .printer = printer,
                                                   .about = about});
    form->show();
    TypeQuantity("120000");
    TypeInCombo("Combo2", "25,0");
    TypeInCombo("Combo1", "0,8500");
    Click("Command3");
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(Caption("Label10"), "0,9917");
    EXPECT_EQ(Caption("Label13"), "119004,000");
}

// ---- a comma locale ----------------------------------------------------------------------

class GermanWindow : public Form1Fixture {
  protected:
    void SetUp() override { Open(QLocale(QLocale::German, QLocale::Germany)); }
};

TEST_F(GermanWindow, ListsAndResultsUseTheComma) {
    EXPECT_EQ(Combo("Combo1")->itemText(1500).toStdString(), "0,8500");
    EXPECT_EQ(Combo("Combo2")->itemText(430).toStdString(), "25,0");
    EXPECT_EQ(Combo("Combo3")->itemText(30).toStdString(), "0,00100");
    EXPECT_EQ(ComboText("Combo3"), "0,001");

    TypeQuantity("120");
    Combo("Combo2")->setCurrentIndex(430);
    TypeInCombo("Combo1", "0,85");
    Click("Command3");
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(Caption("Label26"), "0,849");
    EXPECT_EQ(Caption("Label10"), "0,9917");
    EXPECT_EQ(Caption("Label13"), "119,004");
    EXPECT_EQ(Caption("Label14"), "101,153");

    // A picked list entry reads as well as a typed one, and results group with a point.
    TypeQuantity("1234,5678");
    TypeInCombo("Combo2", "15");
    Combo("Combo1")->setCurrentIndex(1000);  // "0,8000"
    Click("Option4");
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(Caption("Label22"), "0,799");
    EXPECT_EQ(Caption("Label13"), "1.234,568");

    // A point is no decimal separator here.
    TypeInCombo("Combo1", "0.85");
    Click("Command3");
    EXPECT_EQ(Titles(), std::vector<std::string>{"Check inputed value: Ente density from 0.650 "
                                                 "to 1.075"});
}

}  // namespace
}  // namespace window
