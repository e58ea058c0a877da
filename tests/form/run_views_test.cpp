// The calculation reads each number once, reads a written number back from its digits and
// makes a write's text only when asked. None of it may change a digit: the window's path
// (its controls read into a request, the writes made in order), a caller's path (the result
// labels' last writes) and the steps read plainly (tests/support/plain_calculation.h) give
// the same texts and the same message, for every kind of input, under separators that read
// back plainly and ones that take part in a number.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/numeric_text.h"
#include "fake_controls.h"
#include "form/calc_result.h"
#include "form/calculation.h"
#include "form/commands.h"
#include "plain_calculation.h"

namespace form {
namespace {

struct Outcome {
    std::vector<std::string> texts;  // every control's
    std::string message;
};

enum class Path { Fresh, Window };

// The request typed into a freshly opened window of texts and run there.
Outcome InAWindow(const CalcRequest& r, const calc::NumberFormat& format, Path path) {
    testing::FakeControls c(format);
    RecordedMessages messages;
    if (r.mass) SwitchToMass(c);
    c.basis = r.air ? DensityBasis::Air : DensityBasis::Vacuum;
    c.SetText(Control::Text1, r.quantity);
    c.SetText(Control::Combo2, r.temperature);
    c.SetText(Control::Combo1, r.density);
    if (r.correction) c.SetText(Control::Combo3, *r.correction);
    const auto version = r.menu ? CalculationVersion::Menu : CalculationVersion::Button;
    const auto rule = r.printed ? AlphaRule::Printed : AlphaRule::Window;
    if (path == Path::Fresh) {
        testing::PlainCalculation(c, messages, format, version, rule);
    } else {
        CalculateInWindow(c, messages, format, version, rule);
    }
    Outcome out;
    for (std::size_t i = 0; i < kTextControlCount; ++i) {
        out.texts.emplace_back(c.Text(static_cast<Control>(i)));
    }
    for (const auto& m : messages.shown) out.message += m.prompt + "|";
    return out;
}

// The request calculated as a caller calculates it, the outcome reused from the run before:
// the result labels as their last writes leave them.
Outcome InARun(CalcOutcome& outcome, const CalcRequest& r, const calc::NumberFormat& format) {
    Calculate(r, format, outcome);
    Outcome out;
    std::string text;
    for (const ResultColumn& column : kResultColumns) {
        ShownTextTo(text, outcome, column.label, format);
        out.texts.push_back(text);
    }
    if (outcome.message)
        out.message = std::string(TextOf(*outcome.message, outcome.range).prompt) + "|";
    return out;
}

// The result labels of a window's texts.
std::vector<std::string> ResultTexts(const Outcome& window) {
    std::vector<std::string> texts;
    for (const ResultColumn& column : kResultColumns) {
        texts.push_back(window.texts[static_cast<std::size_t>(column.label)]);
    }
    return texts;
}

// Texts of every kind an operator or a file gives, the decimal point to be replaced by the
// separator under test.
const std::vector<std::string> kQuantities = {"",
                                              "0",
                                              "-0",
                                              "120",
                                              "1.5",
                                              " 12",
                                              "1e5",
                                              "1E-3",
                                              "inf",
                                              "nan",
                                              "-1",
                                              "1.2.3",
                                              "0x10",
                                              "1e308",
                                              "1e-310",
                                              "2.2250738585072e-308",
                                              "+5",
                                              ".5",
                                              "5.",
                                              "1 000",
                                              "abc",
                                              "999999999999999",
                                              "123456789.123456789",
                                              "4e-324"};
const std::vector<std::string> kTemperatures = {
    "",      "15",   "-18", "-18.1", "95", "95.0001",          "-40",
    "-39.9", "25.0", "abc", "1e1",   "-0", "37.77777777777777"};
const std::vector<std::string> kDensities = {"",
                                             "0.65",
                                             "0.6499",
                                             "1.075",
                                             "1.0751",
                                             "0.7708",
                                             "0.7875",
                                             "0.8385",
                                             "0.83849999999999",
                                             "850",
                                             "0",
                                             "-0.8",
                                             "abc",
                                             "0.770799999999999",
                                             "1e-320"};
const std::vector<std::string> kCorrections = {"0.0011", "0.00085", "0",    "0.9",
                                               "abc",    "-0.001",  "1e-3", "1e-309"};

std::string Localised(std::string text, const std::string& separator) {
    std::string out;
    for (char c : text) {
        if (c == '.') {
            out += separator;
        } else {
            out += c;
        }
    }
    return out;
}

class RunViews : public ::testing::TestWithParam<const char*> {};

// 6,000 random requests under the separator, each compared on the three ways; returns how
// many reached the results.
int CompareOnRandomRequests(const calc::NumberFormat& format) {
    const std::string sep = calc::DecimalSeparatorOf(format).data();
    std::mt19937 random(20261226);
    auto pick = [&](const std::vector<std::string>& list, double low, double high) {
        if (random() % 3 != 0) return Localised(list[random() % list.size()], sep);
        std::uniform_real_distribution<double> value(low, high);
        const double x = value(random);
        const double scale = std::pow(10.0, static_cast<double>(random() % 7));
        return calc::NumberText(std::round(x * scale) / scale, format);
    };
    CalcOutcome outcome;
    int successes = 0;
    for (int i = 0; i < 6000; ++i) {
        CalcRequest r;
        r.quantity = pick(kQuantities, -10, 1e7);
        r.temperature = pick(kTemperatures, -45, 100);
        r.density = pick(kDensities, 0.6, 1.1);
        if (random() % 2 == 0) r.correction = pick(kCorrections, -0.01, 0.01);
        r.mass = random() % 2 == 0;
        r.air = random() % 2 == 0;
        r.menu = random() % 4 == 0;
        r.printed = random() % 4 == 0;
        const Outcome fresh = InAWindow(r, format, Path::Fresh);
        SCOPED_TRACE("quantity \"" + r.quantity + "\" temperature \"" + r.temperature +
                     "\" density \"" + r.density + "\" correction \"" + r.correction.value_or("-") +
                     "\"" + (r.mass ? " mass" : "") + (r.air ? " air" : "") +
                     (r.menu ? " menu" : "") + (r.printed ? " printed" : ""));
        const Outcome window = InAWindow(r, format, Path::Window);
        EXPECT_EQ(window.texts, fresh.texts);
        EXPECT_EQ(window.message, fresh.message);
        const Outcome row = InARun(outcome, r, format);
        EXPECT_EQ(row.texts, ResultTexts(fresh));
        EXPECT_EQ(row.message, fresh.message);
        if (window.texts != fresh.texts || window.message != fresh.message ||
            row.texts != ResultTexts(fresh) || row.message != fresh.message) {
            return successes;  // the first difference is enough to see
        }
        successes += fresh.message.empty();
    }
    return successes;
}

TEST_P(RunViews, GiveTheTextsAndMessageOfAFreshReadOfEveryText) {
    const int successes = CompareOnRandomRequests(calc::NumberFormat{GetParam(), "", 0});
    EXPECT_GT(successes, 600);  // the cases reach the results, not only the messages
}

// A separator with a point in it makes no written number's text, nor the opening
// correction's, read back: nearly every run ends at a message, the same one each way, after
// the same writes, and none throws.
TEST(RunViews, AgreeWhereNoWrittenTextReadsBack) {
    CompareOnRandomRequests(calc::NumberFormat{"..", "", 0});
}

// ".", the locales' own, and separators made of characters a number has, with which a text
// does not read back as its digits ("5" turns 0.85 into 0585).
INSTANTIATE_TEST_SUITE_P(Separators, RunViews,
                         ::testing::Values(".", ",", "\u066B", "'", "5", "e", " ", ",-", "--",
                                           "a very long separator"));

}  // namespace
}  // namespace form
