// The Windows window, table54b.exe, driven from outside through window messages: the fresh
// window, the calculation cases every front end runs, the modes, Clear, and the About box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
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

int NumberOf(const Shown& shown) { return form::NumberOf(shown.title, shown.prompt); }

TEST_F(Form1Window, OpensWithTheDescriptionsCaptionsTextsAndMenus) {
    EXPECT_EQ(WindowText(driver->Window()), form::kForm1Window.caption);
    for (const form::ControlRow& row : form::kForm1Controls) {
        const HWND child = driver->Child(row.name);
        ASSERT_NE(child, nullptr) << row.name;
        if (row.kind == form::Kind::ShadowLine || row.kind == form::Kind::HighlightLine) continue;
        if (row.name == "Label22") continue;  // hidden, holds the working density
        EXPECT_EQ(WindowText(child), form::OpeningText(row, calc::NumberFormat{})) << row.name;
        // The print-only labels lie under their lists, out of sight until the print look.
        const bool printOnly = row.name == "Label20" || row.name == "Label21";
        EXPECT_EQ(IsWindowVisible(child) != FALSE, row.visible && !printOnly) << row.name;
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

// The frame a Windows operator expects: sizable, a system menu, minimise and maximise; the
// controls keep their places at any size.
TEST_F(Form1Window, IsASizableWindowWhoseControlsKeepTheirPlaces) {
    const HWND w = driver->Window();
    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    for (const LONG_PTR bit :
         {static_cast<LONG_PTR>(WS_THICKFRAME), static_cast<LONG_PTR>(WS_SYSMENU),
          static_cast<LONG_PTR>(WS_MINIMIZEBOX), static_cast<LONG_PTR>(WS_MAXIMIZEBOX)}) {
        EXPECT_NE(style & bit, 0) << std::hex << bit;
    }
    auto placeOf = [w](HWND child) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, w, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const HWND calculate = driver->Child("Command3");
    const RECT before = placeOf(calculate);
    RECT frame{};
    GetWindowRect(w, &frame);
    SetWindowPos(w, nullptr, 0, 0, frame.right - frame.left + 150, frame.bottom - frame.top + 90,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT after = placeOf(calculate);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    SetWindowPos(w, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The labels that carry the lists' texts onto the page lie under the lists and are seen only
// in the print look: before a print and after it.
TEST_F(Form1Window, ThePrintLabelsStayUnderTheirListsAndOutOfSight) {
    auto below = [](HWND upper, HWND lower) {  // children run from the top of the z-order
        for (HWND c = GetWindow(upper, GW_HWNDNEXT); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
            if (c == lower) return true;
        }
        return false;
    };
    for (int run = 0; run < 2; ++run) {
        for (const auto& [list, label] :
             {std::pair{"Combo2", "Label20"}, std::pair{"Combo1", "Label21"}}) {
            EXPECT_FALSE(IsWindowVisible(driver->Child(label))) << label << " run " << run;
            EXPECT_TRUE(below(driver->Child(list), driver->Child(label)))
                << label << " run " << run;
        }
        if (run == 0) driver->Menu("mnuPintItem");  // no printer here: two messages, then back
    }
}

// Enter runs no command: the window has no default button, and no button takes the default
// button's look when it has the focus.
TEST_F(Form1Window, EnterOnAButtonReachedWithTabDoesNothing) {
    Form1Driver& d = *driver;
    d.SetText("Text1", "5");
    // The focus to "mt to m3", the first stop of the Tab order, whatever had it.
    d.TabTo(d.Child("Command1"));
    ASSERT_EQ(d.Focus(), d.Child("Command1"));
    d.Key(VK_RETURN);
    EXPECT_EQ(d.Text("Label1"), "Volume at observed temp.") << "Enter switched the mode";
    EXPECT_EQ(d.Text("Text1"), "5");
    for (const char* button : {"Command1", "Command2", "Command3"}) {
        EXPECT_NE(GetWindowLongPtrW(d.Child(button), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON)
            << button;
    }
    d.SetText("Text1", "");
}

// After a message box the focus is where it was, so that the keyboard goes on from there.
TEST_F(Form1Window, TheFocusComesBackAfterAMessageBox) {
    Form1Driver& d = *driver;
    d.TabTo(d.Child("Text1"));
    ASSERT_EQ(d.Focus(), d.Child("Text1"));
    d.SetText("Text1", "");
    const std::vector<Shown> shown = d.Menu("mnuCalculateItem");
    ASSERT_EQ(shown.size(), 1u) << "no message box came";
    const auto until = GetTickCount64() + 10000;
    while (d.Focus() != d.Child("Text1") && GetTickCount64() < until) Sleep(10);
    EXPECT_EQ(d.Focus(), d.Child("Text1"))
        << (d.Focus() == d.Window() ? "the window itself"
                                    : "control " + std::to_string(GetDlgCtrlID(d.Focus())));
}

// The keyboard walks the window in the described order, the density basis one stop at the
// selected option; the arrow keys move within it and select.
TEST_F(Form1Window, TabWalksTheDescribedOrderAndTheArrowsSelectAnOption) {
    Form1Driver& d = *driver;
    auto field = [&d](const char* name) {  // a list takes the focus in its edit field
        const HWND w = d.Child(name);
        const HWND edit = GetWindow(w, GW_CHILD);
        return std::string(name).starts_with("Combo") && edit != nullptr ? edit : w;
    };
    auto walk = [&](const char* expectedBasis) {
        d.TabTo(field("Command1"));
        ASSERT_EQ(d.Focus(), field("Command1"));
        const char* order[] = {"Text1",    "Combo2",      "Combo1", "Command3",
                               "Command2", expectedBasis, "Combo3", "Command1"};
        for (const char* next : order) {
            d.Key(VK_TAB);
            EXPECT_EQ(d.Focus(), field(next)) << "after Tab, expected " << next;
        }
    };
    d.SetChecked("Option3", true);
    d.SetChecked("Option4", false);
    walk("Option3");
    // On the option, Down selects Air, as a click does: the calculation runs, and Up
    // selects Vacuum again.
    d.TabTo(d.Child("Option3"));
    ASSERT_EQ(d.Focus(), d.Child("Option3"));
    d.SetText("Text1", "120");
    d.SetText("Combo2", "25.0");
    d.SetText("Combo1", "0.8500");
    d.Key(VK_DOWN);
    EXPECT_EQ(d.Focus(), d.Child("Option4"));
    EXPECT_TRUE(d.IsChecked("Option4"));
    EXPECT_FALSE(d.IsChecked("Option3"));
    EXPECT_EQ(d.Text("Label22"), "0.849") << "Air's command did not run";
    walk("Option4");
    d.TabTo(d.Child("Option4"));
    d.Key(VK_UP);
    EXPECT_EQ(d.Focus(), d.Child("Option3"));
    EXPECT_TRUE(d.IsChecked("Option3"));
    EXPECT_EQ(d.Text("Label22"), "0.8500") << "Vacuum's command did not run";
    for (const char* input : {"Text1", "Combo2", "Combo1"}) d.SetText(input, "");
}

// Opening a list and closing it again without a choice leaves the typed text as it was,
// whatever entry the list matched while it was open.
TEST_F(Form1Window, AListClosedWithoutAChoiceKeepsTheTypedText) {
    Form1Driver& d = *driver;
    const HWND combo = d.Child("Combo2");
    const HWND edit = GetWindow(combo, GW_CHILD);
    d.TabTo(edit);
    ASSERT_EQ(d.Focus(), edit);
    for (const UINT opener : {UINT{VK_F4}, UINT{VK_DOWN}}) {
        d.SetText("Combo2", "-1");
        if (opener == VK_DOWN) {
            PostMessageW(edit, WM_SYSKEYDOWN, VK_DOWN, 1 | (1 << 29));  // Alt+Down
            PostMessageW(edit, WM_SYSKEYUP, VK_DOWN, static_cast<LPARAM>(0xE0000001u));
            d.Key(VK_SHIFT);  // a key that does nothing: the two above are taken by then
        } else {
            d.Key(opener);
        }
        EXPECT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) << "the list did not open";
        d.Key(VK_ESCAPE);
        EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
        EXPECT_EQ(d.Text("Combo2"), "-1") << "opened with " << opener;
    }
    d.SetText("Combo2", "");
}

// Enter in an open list chooses the entry the arrows moved to and closes the list, as a combo
// box does; with the list closed it still runs no command.
TEST_F(Form1Window, EnterInAnOpenListChoosesTheHighlightedEntry) {
    Form1Driver& d = *driver;
    const HWND combo = d.Child("Combo2");
    const HWND edit = GetWindow(combo, GW_CHILD);
    d.TabTo(edit);
    ASSERT_EQ(d.Focus(), edit);
    d.SetText("Combo2", "20.0");
    d.Key(VK_F4);
    ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) << "the list did not open";
    d.Key(VK_DOWN);
    d.Key(VK_DOWN);
    d.Key(VK_RETURN);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) << "Enter left the list open";
    EXPECT_EQ(d.Text("Combo2"), "20.2");
    d.Key(VK_F4);  // opened and closed again without a choice: the choice stays
    d.Key(VK_ESCAPE);
    EXPECT_EQ(d.Text("Combo2"), "20.2");
    d.Key(VK_RETURN);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(d.Text("Combo2"), "20.2");
    d.SetText("Combo2", "");
}

// Alt+Down and Alt+Up open and close a list and do nothing else: the Alt release after them
// leaves the menu bar alone (else Down, Down, Enter would print the window).
TEST_F(Form1Window, AltDownInAListOpensItAndLeavesTheMenuBarAlone) {
    Form1Driver& d = *driver;
    const HWND combo = d.Child("Combo2");
    const HWND edit = GetWindow(combo, GW_CHILD);
    d.TabTo(edit);
    ASSERT_EQ(d.Focus(), edit);
    d.AltKey(VK_DOWN);
    const bool opened = SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
    const bool menuMode = d.InMenuMode();
    if (menuMode) d.Key(VK_ESCAPE);  // out of the menu bar for the tests after this one
    EXPECT_TRUE(opened) << "Alt+Down did not open the list";
    EXPECT_FALSE(menuMode) << "the Alt release put the menu bar in menu mode";
    d.AltKey(VK_UP);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) << "Alt+Up left the list open";
    EXPECT_FALSE(d.InMenuMode());
    if (d.InMenuMode()) d.Key(VK_ESCAPE);
    EXPECT_EQ(d.Focus(), edit);
}

// Minimised and restored, the window gives the focus back to the control that had it, not
// to itself nor to one that had it before an earlier About box.
TEST_F(Form1Window, TheFocusComesBackAfterAMinimise) {
    Form1Driver& d = *driver;
    d.TabTo(d.Child("Command3"));
    ASSERT_EQ(d.Focus(), d.Child("Command3"));
    EXPECT_TRUE(d.Menu("frmAboutItem").empty());  // an About box, closed again with OK
    if (const HWND box = d.FindOwnWindow(kAboutClass)) d.Press(GetDlgItem(box, IDOK));
    d.TabTo(d.Child("Text1"));
    ASSERT_EQ(d.Focus(), d.Child("Text1"));
    d.SystemCommand(SC_MINIMIZE);
    d.SystemCommand(SC_RESTORE);
    const auto until = GetTickCount64() + 10000;
    while (d.Focus() != d.Child("Text1") && GetTickCount64() < until) Sleep(10);
    EXPECT_EQ(d.Focus(), d.Child("Text1"));
}

// Closing the calculator while the About box is open leaves the box up; the program ends
// when the box closes too: no program runs on without a window.
TEST(Form1WindowClose, TheProgramEndsWhenItsLastWindowCloses) {
    Form1Driver d(ProgramPath());
    EXPECT_TRUE(d.Menu("frmAboutItem").empty());
    const HWND box = d.FindOwnWindow(kAboutClass);
    ASSERT_NE(box, nullptr);
    SendMessageW(d.Window(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(d.Window()));
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_TRUE(d.RunsAfter(200));
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);  // Escape
    EXPECT_FALSE(d.RunsAfter(60000)) << "the program runs on with no window";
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
    // Every caption that sizes itself keeps the left edge its row gives it.
    const int dpi = static_cast<int>(GetDpiForWindow(box));
    for (const form::ControlRow& row : form::kAboutControls) {
        if (row.kind != form::Kind::Label || !row.sizesItself) continue;
        RECT r{};
        GetWindowRect(child(row.name.data()), &r);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, MulDiv(form::Px(row.place.left), dpi, 96)) << row.name;
    }
    EXPECT_NE(GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);  // not in the task bar
    EXPECT_EQ(GetWindowLongPtrW(box, GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    EXPECT_TRUE(d.Menu("frmAboutItem").empty());
    EXPECT_EQ(d.FindOwnWindow(kAboutClass), box) << "a second box";
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(d.FindOwnWindow(kAboutClass), nullptr);
}

// After About's own message the focus is back on "System Info...", and after the box was left
// for the calculator and came back, it is where it was.
TEST_F(Form1Window, TheFocusComesBackInTheAboutBoxAfterItsMessage) {
    Form1Driver& d = *driver;
    EXPECT_TRUE(d.Menu("frmAboutItem").empty());
    const HWND box = d.FindOwnWindow(kAboutClass);
    ASSERT_NE(box, nullptr);
    const form::ControlRow& row = form::AboutRowOf(form::AboutRole::SystemInfo);
    const HWND sysInfo = GetDlgItem(box, ControlId(form::kAboutControls, row.name));
    for (int i = 0; i < 6 && d.Focus() != sysInfo; ++i) d.Key(VK_TAB);
    ASSERT_EQ(d.Focus(), sysInfo);
    const std::vector<Shown> shown = d.Press(sysInfo);
    if (shown.empty()) GTEST_SKIP() << "this Wine has a system information tool";
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().prompt, "System Information Is Unavailable At This Time");
    EXPECT_EQ(d.Focus(), sysInfo) << "the focus after the message";
    SetForegroundWindow(d.Window());
    d.Key(VK_SHIFT);  // taken once the activation has come through
    SetForegroundWindow(box);
    d.Key(VK_SHIFT);
    EXPECT_EQ(d.Focus(), sysInfo) << "the focus after the box was left and came back";
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(d.FindOwnWindow(kAboutClass), nullptr);
}

}  // namespace
}  // namespace win32::testing
