// The C library against the core and the form it sits on: every factor the same double,
// every calculation the texts the command line prints, every bad call its status with
// nothing written.
#include <gtest/gtest.h>
#include <table54b.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "calc/vcf54b.h"
#include "calculation_cases.h"
#include "form/calc_result.h"
#include "form/explain.h"

namespace {

// Densities over every group, with each seam and its neighbouring doubles.
std::vector<double> Densities() {
    std::vector<double> d;
    for (double x = 650; x <= 1075; x += 2.5) d.push_back(x);
    for (double seam : {650.0, 770.8, 787.5, 838.5, 1075.0}) {
        d.push_back(seam);
        d.push_back(std::nextafter(seam, 0.0));
        d.push_back(std::nextafter(seam, 2000.0));
    }
    return d;
}

double CoreFactor(double density, double temperature, int alphaDecimals) {
    double alpha = calc::ExpansionCoefficient54b(density);
    if (alphaDecimals == 7) alpha = calc::PrintedAlpha(alpha);
    return calc::VCF54bOfAlpha(alpha, temperature - 15.0);
}

TEST(Library, EveryFactorIsTheCoresDouble) {
    int cells = 0;
    for (int decimals : {0, 7}) {
        for (double d : Densities()) {
            for (double t = -40; t <= 95; t += 0.5) {
                double vcf = 0;
                const int status = t54b_vcf(d, t, decimals, &vcf);
                if (!(d >= 650 && d <= 1075)) {
                    EXPECT_EQ(status, T54B_DENSITY_OUTSIDE_TABLE) << d;
                    continue;
                }
                ASSERT_EQ(status, T54B_OK) << d << " " << t;
                ASSERT_EQ(vcf, CoreFactor(d, t, decimals)) << d << " " << t << " " << decimals;
                ++cells;
            }
        }
    }
    EXPECT_GT(cells, 90000) << "the grid was not walked";
}

TEST(Library, AnArrayGivesEachCellsFactorAndStatus) {
    const std::vector<double> d = {850, 649.9, 710, std::nan(""), 1075};
    const std::vector<double> t = {25, 25, -38.5, 20, std::numeric_limits<double>::infinity()};
    std::vector<double> vcf(d.size(), -1);
    std::vector<int> status(d.size(), -1);
    ASSERT_EQ(t54b_vcf_array(d.size(), d.data(), t.data(), 7, vcf.data(), status.data()), T54B_OK);
    EXPECT_EQ(status, (std::vector<int>{T54B_OK, T54B_DENSITY_OUTSIDE_TABLE, T54B_OK,
                                        T54B_NOT_FINITE, T54B_NOT_FINITE}));
    for (std::size_t i = 0; i < d.size(); ++i) {
        double one = std::nan("");
        if (t54b_vcf(d[i], t[i], 7, &one) == T54B_OK) {
            EXPECT_EQ(vcf[i], one) << i;
        } else {
            EXPECT_TRUE(std::isnan(vcf[i])) << i;
        }
    }
}

TEST(Library, BadCallsReturnTheirStatusAndWriteNothing) {
    double vcf = 42;
    EXPECT_EQ(t54b_vcf(850, 25, 0, nullptr), T54B_NULL_POINTER);
    EXPECT_EQ(t54b_vcf(850, 25, 4, &vcf), T54B_BAD_ALPHA_DECIMALS);
    EXPECT_EQ(t54b_vcf(std::nan(""), 25, 0, &vcf), T54B_NOT_FINITE);
    EXPECT_EQ(t54b_vcf(850, -std::numeric_limits<double>::infinity(), 0, &vcf), T54B_NOT_FINITE);
    EXPECT_EQ(t54b_vcf(1075.1, 25, 0, &vcf), T54B_DENSITY_OUTSIDE_TABLE);
    EXPECT_EQ(vcf, 42);
    double out = 7;
    int st = 7;
    EXPECT_EQ(t54b_vcf_array(1, nullptr, &out, 0, &out, &st), T54B_NULL_POINTER);
    EXPECT_EQ(t54b_vcf_array(1, &out, &out, 1, &out, &st), T54B_BAD_ALPHA_DECIMALS);
    EXPECT_EQ(out, 7);
    EXPECT_EQ(st, 7);
    EXPECT_EQ(t54b_vcf_array(0, nullptr, nullptr, 0, nullptr, nullptr), T54B_OK);

    t54b_request r;
    t54b_request_init(&r);
    t54b_result* result = t54b_result_new();
    EXPECT_EQ(t54b_calculate(&r, result), T54B_NULL_POINTER) << "no input texts";
    EXPECT_EQ(t54b_calculate(nullptr, result), T54B_NULL_POINTER);
    r.quantity = "120";
    r.temperature = "25.0";
    r.density = "0.8500";
    EXPECT_EQ(t54b_calculate(&r, nullptr), T54B_NULL_POINTER);
    r.alpha_decimals = 3;
    EXPECT_EQ(t54b_calculate(&r, result), T54B_BAD_ALPHA_DECIMALS);
    r.alpha_decimals = 0;
    r.size = sizeof(size_t);
    EXPECT_EQ(t54b_calculate(&r, result), T54B_BAD_SIZE);
    t54b_result_free(result);
    t54b_result_free(nullptr);
    EXPECT_EQ(t54b_result_text(nullptr, T54B_FIELD_VCF), nullptr);
    EXPECT_STREQ(t54b_version(), "2.1.0");
}

form::CalcRequest FormRequest(const form::testing::Case& c) {
    form::CalcRequest r;
    r.quantity = c.in.quantity;
    r.temperature = c.in.temperature;
    r.density = c.in.density;
    r.correction = c.in.correction;
    r.mass = c.mode == form::testing::Mode::Mass;
    r.air = c.basis == form::testing::Basis::Air;
    r.menu = c.entry == form::testing::Entry::Menu;
    return r;
}

TEST(Library, EveryCalculationGivesWhatTheCommandLinePrints) {
    std::vector<form::testing::Case> cases = form::testing::WorkedRuns();
    const auto& refusals = form::testing::Refusals();
    cases.insert(cases.end(), refusals.begin(), refusals.end());
    t54b_result* result = t54b_result_new();
    int compared = 0;
    for (const form::testing::Case& c : cases) {
        if (c.entry != form::testing::Entry::Command3 && c.entry != form::testing::Entry::Menu) {
            continue;
        }
        const form::CalcRequest fr = FormRequest(c);
        t54b_request r;
        t54b_request_init(&r);
        r.quantity = fr.quantity.c_str();
        r.temperature = fr.temperature.c_str();
        r.density = fr.density.c_str();
        r.correction = fr.correction->c_str();
        r.mass = fr.mass;
        r.air = fr.air;
        r.menu = fr.menu;
        const int status = t54b_calculate(&r, result);
        const form::CalcResult printed = form::ResultsOf(fr, calc::NumberFormat{".", "", 0});
        if (printed.message) {
            EXPECT_EQ(status, T54B_REFUSED) << c.name;
            EXPECT_EQ(t54b_result_message_number(result), printed.message->number) << c.name;
            EXPECT_EQ(t54b_result_message_text(result), printed.message->prompt) << c.name;
            EXPECT_EQ(t54b_result_message_title(result), printed.message->title) << c.name;
            EXPECT_STREQ(t54b_result_text(result, T54B_FIELD_VCF), "") << c.name;
        } else {
            EXPECT_EQ(status, T54B_OK) << c.name;
            EXPECT_EQ(t54b_result_text(result, T54B_FIELD_VCF), printed.vcf) << c.name;
            EXPECT_EQ(t54b_result_text(result, T54B_FIELD_VOLUME15), printed.volume15) << c.name;
            EXPECT_EQ(t54b_result_text(result, T54B_FIELD_RESULT), printed.result) << c.name;
            EXPECT_EQ(t54b_result_text(result, T54B_FIELD_DENSITY_AIR), printed.densityAir)
                << c.name;
            if (c.label10 && !c.messages.size()) {
                EXPECT_EQ(t54b_result_text(result, T54B_FIELD_VCF), *c.label10) << c.name;
            }
        }
        ++compared;
    }
    EXPECT_GT(compared, 10);
    t54b_result_free(result);
}

// A separator under which a number's text would read as another number is refused, with
// nothing written, by both calls that read texts.
TEST(Library, RefusesSeparatorsNoNumberReadsBackThrough) {
    t54b_request r;
    t54b_request_init(&r);
    r.quantity = "6";
    r.temperature = "20";
    r.density = "0.8500";
    t54b_result* result = t54b_result_new();
    char json[16] = "untouched";
    size_t length = 7;
    const std::pair<const char*, const char*> refused[] = {
        {"5", nullptr}, {"-", nullptr},    {"e", nullptr}, {" ", nullptr}, {"", nullptr},
        {",", ","},     {"\xff", nullptr}, {".", "E"},     {".", "\t"}};
    for (const auto& [decimal, group] : refused) {
        r.decimal_separator = decimal;
        r.group_separator = group;
        r.group_size = 3;
        EXPECT_NE(t54b_separator_rule(decimal, group), nullptr) << decimal;
        EXPECT_EQ(t54b_calculate(&r, result), T54B_BAD_SEPARATOR) << decimal;
        EXPECT_EQ(t54b_explain(&r, json, sizeof json, &length), T54B_BAD_SEPARATOR) << decimal;
        EXPECT_STREQ(json, "untouched");
        EXPECT_EQ(length, 7u);
    }
    r.decimal_separator = ",";
    r.group_separator = ".";
    r.density = "0,8500";
    EXPECT_EQ(t54b_separator_rule(",", "."), nullptr);
    EXPECT_EQ(t54b_separator_rule(nullptr, nullptr), nullptr);
    EXPECT_EQ(t54b_calculate(&r, result), T54B_OK);
    EXPECT_STREQ(t54b_result_text(result, T54B_FIELD_VOLUME15), "5,975");
    t54b_result_free(result);
}

// Many requests at once give what each gives on its own: texts, message, status; a bad
// request among them is refused alone, and separators may change from one to the next.
TEST(Library, AnArrayOfRequestsGivesWhatEachGivesAlone) {
    std::vector<form::testing::Case> cases = form::testing::WorkedRuns();
    const auto& refusals = form::testing::Refusals();
    cases.insert(cases.end(), refusals.begin(), refusals.end());
    std::vector<form::CalcRequest> kept;
    for (const form::testing::Case& c : cases) {
        if (c.entry == form::testing::Entry::Command3 || c.entry == form::testing::Entry::Menu) {
            kept.push_back(FormRequest(c));
        }
    }
    std::vector<t54b_request> requests;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        t54b_request r;
        t54b_request_init(&r);
        r.quantity = kept[i].quantity.c_str();
        r.temperature = kept[i].temperature.c_str();
        r.density = kept[i].density.c_str();
        r.correction = kept[i].correction->c_str();
        r.mass = kept[i].mass;
        r.air = kept[i].air;
        r.menu = kept[i].menu;
        r.decimal_separator = i % 3 == 2 ? "." : nullptr;  // the same format, told two ways
        requests.push_back(r);
    }
    ASSERT_GT(requests.size(), 10u);
    requests.at(1).density = nullptr;        // a bad request among good ones
    requests.at(2).decimal_separator = "5";  // a refused separator
    std::vector<int> status(requests.size(), -1);
    t54b_results* many = t54b_results_new();
    t54b_result* one = t54b_result_new();
    ASSERT_EQ(t54b_calculate_array(requests.size(), requests.data(), many, status.data()), T54B_OK);
    ASSERT_EQ(t54b_results_count(many), requests.size());
    EXPECT_EQ(status[1], T54B_NULL_POINTER);
    EXPECT_EQ(status[2], T54B_BAD_SEPARATOR);
    int refused = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const int alone = t54b_calculate(&requests[i], one);
        EXPECT_EQ(status[i], alone) << i;
        refused += alone == T54B_REFUSED ? 1 : 0;
        for (int field = T54B_FIELD_VCF; field <= T54B_FIELD_DENSITY_AIR; ++field) {
            EXPECT_STREQ(t54b_results_text(many, i, field),
                         alone == T54B_OK ? t54b_result_text(one, field) : "")
                << i;
        }
        EXPECT_EQ(t54b_results_message_number(many, i),
                  alone == T54B_REFUSED ? t54b_result_message_number(one) : 0)
            << i;
        EXPECT_STREQ(t54b_results_message_text(many, i),
                     alone == T54B_REFUSED ? t54b_result_message_text(one) : "")
            << i;
    }
    EXPECT_GT(refused, 3);
    EXPECT_STREQ(t54b_results_text(many, requests.size(), T54B_FIELD_VCF), "");
    EXPECT_EQ(t54b_calculate_array(1, nullptr, many, status.data()), T54B_NULL_POINTER);
    EXPECT_EQ(t54b_calculate_array(0, nullptr, many, nullptr), T54B_OK);
    EXPECT_EQ(t54b_results_count(many), 0u);
    t54b_result_free(one);
    t54b_results_free(many);
}

