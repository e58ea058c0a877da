// The failure rule of a command's steps, with steps that fail on demand.
#include "report/step_runner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace report {
namespace {

constexpr int kAlways = 1000;

struct RunnerCase {
    std::string name;
    std::vector<int> failuresBeforeSuccess;  // per step; kAlways: it never succeeds
    int messages;
    std::vector<int> attempts;   // per step
    std::vector<bool> finished;  // per step: it ran to its end
};

void PrintTo(const RunnerCase& c, std::ostream* os) { *os << c.name; }

class StepRunnerRule : public ::testing::TestWithParam<RunnerCase> {};

TEST_P(StepRunnerRule, RetriesTheFirstFailureOnceAndSkipsEveryLaterOne) {
    const RunnerCase& c = GetParam();
    int messages = 0;
    StepRunner run([&messages] { ++messages; });
    std::vector<int> attempts(c.failuresBeforeSuccess.size(), 0);
    std::vector<bool> finished(c.failuresBeforeSuccess.size(), false);
    for (std::size_t i = 0; i < c.failuresBeforeSuccess.size(); ++i) {
        run([&, i] {
            if (attempts[i]++ < c.failuresBeforeSuccess[i]) throw std::runtime_error("failed");
            finished[i] = true;
        });
    }
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(run.FailureCount(), c.messages);
    EXPECT_EQ(attempts, c.attempts);
    EXPECT_EQ(finished, c.finished);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepRunnerRule,
    ::testing::Values(
        RunnerCase{"NoFailure", {0, 0, 0}, 0, {1, 1, 1}, {true, true, true}},
        RunnerCase{"FirstStepFailsOnceThenSucceeds", {1, 0, 0}, 1, {2, 1, 1}, {true, true, true}},
        RunnerCase{"PrintFailsOnEveryAttempt", {0, kAlways, 0}, 2, {1, 2, 1}, {true, false, true}},
        RunnerCase{"AfterARetryALaterFailureIsSkippedAtOnce",
                   {1, 0, kAlways, 0},
                   2,
                   {2, 1, 1, 1},
                   {true, true, false, true}},
        RunnerCase{"EveryFailureAfterTheSecondIsSkippedToo",
                   {kAlways, kAlways, kAlways, 0},
                   4,
                   {2, 1, 1, 1},
                   {false, false, false, true}},
        RunnerCase{"ARetriedStepThatFailsAgainCountsTwice",
                   {0, 2, 1},
                   3,
                   {1, 2, 1},
                   {true, false, false}}),
    [](const auto& p) { return p.param.name; });

TEST(StepRunner, ANewRunStartsAtZeroAndRetriesAgain) {
    int messages = 0;
    for (int run = 0; run < 2; ++run) {
        StepRunner step([&messages] { ++messages; });
        int attempts = 0;
        step([&attempts] {
            if (attempts++ == 0) throw std::runtime_error("failed");
        });
        EXPECT_EQ(attempts, 2) << "run " << run;
        EXPECT_EQ(step.FailureCount(), 1) << "run " << run;
    }
    EXPECT_EQ(messages, 2);
}

}  // namespace
}  // namespace report
