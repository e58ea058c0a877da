// The results and inputs of the Windows window in this process, as an operator and a screen
// reader meet them: a result wider than its field drawn smaller until it fits, down to the
// legible size and then whole in its tooltip and its accessible value; each field named by
// its caption; the results selectable and copied; the tooltips from the description.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/window_description.h"
#include "recording_message_box.h"
#include "win32/form1_window.h"
#include "win32/ids.h"
#include "win32/page_lines.h"
#include "win32/result_field.h"
#include "win32/wide_text.h"
#include "win32/win.h"
// after win.h, which keeps MessageBox a name of ours
#include <oleacc.h>

namespace win32 {
namespace {

// What MSAA says of a control: asked as a screen reader asks, through WM_GETOBJECT.
struct Said {
    std::wstring name, value, description;
};

class Form1Fields : public ::testing::Test {
  protected:
    void SetUp() override {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        messages = std::make_shared<form::testing::RecordingMessageBox>();
        window = std::make_unique<Form1Window>(GetModuleHandleW(nullptr),
                                               Form1Window::Services{.messages = messages},
                                               SW_SHOWNOACTIVATE);
    }
    void TearDown() override {
        window.reset();
        CoUninitialize();
    }

    HWND At(const char* name) const { return window->Child(name); }
    void Type(const char* name, const char* text) const { SetWindowTextUtf8(At(name), text); }
    void Click(const char* name) const { SendMessageW(At(name), BM_CLICK, 0, 0); }
    void Calculate(const char* quantity, const char* temperature, const char* density) const {
        Type("Text1", quantity);
        Type("Combo2", temperature);
        Type("Combo1", density);
        Click("Command3");
    }

    // What an edit field draws: its own line, not the text it gives when asked.
    static std::wstring Shown(HWND field) {
        std::wstring line(4096, L'\0');
        line[0] = static_cast<wchar_t>(line.size());
        const auto n = SendMessageW(field, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line.data()));
        line.resize(static_cast<std::size_t>(n));
        return line;
    }
    static std::wstring Clipboard() {
        std::wstring text;
        if (!OpenClipboard(nullptr)) return text;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* at = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = at;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return text;
    }

    // The text's width in the control's font against the room its client area has.
    bool ShownWhole(HWND field) const {
        const std::wstring text = Wide(WindowText(field));
        const auto font = reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0));
        HDC dc = GetDC(field);
        const HGDIOBJ old = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(field, dc);
        RECT client{};
        GetClientRect(field, &client);
        return size.cx <= client.right - client.left;
    }
    static int FontTenths(HWND control, int dpi) {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        LOGFONTW info{};
        GetObjectW(font, sizeof info, &info);
        const int pixels = info.lfHeight < 0 ? -info.lfHeight : info.lfHeight;
        return MulDiv(pixels, 720, dpi);
    }

    static Said ReadAloud(HWND control) {
        IAccessible* object = nullptr;
        Said said;
        const HRESULT found =
            AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                       __uuidof(IAccessible), reinterpret_cast<void**>(&object));
        if (FAILED(found) || object == nullptr) {
            ADD_FAILURE() << "no accessible object: " << std::hex << found << " answer "
                          << SendMessageW(control, WM_GETOBJECT, 0, OBJID_CLIENT);
            return said;
        }
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        using Getter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
        auto ask = [&](Getter get) {
            BSTR text = nullptr;
            const HRESULT hr = (object->*get)(self, &text);
            if (FAILED(hr)) ADD_FAILURE() << "asked, and failed: " << std::hex << hr;
            std::wstring taken = text != nullptr ? text : L"";
            SysFreeString(text);
            return taken;
        };
        said.name = ask(&IAccessible::get_accName);
        said.value = ask(&IAccessible::get_accValue);
        said.description = ask(&IAccessible::get_accDescription);
        object->Release();
        return said;
    }

    std::shared_ptr<form::testing::RecordingMessageBox> messages;
    std::unique_ptr<Form1Window> window;
};

TEST_F(Form1Fields, ALongResultIsDrawnSmallerUntilItFitsWhole) {
    Calculate("123456789", "25.0", "0.8500");
    ASSERT_TRUE(messages->shown.empty());
    const HWND volume = At("Label13"), factor = At("Label10");
    EXPECT_EQ(WindowText(volume).substr(0, 8), "122,432,");
    EXPECT_TRUE(ShownWhole(volume)) << WindowText(volume);
    EXPECT_LT(FontTenths(volume, window->Dpi()), FontTenths(factor, window->Dpi()));
    EXPECT_TRUE(ShownWhole(At("Label14"))) << WindowText(At("Label14"));
    EXPECT_EQ(window->TipOf(volume), L"Volume at 15 \u00B0C, m3") << "whole: no text in the tip";

    // A short result afterwards is drawn at the window's size again.
    Calculate("100", "25.0", "0.8500");
    EXPECT_EQ(FontTenths(volume, window->Dpi()), FontTenths(factor, window->Dpi()));
}

