// The paper and margins of a job from the queue's default media, /etc/papersize and the
// locale, with the error rows: a borderless size, an unknown name, nothing at all.
#include "window/print/cups_paper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace report {
namespace {

struct PaperCase {
    const char* name;
    std::optional<QueueMedia> queue;
    const char* papersize;
    bool usLocale;
    const char* media;
    double width, length;             // mm
    double left, top, right, bottom;  // mm
};

class ChoosePaperTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(ChoosePaperTest, GivesTheSheetAndItsMargins) {
    const PaperCase& c = GetParam();
    const Paper paper = ChoosePaper(c.queue, c.papersize, c.usLocale);
    EXPECT_EQ(paper.media, c.media);
    EXPECT_NEAR(paper.width, c.width, 0.01);
    EXPECT_NEAR(paper.length, c.length, 0.01);
    EXPECT_DOUBLE_EQ(paper.left, c.left);
    EXPECT_DOUBLE_EQ(paper.top, c.top);
    EXPECT_DOUBLE_EQ(paper.right, c.right);
    EXPECT_DOUBLE_EQ(paper.bottom, c.bottom);
}

const char* const kA4 = "iso_a4_210x297mm";
const char* const kLetter = "na_letter_8.5x11in";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ChoosePaperTest, ::testing::Values(
    // the queue's paper with its printable area, widened to 10 mm where it is narrower
    PaperCase{"queue_a4", QueueMedia{kA4, 635, 1270, 635, 1270}, "letter\n", true,
              kA4, 210, 297, 10, 12.7, 10, 12.7},
    PaperCase{"queue_letter_no_margins", QueueMedia{kLetter}, "a4\n", false,
              kLetter, 215.9, 279.4, 10, 10, 10, 10},
    PaperCase{"queue_wide_margins_kept", QueueMedia{kA4, 2000, 1500, 1100, 3000}, "", false,
              kA4, 210, 297, 20, 15, 11, 30},
    // a borderless size is never the page: its bordered sheet, with at least 10 mm
    PaperCase{"borderless_letter", QueueMedia{"na_letter_8.5x11in_borderless"}, "a4\n", false,
              kLetter, 215.9, 279.4, 10, 10, 10, 10},
    PaperCase{"borderless_a4", QueueMedia{"iso_a4_210x297mm_borderless"}, "", true,
              kA4, 210, 297, 10, 10, 10, 10},
    // the queue says nothing usable: the machine's paper, comments skipped
    PaperCase{"no_queue_papersize_a4", std::nullopt, "# the machine's paper\na4\n", true,
              kA4, 210, 297, 10, 10, 10, 10},
    PaperCase{"unknown_queue_media_papersize_letter", QueueMedia{"no_such_paper"},
              "  letter  \n", false, kLetter, 215.9, 279.4, 10, 10, 10, 10},
    PaperCase{"bare_suffix_is_not_a_size", QueueMedia{"_borderless"}, "a5", false,
              "iso_a5_148x210mm", 148, 210, 10, 10, 10, 10},
    // nor the machine: the locale's paper
    PaperCase{"nothing_us_locale", std::nullopt, "", true,
              kLetter, 215.9, 279.4, 10, 10, 10, 10},
    PaperCase{"unknown_papersize_us_locale", std::nullopt, "nonsense\n", true,
              kLetter, 215.9, 279.4, 10, 10, 10, 10},
    PaperCase{"nothing_elsewhere_a4", std::nullopt, "#only a comment\n", false,
              kA4, 210, 297, 10, 10, 10, 10}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

}  // namespace
}  // namespace report
