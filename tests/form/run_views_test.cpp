// A run of the calculation reads each number once and makes a written number's text only when
// it is read. Neither may change a digit: the window's controls (RunControls), a run's own
// (RowControls) and a run that reads every number afresh from its text and writes every
// number as text give the same texts and the same message, for every kind of input, under
// separators that read back plainly and ones that take part in a number.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/numeric_text.h"
#include "fake_controls.h"
#include "form/calc_run.h"
#include "form/calculation.h"
#include "form/commands.h"

namespace form {
namespace {

// The plain reading of the steps: every number is read from its control's text when asked
// for, every number written is written as its text.
class FreshTexts {
  public:
    FreshTexts(Controls& c, const calc::NumberFormat& format) : c_(c), format_(format) {}
    std::string Text(Control control) const { return c_.Text(control); }
    DensityBasis Basis() const { return c_.Basis(); }
    double Number(Control control) { return calc::ParseNumber(c_.Text(control), format_); }
    calc::Digits15 Digits(Control control) { return calc::DigitsOf(Number(control)); }
    void Write(Control control, std::string_view text) { c_.SetText(control, text); }
    void WriteNumber(Control control, double x) {
        c_.SetText(control, calc::NumberText(x, format_));
    }
    void WriteFixed(Control control, int decimals) {
        c_.SetText(control, calc::FormatFixed(Number(control), decimals, format_));
    }
    void Copy(Control to, Control from) { c_.SetText(to, c_.Text(from)); }

  private:
    Controls& c_;
    const calc::NumberFormat& format_;
};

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
        FreshTexts view(c, format);
        Calculation(view, messages, version, rule).Run();
    } else {
        RunCalculation(c, messages, format, version, rule);
    }
    Outcome out;
    for (std::size_t i = 0; i < kTextControlCount; ++i) {
        out.texts.emplace_back(c.Text(static_cast<Control>(i)));
    }
    for (const auto& m : messages.shown) out.message += m.prompt + "|";
    return out;
}

Outcome InARun(CalcRunner& runner, const CalcRequest& r) {
    const CalcResult& result = runner.Run(r);
    Outcome out;
    for (std::size_t i = 0; i < kTextControlCount; ++i) {
        out.texts.emplace_back(runner.LastControls().View(static_cast<Control>(i)));
    }
    if (result.message) out.message = result.message->prompt + "|";
    return out;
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

TEST_P(RunViews, GiveTheTextsAndMessageOfAFreshReadOfEveryText) {
    const calc::NumberFormat format{GetParam(), "", 0};
    const std::string sep = calc::DecimalSeparatorOf(format).data();
    std::mt19937 random(20261226);
    auto pick = [&](const std::vector<std::string>& list, double low, double high) {
        if (random() % 3 != 0) return Localised(list[random() % list.size()], sep);
        std::uniform_real_distribution<double> value(low, high);
        const double x = value(random);
        const double scale = std::pow(10.0, static_cast<double>(random() % 7));
        return calc::NumberText(std::round(x * scale) / scale, format);
    };
    CalcRunner runner(format);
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
        ASSERT_EQ(InAWindow(r, format, Path::Window).texts, fresh.texts);
        ASSERT_EQ(InAWindow(r, format, Path::Window).message, fresh.message);
        const Outcome row = InARun(runner, r);
        ASSERT_EQ(row.texts, fresh.texts);
        ASSERT_EQ(row.message, fresh.message);
        successes += fresh.message.empty();
    }
    EXPECT_GT(successes, 600);  // the cases reach the results, not only the messages
}

// ".", the locales' own, and separators made of characters a number has, with which a text
// does not read back as its digits ("5" turns 0.85 into 0585).
INSTANTIATE_TEST_SUITE_P(Separators, RunViews,
                         ::testing::Values(".", ",", "\u066B", "'", "5", "e", " ", ",-", "--",
                                           "a very long separator"));

}  // namespace
}  // namespace form