TEST_F(Form1Fields, EveryResultIsWholeOnScreenOrDrawnAtTheLegibleSizeAndWholeInItsTip) {
    // Twelve digits and more: whole in a smaller font where the system's font is narrow
    // enough, else at the legible size with the whole text in the tip; never cut unseen.
    for (const char* quantity : {"123456789012", "12345678901234", "1e20"}) {
        Calculate(quantity, "25.0", "0.8500");
        ASSERT_TRUE(messages->shown.empty()) << quantity;
        for (const char* name : {"Label13", "Label14"}) {
            const HWND field = At(name);
            const int tenths = FontTenths(field, window->Dpi());
            EXPECT_GE(tenths, form::kLegibleTenthsOfAPoint) << quantity << " " << name;
            const std::wstring tip = window->TipOf(field);
            if (ShownWhole(field)) {
                EXPECT_EQ(tip.find(L'\n'), std::wstring::npos) << quantity << " " << name;
            } else {
                EXPECT_EQ(tenths, form::kLegibleTenthsOfAPoint) << quantity << " " << name;
                EXPECT_EQ(tip.substr(tip.find(L'\n') + 1), Wide(WindowText(field))) << name;
            }
        }
    }
}

TEST_F(Form1Fields, AResultTooLongForTheLegibleSizeIsWholeInItsTipAndToAScreenReader) {
    Calculate("1e300", "25.0", "0.8500");
    ASSERT_TRUE(messages->shown.empty());
    const HWND volume = At("Label13");
    const std::wstring whole = Wide(WindowText(volume));
    ASSERT_GT(whole.size(), 300u);
    EXPECT_FALSE(ShownWhole(volume));
    EXPECT_EQ(FontTenths(volume, window->Dpi()), form::kLegibleTenthsOfAPoint);
    EXPECT_EQ(window->TipOf(volume), L"Volume at 15 \u00B0C, m3\n" + whole);
    EXPECT_EQ(ReadAloud(volume).value, whole);
    // On the screen it ends in "…", so that no cut number reads as another; Copy gives it
    // whole.
    const std::wstring shown = Shown(volume);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), L'\u2026');
    EXPECT_EQ(whole.substr(0, shown.size() - 1), shown.substr(0, shown.size() - 1));
    SendMessageW(volume, EM_SETSEL, 0, -1);
    SendMessageW(volume, WM_COPY, 0, 0);
    EXPECT_EQ(Clipboard(), whole);

    Calculate("100", "25.0", "0.8500");
    EXPECT_EQ(window->TipOf(volume), L"Volume at 15 \u00B0C, m3");
    EXPECT_EQ(Shown(volume), Wide(WindowText(volume)));
}