TEST(Library, ExplainWritesTheCommandLinesJsonIntoTheCallersBuffer) {
    t54b_request r;
    t54b_request_init(&r);
    r.quantity = "120";
    r.temperature = "25,0";
    r.density = "0,8500";
    r.decimal_separator = ",";
    size_t length = 0;
    EXPECT_EQ(t54b_explain(&r, nullptr, 0, &length), T54B_BUFFER_TOO_SMALL);
    std::vector<char> json(length + 1, 'x');
    std::vector<char> small(length, 'x');
    EXPECT_EQ(t54b_explain(&r, small.data(), small.size(), nullptr), T54B_BUFFER_TOO_SMALL);
    EXPECT_EQ(small.front(), 'x') << "nothing written into a buffer too small";
    ASSERT_EQ(t54b_explain(&r, json.data(), json.size(), &length), T54B_OK);
    form::CalcRequest fr;
    fr.quantity = "120";
    fr.temperature = "25,0";
    fr.density = "0,8500";
    EXPECT_EQ(std::string(json.data()),
              form::ExplanationJson(form::Explain(fr, calc::NumberFormat{",", "", 0})));
    EXPECT_NE(std::string(json.data()).find("\"vcf_shown\":\"0,9917\""), std::string::npos);
    r.quantity = "";
    EXPECT_EQ(t54b_explain(&r, json.data(), json.size(), &length), T54B_REFUSED);
    EXPECT_NE(std::string(json.data()).find("\"number\":1"), std::string::npos);
}

}  // namespace

