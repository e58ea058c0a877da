// What the About box's Load writes, for every front end.
#include "about/load_texts.h"

#include <gtest/gtest.h>

#include "form/window_description.h"

namespace about {
namespace {

TEST(LoadTexts, CaptionVersionAndTitle) {
    const LoadedTexts texts = LoadTexts(2, 1, 0);
    EXPECT_EQ(texts.caption, "About TABLE 54B");
    EXPECT_EQ(texts.caption, form::kAboutWindow.caption) << "the box opens with Load's caption";
    EXPECT_EQ(texts.version, "Version 2.1.0");
    EXPECT_EQ(texts.title, "TABLE 54B");
    EXPECT_EQ(LoadTexts(10, 0, 12).version, "Version 10.0.12");
}

}  // namespace
}  // namespace about
