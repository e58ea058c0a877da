// The Windows window, table54b.exe, driven from outside through window messages: the fresh
// window, the calculation cases every front end runs, the modes, Clear, and the About box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculation_cases.h"
#include "form/messages.h"
#include "form/window_description.h"
#include "form1_driver.h"
#include "win32/ids.h"
#include "win32/wide_text.h"

namespace win32::testing {
namespace {

using form::Control;
using form::testing::Basis;
using form::testing::Case;
using form::testing::Entry;
using form::testing::Mode;

std::wstring ProgramPath() {  // Wine's Z: is the Linux root
    std::wstring path = L"Z:" + Wide(TABLE54B_EXE);
    for (wchar_t& c : path) c = c == L'/' ? L'\\' : c;
    return path;
}

// One program for the whole test program: starting it under Wine is the slow part.
class Form1Window : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { driver = std::make_unique<Form1Driver>(ProgramPath()); }
    static void TearDownTestSuite() { driver.reset(); }
    static std::unique_ptr<Form1Driver> driver;
};
std::unique_ptr<Form1Driver> Form1Window::driver;

int NumberOf(const Shown& shown) {
    for (int n = 1; n <= 7; ++n) {
        const form::MessageText t = form::TextOf(static_cast<form::Message>(n));
        if (shown.title == t.title && shown.prompt == t.prompt) return n;
    }
    return 0;
}

TEST_F(Form1Window, OpensWithTheDescriptionsCaptionsTextsAndMenus) {
    EXPECT_EQ(WindowText(driver->Window()), form::kForm1Window.caption);
    for (const form::ControlRow& row : form::kForm1Controls) {
        const HWND child = driver->Child(row.name);
        ASSERT_NE(child, nullptr) << row.name;
        if (row.kind == form::Kind::ShadowLine || row.kind == form::Kind::HighlightLine) continue;
        if (row.name == "Label22") continue;  // hidden, holds the working density
        EXPECT_EQ(WindowText(child), form::OpeningText(row, calc::NumberFormat{})) << row.name;
        EXPECT_EQ(IsWindowVisible(child) != FALSE, row.visible) << row.name;
    }
    EXPECT_TRUE(driver->IsChecked("Option3"));
    EXPECT_FALSE(driver->IsChecked("Option4"));
    EXPECT_EQ(SendMessageW(driver->Child("Combo2"), CB_GETCOUNT, 0, 0), 1131);
    EXPECT_EQ(SendMessageW(driver->Child("Combo1"), CB_GETCOUNT, 0, 0), 3750);
    EXPECT_EQ(SendMessageW(driver->Child("Combo3"), CB_GETCOUNT, 0, 0), 41);
}

TEST_F(Form1Window, TakesTextOfAnyLength) {
    const std::string pasted = "25" + std::string(40000, ' ') + "9";
    driver->SetText("Text1", pasted);
    EXPECT_EQ(driver->Text("Text1"), pasted);
    driver->SetText("Combo2", pasted);
    EXPECT_EQ(driver->Text("Combo2"), pasted);
    driver->SetText("Text1", "");
    driver->SetText("Combo2", "");
}

class Calculation : public Form1Window, public ::testing::WithParamInterface<Case> {};

const Control kResults[] = {Control::Label26, Control::Label22, Control::Label10, Control::Label13,
                            Control::Label14};

TEST_P(Calculation, GivesTheMessagesAndCaptions) {
    const Case& k = GetParam();
    Form1Driver& d = *driver;
    EXPECT_TRUE(d.Click(k.mode == Mode::Mass ? "Command1" : "Command2").empty());
    // The basis set silently; an option's entry is the click that selects it.
    bool vacuum = k.basis == Basis::Vacuum;
    if (k.entry == Entry::Vacuum) vacuum = false;
    if (k.entry == Entry::Air) vacuum = true;
    d.SetChecked("Option3", vacuum);
    d.SetChecked("Option4", !vacuum);
    d.SetText("Text1", k.in.quantity);
    d.SetText("Combo2", k.in.temperature);
    d.SetText("Combo1", k.in.density);
    d.SetText("Combo3", k.in.correction);
    for (Control label : kResults)
        d.SetText(form::NameOf(label), "was" + std::string(form::NameOf(label)));

    std::vector<Shown> shown;
    switch (k.entry) {
        case Entry::Command3:
            shown = d.Click("Command3");
            break;
        case Entry::Menu:
            shown = d.Menu("mnuCalculateItem");
            break;
        case Entry::Vacuum:
            shown = d.Click("Option3");
            break;
        case Entry::Air:
            shown = d.Click("Option4");
            break;
    }

    std::vector<int> numbers;
    for (const Shown& m : shown) numbers.push_back(NumberOf(m));
    EXPECT_EQ(numbers, k.messages);
    const form::testing::Expect* expected[] = {&k.label26, &k.label22, &k.label10, &k.label13,
                                               &k.label14};
    for (std::size_t i = 0; i < std::size(kResults); ++i) {
        const auto name = form::NameOf(kResults[i]);
        EXPECT_EQ(d.Text(name), expected[i]->value_or("was" + std::string(name))) << name;
    }
    EXPECT_EQ(d.Text("Text1"), k.in.quantity);
    EXPECT_EQ(d.Text("Combo2"), k.in.temperature);
    EXPECT_EQ(d.Text("Combo1"), k.in.density);
    EXPECT_EQ(d.Text("Combo3"), k.in.correction);
    EXPECT_EQ(d.IsChecked("Option3"), k.basis == Basis::Vacuum);
}

auto CaseName = [](const auto& p) { return std::string(p.param.name); };
INSTANTIATE_TEST_SUITE_P(WorkedRuns, Calculation, ::testing::ValuesIn(form::testing::WorkedRuns()),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Refusals, Calculation, ::testing::ValuesIn(form::testing::Refusals()),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(EntryPoints, Calculation,
                         ::testing::ValuesIn(form::testing::EntryPoints()), CaseName);

TEST_F(Form1Window, ModeSwitchesAndClearSetTheirCaptions) {
    Form1Driver& d = *driver;
    d.SetText("Text1", "5");
    EXPECT_TRUE(d.Menu("frmMttocmItem").empty());
    EXPECT_EQ(d.Text("Label1"), "Tonnes");
    EXPECT_EQ(d.Text("Label7"), "mt");
    EXPECT_EQ(d.Text("Text1"), "");
    EXPECT_TRUE(d.Click("Command2").empty());
    EXPECT_EQ(d.Text("Label1"), "Volume at observed temp.");
    EXPECT_EQ(d.Text("Label6"), "Tonnes");
    d.SetText("Combo1", "0.8500");
    d.SetText("Combo3", "0.00085");
    EXPECT_TRUE(d.Menu("mnuClearItem").empty());
    EXPECT_EQ(d.Text("Combo1"), "");
    EXPECT_EQ(d.Text("Combo3"), "0.00085");
    d.SetText("Combo3", "0.001");
}

TEST_F(Form1Window, HelpAboutShowsOneBoxWithTheVersionAndOkClosesIt) {
    Form1Driver& d = *driver;
    EXPECT_TRUE(d.Menu("frmAboutItem").empty());
    const HWND box = d.FindOwnWindow(kAboutClass);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), form::kAboutWindow.caption);
    auto child = [box](const char* name) {
        return GetDlgItem(box, ControlId(form::kAboutControls, name));
    };
    EXPECT_EQ(WindowText(child("lblVersion")), "Version 2.1.0");
    EXPECT_EQ(WindowText(child("lblTitle")), "TABLE 54B");
    EXPECT_EQ(WindowText(GetDlgItem(box, IDOK)), "OK");
    EXPECT_NE(GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);  // not in the task bar
    EXPECT_EQ(GetWindowLongPtrW(box, GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    EXPECT_TRUE(d.Menu("frmAboutItem").empty());
    EXPECT_EQ(d.FindOwnWindow(kAboutClass), box) << "a second box";
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(d.FindOwnWindow(kAboutClass), nullptr);
}

}  // namespace
}  // namespace win32::testing