namespace integrators {

// What a caller of the first published header relies on: an infinite density is no number,
// a result set used again holds no message of the call before, and a request of the first
// version's size (76 bytes on a 64-bit system) is taken as it was.
TEST(LibraryContract, AnInfiniteDensityIsNotFinite) {
    double vcf = 42;
    EXPECT_EQ(t54b_vcf(std::numeric_limits<double>::infinity(), 25, 0, &vcf), T54B_NOT_FINITE);
    EXPECT_EQ(t54b_vcf(-std::numeric_limits<double>::infinity(), 25, 0, &vcf), T54B_NOT_FINITE);
    EXPECT_EQ(vcf, 42);
}

TEST(LibraryContract, ResultsUsedAgainAfterARefusalKeepNoOldMessage) {
    t54b_request refused;
    t54b_request_init(&refused);
    refused.quantity = "";
    refused.temperature = "25.0";
    refused.density = "0.8500";
    t54b_request good = refused;
    good.quantity = "120";
    t54b_results* results = t54b_results_new();
    int status = -1;
    ASSERT_EQ(t54b_calculate_array(1, &refused, results, &status), T54B_OK);
    ASSERT_EQ(status, T54B_REFUSED);
    ASSERT_NE(t54b_results_message_number(results, 0), 0);
    ASSERT_EQ(t54b_calculate_array(1, &good, results, &status), T54B_OK);
    EXPECT_EQ(status, T54B_OK);
    EXPECT_EQ(t54b_results_message_number(results, 0), 0);
    EXPECT_STREQ(t54b_results_message_text(results, 0), "");
    EXPECT_STREQ(t54b_results_text(results, 0, T54B_FIELD_VOLUME15), "119.004");
    t54b_results_free(results);
}

TEST(LibraryContract, ARequestOfTheFirstPublishedSizeIsTakenAsItWas) {
    static_assert(sizeof(void*) != 8 || offsetof(t54b_request, group_size) + sizeof(int) == 76);
    t54b_request r;
    t54b_request_init(&r);
    r.size = offsetof(t54b_request, group_size) + sizeof(int);  // the first version's fields
    r.quantity = "120";
    r.temperature = "25.0";
    r.density = "0.8500";
    t54b_result* result = t54b_result_new();
    EXPECT_EQ(t54b_calculate(&r, result), T54B_OK);
    EXPECT_STREQ(t54b_result_text(result, T54B_FIELD_VOLUME15), "119.004");
    r.size -= 1;
    EXPECT_EQ(t54b_calculate(&r, result), T54B_BAD_SIZE);
    t54b_result_free(result);
}

}  // namespace integrators