// The window cannot be made smaller than its controls need; at any larger size, maximised
// too, the controls keep their places and the rule under the menu bar runs the width.
TEST_F(Form1Fields, NoControlIsClippedAndTheRuleUnderTheMenuRunsTheWidth) {
    const HWND form = window->Handle();
    const HWND rule = At("Line1_1");
    auto clientRect = [form] {
        RECT r{};
        GetClientRect(form, &r);
        return r;
    };
    auto placeOf = [form](HWND child) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const RECT command1 = placeOf(At("Command1"));
    const int designedWidth = placeOf(rule).right - placeOf(rule).left;
    const int ruleShort = clientRect().right - designedWidth;
    for (const SIZE asked : {SIZE{60, 60}, SIZE{200, 150}}) {
        // As a drag of the frame asks for it: the window's smallest size holds.
        MINMAXINFO limits{};
        SendMessageW(form, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        SetWindowPos(form, nullptr, 0, 0, std::max(asked.cx, limits.ptMinTrackSize.x),
                     std::max(asked.cy, limits.ptMinTrackSize.y), SWP_NOMOVE | SWP_NOZORDER);
        const RECT client = clientRect();
        for (const form::ControlRow& row : form::kForm1Controls) {
            if (row.kind == form::Kind::ComboBox) continue;  // its open list hangs below
            RECT place = placeOf(At(row.name.data()));
            EXPECT_TRUE(place.right <= client.right && place.bottom <= client.bottom)
                << row.name << " clipped at " << asked.cx << "x" << asked.cy;
        }
    }
    ShowWindow(form, SW_MAXIMIZE);
    const RECT maximised = clientRect();
    EXPECT_GT(maximised.right, 600);
    EXPECT_EQ(placeOf(rule).right - placeOf(rule).left, maximised.right - ruleShort);
    const RECT stayed = placeOf(At("Command1"));
    EXPECT_TRUE(EqualRect(&stayed, &command1)) << "the controls moved";
    ShowWindow(form, SW_RESTORE);
}

// One change of a result is one announcement to a screen reader, however often the command
// wrote the field on its way (the full number, then its rounded text); a result that did
// not change is not announced again.
std::map<HWND, int>* valueChanges = nullptr;
void CALLBACK CountValueChange(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG, DWORD, DWORD) {
    if (valueChanges != nullptr && object == OBJID_CLIENT) ++(*valueChanges)[hwnd];
}

TEST_F(Form1Fields, EachChangeOfAResultIsAnnouncedOnce) {
    std::map<HWND, int> counts;
    valueChanges = &counts;
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                        &CountValueChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    auto pump = [] {
        MSG msg;
        for (int round = 0; round < 3; ++round) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        }
    };
    Calculate("120", "25.0", "0.8500");
    pump();
    for (const char* name : {"Label10", "Label13", "Label14", "Label26"}) {
        EXPECT_EQ(counts[At(name)], 1) << name << " on its first result";
    }
    counts.clear();
    Calculate("100", "25.0", "0.8500");  // a new quantity: the factor stays as it was
    pump();
    EXPECT_EQ(counts[At("Label13")], 1);
    EXPECT_EQ(counts[At("Label14")], 1);
    EXPECT_EQ(counts[At("Label10")], 0) << "an unchanged factor announced again";
    counts.clear();
    Calculate("1e300", "25.0", "0.8500");  // cut at the legible size: still one each
    pump();
    EXPECT_EQ(counts[At("Label13")], 1);
    UnhookWinEvent(hook);
    valueChanges = nullptr;
}

// A long quantity typed in, the caret at its end, shows its first character once the field
// is left (CALCULATE pressed), not only its last digits.
TEST_F(Form1Fields, ALongQuantityShowsItsStartOnceTheFieldIsLeft) {
    const HWND quantity = At("Text1");
    for (const char* typed : {"125000.12345", "987654321.12345"}) {
        SetFocus(quantity);
        Type("Text1", typed);
        const auto end = static_cast<WPARAM>(std::strlen(typed));
        SendMessageW(quantity, EM_SETSEL, end, static_cast<LPARAM>(end));  // as typing leaves it
        SendMessageW(quantity, EM_SCROLLCARET, 0, 0);
        SetFocus(At("Command3"));
        EXPECT_EQ(LOWORD(SendMessageW(quantity, EM_CHARFROMPOS, 0, MAKELPARAM(2, 2))), 0)
            << typed << " is not shown from its start";
        EXPECT_EQ(WindowText(quantity), typed);
    }
}

TEST_F(Form1Fields, OnThePageTheQuantityIsShownFromItsStartAndNoCutNumberReadsAsWhole) {
    Calculate("1e300", "25.0", "0.8500");
    ASSERT_TRUE(messages->shown.empty());
    const HWND quantity = At("Text1"), volume = At("Label13");
    Type("Text1", "125000.12345");
    SendMessageW(quantity, EM_SETSEL, 12, 12);  // the caret at the end: its start scrolled away
    SendMessageW(quantity, EM_SCROLLCARET, 0, 0);
    const std::string volumeText = WindowText(volume);
    const int tenths = FontTenths(quantity, window->Dpi());

    window->ReadyForThePage();
    EXPECT_EQ(LOWORD(SendMessageW(quantity, EM_CHARFROMPOS, 0, MAKELPARAM(2, 2))), 0)
        << "the quantity is not shown from its start";
    EXPECT_TRUE(ShownWhole(quantity));
    EXPECT_EQ(WindowText(quantity), "125000.12345");
    // Too long at the legible size: drawn empty, for the page to set it in lines whole.
    EXPECT_EQ(Shown(volume), L"");
    const std::vector<FieldInLines> inLines = window->FieldsInLines();
    ASSERT_EQ(inLines.size(), 2u);  // the volume and the mass
    EXPECT_EQ(inLines[0].field, volume);
    EXPECT_EQ(inLines[0].text, Wide(volumeText));

    window->BackFromThePage();
    EXPECT_TRUE(window->FieldsInLines().empty());
    EXPECT_EQ(WindowText(volume), volumeText);
    EXPECT_EQ(Shown(volume).back(), L'\u2026');
    EXPECT_EQ(WindowText(quantity), "125000.12345");
    EXPECT_EQ(FontTenths(quantity, window->Dpi()), tenths);
    EXPECT_EQ(SendMessageW(quantity, EM_GETSEL, 0, 0), MAKELRESULT(12, 12));
}

