// The plain decimals ParseNumber reads itself (at most 15 significant digits, no exponent)
// give the double from_chars gives, bit for bit, and every other text is read as before.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>

#include "calc/calc_error.h"
#include "calc/numeric_text.h"

namespace calc {
namespace {

double Reference(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(end, text.data() + text.size()) << text;
    EXPECT_EQ(error, std::errc()) << text;
    return value;
}

void ExpectSameBits(const std::string& text) {
    const double ours = ParseNumber(text);
    const double theirs = Reference(text);
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, &ours, sizeof a);
    std::memcpy(&b, &theirs, sizeof b);
    ASSERT_EQ(a, b) << text;
}

TEST(PlainDecimals, AreReadAsFromCharsReadsThem) {
    std::mt19937_64 random(54);
    for (int k = 0; k < 200000; ++k) {
        const int digits = 1 + static_cast<int>(random() % 20);
        std::string text = random() % 4 == 0 ? "-" : "";
        const int zeros = random() % 5 == 0 ? static_cast<int>(random() % 4) : 0;
        text.append(static_cast<std::size_t>(zeros), '0');
        std::string body;
        for (int i = 0; i < digits; ++i) body += static_cast<char>('0' + random() % 10);
        const auto point = static_cast<std::size_t>(random() % (body.size() + 1));
        if (point > 0 && point < body.size()) body.insert(point, ".");
        text += body;
        ExpectSameBits(text);
    }
}

TEST(PlainDecimals, TheEdgesOfTheFastWay) {
    for (const char* text : {"0",
                             "-0",
                             "-0.0",
                             "0.8500",
                             "120",
                             "25.0",
                             "-18.0",
                             "95",
                             "999999999999999",
                             "9999999999999999",
                             "0.0000000000000000000001",
                             "1234567890.12345",
                             "123456789012345678",
                             "1.7976931348623157",
                             "0.1",
                             "0.30000000000000004",
                             "5.",
                             ".5",
                             "-.5",
                             "1e5",
                             "2.5E-3"}) {
        ExpectSameBits(text);
    }
    EXPECT_THROW(ParseNumber("."), CalcError);
    EXPECT_THROW(ParseNumber("1.2.3"), CalcError);
    EXPECT_THROW(ParseNumber("--1"), CalcError);
}

}  // namespace
}  // namespace calc
