// One calculation step by step: the README's typical case as it derives it by hand, a seam
// between two product groups, the printed tables' rule, and a refused input.
#include "form/explain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "form/explain_2004.h"
#include "form/json_text.h"

namespace form {
namespace {

const calc::NumberFormat kPlain{".", "", 0};

CalcRequest Request(const char* quantity, const char* temperature, const char* density) {
    CalcRequest r;
    r.quantity = quantity;
    r.temperature = temperature;
    r.density = density;
    return r;
}

// The value to as many significant digits as the README writes.
void ExpectNear(double actual, const std::string& readme, const char* step) {
    std::size_t digits = 0;
    bool leading = true;
    for (const char c : readme) {
        if (c >= '1' && c <= '9') leading = false;
        if (c >= '0' && c <= '9' && !leading) ++digits;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", static_cast<int>(digits), actual);
    EXPECT_EQ(text, readme) << step;
}

TEST(Explain, TheTypicalCalculationStepByStepAsTheReadmeDerivesIt) {
    const Explanation e = Explain(Request("120", "25.0", "0.8500"), kPlain);
    ASSERT_FALSE(e.message);
    EXPECT_EQ(e.used.workingDensity, "0.8500");
    EXPECT_EQ(e.used.densityKgM3, 850);
    EXPECT_EQ(e.used.group, calc::ProductRange::FuelOils);
    ExpectNear(e.used.alpha, "0.000830781453", "alpha");
    EXPECT_FALSE(e.used.alphaUsed);
    EXPECT_EQ(e.used.dt, 10);
    ExpectNear(e.used.factor.p, "-0.00830781453", "p");
    ExpectNear(e.used.factor.q, "0.00664625163", "q");
    ExpectNear(e.used.factor.s, "-0.00836303036", "s");
    EXPECT_EQ(e.used.factor.r, 1 + e.used.factor.q);
    EXPECT_EQ(e.used.vcfText.substr(0, 10), "0.99167184");  // "0.99167184..."
    EXPECT_EQ(e.used.vcfText, "0.991671842497703");
    EXPECT_EQ(e.used.vcfUsed, 0.9917);
    EXPECT_EQ(e.used.vcfShown, "0.9917");
    EXPECT_EQ(e.used.volume15Shown, "119.004");
    EXPECT_EQ(e.used.resultShown, "101.153");
    EXPECT_EQ(e.used.densityAir, "0.849");
}

TEST(Explain, ASeamIsNamedByTheGroupItOpens) {
    // 787.5 kg/m3 opens the jet fuels: alpha = (594.5418 / d) / d = 0.00095869678 by hand
    const Explanation jet = Explain(Request("100", "95.0", "0.7875"), kPlain);
    ASSERT_FALSE(jet.message);
    EXPECT_EQ(jet.used.group, calc::ProductRange::JetFuels);
    ExpectNear(jet.used.alpha, "0.00095869678", "alpha");
    const Explanation zone = Explain(Request("100", "95.0", "0.7874"), kPlain);
    EXPECT_EQ(zone.used.group, calc::ProductRange::TransitionZone);
}

TEST(Explain, ThePrintedRuleShowsTheRoundedAlphaItTakes) {
    CalcRequest r = Request("100", "-38.5", "0.7100");
    r.printed = true;
    const Explanation e = Explain(r, kPlain);
    ASSERT_FALSE(e.message);
    ASSERT_TRUE(e.used.alphaUsed);
    EXPECT_EQ(*e.used.alphaUsed, 0.0013052);
    EXPECT_EQ(e.used.factor.p, 53.5 * 0.0013052);
    EXPECT_EQ(e.used.vcfShown, "1.0681");  // as printed; the window's rule gives 1.0682
    const std::string json = ExplanationJson(e);
    EXPECT_NE(json.find("\"alpha_rounded\":0.0013052,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"group\":\"gasolines\""), std::string::npos) << json;
}

TEST(Explain, JsonNumbersReadBackAsTheSameDoubles) {
    const Explanation e = Explain(Request("120", "25.0", "0.8500"), kPlain);
    const std::string json = ExplanationJson(e);
    auto number = [&json](const std::string& key) {
        const std::size_t at = json.find("\"" + key + "\":");
        return std::stod(json.substr(at + key.size() + 3));
    };
    EXPECT_EQ(number("alpha"), e.used.alpha);
    EXPECT_EQ(number("s"), e.used.factor.s);
    EXPECT_EQ(number("vcf"), e.used.factor.vcf);
    EXPECT_EQ(number("vcf_used"), 0.9917);
    EXPECT_NE(json.find("\"vcf_shown\":\"0.9917\""), std::string::npos);
}

TEST(Explain, ARefusedInputIsItsMessage) {
    const Explanation e = Explain(Request("", "25.0", "0.8500"), kPlain);
    ASSERT_TRUE(e.message);
    EXPECT_EQ(e.message->number, 1);
    EXPECT_EQ(ExplanationJson(e),
              "{\"message\":\"Enter quantity of product.\",\"title\":\"Enter Value\","
              "\"number\":1}");
}

}  // namespace
}  // namespace form

namespace json_writer {

// The one JSON writer of both explains: quotes, backslashes and control bytes of a text
// escaped, so that a typed text or a message never ends a string early.
TEST(ExplainJsonWriter, EscapesQuotesBackslashesAndControlBytes) {
    EXPECT_EQ(form::JsonQuoted("a\"b\\c\x01\n\t\x1f"),
              "\"a\\\"b\\\\c\\u0001\\u000a\\u0009\\u001f\"");
    EXPECT_EQ(form::JsonQuoted("°C"), "\"°C\"");
    EXPECT_EQ(form::JsonNumber(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(form::JsonNumber(std::nan("")), "null");
    form::Ticket2004 refused;
    refused.message = "bad \"x\"\x01";
    EXPECT_EQ(form::Explanation2004Json(refused), "{\"message\":\"bad \\\"x\\\"\\u0001\"}");
}

}  // namespace json_writer