struct NamedCase {
    const char* control;
    const wchar_t* name;
};

TEST_F(Form1Fields, EachFieldIsReadWithItsCaptionAndEachResultWithItsValue) {
    Calculate("120", "25.0", "0.8500");
    ASSERT_TRUE(messages->shown.empty());
    for (const NamedCase& c :
         {NamedCase{"Text1", L"Volume at observed temp."}, NamedCase{"Combo2", L"Temperature"},
          NamedCase{"Combo1", L"Density (vac.) at 15 \u00B0C"},
          NamedCase{"Combo3", L"Coeff. of expantion"},
          NamedCase{"Label26", L"Density (air) at 15 \u00B0C"}, NamedCase{"Label10", L"V.C.F."},
          NamedCase{"Label13", L"Volume at 15 \u00B0C"}, NamedCase{"Label14", L"Tonnes"}}) {
        const Said said = ReadAloud(At(c.control));
        EXPECT_EQ(said.name, c.name) << c.control;
        EXPECT_EQ(said.description, window->TipOf(At(c.control))) << c.control;
    }
    EXPECT_EQ(ReadAloud(At("Label10")).value, L"0.9917");
    EXPECT_EQ(ReadAloud(At("Label13")).value, Wide(WindowText(At("Label13"))));
    EXPECT_EQ(ReadAloud(At("Text1")).value, L"120");

    // In mass mode the quantity and the second result take the other captions.
    Click("Command1");
    EXPECT_EQ(ReadAloud(At("Text1")).name, L"Tonnes");
    EXPECT_EQ(ReadAloud(At("Label14")).name, L"Volume at observed temp.");
    EXPECT_EQ(window->TipOf(At("Text1")), L"Tonnes, mt");
}

TEST_F(Form1Fields, AScreenReaderHoldingAFieldAfterTheWindowWentIsToldSoWithoutACrash) {
    IAccessible* object = nullptr;
    ASSERT_TRUE(SUCCEEDED(
        AccessibleObjectFromWindow(At("Label10"), static_cast<DWORD>(OBJID_CLIENT),
                                   __uuidof(IAccessible), reinterpret_cast<void**>(&object))));
    window.reset();
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    EXPECT_EQ(object->get_accName(self, &text), RPC_E_DISCONNECTED);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(object->get_accValue(self, &text), RPC_E_DISCONNECTED);
    object->Release();
}

TEST_F(Form1Fields, TooltipsAreTheDescriptionsTexts) {
    for (const char* name : {"Combo2", "Combo1", "Combo3", "Label26", "Label10", "Label13"}) {
        const form::ControlRow* row = form::FindRow(form::kForm1Controls, name);
        EXPECT_EQ(window->TipOf(At(name)), Wide(row->tip)) << name;
    }
    EXPECT_EQ(window->TipOf(At("Text1")), L"Volume at observed temp., m3");
    EXPECT_EQ(window->TipOf(At("Label14")), L"Tonnes, mt");
}

