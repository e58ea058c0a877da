// The calculation sequence and the density options, over a plain map of control texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "calculation_cases.h"
#include "fake_controls.h"
#include "form/commands.h"
#include "form/messages.h"

namespace form {
namespace {

using testing::Basis;
using testing::Case;
using testing::Entry;
using testing::EntryPoints;
using testing::Expect;
using testing::FakeControls;
using testing::Mode;
using testing::RecordingMessageBox;
using testing::Refusals;
using testing::WorkedRuns;

// The qualification is needed: inside this function the plain name finds only this overload, which
// takes a pair and hides the two-argument one.
int NumberOf(const std::pair<std::string, std::string>& shown) {
    return form::NumberOf(shown.first, shown.second);
}

// Command3 and Menu share one function and differ only in the version passed, while Vacuum and Air
// enter through the handlers of the density options. All four use the default number format, so
// case texts are written with a decimal point.
void RunEntry(FakeControls& c, RecordingMessageBox& box, Entry entry) {
    const calc::NumberFormat point{};
    switch (entry) {
        case Entry::Command3:
            return CalculateInWindow(c, box, point, CalculationVersion::Button);
        case Entry::Menu:
            return CalculateInWindow(c, box, point, CalculationVersion::Menu);
        case Entry::Vacuum:
            return VacuumSelected(c, box, point);
        case Entry::Air:
            return AirSelected(c, box, point);
    }
}

// The order must match the expected array in the test below, because the two are paired by index.
const Control kResults[] = {Control::Label26, Control::Label22, Control::Label10, Control::Label13,
                            Control::Label14};

class Calculation : public ::testing::TestWithParam<Case> {};

// One case runs from a prepared window through a single entry point, then the messages, the five
// result captions and the inputs are compared. A new case needs only a row in one of the case
// lists.
TEST_P(Calculation, GivesTheMessagesAndCaptions) {
    const Case& k = GetParam();
    FakeControls c;
    // The switch comes before the inputs are set because it empties Text1; done later, it would
    // wipe the case's quantity.
    if (k.mode == Mode::Mass) SwitchToMass(c);
    // The basis is assigned directly and not through VacuumSelected or AirSelected, which would
    // already run a calculation.
    c.basis = k.basis == Basis::Vacuum ? DensityBasis::Vacuum : DensityBasis::Air;
    c.Set(Control::Text1, k.in.quantity);
    c.Set(Control::Combo2, k.in.temperature);
    c.Set(Control::Combo1, k.in.density);
    c.Set(Control::Combo3, k.in.correction);
    // Each result starts with a text of its own, so a caption left alone can be told from one that
    // was emptied.
    for (Control label : kResults) c.Set(label, "was" + std::string(NameOf(label)));
    RecordingMessageBox box;

    RunEntry(c, box, k.entry);

    std::vector<int> shown;
    for (const auto& m : box.shown) shown.push_back(NumberOf(m));
    // Comparing whole vectors checks the order and number of the messages too; a case that expects
    // none has an empty list.
    EXPECT_EQ(shown, k.messages);
    const Expect* expected[] = {&k.label26, &k.label22, &k.label10, &k.label13, &k.label14};
    for (std::size_t i = 0; i < std::size(kResults); ++i) {
        const Control label = kResults[i];
        // An expectation without a value means the caption must still hold its starting text,
        // while an empty string means it must have been cleared.
        EXPECT_EQ(c.Text(label), expected[i]->value_or("was" + std::string(NameOf(label))))
            << NameOf(label);
    }
    // A calculation never touches the inputs.
    EXPECT_EQ(c.Text(Control::Text1), k.in.quantity);
    EXPECT_EQ(c.Text(Control::Combo2), k.in.temperature);
    EXPECT_EQ(c.Text(Control::Combo1), k.in.density);
    EXPECT_EQ(c.Text(Control::Combo3), k.in.correction);
}

// The case's own name ends the test name, so a single run can be picked with a filter; names must
// be unique within each list.
INSTANTIATE_TEST_SUITE_P(WorkedRuns, Calculation, ::testing::ValuesIn(WorkedRuns()),
                         [](const auto& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(Refusals, Calculation, ::testing::ValuesIn(Refusals()),
                         [](const auto& p) { return std::string(p.param.name); });

// How the three entry points of the button version differ, by input.
INSTANTIATE_TEST_SUITE_P(EntryPoints, Calculation, ::testing::ValuesIn(EntryPoints()),
                         [](const auto& p) { return std::string(p.param.name); });

// Several texts differ only in the title or in the full stop after +95, so a change to one must
// not be carried over to its neighbours.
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
    // Taken after the inputs are set, so that whatever was logged until then is cut off and only
    // the calculation's own writes are compared.
    const auto before = c.writes().size();
    RecordingMessageBox box;
    CalculateInWindow(c, box, calc::NumberFormat{}, CalculationVersion::Button);
    const std::vector<Control> writes(c.writes().begin() + static_cast<long>(before),
                                      c.writes().end());
    using C = Control;
    // Label10, Label13 and Label14 are each written twice. Merging those writes would fail here
    // even if the final captions stayed the same.
    EXPECT_EQ(writes, (std::vector<Control>{C::Label26, C::Label22, C::Label10, C::Label13,
                                            C::Label14, C::Label10, C::Label13, C::Label14}));
}

TEST(Calculation, ThirdResultComesFromTheUnformattedVolume) {
    // 1 m3 at 15 °C of 0.8500: the mass is 0.85 from the full-precision volume caption.
    FakeControls c;
    // The quantity is chosen so that rounding shows: 1.001 × 0.85 = 0.85085 would give 0.851,
    // whereas the full-precision volume gives 0.850.
    c.Set(Control::Text1, "1.0005");
    c.Set(Control::Combo2, "15");
    c.Set(Control::Combo1, "0.8500");
    RecordingMessageBox box;
    CalculateInWindow(c, box, calc::NumberFormat{}, CalculationVersion::Button);
    EXPECT_EQ(c.Text(Control::Label13), "1.001");  // 1.0005 shown half away from zero
    EXPECT_EQ(c.Text(Control::Label14), "0.850");  // 1.0005 × 0.85 = 0.850425, not 1.001 × 0.85
}

// The format holds the decimal separator, the group separator and the group size. The volume also
// shows that the factor is used as rounded to four decimals: 1234.5678 × 0.9917 = 1224.3209, shown
// as 1.224,321, while the unrounded 0.99167184 would give 1.224,286. The correction is taken off
// the density: 0.8500 - 0.001 = 0.849.
TEST(Calculation, CommaLocaleReadsAndWritesCommas) {
    FakeControls c;
    c.Set(Control::Text1, "1234,5678");
    c.Set(Control::Combo2, "25,0");
    c.Set(Control::Combo1, "0,8500");
    c.Set(Control::Combo3, "0,001");
    RecordingMessageBox box;
    CalculateInWindow(c, box, calc::NumberFormat{",", ".", 3}, CalculationVersion::Button);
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
    // The second pass switches to mass while already in mass. Text1 is refilled at the end of the
    // first pass, so the repeated switch must empty it again and leave the captions as they were.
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
    // Switching back exchanges the captions of the quantity and the result, Label1 with Label6,
    // and their units, Label7 with Label12.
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
    // Switching first matters twice: the switch itself empties Text1, Label13 and Label14, so
    // doing it after the fill would hide a ClearFields that missed them, and it sets the unit
    // caption checked at the end.
    SwitchToMass(c);
    for (Control name : {Control::Text1, Control::Combo1, Control::Combo2, Control::Label10,
                         Control::Label13, Control::Label14, Control::Label26, Control::Label22}) {
        c.Set(name, "x");
    }
    c.Set(Control::Combo3, "0.00085");
    ClearFields(c);
    // Label10 is emptied here, although a mode switch keeps it.
    for (Control name : {Control::Text1, Control::Combo1, Control::Combo2, Control::Label10,
                         Control::Label13, Control::Label14}) {
        EXPECT_EQ(c.Text(name), "") << NameOf(name);
    }
    EXPECT_EQ(c.Text(Control::Combo3), "0.00085");
    EXPECT_EQ(c.Text(Control::Label26), "x");
    EXPECT_EQ(c.Text(Control::Label22), "x");
    // Still the mass unit: clearing the fields does not return the window to volume mode.
    EXPECT_EQ(c.Text(Control::Label7), "mt");
}

}  // namespace
}  // namespace form
