// Where a window goes on its screen, and the order Tab walks the controls.
#include "form/placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/layout_font.h"

namespace form {
namespace {

struct PlaceCase {
    const char* name;
    ScreenRect wanted, available;
    int left, top;
};

class Placed : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Placed, WhereItFitsElseCentredWithItsTopLeftOnTheScreen) {
    const PlaceCase& c = GetParam();
    const ScreenRect at = OnScreen(c.wanted, c.available);
    EXPECT_EQ(at.left, c.left);
    EXPECT_EQ(at.top, c.top);
    EXPECT_EQ(at.width, c.wanted.width);
    EXPECT_EQ(at.height, c.wanted.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Placed,
    ::testing::Values(PlaceCase{"Fits", {100, 80, 400, 300}, {0, 0, 1280, 1024}, 100, 80},
                      PlaceCase{"OffTheRight", {1100, 80, 400, 300}, {0, 0, 1280, 1024}, 440, 362},
                      PlaceCase{"ATaskBarOnTop", {100, 10, 400, 300}, {0, 40, 1280, 984}, 440, 382},
                      // 360 x 233 on a 320 x 200 screen: the top left stays on it.
                      PlaceCase{"LargerThanTheScreen", {0, 0, 360, 233}, {0, 0, 320, 200}, 0, 0},
                      PlaceCase{"NoScreenKnown", {-50, -20, 400, 300}, {0, 0, 0, 0}, -50, -20}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TabOrder, WalksTheStopsByTheirIndexAndSkipsTheRest) {
    std::vector<std::string_view> names;
    for (const ControlRow* row : TabOrder(kForm1Controls)) names.push_back(row->name);
    EXPECT_EQ(names,
              (std::vector<std::string_view>{"Command1", "Text1", "Combo2", "Combo1", "Command3",
                                             "Command2", "Option3", "Option4", "Combo3"}));
    names.clear();
    for (const ControlRow* row : TabOrder(kAboutControls)) names.push_back(row->name);
    EXPECT_EQ(names.front(), "cmdOK");
}

TEST(LayoutFont, FitsTheWidestLeftCaptionBeforeTheInputFields) {
    EXPECT_EQ(WidestLeftCaption(), "Volume at observed temp.");
    EXPECT_EQ(LeftCaptionRoom(), 132);  // 2040 twips, 136 px, less 4
    EXPECT_EQ(LayoutFontTenths(132, 132), 90);
    EXPECT_EQ(LayoutFontTenths(150, 132), 75);  // 18 * 132 / 150 = 15.8 half points
    EXPECT_EQ(LayoutFontTenths(133, 132), 85);
    EXPECT_EQ(LayoutFontTenths(1000, 132), 60);
}

}  // namespace
}  // namespace form
