// The batch on several threads: the same bytes, the same summary and the same stop (its
// line in the whole file) as on one, at every job count and at block sizes small enough to
// cut inside every kind of record; and where a file may be cut at all.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/fd_streams.h"
#include "cli/locale_option.h"
#include "cli/record_blocks.h"
#include "failing_input.h"

namespace cli {
namespace {

// What a run leaves behind, for comparing one way of running with another. An empty stop means
// that no CsvError came, which differs from an error whose text is empty.
struct Outcome {
    std::string out;
    std::string summary;
    std::optional<std::string> stop;  // the error's text, its line included
};

// The reference run. Output and summary are taken after the catch, so what was written and counted
// before a stop is compared too; an exception other than CsvError escapes and fails the test.
Outcome OneThread(const std::string& input, BatchEdition edition = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    BatchSummary summary;
    Outcome r;
    try {
        RunBatch(in, out, kPlainFormat, false, &summary, edition);
    } catch (const CsvError& e) {
        r.stop = e.what();
    }
    r.out = out.str();
    r.summary = summary.Line();
    return r;
}

// The same run through RunBatchJobs. The 0 stands where RunBatch takes a given delimiter, 0
// leaving it to the header.
Outcome Jobs(const std::string& input, std::size_t jobs, std::size_t block,
             BatchEdition edition = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    BatchSummary summary;
    Outcome r;
    try {
        RunBatchJobs(in, out, kPlainFormat, false, &summary, edition, 0, jobs, block);
    } catch (const CsvError& e) {
        r.stop = e.what();
    }
    r.out = out.str();
    r.summary = summary.Line();
    return r;
}

// Rows of every kind: plain, quoted with line ends (CRLF, LF, a lone CR), delimiters and
// doubled quotes inside, ragged, refused, blank lines, 2004 rows.
std::string Rows(std::mt19937& random, int n) {
    std::string text = "\xEF\xBB\xBFticket,quantity,temperature,density,edition,commodity\r\n";
    std::uniform_int_distribution<int> kind(0, 9), digit(0, 9);
    for (int i = 0; i < n; ++i) {
        // Quantities run from 100.0 to 433.9, temperatures from -10.5 to 71.5 and densities from
        // 0.8000 to 0.8900, all inside the 1980 limits, so a row is refused or malformed only
        // where its kind makes it so.
        const std::string q =
            std::to_string(100 + digit(random) * 37) + "." + std::to_string(digit(random));
        const std::string t = std::to_string(digit(random) * 9 - 10) + ".5";
        const std::string d = "0.8" + std::to_string(digit(random)) + "00";
        switch (kind(random)) {
            case 0:
                // For i = 5 the first field reads T,"5", a CRLF and next. A cut at that inner line
                // end would split one record into two broken ones.
                text += "\"T,\"\"" + std::to_string(i) + "\"\"\r\nnext\"," + q + "," + t + "," + d +
                        ",,\n";
                break;
            case 1:
                // The first CR is data inside quotes, the last one ends the record.
                text += "\"lone\rcr\"," + q + "," + t + "," + d + ",2004,A\r";
                break;
            case 2:
                text += "R" + std::to_string(i) + "," + q + "," + t + "\n";  // ragged
                break;
            case 3:
                text += "X," + q + ",abc," + d + ",,\r\n";  // refused
                break;
            case 4:
                // These give no row but still count as lines, so the line named at a later stop
                // depends on them.
                text += "\n  \n";  // blank lines
                break;
            default:
                text += "T" + std::to_string(i) + "," + q + "," + t + "," + d + ",,\n";
        }
    }
    return text;
}

struct JobsCase {
    const char* name;
    std::string tail;  // what ends the file
};

class BatchOnThreads : public ::testing::TestWithParam<JobsCase> {};

TEST_P(BatchOnThreads, GivesTheBytesSummaryAndStopOfOneThread) {
    std::mt19937 random(43);
    // The tail comes after 300 generated rows, so a fault in it lies many blocks into the file
    // when blocks are small, and its line must still be counted from the file's start.
    const std::string input = Rows(random, 300) + GetParam().tail;
    const Outcome one = OneThread(input);
    // Guards the comparison below: two runs that both stopped early with next to no output would
    // agree as well.
    ASSERT_GT(one.out.size(), 10000u);
    for (const std::size_t jobs : {2u, 3u, 8u}) {
        // Blocks of 1 and 7 bytes are shorter than the records that give rows, so a cut has to
        // move on to a record's end; 1 << 20 is larger than any of these files, so one block can
        // hold it whole.
        for (const std::size_t block : {1u, 7u, 64u, 1000u, 1u << 20}) {
            const Outcome many = Jobs(input, jobs, block);
            ASSERT_EQ(many.out, one.out) << jobs << " jobs, blocks of " << block;
            EXPECT_EQ(many.summary, one.summary) << jobs << " jobs, blocks of " << block;
            EXPECT_EQ(many.stop, one.stop) << jobs << " jobs, blocks of " << block;
        }
    }
}

// The open quote takes in the rest of its file, so no record ends after it. The stray quote, the
// bad byte and the long field each stop the run, and the good row after the first two must not
// come out on any number of threads.
INSTANTIATE_TEST_SUITE_P(
    Files, BatchOnThreads,
    ::testing::Values(JobsCase{"ToTheEnd", "T,1,15,0.8,,\n"},
                      JobsCase{"NoLastLineEnd", "T,1,15,0.8,,"},
                      JobsCase{"AQuoteNeverClosed", "T,1,15,0.8,,\n\"open,1,2,3\nmore\n"},
                      JobsCase{"AStrayQuote", "T,1\"5,15,0.8,,\nT,1,15,0.8,,\n"},
                      JobsCase{"NotUtf8", "T,1,15,0.8,\xff,\nT,1,15,0.8,,\n"},
                      JobsCase{"AFieldTooLong",
                               "T," + std::string(kMaxFieldBytes + 1, '1') + ",15,0.8,,\n"}),
    [](const ::testing::TestParamInfo<JobsCase>& c) { return std::string(c.param.name); });

TEST(BatchOnThreads, AnEmptyFileAndAHeaderAloneAreAsOnOneThread) {
    // The empty text has no header and so stops with an error, the header alone has no rows to
    // share out, and the third file has its delimiter told by the header.
    for (const std::string& input : {std::string(), std::string("quantity,temperature,density\n"),
                                     std::string("quantity;temperature;density\n1;2;3\n")}) {
        const Outcome one = OneThread(input);
        const Outcome many = Jobs(input, 4, 1);
        EXPECT_EQ(many.out, one.out);
        EXPECT_EQ(many.stop, one.stop);
    }
}

using testing_support::FailingInput;

// A read that fails inside a quoted field holding line ends, after every kind of record:
// the same rows out and the same line named as on one thread.
TEST(BatchOnThreads, AReadErrorNamesTheLineOneThreadNames) {
    std::mt19937 random(7);
    // The quoted field holds a CRLF, a lone CR and a LF, each counting as one line, so the line
    // reached at the error is three past the one where the record starts.
    const std::string text = Rows(random, 300) + "T,\"cut\r\nshort\rby\nthe";
    const auto run = [&text](std::size_t jobs, std::size_t block) {
        FailingInput input(text);
        std::istream in(&input);
        std::ostringstream out;
        std::string stop;
        try {
            // One job means plain RunBatch, the reference, which has no use for the block size;
            // hence run(1, 0) below.
            if (jobs == 1) {
                RunBatch(in, out, kPlainFormat);
            } else {
                RunBatchJobs(in, out, kPlainFormat, false, nullptr, {}, 0, jobs, block);
            }
        } catch (const ReadError& e) {
            stop = e.what();
        }
        return std::pair{out.str(), stop};
    };
    const auto one = run(1, 0);
    // Checks the reference first: had no error come, both texts would be empty and the comparisons
    // below would pass without testing anything.
    ASSERT_TRUE(one.second.starts_with("line ")) << one.second;
    ASSERT_TRUE(one.second.ends_with(": Input/output error")) << one.second;
    for (const std::size_t jobs : {2u, 8u}) {
        for (const std::size_t block : {1u, 64u, 1u << 20}) {
            const auto many = run(jobs, block);
            EXPECT_EQ(many.first, one.first) << jobs << " jobs, blocks of " << block;
            EXPECT_EQ(many.second, one.second) << jobs << " jobs, blocks of " << block;
        }
    }
}

// A text and where it may be cut: least is the smallest cut asked for, whole says that nothing
// follows the text, and end is the offset just past the last record taken, 0 when no cut can be
// made yet.
struct CutCase {
    const char* name;
    std::string text;
    std::size_t least;
    bool whole;
    std::size_t end;
};

class RecordCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(RecordCut, FallsOnlyWhereARecordEndsOutsideQuotes) {
    const CutCase& c = GetParam();
    const BlockCut cut = CutBlock(c.text, c.least, 1000, c.whole);
    EXPECT_EQ(cut.end, c.end);
}

// In NotInsideQuotes the LF at offset 2 is data, so the cut falls after the one at offset 7,
// giving 8. A CR that ends the text may be the first half of a CRLF, so it waits with 0 until more
// comes; when the text is whole, that CR ends the record and the cut is 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecordCut,
    ::testing::Values(CutCase{"AfterTheFirstLine", "a,b\nc,d\n", 1, false, 4},
                      CutCase{"NotInsideQuotes", "\"a\nb\",c\nd\n", 1, false, 8},
                      CutCase{"DoubledQuotesStayInside", "\"a\"\"\nb\",c\nd\n", 1, false, 10},
                      CutCase{"CrlfIsOneLineEnd", "a\r\nb\r\n", 1, false, 3},
                      CutCase{"ALoneCr", "a\rb\n", 1, false, 2},
                      CutCase{"ACrAtTheEndWaits", "a,b\r", 1, false, 0},
                      CutCase{"ACrAtTheEndOfTheWholeText", "a,b\r", 1, true, 4},
                      CutCase{"NoEndYet", "a,b", 1, false, 0},
                      CutCase{"TheRestWhenWhole", "a,b", 1, true, 3}),
    [](const ::testing::TestParamInfo<CutCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cli
