// The print command's steps in their order, and its failure rule, over a recorded window.
#include "report/print_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_print_window.h"

namespace report {
namespace {

using testing::FakePrintWindow;

// The controls in the order in which they are recoloured, once before printing and once after.
// Steps are compared as text, so each name must be spelled exactly as NameOf gives it; Label22 is
// not among them.
const char* const kRecoloured[] = {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",
                                   "Label7",  "Label8",  "Label9",  "Label10", "Label11", "Label12",
                                   "Label13", "Label14", "Label15", "Labul16", "Label17", "Label18",
                                   "Label19", "Label20", "Label21", "Label23", "Label24", "Label25",
                                   "Label26", "Option3", "Option4"};

// The complete record of an undisturbed run, 79 steps: preparing the window, printing and putting
// it back. The two arguments are the texts copied into the captions. Colour 9 belongs to the first
// half and 15 to the second.
std::vector<std::string> AllSteps(const std::string& temperature, const std::string& density) {
    std::vector<std::string> s = {"background Form1 9",
                                  "hide Command1",
                                  "hide Command2",
                                  "hide Command3",
                                  "border none Label10",
                                  "border none Label13",
                                  "border none Label14",
                                  "border none Text1",
                                  "caption Label20 " + temperature,
                                  "hide Combo2",
                                  "caption Label21 " + density,
                                  "hide Combo1"};
    for (const char* c : kRecoloured) s.push_back(std::string("background ") + c + " 9");
    // Label26 stands apart from the other borders: it loses its border just before printing and
    // gets it back as the very last step, after the recolouring.
    s.insert(s.end(),
             {"border none Label26", "print", "background Form1 15", "show Command1",
              "show Command2", "show Command3", "border single Label10", "border single Label13",
              "border single Label14", "border single Text1", "show Combo2", "show Combo1"});
    for (const char* c : kRecoloured) s.push_back(std::string("background ") + c + " 15");
    s.push_back("border single Label26");
    return s;
}

// Takes a copy and removes the step by its full text. Each step occurs once in AllSteps, so
// exactly one entry goes and the order of the rest stays.
std::vector<std::string> Without(std::vector<std::string> steps, const std::string& skipped) {
    std::erase(steps, skipped);
    return steps;
}

const std::string kMessage = "Priter Error: Check printer";

TEST(PrintCommand, RunsEveryStepInOrderAndShowsNothing) {
    FakePrintWindow window;
    form::testing::RecordingMessageBox alert;
    PrintCommand(window, alert);
    // Comparing whole lists checks the order as well as the presence of each step, and also that
    // nothing extra was done.
    EXPECT_EQ(window.done, AllSteps("25.0", "0.8500"));
    EXPECT_TRUE(alert.Said().empty());
}

TEST(PrintCommand, CopiesTheShownTextsAsTheyAre) {
    FakePrintWindow window;
    // One text is no number and the other is empty. Both must reach the captions unchanged, so
    // printing does not depend on valid input.
    window.shown = {{"Combo2", "25,0 abc"}, {"Combo1", ""}};
    form::testing::RecordingMessageBox alert;
    PrintCommand(window, alert);
    EXPECT_EQ(window.done, AllSteps("25,0 abc", ""));
}

// failures gives the number of times each step throws, skipped the steps that end up missing from
// the record, and messages how many alerts the run shows.
struct FailureCase {
    std::string name;
    std::map<std::string, int> failures;
    std::vector<std::string> skipped;
    int messages;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// structure.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class PrintFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PrintFailures, FollowTheOneRetryRuleAndAlwaysRestore) {
    const FailureCase& c = GetParam();
    FakePrintWindow window;
    window.failures = c.failures;
    form::testing::RecordingMessageBox alert;
    PrintCommand(window, alert);
    std::vector<std::string> expected = AllSteps("25.0", "0.8500");
    // A failed attempt is not recorded by the window, so a step that succeeds when retried looks
    // like one that ran the first time. Only skipped steps have to be taken out.
    for (const std::string& s : c.skipped) expected = Without(expected, s);
    EXPECT_EQ(window.done, expected);
    EXPECT_EQ(alert.Said(),
              std::vector<std::string>(static_cast<std::size_t>(c.messages), kMessage));
}

// Every failure shows one message, but only the first in a run earns a retry. With "print" failing
// twice, the first failure is retried and the second skips the step. Each later failure is then
// skipped at once, which makes 2 + 1 + 1 = 4 messages in the last case. The third case shows that
// the retry is spent by the run and not by the step: "hide Command2" uses it up, so "show
// Command2" gets none.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFailures,
    ::testing::Values(FailureCase{"PrinterFailsOnce", {{"print", 1}}, {}, 1},
                      FailureCase{"PrinterFailsOnEveryAttempt", {{"print", 1000}}, {"print"}, 2},
                      FailureCase{"RetriedHideThenFailingRestoreIsSkipped",
                                  {{"hide Command2", 1}, {"show Command2", 1}},
                                  {"show Command2"},
                                  2},
                      FailureCase{"SkippedPrintThenEveryLaterFailureSkippedAtOnce",
                                  {{"print", 2}, {"background Label7 15", 1}, {"show Combo1", 1}},
                                  {"print", "background Label7 15", "show Combo1"},
                                  4}),
    [](const auto& p) { return p.param.name; });

TEST(PrintCommand, EachRunStartsItsFailureCountAtZero) {
    FakePrintWindow window;
    form::testing::RecordingMessageBox alert;
    window.failures = {{"print", 1}};
    PrintCommand(window, alert);
    // The first run used up the planned failure, so it is set again. If the count carried over
    // from that run, this failure would be the second and "print" would be skipped, leaving one
    // "print" in the record instead of two.
    window.failures = {{"print", 1}};
    PrintCommand(window, alert);
    EXPECT_EQ(std::count(window.done.begin(), window.done.end(), "print"), 2);
    EXPECT_EQ(alert.Said().size(), 2u);
}

}  // namespace
}  // namespace report
