// The C library's 2004 functions against the procedure in calc/: the same doubles, the
// sample tables' cells, the arrays cell for cell, and each refusal its status with nothing
// written.
#include <gtest/gtest.h>
#include <table54b.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/api2004_tables.h"

namespace {

namespace api = calc::api2004;

TEST(Library2004, TheFactorAndTheDensityAreTheProceduresDoubles) {
    for (const int base : {60, 15, 20}) {
        for (const char c : {'A', 'B', 'D'}) {
            for (double rho = 810; rho <= 1160; rho += 17.5) {
                for (double t = base == 60 ? -50 : -45; t <= (base == 60 ? 300 : 145); t += 13) {
                    const api::Commodity commodity = *api::CommodityNamed(std::string(1, c));
                    double want = 0, got = 0;
                    ASSERT_EQ(api::FactorToBase(commodity, base, rho, t, 300, 0, want),
                              api::Fault::None);
                    ASSERT_EQ(t54b_2004_factor(c, base, rho, t, 300, 0, &got), T54B_OK);
                    EXPECT_EQ(got, want);
                    // An observed lubricant light and cold enough has no density at 60 F in
                    // its range: the library says the density is outside, as the procedure does.
                    const bool found = api::DensityAtBase(commodity, base, rho, t, 300, 0, want) ==
                                       api::Fault::None;
                    EXPECT_EQ(t54b_2004_density_at_base(c, base, rho, t, 300, 0, &got),
                              found ? T54B_OK : T54B_DENSITY_OUTSIDE_TABLE);
                    if (found) {
                        EXPECT_EQ(got, want);
                    }
                }
            }
        }
    }
}

// Cells the standard prints (its sample tables 54B, 53D, 6C and 60C).
TEST(Library2004, ATableCellIsThePrintedOne) {
    struct Cell {
        const char* table;
        double x, t, printed;
    };
    for (const Cell c : {Cell{"54B", 925.3, 41.25, 0.98036}, Cell{"53D", 827.6, 37.5, 841.8},
                         Cell{"6C", 0.0004703, 92.5, 0.98464}, Cell{"60C", 0.0009012, 35, 0.98634},
                         Cell{"5D", 0.6, 140, -2.8}, Cell{"23A", 0.8276, 95, 0.8419}}) {
        double cell = 0;
        ASSERT_EQ(t54b_2004_table(c.table, c.x, c.t, &cell), T54B_OK) << c.table;
        EXPECT_EQ(cell, c.printed) << c.table;
    }
}

TEST(Library2004, ArraysGiveEachCellWhatItGivesAlone) {
    const std::vector<double> rho = {850, 925.6, 2000, 700, std::nan("")};
    const std::vector<double> t = {40, 41.25, 40, 400, 40};
    const std::vector<double> p = {0, 500, 0, 0, 0};
    std::vector<double> out(rho.size());
    std::vector<int> status(rho.size());
    ASSERT_EQ(t54b_2004_factor_array(rho.size(), 'B', 15, rho.data(), t.data(), p.data(), 0,
                                     out.data(), status.data()),
              T54B_OK);
    for (std::size_t i = 0; i < rho.size(); ++i) {
        double alone = 0;
        EXPECT_EQ(status[i], t54b_2004_factor('B', 15, rho[i], t[i], p[i], 0, &alone)) << i;
        if (status[i] == T54B_OK) {
            EXPECT_EQ(out[i], alone);
        } else {
            EXPECT_TRUE(std::isnan(out[i]));
        }
    }
    EXPECT_EQ(status[2], T54B_DENSITY_OUTSIDE_TABLE);  // its density at 60 F above 1163.5
    EXPECT_EQ(status[3], T54B_TEMPERATURE_OUTSIDE_RANGE);
    EXPECT_EQ(status[4], T54B_NOT_FINITE);
    ASSERT_EQ(t54b_2004_density_at_base_array(rho.size(), 'A', 60, rho.data(), t.data(), nullptr, 0,
                                              out.data(), status.data()),
              T54B_OK);
    double alone = 0;
    ASSERT_EQ(t54b_2004_density_at_base('A', 60, 850, 40, 0, 0, &alone), T54B_OK);
    EXPECT_EQ(out[0], alone);
}

TEST(Library2004, BadCallsReturnTheirStatusAndWriteNothing) {
    const double untouched = -1;
    double out = untouched;
    EXPECT_EQ(t54b_2004_factor('E', 60, 850, 60, 0, 0, &out), T54B_BAD_CHOICE);
    EXPECT_EQ(t54b_2004_factor('A', 25, 850, 60, 0, 0, &out), T54B_BAD_CHOICE);
    EXPECT_EQ(t54b_2004_factor('A', 60, 1200, 60, 0, 0, &out), T54B_DENSITY_OUTSIDE_TABLE);
    EXPECT_EQ(t54b_2004_factor('A', 60, 850, 303, 0, 0, &out), T54B_TEMPERATURE_OUTSIDE_RANGE);
    EXPECT_EQ(t54b_2004_factor('B', 60, 850, 60, 1501, 0, &out), T54B_PRESSURE_OUTSIDE_RANGE);
    EXPECT_EQ(t54b_2004_factor('C', 60, 850, 60, 0, 1e-3, &out), T54B_ALPHA_OUTSIDE_RANGE);
    EXPECT_EQ(t54b_2004_factor('A', 60, 850, std::numeric_limits<double>::infinity(), 0, 0, &out),
              T54B_NOT_FINITE);
    EXPECT_EQ(t54b_2004_density_at_base('D', 15, 723.45, 0.42, 0, 0, &out),
              T54B_DENSITY_OUTSIDE_TABLE);
    EXPECT_EQ(t54b_2004_factor('B', 15, 500, 20, 0, 0, &out), T54B_DENSITY_OUTSIDE_TABLE);
    for (const double observed : {300.0, 5000.0, 1e308}) {
        EXPECT_EQ(t54b_2004_density_at_base('B', 60, observed, 60, 0, 0, &out),
                  T54B_DENSITY_OUTSIDE_TABLE)
            << observed;
    }
    EXPECT_EQ(t54b_2004_table("54E", 925, 40, &out), T54B_BAD_CHOICE);
    EXPECT_EQ(t54b_2004_table("54B", 925, 160, &out), T54B_TEMPERATURE_OUTSIDE_RANGE);
    EXPECT_EQ(t54b_2004_table("54C", 0.002, 40, &out), T54B_ALPHA_OUTSIDE_RANGE);
    EXPECT_EQ(t54b_2004_table("53B", 400, 40, &out), T54B_DENSITY_OUTSIDE_TABLE);
    EXPECT_EQ(out, untouched);
    EXPECT_EQ(t54b_2004_factor('A', 60, 850, 60, 0, 0, nullptr), T54B_NULL_POINTER);
    EXPECT_EQ(t54b_2004_table(nullptr, 925, 40, &out), T54B_NULL_POINTER);
    EXPECT_EQ(t54b_2004_factor_array(1, 'A', 60, nullptr, nullptr, nullptr, 0, nullptr, nullptr),
              T54B_NULL_POINTER);
    EXPECT_EQ(t54b_2004_factor_array(0, 'A', 60, nullptr, nullptr, nullptr, 0, nullptr, nullptr),
              T54B_OK);
}

}  // namespace