namespace integrators {

// What the Python module takes from the C ABI alone: a locale's conventions and a status's text.
TEST(LibraryContract, ALocaleNameGivesItsConventions) {
    char decimal[8] = "?", group[8] = "?";
    int size = -1;
    ASSERT_EQ(t54b_locale_format("C", decimal, sizeof decimal, group, sizeof group, &size),
              T54B_OK);
    EXPECT_STREQ(decimal, ".");
    EXPECT_STREQ(group, "");
    EXPECT_EQ(size, 0);
    EXPECT_EQ(t54b_locale_format("xx_NOWHERE", decimal, sizeof decimal, group, sizeof group, &size),
              T54B_BAD_CHOICE);
    EXPECT_EQ(t54b_locale_format("C", decimal, 1, group, sizeof group, &size),
              T54B_BUFFER_TOO_SMALL);
    EXPECT_EQ(t54b_locale_format(nullptr, decimal, sizeof decimal, group, sizeof group, &size),
              T54B_NULL_POINTER);
#ifndef _WIN32
    ASSERT_EQ(t54b_locale_format("de_DE", decimal, sizeof decimal, group, sizeof group, &size),
              T54B_OK);
    EXPECT_STREQ(decimal, ",");
    EXPECT_STREQ(group, ".");
    EXPECT_EQ(size, 3);
#endif
}

TEST(LibraryContract, EachStatusHasItsText) {
    for (int status = T54B_OK; status <= T54B_BAD_CHOICE; ++status) {
        EXPECT_STRNE(t54b_status_text(status), "") << status;
        EXPECT_STRNE(t54b_2004_status_text(status), "") << status;
    }
    EXPECT_STREQ(t54b_status_text(T54B_DENSITY_OUTSIDE_TABLE),
                 "the density is outside 650 to 1075 kg/m3");
    EXPECT_STRNE(t54b_2004_status_text(T54B_DENSITY_OUTSIDE_TABLE),
                 t54b_status_text(T54B_DENSITY_OUTSIDE_TABLE));
    EXPECT_STREQ(t54b_status_text(999), "");
}

}  // namespace integrators
