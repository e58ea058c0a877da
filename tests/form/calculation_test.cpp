// The calculation sequence and the density options, over a plain map of control texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "fake_controls.h"
#include "form/commands.h"
#include "form/messages.h"

namespace form {
namespace {

using testing::FakeControls;
using testing::RecordingMessageBox;

enum class Entry { Command3, Menu, Vacuum, Air };
enum class Mode { Volume, Mass };
enum class Basis { Vacuum, Air };

// nullopt: the label keeps the text an earlier run left ("was…" below).
using Expect = std::optional<std::string>;
const Expect kKept = std::nullopt;

struct Inputs {
    std::string quantity, temperature, density, correction = "0.001";
};

struct Case {
    const char* name;
    Inputs in;
    Mode mode;
    Basis basis;
    Entry entry;
    std::vector<int> messages;  // numbers as in the message table
    Expect label26, label22, label10, label13, label14;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

int NumberOf(const std::pair<std::string, std::string>& shown) {
    for (int n = 1; n <= 7; ++n) {
        const MessageText t = TextOf(static_cast<Message>(n));
        if (shown.first == t.title && shown.second == t.prompt) return n;
    }
    return 0;
}

void RunEntry(FakeControls& c, RecordingMessageBox& box, Entry entry) {
    const calc::NumberFormat point{};
    switch (entry) {
        case Entry::Command3:
            return RunCalculation(c, box, point, CalculationVersion::Button);
        case Entry::Menu:
            return RunCalculation(c, box, point, CalculationVersion::Menu);
        case Entry::Vacuum:
            return VacuumSelected(c, box, point);
        case Entry::Air:
            return AirSelected(c, box, point);
    }
}

const Control kResults[] = {Control::Label26, Control::Label22, Control::Label10, Control::Label13,
                            Control::Label14};

class Calculation : public ::testing::TestWithParam<Case> {};

TEST_P(Calculation, GivesTheMessagesAndCaptions) {
    const Case& k = GetParam();
    FakeControls c;
    if (k.mode == Mode::Mass) SwitchToMass(c);
    c.vacuum = k.basis == Basis::Vacuum;
    c.Set(Control::Text1, k.in.quantity);
    c.Set(Control::Combo2, k.in.temperature);
    c.Set(Control::Combo1, k.in.density);
    c.Set(Control::Combo3, k.in.correction);
    for (Control label : kResults) c.Set(label, "was" + std::string(NameOf(label)));
    RecordingMessageBox box;

    RunEntry(c, box, k.entry);

    std::vector<int> shown;
    for (const auto& m : box.shown) shown.push_back(NumberOf(m));
    EXPECT_EQ(shown, k.messages);
    const Expect* expected[] = {&k.label26, &k.label22, &k.label10, &k.label13, &k.label14};
    for (std::size_t i = 0; i < std::size(kResults); ++i) {
        const Control label = kResults[i];
        EXPECT_EQ(c.Text(label), expected[i]->value_or("was" + std::string(NameOf(label))))
            << NameOf(label);
    }
    // A calculation never touches the inputs.
    EXPECT_EQ(c.Text(Control::Text1), k.in.quantity);
    EXPECT_EQ(c.Text(Control::Combo2), k.in.temperature);
    EXPECT_EQ(c.Text(Control::Combo1), k.in.density);
    EXPECT_EQ(c.Text(Control::Combo3), k.in.correction);
}

const Inputs kTypical{"120", "25.0", "0.8500"};
const std::string kVcf850At25 = calc::NumberText(calc::VCF54bInterpolerad(850, "25.0"));

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedRuns, Calculation,
    ::testing::Values(
    //   name, inputs, mode, basis, entry, messages
    //   then Label26, Label22, Label10, Label13, Label14
    Case{"typical_volume_vacuum",          kTypical,                       Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.849", "0.8500", "0.9917", "119.004", "101.153"},
    Case{"typical_mass_vacuum",            {"100", "25.0", "0.8500"},      Mode::Mass,   Basis::Vacuum, Entry::Command3, {},
         "0.849", "0.8500", "0.9917", "117.647", "118.632"},
    Case{"typical_volume_air",             kTypical,                       Mode::Volume, Basis::Air,    Entry::Command3, {},
         "0.849", "0.849", "0.9917", "119.004", "101.034"},
    Case{"menu_air_uses_fixed_correction", {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Air,    Entry::Menu,     {},
         kKept, "0.8489", "0.9917", "119.004", "101.022"},
    Case{"menu_ignores_bad_correction",    {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Vacuum, Entry::Menu,     {},
         kKept, "0.8500", "0.9917", "119.004", "101.153"},
    Case{"button_refuses_bad_correction",  {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"vacuum_keeps_density_text",      {"120", "25.0", "0.85"},        Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.849", "0.85", "0.9917", "119.004", "101.153"},
    Case{"quantity_zero",                  {"0", "25.0", "0.8500"},        Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.849", "0.8500", "0.9917", "0.000", "0.000"},
    Case{"range_ends_accepted_cold",       {"10", "-18", "0.650"},         Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.649", "0.650", "1.0485", "10.485", "6.815"},
    Case{"range_ends_accepted_hot",        {"10", "95", "1.075"},          Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "1.074", "1.075", "0.9502", "9.502", "10.215"},
    // 0.8384 × 1000 is the double just above 838.4: a jet fuel like its neighbours.
    Case{"list_density_8384",              {"120", "95", "0.8384"},        Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.8374", "0.8384", "0.9312", "111.744", "93.686"},
    // A correction of the list that is no whole multiple of 0.0001 puts a working density
    // between two groups' printed bounds.
    Case{"air_between_printed_bounds",     {"120", "95", "0.8392", "0.00075"}, Mode::Volume, Basis::Air, Entry::Command3, {},
         "0.83845", "0.83845", "0.9312", "111.744", "93.692"},
    Case{"air_option_between_bounds",      {"120", "95", "0.8392", "0.00075"}, Mode::Volume, Basis::Air, Entry::Air,      {},
         "0.83845", "0.83845", "0.9312", "111.744", "93.692"},
    Case{"menu_air_reaches_8384",          {"120", "95", "0.8395"},        Mode::Volume, Basis::Air,    Entry::Menu,     {},
         kKept, "0.8384", "0.9312", "111.744", "93.686"},
    Case{"large_quantity_grouped",         {"1234.5678", "15", "0.8000"},  Mode::Volume, Basis::Vacuum, Entry::Command3, {},
         "0.799", "0.8000", "1.0000", "1,234.568", "987.654"}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Refusals, Calculation,
    ::testing::Values(
    //   name, inputs, mode, basis, entry, messages
    //   then Label26, Label22, Label10, Label13, Label14
    Case{"empty_density",                       {"120", "25.0", ""},           Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"empty_quantity_and_temperature",      {"", "", "0.8500"},            Mode::Volume, Basis::Vacuum, Entry::Command3, {1},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"blank_quantity_is_not_empty",         {" ", "25.0", "0.8500"},       Mode::Volume, Basis::Vacuum, Entry::Command3, {4},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"empty_temperature_volume",            {"120", "", "0.8500"},         Mode::Volume, Basis::Vacuum, Entry::Command3, {2},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"empty_temperature_mass_button",       {"120", "", "0.8500"},         Mode::Mass,   Basis::Vacuum, Entry::Command3, {3},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"empty_temperature_mass_menu",         {"120", "", "0.8500"},         Mode::Mass,   Basis::Vacuum, Entry::Menu,     {2},
         kKept, "0.8500", kKept, kKept, kKept},
    Case{"negative_quantity",                   {"-1", "25.0", "0.8500"},      Mode::Volume, Basis::Vacuum, Entry::Command3, {4},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"quantity_no_number",                  {"abc", "25.0", "0.8500"},     Mode::Volume, Basis::Vacuum, Entry::Command3, {4},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"quantity_beyond_double",              {"1e400", "25.0", "0.8500"},   Mode::Volume, Basis::Vacuum, Entry::Command3, {4},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"too_cold",                            {"120", "-18.1", "0.8500"},    Mode::Volume, Basis::Vacuum, Entry::Command3, {5},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"too_hot",                             {"120", "95.1", "0.8500"},     Mode::Volume, Basis::Vacuum, Entry::Command3, {5},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"earlier_results_stay",                {"120", "100", "0.8500"},      Mode::Volume, Basis::Vacuum, Entry::Command3, {5},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"temperature_no_number",               {"120", "abc", "0.8500"},      Mode::Volume, Basis::Vacuum, Entry::Command3, {6},
         "0.849", "0.8500", kKept, kKept, kKept},
    Case{"density_too_low",                     {"120", "25.0", "0.6499"},     Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         "0.6489", "0.6499", kKept, kKept, kKept},
    Case{"density_too_high",                    {"120", "25.0", "1.0751"},     Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         "1.0741", "1.0751", kKept, kKept, kKept},
    Case{"density_zero_leaves_working_density", {"120", "25.0", "0"},          Mode::Volume, Basis::Vacuum, Entry::Command3, {7},
         "-0.001", kKept, kKept, kKept, kKept},
    // A working density of 0 or less has no factor: the run ends before any result is
    // written, with the density in air and the working density already written.
    Case{"mass_by_zero_working_density",        {"120", "25.0", "0.7", "0.7"}, Mode::Mass,   Basis::Air,    Entry::Command3, {7},
         "0", "0", kKept, kKept, kKept},
    Case{"negative_working_density",            {"120", "25.0", "0.7", "0.8"}, Mode::Volume, Basis::Air,    Entry::Command3, {7},
         "-0.1", "-0.1", kKept, kKept, kKept},
    Case{"air_option_correction_above_density", {"120", "25.0", "0.8500", "0.9"}, Mode::Mass, Basis::Air,   Entry::Air,      {7},
         "-0.05", "-0.05", kKept, kKept, kKept},
    Case{"overflow_after_factor",               {"1.7e308", "25.0", "0.8500"}, Mode::Mass,   Basis::Vacuum, Entry::Command3, {7},
         "0.849", "0.8500", kVcf850At25, kKept, kKept}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

// How the three entry points of the button version differ, by input.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EntryPoints, Calculation,
    ::testing::Values(
    //   name, inputs, mode, basis, entry, messages
    //   then Label26, Label22, Label10, Label13, Label14
    Case{"no_density_command3",                  {"120", "25.0", "abc"},         Mode::Volume, Basis::Air,    Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"no_density_vacuum",                    {"120", "25.0", "abc"},         Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {7},
         kKept, "abc", kKept, kKept, kKept},
    Case{"empty_density_vacuum",                 {"120", "25.0", ""},            Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {7},
         kKept, "", kKept, kKept, kKept},
    Case{"no_density_air",                       {"120", "25.0", "abc"},         Mode::Volume, Basis::Air,    Entry::Air,      {},
         kKept, kKept, kKept, kKept, kKept},
    Case{"bad_correction_command3",              {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Air,    Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"bad_correction_vacuum",                {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {7},
         kKept, "0.8500", kKept, kKept, kKept},
    Case{"bad_correction_air",                   {"120", "25.0", "0.8500", "x"}, Mode::Volume, Basis::Air,    Entry::Air,      {},
         kKept, kKept, kKept, kKept, kKept},
    Case{"zero_density_bad_correction_command3", {"120", "25.0", "0", "x"},      Mode::Volume, Basis::Air,    Entry::Command3, {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"zero_density_bad_correction_vacuum",   {"120", "25.0", "0", "x"},      Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {7},
         kKept, "0", kKept, kKept, kKept},
    Case{"zero_density_bad_correction_air",      {"120", "25.0", "0", "x"},      Mode::Volume, Basis::Air,    Entry::Air,      {7},
         kKept, kKept, kKept, kKept, kKept},
    Case{"air_empty_quantity",                   {"", "25.0", "0.8500"},         Mode::Volume, Basis::Air,    Entry::Air,      {1},
         "0.849", "0.849", kKept, kKept, kKept},
    Case{"air_all_valid",                        kTypical,                       Mode::Volume, Basis::Air,    Entry::Air,      {},
         "0.849", "0.849", "0.9917", "119.004", "101.034"},
    Case{"vacuum_all_valid",                     kTypical,                       Mode::Volume, Basis::Vacuum, Entry::Vacuum,   {},
         "0.849", "0.8500", "0.9917", "119.004", "101.153"},
    Case{"vacuum_mass_empty_temperature",        {"100", "", "0.8500"},          Mode::Mass,   Basis::Vacuum, Entry::Vacuum,   {3},
         "0.849", "0.8500", kKept, kKept, kKept}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(Messages, TextsAreThoseOfTheProgram) {
    const std::pair<Message, std::pair<const char*, const char*>> table[] = {
        {Message::EnterQuantity, {"Enter Value", "Enter quantity of product."}},
        {Message::EnterTemperature,
         {"Enter Value", "Enter temperature from -18 to +95. Celsium degrees."}},
        {Message::EnterTemperatureMass,
         {"Enter Value", "Enter temperature from -18 to +95 Celsium degrees."}},
        {Message::CheckQuantity, {"Check inputed value", "Enter quantity of product."}},
        {Message::TemperatureRange,
         {"Check inputed value", "Enter temperature from -18 to +95 Celsium degrees."}},
        {Message::CheckTemperature,
         {"Check inputed value", "Enter temperature from -18 to +95. Celsium degrees."}},
        {Message::CheckDensity, {"Check inputed value", "Ente density from 0.650 to 1.075"}}};
    for (const auto& [message, text] : table) {
        EXPECT_EQ(TextOf(message).title, text.first);
        EXPECT_EQ(TextOf(message).prompt, text.second);
    }
}

TEST(Calculation, WritesTheLabelsInTheOrderOfItsSteps) {
    FakeControls c;
    c.Set(Control::Text1, "120");
    c.Set(Control::Combo2, "25.0");
    c.Set(Control::Combo1, "0.8500");
    const auto before = c.writes().size();
    RecordingMessageBox box;
    RunCalculation(c, box, calc::NumberFormat{}, CalculationVersion::Button);
    const std::vector<Control> writes(c.writes().begin() + static_cast<long>(before),
                                      c.writes().end());
    using C = Control;
    EXPECT_EQ(writes, (std::vector<Control>{C::Label26, C::Label22, C::Label10, C::Label13,
                                            C::Label14, C::Label10, C::Label13, C::Label14}));
}

TEST(Calculation, ThirdResultComesFromTheUnformattedVolume) {
    // 1 m3 at 15 °C of 0.8500: the mass is 0.85 from the full-precision volume caption.
    FakeControls c;
    c.Set(Control::Text1, "1.0005");
    c.Set(Control::Combo2, "15");
    c.Set(Control::Combo1, "0.8500");
    RecordingMessageBox box;
    RunCalculation(c, box, calc::NumberFormat{}, CalculationVersion::Button);
    EXPECT_EQ(c.Text(Control::Label13), "1.001");  // 1.0005 shown half away from zero
    EXPECT_EQ(c.Text(Control::Label14), "0.850");  // 1.0005 × 0.85 = 0.850425, not 1.001 × 0.85
}

TEST(Calculation, CommaLocaleReadsAndWritesCommas) {
    FakeControls c;
    c.Set(Control::Text1, "1234,5678");
    c.Set(Control::Combo2, "25,0");
    c.Set(Control::Combo1, "0,8500");
    c.Set(Control::Combo3, "0,001");
    RecordingMessageBox box;
    RunCalculation(c, box, calc::NumberFormat{",", ".", 3}, CalculationVersion::Button);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(c.Text(Control::Label26), "0,849");
    EXPECT_EQ(c.Text(Control::Label10), "0,9917");
    EXPECT_EQ(c.Text(Control::Label13), "1.224,321");
}

TEST(ModeSwitches, EmptyQuantityAndDependentResultsAndSetCaptions) {
    FakeControls c;
    for (Control name : {Control::Text1, Control::Label10, Control::Label13, Control::Label14,
                         Control::Label26, Control::Label22}) {
        c.Set(name, "x");
    }
    for (int twice = 0; twice < 2; ++twice) {
        SwitchToMass(c);
        EXPECT_EQ(c.Text(Control::Text1), "");
        EXPECT_EQ(c.Text(Control::Label13), "");
        EXPECT_EQ(c.Text(Control::Label14), "");
        EXPECT_EQ(c.Text(Control::Label1), "Tonnes");
        EXPECT_EQ(c.Text(Control::Label7), "mt");
        EXPECT_EQ(c.Text(Control::Label6), "Volume at observed temp.");
        EXPECT_EQ(c.Text(Control::Label12), "m3");
        c.Set(Control::Text1, "5");
    }
    SwitchToVolume(c);
    EXPECT_EQ(c.Text(Control::Label1), "Volume at observed temp.");
    EXPECT_EQ(c.Text(Control::Label7), "m3");
    EXPECT_EQ(c.Text(Control::Label6),
              "Tonnes");  // without the trailing space of the first caption
    EXPECT_EQ(c.Text(Control::Label12), "mt");
    // The factor, the density in air and the working density stay.
    EXPECT_EQ(c.Text(Control::Label10), "x");
    EXPECT_EQ(c.Text(Control::Label26), "x");
    EXPECT_EQ(c.Text(Control::Label22), "x");
}

TEST(Clear, EmptiesInputsAndResultsButKeepsCorrectionAndAirDensity) {
    FakeControls c;
    SwitchToMass(c);
    for (Control name : {Control::Text1, Control::Combo1, Control::Combo2, Control::Label10,
                         Control::Label13, Control::Label14, Control::Label26, Control::Label22}) {
        c.Set(name, "x");
    }
    c.Set(Control::Combo3, "0.00085");
    ClearFields(c);
    for (Control name : {Control::Text1, Control::Combo1, Control::Combo2, Control::Label10,
                         Control::Label13, Control::Label14}) {
        EXPECT_EQ(c.Text(name), "") << NameOf(name);
    }
    EXPECT_EQ(c.Text(Control::Combo3), "0.00085");
    EXPECT_EQ(c.Text(Control::Label26), "x");
    EXPECT_EQ(c.Text(Control::Label22), "x");
    EXPECT_EQ(c.Text(Control::Label7), "mt");
}

}  // namespace
}  // namespace form