namespace tickets {

t54b_2004_request Ticket(char commodity, int form, double density, double temperature) {
    t54b_2004_request r;
    t54b_2004_request_init(&r);
    r.commodity = commodity;
    r.density_form = form;
    r.density = density;
    r.temperature = temperature;
    return r;
}

t54b_2004_outcome Outcome() {
    t54b_2004_outcome o{};
    o.size = sizeof o;
    return o;
}

// The operators' ticket through the library: the figures explain and batch give.
TEST(Library2004Ticket, FromAnObservedDensityToTheVolumeAtTheBase) {
    t54b_2004_request r = Ticket('B', T54B_2004_RHO_OBSERVED, 827.3, 20);
    r.observed_temperature = 35;
    r.volume = 1000;
    t54b_2004_outcome o = Outcome();
    ASSERT_EQ(t54b_2004_calculate(&r, &o), T54B_OK) << o.message;
    EXPECT_EQ(o.ctpl_rounded, 0.99579);
    EXPECT_EQ(o.volume_base, 995.79);
    EXPECT_GT(o.iterations, 0);
    // The same ticket with the tank at the lab's temperature: the factor there.
    r.temperature = std::nan("");
    ASSERT_EQ(t54b_2004_calculate(&r, &o), T54B_OK) << o.message;
    EXPECT_EQ(o.ctpl_rounded, 0.98308);
}

TEST(Library2004Ticket, TheVolumeAtTheBaseIsRoundedAHalfToTheEven) {
    t54b_2004_request r = Ticket('B', T54B_2004_RHO15, 850, 25);
    r.volume = 150;  // 150 x 0.99167 = 148.7505
    t54b_2004_outcome o = Outcome();
    ASSERT_EQ(t54b_2004_calculate(&r, &o), T54B_OK);
    EXPECT_EQ(o.volume_base, 148.750);
}

struct RefusedTicket {
    const char* name;
    t54b_2004_request request;
    int status;
    const char* words;  // in the message, if any
};

class Library2004Refusal : public ::testing::TestWithParam<RefusedTicket> {};

TEST_P(Library2004Refusal, IsItsStatusWithItsMessageAndNoNumbers) {
    const RefusedTicket& c = GetParam();
    t54b_2004_outcome o = Outcome();
    EXPECT_EQ(t54b_2004_calculate(&c.request, &o), c.status);
    EXPECT_TRUE(std::isnan(o.ctpl_rounded));
    EXPECT_NE(std::string(o.message).find(c.words), std::string::npos) << o.message;
}

INSTANTIATE_TEST_SUITE_P(
    Tickets, Library2004Refusal,
    ::testing::Values(
        RefusedTicket{"Heavy", Ticket('B', T54B_2004_RHO15, 1300, 20), T54B_DENSITY_OUTSIDE_TABLE,
                      "610.6 to 1163.5 kg/m3"},
        RefusedTicket{"Hot", Ticket('B', T54B_2004_RHO15, 850, 151), T54B_TEMPERATURE_OUTSIDE_RANGE,
                      "-50 to 150 C"},
        RefusedTicket{"NoCommodity", Ticket('E', T54B_2004_RHO15, 850, 20), T54B_BAD_CHOICE, ""},
        RefusedTicket{"NoForm", Ticket('B', 9, 850, 20), T54B_BAD_CHOICE, ""},
        RefusedTicket{"AlphaForB",
                      [] {
                          t54b_2004_request r = Ticket('B', T54B_2004_RHO15, 850, 20);
                          r.alpha60 = 5e-4;
                          return r;
                      }(),
                      T54B_BAD_CHOICE, ""},
        RefusedTicket{"NoTemperature", Ticket('B', T54B_2004_RHO15, 850, std::nan("")),
                      T54B_NOT_FINITE, ""},
        RefusedTicket{"NegativeVolume",
                      [] {
                          t54b_2004_request r = Ticket('B', T54B_2004_RHO15, 850, 20);
                          r.volume = -1;
                          return r;
                      }(),
                      T54B_REFUSED, "volume"}),
    [](const ::testing::TestParamInfo<RefusedTicket>& c) { return std::string(c.param.name); });

TEST(Library2004Ticket, AnArrayGivesEachTicketWhatItGivesAlone) {
    std::vector<t54b_2004_request> requests = {Ticket('A', T54B_2004_RHO60, 850, 80),
                                               Ticket('B', T54B_2004_RHO15, 1300, 20),
                                               Ticket('D', T54B_2004_API60, 25, 100)};
    requests[0].base = 60;
    requests[0].celsius = 0;
    requests[2].base = 60;
    requests[2].celsius = 0;
    std::vector<t54b_2004_outcome> outcomes(requests.size(), Outcome());
    std::vector<int> status(requests.size());
    ASSERT_EQ(
        t54b_2004_calculate_array(requests.size(), requests.data(), outcomes.data(), status.data()),
        T54B_OK);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        t54b_2004_outcome alone = Outcome();
        EXPECT_EQ(status[i], t54b_2004_calculate(&requests[i], &alone));
        EXPECT_EQ(std::string(outcomes[i].message), alone.message);
        if (status[i] == T54B_OK) {
            EXPECT_EQ(outcomes[i].ctpl, alone.ctpl);
        }
    }
    EXPECT_EQ(status[1], T54B_DENSITY_OUTSIDE_TABLE);
    t54b_2004_outcome small = Outcome();
    small.size = 8;
    EXPECT_EQ(t54b_2004_calculate(&requests[0], &small), T54B_BAD_SIZE);
    EXPECT_STRNE(t54b_status_text(T54B_NO_CONVERGENCE), "");
}

}  // namespace tickets