TEST_F(Form1Fields, AResultCanBeSelectedAndCopiedButIsNoTabStop) {
    Calculate("120", "25.0", "0.8500");
    const HWND factor = At("Label10");
    const LONG_PTR style = GetWindowLongPtrW(factor, GWL_STYLE);
    EXPECT_EQ(style & WS_TABSTOP, 0);
    EXPECT_NE(style & WS_BORDER, 0);
    wchar_t cls[16]{};
    GetClassNameW(factor, cls, 16);
    EXPECT_STREQ(cls, L"Edit");
    EXPECT_NE(style & ES_READONLY, 0) << "a result is not for typing in";

    SendMessageW(factor, EM_SETSEL, 0, -1);
    SendMessageW(factor, WM_COPY, 0, 0);
    ASSERT_TRUE(OpenClipboard(window->Handle()));
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    std::wstring copied;
    if (data != nullptr) {
        copied = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    EXPECT_EQ(copied, L"0.9917");
}

// The pages a print sends, as pixels.
class KeptPages : public PagePrinter {
  public:
    struct Page {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;  // top-down, 0x00RRGGBB
        const std::uint32_t* Row(int y) const {
            return pixels.data() + static_cast<std::size_t>(width) * static_cast<std::size_t>(y);
        }
    };
    void PrintPage(const ClientImage& image) override {
        Page page{image.width, image.height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(image.width) *
                                             static_cast<std::size_t>(image.height))};
        BITMAPINFO info{};
        info.bmiHeader = {
            sizeof(info.bmiHeader), image.width, -image.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        HDC screen = GetDC(nullptr);
        const int read = GetDIBits(screen, image.bitmap, 0, static_cast<UINT>(image.height),
                                   page.pixels.data(), &info, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        EXPECT_EQ(read, image.height);
        pages.push_back(std::move(page));
        if (whilePrinting) whilePrinting();
    }
    std::vector<Page> pages;
    std::function<void()> whilePrinting;  // the window still in its print look
};

class Form1Page : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<Form1Window>(
            GetModuleHandleW(nullptr),
            Form1Window::Services{.messages = messages, .printer = printer}, SW_SHOWNOACTIVATE);
    }
    HWND At(const char* name) const { return window->Child(name); }
    const KeptPages::Page& PrintAfter(const char* quantity) {
        SetWindowTextUtf8(At("Text1"), quantity);
        SetWindowTextUtf8(At("Combo2"), "25.0");
        SetWindowTextUtf8(At("Combo1"), "0.8500");
        SendMessageW(At("Command3"), BM_CLICK, 0, 0);
        SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(MenuId("mnuPintItem"), 0), 0);
        EXPECT_TRUE(messages->shown.empty());
        return printer->pages.back();
    }
    // The lines a field's whole text takes in its font (the legible size, for a cut result).
    static std::size_t LinesOf(HWND field, int& lineHeight) {
        HDC dc = GetDC(field);
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        lineHeight = metrics.tmHeight;
        const std::size_t n = BrokenIntoLines(dc, Wide(WindowText(field)), RoomOf(field)).size();
        SelectObject(dc, old);
        ReleaseDC(field, dc);
        return n;
    }
    RECT InClient(HWND field) const {
        RECT r{};
        GetWindowRect(field, &r);
        MapWindowPoints(nullptr, window->Handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    std::shared_ptr<form::testing::RecordingMessageBox> messages =
        std::make_shared<form::testing::RecordingMessageBox>();
    std::shared_ptr<KeptPages> printer = std::make_shared<KeptPages>();
    std::unique_ptr<Form1Window> window;
};

// Paper shows every digit: a result too long for its field at the legible size is set in
// lines, its field growing downwards and the rows below it moving down, unchanged.
TEST_F(Form1Page, AResultTooLongAtTheLegibleSizeIsSetInLinesAndTheRowsBelowMoveDown) {
    const KeptPages::Page shortPage = PrintAfter("120");
    const HWND volume = At("Label13"), mass = At("Label14");
    int line = 0;
    std::size_t volumeLines = 0, massLines = 0;
    printer->whilePrinting = [&] {  // measured in the page's borders
        volumeLines = LinesOf(volume, line);
        massLines = LinesOf(mass, line);
    };
    const KeptPages::Page longPage = PrintAfter("1e300");
    ASSERT_GT(volumeLines, 1u);
    ASSERT_GT(massLines, 1u);
    const int grown = line * static_cast<int>(volumeLines - 1 + massLines - 1);
    ASSERT_EQ(longPage.width, shortPage.width);
    ASSERT_EQ(longPage.height, shortPage.height + grown)
        << volumeLines << " and " << massLines << " lines of " << line << " px";

    // Below both results the two pages are the same rows.
    const int below = std::max(InClient(volume).bottom, InClient(mass).bottom);
    for (int y = below; y < shortPage.height; ++y) {
        ASSERT_TRUE(std::equal(shortPage.Row(y), shortPage.Row(y) + shortPage.width,
                               longPage.Row(y + grown)))
            << "row " << y << " did not move down whole";
    }
    // Ink in each of the volume's lines.
    RECT format{};
    SendMessageW(volume, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    MapWindowPoints(volume, window->Handle(), reinterpret_cast<POINT*>(&format), 2);
    const RECT field = InClient(volume);
    const int moved =
        InClient(mass).bottom < field.top ? line * static_cast<int>(massLines - 1) : 0;
    for (std::size_t i = 0; i < volumeLines; ++i) {
        int dark = 0;
        const int top = format.top + moved + line * static_cast<int>(i);
        for (int y = top; y < top + line; ++y) {
            for (int x = field.left; x < field.right; ++x) {
                const std::uint32_t p = longPage.Row(y)[x];
                dark += ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 3 * 100;
            }
        }
        EXPECT_GT(dark, 0) << "line " << i << " of the volume has no ink";
    }
}

}  // namespace
}  // namespace win32
