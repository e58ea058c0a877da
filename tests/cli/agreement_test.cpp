// The command-line program and the window agree: the same inputs and clicks leave the
// window's result labels holding exactly what `calc` prints.
#include <optional>
#include <string>

#include "cli/locale_option.h"
#include "form/calc_result.h"
#include "form/messages.h"
#include "form1_fixture.h"

namespace cli {
namespace {

using form::CalcRequest;
using form::CalcResult;

struct AgreementCase {
    const char* name;
    CalcRequest request;
    const char* locale;          // nullptr: the program's plain texts, the C locale in the window
    std::optional<int> message;  // the window's message number, if it shows one
};
void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }

class Agreement : public window::testing::Form1Fixture,
                  public ::testing::WithParamInterface<AgreementCase> {};

TEST_P(Agreement, CalcPrintsWhatTheWindowsLabelsHold) {
    const AgreementCase& c = GetParam();
    const CalcRequest& r = c.request;
    Open(c.locale ? QLocale(c.locale) : QLocale::c());
    // The operator's clicks: the mode and the basis first (Air on empty fields is silent),
    // then the inputs, then CALCULATE or File > Calculate.
    if (r.mass) Click("Command1");
    if (r.air) Click("Option4");
    ASSERT_TRUE(messages->shown.empty());
    TypeQuantity(QString::fromStdString(r.quantity));
    TypeInCombo("Combo2", QString::fromStdString(r.temperature));
    TypeInCombo("Combo1", QString::fromStdString(r.density));
    if (r.correction) TypeInCombo("Combo3", QString::fromStdString(*r.correction));
    if (r.menu) {
        Trigger("mnuCalculateItem");
    } else {
        Click("Command3");
    }

    const calc::NumberFormat format = c.locale ? *FormatOfLocale(c.locale) : kPlainFormat;
    const CalcResult printed = ResultsOf(r, format);
    EXPECT_EQ(printed.vcf, Caption("Label10"));
    EXPECT_EQ(printed.volume15, Caption("Label13"));
    EXPECT_EQ(printed.result, Caption("Label14"));
    EXPECT_EQ(printed.densityAir, Caption("Label26"));
    ASSERT_EQ(printed.message.has_value(), c.message.has_value());
    ASSERT_EQ(messages->shown.size(), c.message ? 1u : 0u);
    if (c.message) {
        EXPECT_EQ(printed.message->title, messages->shown.front().first);
        EXPECT_EQ(printed.message->prompt, messages->shown.front().second);
        const form::MessageText expected = form::TextOf(static_cast<form::Message>(*c.message));
        EXPECT_EQ(printed.message->prompt, expected.prompt);
        EXPECT_EQ(printed.message->title, expected.title);
    } else {
        EXPECT_FALSE(printed.vcf.empty());
    }
}

CalcRequest Volume(const char* q, const char* t, const char* d) {
    CalcRequest r;
    r.quantity = q;
    r.temperature = t;
    r.density = d;
    return r;
}
CalcRequest With(CalcRequest r, bool mass, bool air, bool menu,
                 std::optional<std::string> correction = std::nullopt) {
    r.mass = mass;
    r.air = air;
    r.menu = menu;
    r.correction = std::move(correction);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Agreement,
    ::testing::Values(
        AgreementCase{"TypicalCalculation", Volume("120", "25.0", "0.8500"), nullptr, {}},
        AgreementCase{
            "MassMode", With(Volume("100", "25.0", "0.8500"), true, false, false), nullptr, {}},
        AgreementCase{
            "Air", With(Volume("120", "25.0", "0.8500"), false, true, false), nullptr, {}},
        AgreementCase{"AirWithAnotherCorrection",
                      With(Volume("120", "-5.3", "0.7208"), false, true, false, "0.00110"),
                      nullptr,
                      {}},
        AgreementCase{
            "MenuVersion", With(Volume("120", "25.0", "0.8500"), false, false, true), nullptr, {}},
        AgreementCase{"MenuVersionAir",
                      With(Volume("55.5", "40.0", "0.9900"), false, true, true),
                      nullptr,
                      {}},
        AgreementCase{"MassModeMenuAir",
                      With(Volume("12.345", "60.0", "0.7800"), true, true, true),
                      nullptr,
                      {}},
        AgreementCase{"Message1NoQuantity", Volume("", "25.0", "0.8500"), nullptr, 1},
        AgreementCase{"Message2NoTemperature", Volume("120", "", "0.8500"), nullptr, 2},
        AgreementCase{"Message3NoTemperatureMass",
                      With(Volume("120", "", "0.8500"), true, false, false), nullptr, 3},
        AgreementCase{"Message4NegativeQuantity", Volume("-1", "25.0", "0.8500"), nullptr, 4},
        AgreementCase{"Message5TemperatureOutOfRange", Volume("120", "95.1", "0.8500"), nullptr, 5},
        AgreementCase{"Message6TemperatureNoNumber", Volume("120", "abc", "0.8500"), nullptr, 6},
        AgreementCase{"Message7DensityOutOfRange", Volume("120", "25.0", "1.0751"), nullptr, 7},
        AgreementCase{"ListDensity8384", Volume("120", "95", "0.8384"), nullptr, {}},
        AgreementCase{"AirBetweenPrintedBounds",
                      With(Volume("120", "95", "0.8392"), false, true, false, "0.00075"),
                      nullptr,
                      {}},
        AgreementCase{"LowestDensity", Volume("10", "-18", "0.650"), nullptr, {}},
        AgreementCase{"HighestDensity", Volume("10", "95", "1.075"), nullptr, {}},
        AgreementCase{"Message7CorrectionAboveDensity",
                      With(Volume("120", "25.0", "0.8500"), false, true, false, "0.9"), nullptr, 7},
        AgreementCase{"CommaLocale", Volume("120", "25,0", "0,8500"), "de_DE", {}},
        AgreementCase{"CommaLocaleMassAir",
                      With(Volume("1234,5", "-10,0", "0,7705"), true, true, false),
                      "de_DE",
                      {}},
        AgreementCase{"CommaLocaleRefusesAPoint", Volume("120", "25.0", "0,8500"), "de_DE", 6}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace cli
