// What a screen reader says of each control and what its tooltip shows, from the window's
// description and the captions as they stand: the same texts for every front end.
#include "form/spoken_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "case_name.h"

namespace form {
namespace {

struct SpokenCase {
    const char* control;
    std::map<std::string, std::string> captions;  // texts that differ from the opening ones
    const char* name;
    const char* tip;
};

class Spoken : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(Spoken, NameAndTipFollowTheDescriptionAndTheCaptions) {
    const SpokenCase& c = GetParam();
    const TextOf textOf = [&c](std::string_view name) {
        const auto it = c.captions.find(std::string(name));
        if (it != c.captions.end()) return it->second;
        const ControlRow* row = FindRow(kForm1Controls, name);
        return row == nullptr ? std::string("?") : std::string(row->text);
    };
    const ControlRow* row = FindRow(kForm1Controls, c.control);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SpokenName(kForm1Controls, *row, textOf), c.name);
    EXPECT_EQ(TipText(*row, textOf), c.tip);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Spoken,
    ::testing::Values(
        SpokenCase{"Combo2", {}, "Temperature", "Temperature, \u00B0C, from -18 to 95"},
        SpokenCase{"Label10", {}, "V.C.F.", "V.C.F., the volume correction factor to 15 \u00B0C"},
        // The quantity and the second result are named by their captions, trimmed, as they
        // stand after a switch of mode.
        SpokenCase{"Text1", {}, "Volume at observed temp.", "Volume at observed temp., m3"},
        SpokenCase{"Text1",
                   {{"Label1", "Metric Tonnes"}, {"Label7", "mt"}},
                   "Metric Tonnes",
                   "Metric Tonnes, mt"},
        SpokenCase{"Label14", {}, "Tonnes", "Tonnes, mt"},
        SpokenCase{"Label14",
                   {{"Label6", " Cubic Meters "}, {"Label12", "m3"}},
                   "Cubic Meters",
                   "Cubic Meters, m3"},
        // A button says its caption; a caption row has no tooltip of its own.
        SpokenCase{"Command3", {}, "CALCULATE", ""}, SpokenCase{"Option4", {}, "Air", ""}),
    [](const ::testing::TestParamInfo<SpokenCase>& c) {
        return testing_names::CaseName(std::string(c.param.control) + "_" + c.param.name);
    });

TEST(Spoken, OnlyTheCaptionsOfTheNamedFieldsRenameThem) {
    EXPECT_EQ(CaptionedBy(Control::Label6)->field, Control::Label14);
    EXPECT_EQ(CaptionedBy(Control::Label7)->field, Control::Text1);
    EXPECT_EQ(CaptionedBy(Control::Label13), nullptr);
    EXPECT_EQ(CaptionedBy(Control::Combo1), nullptr);
}

TEST(Spoken, TheResultsAreTheFourBorderedFields) {
    std::vector<std::string_view> results;
    for (const ControlRow& row : kForm1Controls) {
        if (IsResult(row)) results.push_back(row.name);
    }
    EXPECT_EQ(results, (std::vector<std::string_view>{"Label26", "Label10", "Label13", "Label14"}));
}

}  // namespace
}  // namespace form
