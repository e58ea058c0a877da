// What the program repeats of a user's text, and the locale names it takes.
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/locale_option.h"

namespace cli {
namespace {

struct EchoCase {
    const char* name;
    std::string text;
    std::string echoed;
};
void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

class EchoOf : public ::testing::TestWithParam<EchoCase> {};

TEST_P(EchoOf, ShowsEveryByteOnOneLine) { EXPECT_EQ(Echo(GetParam().text), GetParam().echoed); }

INSTANTIATE_TEST_SUITE_P(
    Texts, EchoOf,
    ::testing::Values(
        EchoCase{"Plain", "de_DE", "de_DE"},
        EchoCase{"Utf8KeptAsItIs",
                 "\xC2\xB0"
                 "C \xE2\x82\xAC",
                 "\xC2\xB0"
                 "C \xE2\x82\xAC"},
        EchoCase{"Nul", std::string("quan\0tity", 9), "quan\\0tity"},
        EchoCase{"Escape", "\x1B[31mred", "\\x1B[31mred"},
        EchoCase{"LineBreaksAndTab", "a\r\nb\tc", "a\\r\\nb\\tc"},
        EchoCase{"Delete", "a\x7F", "a\\x7F"}, EchoCase{"InvalidUtf8", "12\xC3(", "12\\xC3("},
        EchoCase{"CutCharacter", "\xE2\x82", "\\xE2\\x82"},
        EchoCase{"BackslashAsItIs", "C:\\data", "C:\\data"},
        EchoCase{"LongCutAfterTheLimit", std::string(100, 'x'), std::string(60, 'x') + "..."},
        // The limit never splits a character: the one it falls in is kept whole.
        EchoCase{"LongCutAtACharactersEnd", std::string(59, 'x') + "\xE2\x82\xAC" + "yz",
                 std::string(59, 'x') + "\xE2\x82\xAC" + "..."}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Echo, WithoutALimitRepeatsTheWholeText) {
    const std::string path = std::string(200, 'p') + "\n.csv";
    EXPECT_EQ(Echo(path, std::string::npos), std::string(200, 'p') + "\\n.csv");
}

// The names setlocale takes, with a codeset or a modifier, and those it does not.
struct LocaleCase {
    const char* name;
    bool known;
    const char* decimal;
};
class LocaleNamed : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleNamed, IsKnownWithItsSeparator) {
    const LocaleCase& c = GetParam();
    const auto format = FormatOfLocale(c.name);
    ASSERT_EQ(format.has_value(), c.known) << c.name;
    if (format) {
        EXPECT_EQ(calc::DecimalSeparatorOf(*format), c.decimal) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, LocaleNamed,
    ::testing::Values(LocaleCase{"C", true, "."}, LocaleCase{"C.UTF-8", true, "."},
                      LocaleCase{"C.utf8", true, "."}, LocaleCase{"POSIX", true, "."},
                      LocaleCase{"de_DE", true, ","}, LocaleCase{"de_DE.UTF-8", true, ","},
                      LocaleCase{"de_DE.utf8", true, ","}, LocaleCase{"de_DE@euro", true, ","},
                      LocaleCase{"en_US.UTF-8", true, "."}, LocaleCase{"xx_NOWHERE", false, ""},
                      LocaleCase{"xx_NOWHERE.UTF-8", false, ""}, LocaleCase{"", false, ""},
                      LocaleCase{".UTF-8", false, ""}, LocaleCase{"Cx", false, ""}),
    [](const auto& p) {
        std::string name;
        for (const char ch : std::string(p.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name.empty() ? std::string("Empty") : name + "_" + std::to_string(p.index);
    });

}  // namespace
}  // namespace cli
