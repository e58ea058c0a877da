// The controls a run of the command line or the library uses: a freshly opened window's
// texts, kept apart for each separator, and forgotten writes when the window opens again.
#include "form/row_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "form/window_description.h"

namespace form {
namespace {

const calc::NumberFormat kPlainFormat{".", "", 0};

// Two windows under different separators, open at once: each shows its own opening texts,
// also after the other has been opened again.
TEST(RowControls, WindowsOfTwoSeparatorsKeepTheirOwnOpeningTexts) {
    const calc::NumberFormat comma{",", ".", 3};
    RowControls point(kPlainFormat);
    RowControls german(comma);
    point.Reopen();
    german.Reopen();
    EXPECT_EQ(point.View(Control::Combo3), OpeningText(Control::Combo3, kPlainFormat));
    EXPECT_EQ(german.View(Control::Combo3), OpeningText(Control::Combo3, comma));
    EXPECT_NE(point.View(Control::Combo3), german.View(Control::Combo3));
}

// However many separators callers pass, the opening texts kept for them stay few: a long
// separator's texts, and those of separators past the first few, go with the last run
// that holds them.
TEST(RowControls, OpeningTextsOfManySeparatorsAreNotKeptForEver) {
    const calc::NumberFormat ordinary{",", ".", 3};
    const std::weak_ptr<const OpeningTexts> kept = OpeningTextsFor(ordinary);
    EXPECT_FALSE(kept.expired());

    std::weak_ptr<const OpeningTexts> lastLong, lastShort;
    for (int i = 0; i < 64; ++i) {
        const calc::NumberFormat longOne{std::string(1 << 16, 'x') + std::to_string(i), "", 0};
        {
            RowControls run(longOne);
            lastLong = OpeningTextsFor(longOne);
            EXPECT_EQ(run.View(Control::Combo3), OpeningText(Control::Combo3, longOne));
        }
        EXPECT_TRUE(lastLong.expired()) << i;
        lastShort = OpeningTextsFor(calc::NumberFormat{"#" + std::to_string(i), "", 0});
    }
    EXPECT_TRUE(lastShort.expired());
}

// A write lasts until the window is opened again; then the opening text is back.
TEST(RowControls, ReopenForgetsTheWrites) {
    RowControls c(kPlainFormat);
    const std::string opening(c.View(Control::Label7));
    c.Typing().SetText(Control::Label7, "mt");
    c.Typing().SetText(Control::Text1, "120");
    EXPECT_EQ(c.Typing().Text(Control::Label7), "mt");
    c.Reopen();
    EXPECT_EQ(c.View(Control::Label7), opening);
    EXPECT_EQ(c.View(Control::Text1), "");
    c.Typing().SetText(Control::Text1, "7");
    EXPECT_EQ(c.View(Control::Text1), "7");
}

}  // namespace
}  // namespace form
