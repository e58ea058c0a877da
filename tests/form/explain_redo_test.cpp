// An auditor redoes a run from explain's numbers alone: each printed number read back as a
// double, the stated operation applied to those before it, gives the next printed number
// bit for bit, over thousands of random requests in both modes, both bases, both versions
// of the calculation and both rules. The texts' rules (15 digits, rounding, fixed decimals)
// are the program's own; every operation between them is written here.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "calc/numeric_text.h"
#include "form/explain.h"

namespace form {
namespace {

const calc::NumberFormat kPlain{".", "", 0};

// A flat JSON object's values as written: strings unquoted (none of these has an escape).
std::map<std::string, std::string> Fields(const std::string& json) {
    std::map<std::string, std::string> fields;
    std::size_t at = 1;
    while (at < json.size() && json[at] == '"') {
        const std::size_t keyEnd = json.find('"', at + 1);
        const std::string key = json.substr(at + 1, keyEnd - at - 1);
        std::size_t valueStart = keyEnd + 2, valueEnd = 0;
        if (json[valueStart] == '"') {
            valueEnd = json.find('"', valueStart + 1) + 1;
            fields[key] = json.substr(valueStart + 1, valueEnd - valueStart - 2);
        } else {
            valueEnd = json.find_first_of(",}", valueStart);
            fields[key] = json.substr(valueStart, valueEnd - valueStart);
        }
        at = valueEnd + 1;
    }
    return fields;
}

double Read(const std::string& text) {
    double x = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return x;
}

// A number written to 15 significant digits and read back, as a label holds it.
double ThroughText(double x) { return calc::ParseNumber(calc::NumberText(x)); }

double AlphaOfGroup(const std::string& group, double d) {
    if (group == "gasolines") return (346.4228 / d) / d + 0.4388 / d;
    if (group == "transition zone") return (2680.3206 / d) / d - 0.00336312;
    if (group == "jet fuels") return (594.5418 / d) / d;
    EXPECT_EQ(group, "fuel oils");
    return (186.9696 / d) / d + 0.4862 / d;
}

std::string Decimals(std::mt19937& random, double low, double high, int decimals) {
    const double x = std::uniform_real_distribution<double>(low, high)(random);
    return calc::FormatFixed(x, decimals, kPlain);
}

TEST(ExplainRedo, EveryPrintedNumberFollowsFromThoseBeforeIt) {
    std::mt19937 random(54);
    const char* corrections[] = {"0.0007", "0.00085", "0.001", "0.00105", "0.0011"};
    int computed = 0;
    for (int i = 0; i < 6000; ++i) {
        CalcRequest r;
        r.mass = i % 2 == 1;
        r.air = i / 2 % 2 == 1;
        r.menu = i / 4 % 2 == 1;
        r.printed = i / 8 % 2 == 1;
        r.quantity = Decimals(random, 0, r.mass ? 5e4 : 1e5, static_cast<int>(random() % 6));
        r.temperature = Decimals(random, r.printed ? -40 : -18, 95, 1);
        r.density = Decimals(random, 0.65, 1.075, static_cast<int>(4 + random() % 2));
        r.correction = corrections[random() % 5];
        const std::string json = ExplanationJson(Explain(r, kPlain));
        auto f = Fields(json);
        if (f.contains("message")) continue;
        ++computed;
        SCOPED_TRACE(json);

        const double quantity = Read(f["quantity"]), typed = Read(f["density_typed"]);
        const double correction = Read(f["correction"]);
        EXPECT_EQ(quantity, calc::ParseNumber(r.quantity));
        EXPECT_EQ(typed, calc::ParseNumber(r.density));
        EXPECT_EQ(correction, r.menu ? 0.0011 : calc::ParseNumber(*r.correction));
        EXPECT_EQ(f["mode"], r.mass ? "mass" : "volume");
        EXPECT_EQ(f["basis"], r.air ? "air" : "vacuum");
        EXPECT_EQ(f["density_text"],
                  r.air ? calc::NumberText(typed - correction) : std::string(r.density));

        const double density = calc::ParseNumber(f["density_text"]);
        const double d = Read(f["density_kg_m3"]);
        EXPECT_EQ(d, density * 1000);
        const double alpha = Read(f["alpha"]);
        EXPECT_EQ(alpha, AlphaOfGroup(f["group"], d));
        double used = alpha;
        if (r.printed) {
            used = Read(f["alpha_rounded"]);
            EXPECT_EQ(used, calc::ParseNumber(calc::FormatFixed(alpha, 7, kPlain)));
        }
        const double dt = Read(f["dt"]);
        EXPECT_EQ(dt, Read(f["temperature"]) - 15);
        const double p = Read(f["p"]), q = Read(f["q"]), rr = Read(f["r"]), s = Read(f["s"]);
        EXPECT_EQ(p, (-dt) * used);
        EXPECT_EQ(q, (0.8 * dt) * used);
        EXPECT_EQ(rr, 1 + q);
        EXPECT_EQ(s, p * rr);
        const double vcf = Read(f["vcf"]);
        EXPECT_EQ(vcf, std::exp(s));
        EXPECT_EQ(f["vcf_text"], calc::NumberText(vcf));
        const double vcfUsed = Read(f["vcf_used"]);
        EXPECT_EQ(vcfUsed, calc::RoundHalfEven(calc::ParseNumber(f["vcf_text"]), 4));
        EXPECT_EQ(f["vcf_shown"], calc::FormatFixed(calc::ParseNumber(f["vcf_text"]), 4));

        const double volume15 = Read(f["volume15_used"]), result = Read(f["result_used"]);
        EXPECT_EQ(volume15, ThroughText(r.mass ? quantity / density : quantity * vcfUsed));
        EXPECT_EQ(result, ThroughText(r.mass ? volume15 / vcfUsed : volume15 * density));
        EXPECT_EQ(f["volume15"], calc::FormatFixed(volume15, 3, kPlain));
        EXPECT_EQ(f["result"], calc::FormatFixed(result, 3, kPlain));
        EXPECT_EQ(f["density_air"], r.menu ? "" : calc::NumberText(typed - correction));
        if (HasFailure()) break;
    }
    EXPECT_GT(computed, 4000);
}

}  // namespace
}  // namespace form
