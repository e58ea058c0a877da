// A successful calculation throws no C++ exception, in the library, the command line's batch
// and the window's steps: refusals are results. Every throw in the process is counted,
// wherever it comes from (the library's own code included), through __cxa_throw.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <table54b.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>

#include "calc/numeric_text.h"
#include "cli/batch.h"
#include "cli/locale_option.h"
#include "fake_controls.h"
#include "form/commands.h"
#include "recording_message_box.h"

namespace {
// Tests read it before and after a piece of work and use the difference. It also counts exceptions
// that are caught inside the code under test, which a try block around the call would miss.
long throws = 0;
}

// The C++ runtime's throw, counted and passed on.
namespace __cxxabiv1 {
// Being defined in the executable, this function is found before the runtime's when symbols are
// resolved dynamically, so throws in shared libraries arrive here too. The signature has to match
// the runtime's exactly. A bare "throw;" takes another runtime function and adds nothing to the
// count.
extern "C" void __cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
    ++throws;
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    // RTLD_NEXT looks for the next definition after this one. A plain lookup could find this
    // function again and recurse without end. The static keeps the address after the first throw.
    static const auto real = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    real(object, type, destroy);
    // The runtime's function unwinds the stack and does not come back. This tells the compiler
    // that the function has no normal end.
    __builtin_unreachable();
}
}  // namespace __cxxabiv1

