// The Windows window in this process, at the DPI it opens with and after Windows tells it
// of another (a move to a screen of another scale): every control placed from the twips at
// that DPI, the fonts made for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "form/window_description.h"
#include "recording_message_box.h"
#include "win32/form1_window.h"
#include "win32/ids.h"

namespace win32 {
namespace {

using form::Px;

class Form1Dpi : public ::testing::Test {
  protected:
    void SetUp() override {
        messages = std::make_shared<form::testing::RecordingMessageBox>();
        window = std::make_unique<Form1Window>(GetModuleHandleW(nullptr),
                                               Form1Window::Services{.messages = messages},
                                               SW_SHOWNOACTIVATE);
    }

    RECT Place(const char* name) const {
        RECT r{};
        GetWindowRect(GetDlgItem(window->Handle(), ControlId(form::kForm1Controls, name)), &r);
        MapWindowPoints(nullptr, window->Handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    int FontHeight(const char* name) const {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(
            GetDlgItem(window->Handle(), ControlId(form::kForm1Controls, name)), WM_GETFONT, 0, 0));
        LOGFONTW info{};
        GetObjectW(font, sizeof info, &info);
        return info.lfHeight < 0 ? -info.lfHeight : info.lfHeight;
    }
    void ExpectPlacedAt(int dpi) const {
        for (const char* name : {"Text1", "Command3", "Label10", "Option4"}) {
            const form::ControlRow* row = form::FindRow(form::kForm1Controls, name);
            const RECT r = Place(name);
            EXPECT_EQ(r.left, MulDiv(Px(row->place.left), dpi, 96)) << name << " at " << dpi;
            EXPECT_EQ(r.top, MulDiv(Px(row->place.top), dpi, 96)) << name << " at " << dpi;
            EXPECT_EQ(r.right - r.left, MulDiv(Px(row->place.width), dpi, 96)) << name;
            EXPECT_EQ(r.bottom - r.top, MulDiv(Px(row->place.height), dpi, 96)) << name;
        }
    }

    std::shared_ptr<form::testing::RecordingMessageBox> messages;
    std::unique_ptr<Form1Window> window;
};

TEST_F(Form1Dpi, PlacesEveryControlAtItsDpiAndAgainWhenTheDpiChanges) {
    const int opened = window->Dpi();
    ExpectPlacedAt(opened);
    const int font = FontHeight("Text1");

    RECT frame{};
    GetWindowRect(window->Handle(), &frame);
    RECT suggested{frame.left, frame.top, frame.left + (frame.right - frame.left) * 3 / 2,
                   frame.top + (frame.bottom - frame.top) * 3 / 2};
    const int wider = opened * 3 / 2;
    SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(wider, wider),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(window->Dpi(), wider);
    ExpectPlacedAt(wider);
    EXPECT_GT(FontHeight("Text1"), font) << "the font was not made for the new DPI";
    RECT now{};
    GetWindowRect(window->Handle(), &now);
    EXPECT_EQ(now.right - now.left, suggested.right - suggested.left);

    SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(opened, opened),
                 reinterpret_cast<LPARAM>(&frame));
    ExpectPlacedAt(opened);
    EXPECT_EQ(FontHeight("Text1"), font);
    EXPECT_TRUE(messages->shown.empty());
}

// The correction list's field shows its longest entry whole, in the window's font.
TEST_F(Form1Dpi, TheCorrectionListsFieldShowsItsLongestEntryWhole) {
    const HWND combo = GetDlgItem(window->Handle(), ControlId(form::kForm1Controls, "Combo3"));
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0));
    HDC dc = GetDC(combo);
    const HGDIOBJ old = SelectObject(dc, font);
    int widest = 0;
    wchar_t entry[64];
    const auto count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        const auto n = SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
        SIZE size{};
        GetTextExtentPoint32W(dc, entry, static_cast<int>(n), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(combo, dc);
    RECT edit{};
    GetClientRect(info.hwndItem, &edit);
    // An edit control keeps a margin on each side of its text.
    const auto margins = SendMessageW(info.hwndItem, EM_GETMARGINS, 0, 0);
    const int room = edit.right - edit.left - LOWORD(margins) - HIWORD(margins);
    EXPECT_LE(widest, room) << "the longest entry is cut";
}

}  // namespace
}  // namespace win32
