// The window's description holds together: every control the commands use is there, names
// are unique, the tab order has no gap, each caption names an input that exists, every
// control lies inside its window, and the opening texts follow the locale.
#include "form/window_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace form {
namespace {

struct WindowCase {
    const char* name;
    const WindowRow* window;
    std::span<const ControlRow> rows;
};

class Description : public ::testing::TestWithParam<WindowCase> {};

TEST_P(Description, HasUniqueNamesAndATabOrderWithoutGaps) {
    std::set<std::string_view> names;
    std::vector<int> tabs;
    for (const ControlRow& row : GetParam().rows) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
        if (row.tabIndex >= 0) tabs.push_back(row.tabIndex);
    }
    std::sort(tabs.begin(), tabs.end());
    ASSERT_FALSE(tabs.empty());
    for (std::size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(tabs[i], static_cast<int>(i));
}

TEST_P(Description, PutsEveryControlInsideItsWindow) {
    const Twips& client = GetParam().window->place;
    for (const ControlRow& row : GetParam().rows) {
        if (!row.visible) continue;
        EXPECT_GE(row.place.left, 0) << row.name;
        EXPECT_GE(row.place.top, 0) << row.name;
        EXPECT_LE(row.place.left + row.place.width, client.width) << row.name;
        EXPECT_LE(row.place.top + row.place.height, client.height) << row.name;
    }
}

TEST_P(Description, NamesEachInputByACaptionOfItsOwnWindow) {
    for (const ControlRow& row : GetParam().rows) {
        if (row.captionFor.empty()) continue;
        const ControlRow* input = FindRow(GetParam().rows, row.captionFor);
        ASSERT_NE(input, nullptr) << row.name << " names " << row.captionFor;
        EXPECT_GE(input->tabIndex, 0) << row.captionFor << " takes no focus";
        EXPECT_EQ(row.kind, Kind::Label);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Description,
                         ::testing::Values(WindowCase{"Form1", &kForm1Window, kForm1Controls},
                                           WindowCase{"frmAbout", &kAboutWindow, kAboutControls}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Form1Description, HoldsEveryControlTheCommandsUse) {
    for (std::size_t i = 0; i < kTextControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        const ControlRow* row = FindRow(kForm1Controls, NameOf(c));
        ASSERT_NE(row, nullptr) << NameOf(c);
        EXPECT_TRUE(row->kind == Kind::Label || row->kind == Kind::TextBox ||
                    row->kind == Kind::ComboBox)
            << NameOf(c) << " has no text";
    }
    for (const char* option : {"Option3", "Option4"}) {
        ASSERT_NE(FindRow(kForm1Controls, option), nullptr) << option;
    }
    EXPECT_TRUE(FindRow(kForm1Controls, "Option3")->selected);
    EXPECT_FALSE(FindRow(kForm1Controls, "Option4")->selected);
}

struct OpeningCase {
    Control control;
    calc::NumberFormat format;
    const char* text;
};

class OpeningTexts : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningTexts, AreTheWindowsWithTheLocalesSeparator) {
    EXPECT_EQ(OpeningText(GetParam().control, GetParam().format), GetParam().text);
}

const calc::NumberFormat kPoint{};
const calc::NumberFormat kComma{",", ".", 3};

INSTANTIATE_TEST_SUITE_P(Rows, OpeningTexts,
                         ::testing::Values(OpeningCase{Control::Combo3, kPoint, "0.001"},
                                           OpeningCase{Control::Combo3, kComma, "0,001"},
                                           OpeningCase{Control::Label6, kComma, "Tonnes "},
                                           OpeningCase{Control::Label1, kPoint,
                                                       "Volume at observed temp."},
                                           OpeningCase{Control::Label20, kComma, "Label20"},
                                           OpeningCase{Control::Text1, kComma, ""},
                                           OpeningCase{Control::Combo1, kPoint, ""},
                                           OpeningCase{Control::Label10, kPoint, ""}),
                         [](const ::testing::TestParamInfo<OpeningCase>& c) {
                             return std::string(NameOf(c.param.control)) +
                                    (c.param.format.decimal == "," ? "_comma" : "_point");
                         });

}  // namespace
}  // namespace form