namespace {

// One calculation's inputs as typed text, with its four switches. In the library test, printed
// selects alpha at seven decimals.
struct Ticket {
    std::string quantity, temperature, density;
    bool mass, air, menu, printed;
};

// Makes n inputs that are meant to compute, all inside the table's limits. The fixed seed gives
// the same tickets on each run with the same standard library, so a failure can be repeated.
std::vector<Ticket> ComputedTickets(int n) {
    std::mt19937 random(30);
    std::vector<Ticket> tickets;
    for (int i = 0; i < n; ++i) {
        const double q = std::uniform_real_distribution<double>(0, 1e5)(random);
        const double t = std::uniform_real_distribution<double>(-18, 95)(random);
        const double d = std::uniform_real_distribution<double>(0.66, 1.07)(random);
        char quantity[32], temperature[32], density[32];
        std::snprintf(quantity, sizeof quantity, "%.3f", q);
        std::snprintf(temperature, sizeof temperature, "%.1f", t);
        std::snprintf(density, sizeof density, "%.4f", d);
        // The switches are the four lowest bits of i, so each run of 16 tickets holds every
        // combination once. For i = 6, binary 0110, mass is off, air on, menu on and printed off.
        tickets.push_back({quantity, temperature, density, i % 2 == 1, i / 2 % 2 == 1,
                           i / 4 % 2 == 1, i / 8 % 2 == 1});
    }
    return tickets;
}

// The control for the whole file: if the replacement above were not in use, the counter would stay
// at zero and the other tests would pass without proving anything.
TEST(NoThrow, TheCounterSeesAThrow) {
    const long before = throws;
    EXPECT_THROW(calc::ParseNumber("no number"), std::exception);
    EXPECT_GT(throws, before);
}

TEST(NoThrow, TheLibrarysSuccessfulCalculationsThrowNothing) {
    const auto tickets = ComputedTickets(4000);
    t54b_result* result = t54b_result_new();
    long thrown = 0;
    int computed = 0;
    for (const Ticket& t : tickets) {
        t54b_request r;
        t54b_request_init(&r);
        r.quantity = t.quantity.c_str();
        r.temperature = t.temperature.c_str();
        r.density = t.density.c_str();
        r.mass = t.mass;
        r.air = t.air;
        r.menu = t.menu;
        r.alpha_decimals = t.printed ? 7 : 0;
        // Taken after the request is filled, so only the library's work lies between the two
        // readings. The single-factor call below falls inside the same span.
        const long before = throws;
        const bool ok = t54b_calculate(&r, result) == T54B_OK;
        double vcf = 0;
        t54b_vcf(850, 25, 0, &vcf);
        // A ticket that is refused is left out of the sum, since this test is about successful
        // calculations. The bound of 3900 out of 4000 keeps that exception small.
        if (!ok) continue;
        ++computed;
        thrown += throws - before;
    }
    EXPECT_GT(computed, 3900);
    EXPECT_EQ(thrown, 0) << "throws in " << computed << " computed tickets";
    t54b_result_free(result);
}

// Refusals are results too: inputs of every kind the window refuses, under separators that
// read back plainly and one that takes part in a number, throw nothing on the way to their
// message.
TEST(NoThrow, RefusedInputsThrowNothingEither) {
    // Each list ends with a value that is acceptable with a decimal point, so one bad input at a
    // time is covered as well as several together. With both separators and the four kinds this
    // makes 13440 windows.
    const char* quantities[] = {"", "abc", "-1", "1e400", "inf", "1,5", "120"};
    const char* temperatures[] = {"", "abc", "-40.1", "96", "1e400", "25.0"};
    const char* densities[] = {"", "abc", "0.6499", "1.0751", "-0.8", "1e400", "0", "0.8500"};
    const char* corrections[] = {nullptr, "abc", "0.9", "1e400", "-1e308"};
    form::testing::RecordingMessageBox messages;
    long refused = 0;
    const long before = throws;
    for (const char* separator : {".", "5"}) {
        const calc::NumberFormat format{separator, "", 0};
        for (const char* q : quantities) {
            for (const char* t : temperatures) {
                for (const char* d : densities) {
                    for (const char* c : corrections) {
                        // Two switches in one number: bit 0 selects mass and bit 1 air, so 3 is
                        // mass in air.
                        for (const int kind : {0, 1, 2, 3}) {
                            form::testing::FakeControls window;
                            if (kind & 1) form::SwitchToMass(window);
                            window.basis =
                                kind & 2 ? form::DensityBasis::Air : form::DensityBasis::Vacuum;
                            window.Set(form::Control::Text1, q);
                            window.Set(form::Control::Combo2, t);
                            window.Set(form::Control::Combo1, d);
                            // A null correction leaves the window's own value in place.
                            if (c != nullptr) window.Set(form::Control::Combo3, c);
                            form::CalculateInWindow(window, messages, format,
                                                    form::CalculationVersion::Button);
                            // Counts windows that showed at least one message, not the messages.
                            // The list is cleared afterwards so that the next window starts empty.
                            refused += !messages.shown.empty();
                            messages.shown.clear();
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(refused, 5000);
    EXPECT_EQ(throws - before, 0);

    std::string csv = "quantity,temperature,density,mode,basis,correction,edition\n";
    // Makes 7 x 8 x 2 = 112 rows. The first kind has a correction that is no number, the second a
    // temperature too large for a double. The unquoted "1,5" splits into two fields, so its rows
    // are also one field too long.
    for (const char* q : quantities) {
        for (const char* d : densities) {
            csv += std::string(q) + ",25.0," + d + ",,air,abc,\n";
            csv += std::string(q) + ",1e400," + d + ",,,,2004\n";
        }
    }
    std::istringstream in(csv);
    std::ostringstream out;
    cli::BatchSummary summary;
    const long beforeBatch = throws;
    cli::RunBatch(in, out, cli::kPlainFormat, false, &summary);
    // Rows that were read but not computed. Nearly all 112 have to be refused, otherwise a count
    // of zero throws would say little about refusals.
    EXPECT_GT(summary.rows - summary.computed, 100);
    EXPECT_EQ(throws - beforeBatch, 0);
}

TEST(NoThrow, TheBatchsComputedRowsThrowNothing) {
    std::string csv = "quantity,temperature,density,mode,basis\n";
    for (const Ticket& t : ComputedTickets(4000)) {
        // Leaves the tickets with both upper switches off, which are 4 in every 16, or 1000 of the
        // 4000.
        if (t.menu || t.printed) continue;  // the batch runs CALCULATE with the window's rule
        csv += t.quantity + "," + t.temperature + "," + t.density + "," +
               (t.mass ? "mass" : "volume") + "," + (t.air ? "air" : "vacuum") + "\n";
    }
    std::istringstream in(csv);
    std::ostringstream out;
    cli::BatchSummary summary;
    const long before = throws;
    cli::RunBatch(in, out, cli::kPlainFormat, false, &summary);
    // Every row has to compute before the zero below can stand for successful rows. On failure the
    // start of the output shows which row was refused and why.
    ASSERT_EQ(summary.computed, summary.rows) << out.str().substr(0, 2000);
    EXPECT_GT(summary.computed, 500);
    EXPECT_EQ(throws - before, 0);
}

TEST(NoThrow, TheWindowsSuccessfulStepsThrowNothing) {
    form::testing::RecordingMessageBox messages;
    long thrown = 0;
    for (const Ticket& t : ComputedTickets(2000)) {
        form::testing::FakeControls c;
        if (t.mass) form::SwitchToMass(c);
        c.Set(form::Control::Text1, t.quantity);
        c.Set(form::Control::Combo2, t.temperature);
        c.Set(form::Control::Combo1, t.density);
        // Taken after the controls are filled, so throws while setting up the window are not
        // charged to the calculation.
        const long before = throws;
        form::CalculateInWindow(
            c, messages, calc::NumberFormat{},
            t.menu ? form::CalculationVersion::Menu : form::CalculationVersion::Button);
        // No message means that the calculation succeeded; only then do its throws count.
        if (messages.shown.empty()) thrown += throws - before;
        messages.shown.clear();
    }
    EXPECT_EQ(thrown, 0);
}

}  // namespace
