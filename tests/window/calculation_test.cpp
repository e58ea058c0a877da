// The calculation sequence and the density options, over a plain map of control texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "fake_controls.h"
#include "window/commands.h"
#include "window/messages.h"

namespace window {
namespace {

using testing::FakeControls;
using testing::RecordingMessageBox;

// The ways into one calculation, which part company on bad input. With density "abc", Command3
// shows message 7 and leaves the labels alone, Vacuum first copies "abc" to Label22 and then shows
// 7, and Air returns without a message and without a change. Density "0" with correction "x" does
// bring message 7 from Air.
enum class Entry { Command3, Menu, Vacuum, Air };
// Volume multiplies its way from the quantity: 120 × 0.9917 = 119.004, then × 0.85 = 101.153. Mass
// divides: 100 / 0.85 = 117.647, then / 0.9917 = 118.632. Only the division can meet a zero
// working density or push a large quantity beyond a double, so those two rows use Mass.
enum class Mode { Volume, Mass };
// Decides the working density in Label22: the density as typed for Vacuum, the density less the
// correction for Air. From 0.8500 and 0.001 that gives "0.8500" or "0.849", and with 0.849 the
// mass is 119.004 × 0.849 = 101.034 in place of 101.153. The button version writes the density
// less the correction to Label26 under either basis.
enum class Basis { Vacuum, Air };

// nullopt: the label keeps the text an earlier run left ("was…" below).
using Expect = std::optional<std::string>;
// Not the same as an empty string: "" expects a label that was given an empty text, as Label22 is
// in empty_density_vacuum. A row with kKept for label10, label13 and label14 is a run that ended
// before the factor was written.
const Expect kKept = std::nullopt;

// Texts as typed and not numbers, since the rows turn on the spelling. An empty quantity brings
// message 1 but a blank one brings 4, and under Vacuum "0.85" and "0.8500" reach Label22 with just
// the digits they were typed with.
struct Inputs {
    // Rows that give three texts get the correction 0.001 from this initialiser. A fourth text
    // replaces it, as "0.7" does to bring the working density to 0.7 - 0.7 = 0.
    std::string quantity, temperature, density, correction = "0.001";
};

// One row of the three tables below. Rows are filled by position, so a field that is added or
// moved has to be followed in each table, and two labels swapped in a row would still compile.
struct Case {
    // Becomes the last part of the GoogleTest name, so it must be unique within its table and made
    // of letters, digits and underscores.
    const char* name;
    Inputs in;
    Mode mode;
    Basis basis;
    Entry entry;
    // The order counts, and an empty list demands that no message is shown. A refusal ends the
    // run, so no row has more than one number: with quantity and temperature both empty, message 1
    // comes alone.
    std::vector<int> messages;  // numbers as in the message table
    // In the order in which the button version first writes them, so a row shows how far its run
    // got. Density 0.6499 sets the first two to "0.6489" and "0.6499" and stops there; density 0
    // sets label26 to "-0.001" and stops before label22.
    Expect label26, label22, label10, label13, label14;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be printed as a dump of bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Turns a recorded title and prompt back into the table's number by trying the messages in turn.
// That works because no two pairs are alike, though some are close: 2 and 3 differ by one full
// stop after +95, while 2 and 6 share the prompt and differ in the title. Both parts therefore
// have to match exactly.
int NumberOf(const std::pair<std::string, std::string>& shown) {
    // Bound and cast rest on Message having the values 1 to 7 without a gap. A further message
    // needs a higher bound here, or it would be reported as 0.
    for (int n = 1; n <= 7; ++n) {
        const MessageText t = TextOf(static_cast<Message>(n));
        if (shown.first == t.title && shown.second == t.prompt) return n;
    }
    // No row lists 0, so an unknown text fails the comparison and can be recognised by the 0 in
    // the output.
    return 0;
}

// Calls the one handler that the row names. The switch has no default, so a compiler that checks
// enum switches can point out a new Entry without a case; at run time such an entry would do
// nothing and leave the labels at their seeds.
void RunEntry(FakeControls& c, RecordingMessageBox& box, Entry entry) {
    // The default format has a decimal point and a comma between thousands, so 1234.5678 is shown
    // as 1,234.568. The decimal comma has its own test below.
    const calc::NumberFormat point{};
    switch (entry) {
        case Entry::Command3:
            // The button version reads the correction from Combo3 for Label26, so correction "x"
            // stops it with message 7 even under Vacuum, where the working density does not depend
            // on the correction.
            return RunCalculation(c, box, point, CalculationVersion::Button);
        case Entry::Menu:
            // The menu version takes a fixed 0.0011 in place of Combo3 and leaves Label26 alone:
            // under Air 0.8500 - 0.0011 = 0.8489, and 119.004 × 0.8489 = 101.022. Correction "x"
            // does not stop it, and an empty temperature under Mass brings message 2 where the
            // button version brings 3.
            return RunCalculation(c, box, point, CalculationVersion::Menu);
        case Entry::Vacuum:
            // Puts the typed density in Label22 before checking that it is a number, so a refused
            // run still changes that label. With the typical input it ends in the same captions as
            // Command3.
            return VacuumSelected(c, box, point);
        case Entry::Air:
            // A density of "abc", or a correction of "x" beside 0.8500, ends this one without a
            // message. Once both can be read it goes through the later checks, so an empty
            // quantity brings message 1 after Label26 and Label22 have become 0.849.
            return AirSelected(c, box, point);
    }
}

// One test body serves the worked runs, the refusals and the entry points. The class holds no
// state, so no text passes from one row to the next.
class Calculation : public ::testing::TestWithParam<Case> {};

// The order of the setup matters: mode, basis, inputs, then the seeds in the labels. As the seeds
// come last before the run, a label that differs from its seed afterwards was written by the entry
// itself.
TEST_P(Calculation, GivesTheMessagesAndCaptions) {
    const Case& k = GetParam();
    FakeControls c;
    // Has to come before the inputs and the seeds, because the switch empties Text1, Label13 and
    // Label14. Volume needs no call, as a new FakeControls starts in that mode.
    if (k.mode == Mode::Mass) SwitchToMass(c);
    // Set directly and not through VacuumSelected or AirSelected, which would run a calculation of
    // their own ahead of the one being tested.
    c.vacuum = k.basis == Basis::Vacuum;
    c.SetText("Text1", k.in.quantity);
    c.SetText("Combo2", k.in.temperature);
    c.SetText("Combo1", k.in.density);
    c.SetText("Combo3", k.in.correction);
    for (const char* label : {"Label26", "Label22", "Label10", "Label13", "Label14"}) {
        // Gives "wasLabel10" and the like, which no row expects as a result. A label that was kept
        // can so be told from one that was emptied and from one that was written again.
        c.SetText(label, std::string("was") + label);
    }
    RecordingMessageBox box;

    RunEntry(c, box, k.entry);

    std::vector<int> shown;
    // Comparing numbers instead of texts keeps a failure short to read, such as 5 where 6 was
    // expected, when the prompts themselves differ by a single full stop.
    for (const auto& m : box.shown) shown.push_back(NumberOf(m));
    EXPECT_EQ(shown, k.messages);
    // Pointers, so that the row's strings are not copied. They stay valid because GoogleTest keeps
    // the parameter alive while the test body runs.
    const std::pair<const char*, const Expect*> labels[] = {{"Label26", &k.label26},
                                                            {"Label22", &k.label22},
                                                            {"Label10", &k.label10},
                                                            {"Label13", &k.label13},
                                                            {"Label14", &k.label14}};
    for (const auto& [label, expect] : labels) {
        // The arrow leads through the pointer to the optional, so value_or turns nullopt into the
        // seed. The text built here has to stay the same as the one set before the run, or each
        // kept label would fail.
        EXPECT_EQ(c.Text(label), expect->value_or(std::string("was") + label)) << label;
    }
    // A calculation never touches the inputs.
    EXPECT_EQ(c.Text("Text1"), k.in.quantity);
    EXPECT_EQ(c.Text("Combo2"), k.in.temperature);
    EXPECT_EQ(c.Text("Combo1"), k.in.density);
    // A correction that cannot be read has to stay as typed too: the menu version works with
    // 0.0011 but does not put it in place of "x".
    EXPECT_EQ(c.Text("Combo3"), k.in.correction);
}

// The keyboard test in accessibility_test.cpp types the same three texts and expects the same
// captions as typical_volume_vacuum, so a change to these figures concerns both.
const Inputs kTypical{"120", "25.0", "0.8500"};
// The factor as it is first written, before it is rounded to four decimals, for the overflow row,
// whose run stops between the two. 850 is the density 0.8500 times 1000. As calc itself works it
// out, that row checks how far the run got, while the rows with 0.9917 check the factor. This is
// evaluated outside a test, so an exception here would end the program.
const std::string kVcf850At25 = calc::NumberText(calc::VCF54bInterpolerad(850, "25.0"));

INSTANTIATE_TEST_SUITE_P(WorkedRuns, Calculation,
                         ::testing::Values(Case{"typical_volume_vacuum",
                                                kTypical,
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {},
                                                "0.849",
                                                "0.8500",
                                                "0.9917",
                                                "119.004",
                                                "101.153"},
                                           Case{"typical_mass_vacuum",
                                                {"100", "25.0", "0.8500"},
                                                Mode::Mass,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {},
                                                "0.849",
                                                "0.8500",
                                                "0.9917",
                                                "117.647",
                                                "118.632"},
                                           Case{"typical_volume_air",
                                                kTypical,
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Command3,
                                                {},
                                                "0.849",
                                                "0.849",
                                                "0.9917",
                                                "119.004",
                                                "101.034"},
                                           Case{"menu_air_uses_fixed_correction",
                                                {"120", "25.0", "0.8500", "x"},
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Menu,
                                                {},
                                                kKept,
                                                "0.8489",
                                                "0.9917",
                                                "119.004",
                                                "101.022"},
                                           Case{"menu_ignores_bad_correction",
                                                {"120", "25.0", "0.8500", "x"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Menu,
                                                {},
                                                kKept,
                                                "0.8500",
                                                "0.9917",
                                                "119.004",
                                                "101.153"},
                                           Case{"button_refuses_bad_correction",
                                                {"120", "25.0", "0.8500", "x"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {7},
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"vacuum_keeps_density_text",
                                                {"120", "25.0", "0.85"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {},
                                                "0.849",
                                                "0.85",
                                                "0.9917",
                                                "119.004",
                                                "101.153"},
                                           Case{"quantity_zero",
                                                {"0", "25.0", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {},
                                                "0.849",
                                                "0.8500",
                                                "0.9917",
                                                "0.000",
                                                "0.000"},
                                           Case{"range_ends_accepted_cold",
                                                {"10", "-18", "0.650"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {},
                                                "0.649",
                                                "0.650",
                                                "1.0000",
                                                "10.000",
                                                "6.500"},
                                           Case{"range_ends_accepted_hot",
                                                {"10", "95", "1.075"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {},
                                                "1.074",
                                                "1.075",
                                                "1.0000",
                                                "10.000",
                                                "10.750"},
                                           Case{"negative_working_density",
                                                {"120", "25.0", "0.7", "0.8"},
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Command3,
                                                {},
                                                "-0.1",
                                                "-0.1",
                                                "1.0000",
                                                "120.000",
                                                "(12.000)"},
                                           Case{"large_quantity_grouped",
                                                {"1234.5678", "15", "0.8000"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {},
                                                "0.799",
                                                "0.8000",
                                                "1.0000",
                                                "1,234.568",
                                                "987.654"}),
                         [](const auto& p) { return std::string(p.param.name); });

// These rows fix the order of the checks. Density and correction are read first, so an empty
// density leaves all five labels alone. Label26 and Label22 are written before the quantity is
// checked, and an empty quantity is reported ahead of an empty temperature. Values just outside
// the ranges, such as -18.1 and 0.6499, are refused. The last two rows fail in the arithmetic:
// 1.7e308 / 0.85 = 2e308 is more than a double can hold, about 1.8e308, and by then Label10 has
// the unformatted factor.
INSTANTIATE_TEST_SUITE_P(Refusals, Calculation,
                         ::testing::Values(Case{"empty_density",
                                                {"120", "25.0", ""},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {7},
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"empty_quantity_and_temperature",
                                                {"", "", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {1},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"blank_quantity_is_not_empty",
                                                {" ", "25.0", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {4},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"empty_temperature_volume",
                                                {"120", "", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {2},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"empty_temperature_mass_button",
                                                {"120", "", "0.8500"},
                                                Mode::Mass,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {3},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"empty_temperature_mass_menu",
                                                {"120", "", "0.8500"},
                                                Mode::Mass,
                                                Basis::Vacuum,
                                                Entry::Menu,
                                                {2},
                                                kKept,
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"negative_quantity",
                                                {"-1", "25.0", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {4},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"quantity_no_number",
                                                {"abc", "25.0", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {4},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"quantity_beyond_double",
                                                {"1e400", "25.0", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {4},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"too_cold",
                                                {"120", "-18.1", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {5},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"too_hot",
                                                {"120", "95.1", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {5},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"earlier_results_stay",
                                                {"120", "100", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {5},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"temperature_no_number",
                                                {"120", "abc", "0.8500"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {6},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"density_too_low",
                                                {"120", "25.0", "0.6499"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {7},
                                                "0.6489",
                                                "0.6499",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"density_too_high",
                                                {"120", "25.0", "1.0751"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {7},
                                                "1.0741",
                                                "1.0751",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"density_zero_leaves_working_density",
                                                {"120", "25.0", "0"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {7},
                                                "-0.001",
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept},
                                           // Division by a working density of 0, after the factor
                                           // was written unformatted.
                                           Case{"mass_by_zero_working_density",
                                                {"120", "25.0", "0.7", "0.7"},
                                                Mode::Mass,
                                                Basis::Air,
                                                Entry::Command3,
                                                {7},
                                                "0",
                                                "0",
                                                "1",
                                                kKept,
                                                kKept},
                                           Case{"overflow_after_factor",
                                                {"1.7e308", "25.0", "0.8500"},
                                                Mode::Mass,
                                                Basis::Vacuum,
                                                Entry::Command3,
                                                {7},
                                                "0.849",
                                                "0.8500",
                                                kVcf850At25,
                                                kKept,
                                                kKept}),
                         [](const auto& p) { return std::string(p.param.name); });

// How the three entry points of the button version differ, by input.
INSTANTIATE_TEST_SUITE_P(EntryPoints, Calculation,
                         ::testing::Values(Case{"no_density_command3",
                                                {"120", "25.0", "abc"},
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Command3,
                                                {7},
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"no_density_vacuum",
                                                {"120", "25.0", "abc"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Vacuum,
                                                {7},
                                                kKept,
                                                "abc",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"empty_density_vacuum",
                                                {"120", "25.0", ""},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Vacuum,
                                                {7},
                                                kKept,
                                                "",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"no_density_air",
                                                {"120", "25.0", "abc"},
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Air,
                                                {},
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"bad_correction_command3",
                                                {"120", "25.0", "0.8500", "x"},
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Command3,
                                                {7},
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"bad_correction_vacuum",
                                                {"120", "25.0", "0.8500", "x"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Vacuum,
                                                {7},
                                                kKept,
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"bad_correction_air",
                                                {"120", "25.0", "0.8500", "x"},
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Air,
                                                {},
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"zero_density_bad_correction_command3",
                                                {"120", "25.0", "0", "x"},
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Command3,
                                                {7},
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"zero_density_bad_correction_vacuum",
                                                {"120", "25.0", "0", "x"},
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Vacuum,
                                                {7},
                                                kKept,
                                                "0",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"zero_density_bad_correction_air",
                                                {"120", "25.0", "0", "x"},
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Air,
                                                {7},
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"air_empty_quantity",
                                                {"", "25.0", "0.8500"},
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Air,
                                                {1},
                                                "0.849",
                                                "0.849",
                                                kKept,
                                                kKept,
                                                kKept},
                                           Case{"air_all_valid",
                                                kTypical,
                                                Mode::Volume,
                                                Basis::Air,
                                                Entry::Air,
                                                {},
                                                "0.849",
                                                "0.849",
                                                "0.9917",
                                                "119.004",
                                                "101.034"},
                                           Case{"vacuum_all_valid",
                                                kTypical,
                                                Mode::Volume,
                                                Basis::Vacuum,
                                                Entry::Vacuum,
                                                {},
                                                "0.849",
                                                "0.8500",
                                                "0.9917",
                                                "119.004",
                                                "101.153"},
                                           Case{"vacuum_mass_empty_temperature",
                                                {"100", "", "0.8500"},
                                                Mode::Mass,
                                                Basis::Vacuum,
                                                Entry::Vacuum,
                                                {3},
                                                "0.849",
                                                "0.8500",
                                                kKept,
                                                kKept,
                                                kKept}),
                         [](const auto& p) { return std::string(p.param.name); });

// Fixes the wording letter for letter. The tables above cannot do that: NumberOf compares with
// TextOf itself, so a changed prompt would still be found under its number there, and just this
// test would fail.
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

// Checks the path and not the result, as the final texts do not show that a label was written
// twice. The first five writes are the two densities and the three unformatted results; the last
// three put the same results into their display format.
TEST(Calculation, WritesTheLabelsInTheOrderOfItsSteps) {
    // Combo3 is not set in this test, so the run relies on a new FakeControls holding a correction
    // that can be read. Otherwise it would stop at message 7 before the first write.
    FakeControls c;
    c.SetText("Text1", "120");
    c.SetText("Combo2", "25.0");
    c.SetText("Combo1", "0.8500");
    // Taken after the inputs are set, so that writes made by the setup stay out of the comparison.
    const auto before = c.writes().size();
    RecordingMessageBox box;
    RunCalculation(c, box, calc::NumberFormat{}, CalculationVersion::Button);
    // Starts from a count and not from an iterator kept from before the run, which could become
    // invalid as the record grows. The cast gives the signed offset that iterator arithmetic
    // takes.
    const std::vector<std::string> writes(c.writes().begin() + static_cast<long>(before),
                                          c.writes().end());
    // All three unformatted results come ahead of the first formatted one. If Label13 were rounded
    // before Label14 is worked out, the mass could come from the rounded volume, which the next
    // test rules out.
    EXPECT_EQ(writes, (std::vector<std::string>{"Label26", "Label22", "Label10", "Label13",
                                                "Label14", "Label10", "Label13", "Label14"}));
}

// The quantity is picked so that the two possible sources give different captions: 1.0005 × 0.85 =
// 0.850425 is shown as 0.850, while 1.001 × 0.85 = 0.85085 would be shown as 0.851.
TEST(Calculation, ThirdResultComesFromTheUnformattedVolume) {
    // 1 m3 at 15 °C of 0.8500: the mass is 0.85 from the full-precision volume caption.
    FakeControls c;
    // Mode and basis are those of a new FakeControls, volume and Vacuum. The expected mass depends
    // on that: under Air with a correction of 0.001 it would be 1.0005 × 0.849, shown as 0.849.
    c.SetText("Text1", "1.0005");
    // At 15 the factor is 1, so the volume is the quantity itself and the rounding of the volume
    // is the one thing that can move the mass.
    c.SetText("Combo2", "15");
    c.SetText("Combo1", "0.8500");
    RecordingMessageBox box;
    RunCalculation(c, box, calc::NumberFormat{}, CalculationVersion::Button);
    EXPECT_EQ(c.Text("Label13"), "1.001");  // 1.0005 shown half away from zero
    EXPECT_EQ(c.Text("Label14"), "0.850");  // 1.0005 × 0.85 = 0.850425, not 1.001 × 0.85
}

// The format has to be used in both directions: for reading all four inputs and for writing the
// captions. The density and temperature are the typical ones, so the factor is again 0.9917, now
// with a comma.
TEST(Calculation, CommaLocaleReadsAndWritesCommas) {
    FakeControls c;
    c.SetText("Text1", "1234,5678");
    c.SetText("Combo2", "25,0");
    c.SetText("Combo1", "0,8500");
    // The button version reads the correction in the same format as the other inputs, so it is set
    // with a comma as well.
    c.SetText("Combo3", "0,001");
    RecordingMessageBox box;
    // Decimal sign, group sign and group size, in that order, as the caption 1.224,321 below
    // shows.
    RunCalculation(c, box, calc::NumberFormat{",", ".", 3}, CalculationVersion::Button);
    // An input that the format could not read would have brought a message, so an empty list means
    // that all four texts were taken as numbers.
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(c.Text("Label26"), "0,849");
    EXPECT_EQ(c.Text("Label10"), "0,9917");
    // 1234,5678 × 0,9917 is about 1224,3209, which is rounded to three decimals and then grouped
    // with a point.
    EXPECT_EQ(c.Text("Label13"), "1.224,321");
}

// The quantity is in m3 in one mode and in mt in the other, so a number left in Text1 would count
// in the wrong unit after a switch. It goes together with the two results that follow from it,
// while the factor and the two densities do not depend on the quantity and stay.
TEST(ModeSwitches, EmptyQuantityAndDependentResultsAndSetCaptions) {
    FakeControls c;
    for (const char* name : {"Text1", "Label10", "Label13", "Label14", "Label26", "Label22"}) {
        // Neither empty nor one of the captions, so the checks below can tell an emptied field
        // from one that was left alone.
        c.SetText(name, "x");
    }
    // The second pass switches to Mass while already in Mass and expects the same state, so the
    // switch must set the mode and not toggle it.
    for (int twice = 0; twice < 2; ++twice) {
        SwitchToMass(c);
        EXPECT_EQ(c.Text("Text1"), "");
        EXPECT_EQ(c.Text("Label13"), "");
        EXPECT_EQ(c.Text("Label14"), "");
        // Label1 and Label7 caption the quantity and its unit, Label6 and Label12 the last result
        // and its unit. The two pairs trade their meaning between the modes, so all four have to
        // change together.
        EXPECT_EQ(c.Text("Label1"), "Tonnes");
        EXPECT_EQ(c.Text("Label7"), "mt");
        EXPECT_EQ(c.Text("Label6"), "Volume at observed temp.");
        EXPECT_EQ(c.Text("Label12"), "m3");
        // Fills the quantity again, so that the empty text in the second pass can come from
        // nothing but the second switch.
        c.SetText("Text1", "5");
    }
    // Called from Mass, where all four captions differ from those of Volume, so each one checked
    // below must have been set by this call and cannot be left over from the start.
    SwitchToVolume(c);
    EXPECT_EQ(c.Text("Label1"), "Volume at observed temp.");
    EXPECT_EQ(c.Text("Label7"), "m3");
    EXPECT_EQ(c.Text("Label6"), "Tonnes");  // without the trailing space of the first caption
    EXPECT_EQ(c.Text("Label12"), "mt");
    // The factor, the density in air and the working density stay.
    EXPECT_EQ(c.Text("Label10"), "x");
    EXPECT_EQ(c.Text("Label26"), "x");
    EXPECT_EQ(c.Text("Label22"), "x");
}

// Clearing is not a return to the starting state. Label26 and Label22 go on showing the densities
// of the last run until another calculation writes them, and the correction and the mode stay as
// the user chose them.
TEST(Clear, EmptiesInputsAndResultsButKeepsCorrectionAndAirDensity) {
    FakeControls c;
    // Comes before the fields are filled, since the switch empties Text1, Label13 and Label14 by
    // itself and would hide whether ClearFields does. As Mass is not the starting mode, a fall
    // back to Volume would show in the last check.
    SwitchToMass(c);
    for (const char* name :
         {"Text1", "Combo1", "Combo2", "Label10", "Label13", "Label14", "Label26", "Label22"}) {
        c.SetText(name, "x");
    }
    // Differs from the 0.001 of the tables, so a correction put back to that value would be
    // noticed as well as one that was emptied.
    c.SetText("Combo3", "0.00085");
    ClearFields(c);
    // Shorter than the list filled above by Label26 and Label22, which are checked for their old
    // text further down.
    for (const char* name : {"Text1", "Combo1", "Combo2", "Label10", "Label13", "Label14"}) {
        EXPECT_EQ(c.Text(name), "") << name;
    }
    EXPECT_EQ(c.Text("Combo3"), "0.00085");
    EXPECT_EQ(c.Text("Label26"), "x");
    EXPECT_EQ(c.Text("Label22"), "x");
    // mt is the unit of the quantity in Mass, so this shows that clearing left the mode's captions
    // in place.
    EXPECT_EQ(c.Text("Label7"), "mt");
}

}  // namespace
}  // namespace window
