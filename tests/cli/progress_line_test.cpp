// The progress line of a long batch on a terminal, on a clock the test moves: written again
// only a quarter of a second after its last writing, with the rows, the share of the file and
// the rate, and cleared for the summary.
#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cli {
namespace {

TEST(ProgressLine, IsWrittenAFewTimesASecondAndClearedAtTheEnd) {
    ProgressLine::Clock::time_point now{};
    std::ostringstream out;
    ProgressLine line(out, 1000u, [&now] { return now; });
    line.Update(10, 100);
    EXPECT_EQ(out.str(), "") << "written before a quarter of a second";
    now += std::chrono::milliseconds(250);
    line.Update(50, 250);
    EXPECT_EQ(out.str(), "\rtable54b-cli: 50 rows, 25% of the file, 200 rows a second\x1b[K");
    out.str("");
    now += std::chrono::milliseconds(100);
    line.Update(60, 300);
    EXPECT_EQ(out.str(), "");
    now += std::chrono::milliseconds(150);
    line.Update(100, 1000);
    EXPECT_EQ(out.str(), "\rtable54b-cli: 100 rows, 100% of the file, 200 rows a second\x1b[K");
    out.str("");
    line.Clear();
    EXPECT_EQ(out.str(), "\r\x1b[K");
    out.str("");
    line.Clear();
    EXPECT_EQ(out.str(), "") << "a line cleared twice";
}

TEST(ProgressLine, WithoutAFileSizeNamesNoShareAndAShortRunWritesNothing) {
    ProgressLine::Clock::time_point now{};
    std::ostringstream out;
    ProgressLine line(out, std::nullopt, [&now] { return now; });
    line.Update(5, 50);
    line.Clear();
    EXPECT_EQ(out.str(), "");
    now += std::chrono::seconds(1);
    line.Update(1000, 5000);
    EXPECT_EQ(out.str(), "\rtable54b-cli: 1000 rows, 1000 rows a second\x1b[K");
}

}  // namespace
}  // namespace cli
