// The plain table of texts the program runs the window's commands on.
#include "form/text_controls.h"

#include <gtest/gtest.h>

#include "form/window_description.h"

namespace form {
namespace {

const calc::NumberFormat kPlainFormat{".", "", 0};

// Two windows under different separators, open at once: each shows its own opening texts,
// also after the other has been opened again.
TEST(TextControls, WindowsOfTwoSeparatorsKeepTheirOwnOpeningTexts) {
    const calc::NumberFormat comma{",", ".", 3};
    TextControls point(kPlainFormat);
    TextControls german(comma);
    point.Reopen(kPlainFormat);
    german.Reopen(comma);
    EXPECT_EQ(point.View(Control::Combo3), OpeningText(Control::Combo3, kPlainFormat));
    EXPECT_EQ(german.View(Control::Combo3), OpeningText(Control::Combo3, comma));
    EXPECT_NE(point.View(Control::Combo3), german.View(Control::Combo3));
}

// A write lasts until the window is opened again; then the opening text is back.
TEST(TextControls, ReopenForgetsTheWrites) {
    TextControls c(kPlainFormat);
    const std::string opening(c.View(Control::Label7));
    c.SetText(Control::Label7, "mt");
    c.SetText(Control::Text1, "120");
    EXPECT_EQ(c.Text(Control::Label7), "mt");
    c.Reopen(kPlainFormat);
    EXPECT_EQ(c.View(Control::Label7), opening);
    EXPECT_EQ(c.View(Control::Text1), "");
    c.SetText(Control::Text1, "7");
    EXPECT_EQ(c.View(Control::Text1), "7");
}

}  // namespace
}  // namespace form
