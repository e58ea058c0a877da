// The C library over the core and the form. No C++ exception leaves a function here.
#define TABLE54B_BUILDING
#include "lib/table54b.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "calc/api2004_tables.h"
#include "calc/calc_error.h"
#include "calc/vcf54b.h"
#include "form/calc_result.h"
#include "form/explain.h"
#ifndef _WIN32
#include "form/locale_names.h"
#endif
#include "form/ticket_2004.h"
#include "form/window_factor.h"
#include "table54b/version.h"

// C callers hold this only as an opaque pointer. The text functions return c_str() pointers into
// it, so t54b_calculate on the same object, or freeing it, ends the life of those pointers.
struct t54b_result {
    form::CalcResult result;
};

// One object serves many array calls. Its storage grows to the largest n so far and is then
// reused, which is why the filled part is tracked separately from the vector's size.
struct t54b_results {
    struct Entry {
        // Indexed by the T54B_FIELD_* number, which is also the index into form::kResultColumns,
        // so the order of that table is part of the C interface.
        std::array<std::string, form::kResultColumns.size()> texts;
        int messageNumber = 0;
        std::string message;
    };
    std::vector<Entry> entries;
    // Entries from the last call with usable arguments. It can be smaller than entries.size(), and
    // the accessors check an index against this one.
    std::size_t count = 0;
};

namespace {

constexpr auto kOutsideTableText = calc::Joined(
    {"the density is outside ",
     calc::DensityRangeText(calc::kTable54b, calc::DensityUnit::KgPerM3, 0).view(), " kg/m3"});

// The first version's request ends with group_size.
constexpr std::size_t kFirstRequestSize = offsetof(t54b_request, group_size) + sizeof(int);

// Shared by the single, array and text-based calls, so that they accept the same two values.
// Factor relies on it: there, any value other than kPrintedAlphaDecimals would quietly select the
// window's rule.
int CheckDecimals(int alphaDecimals) {
    return alphaDecimals == 0 || alphaDecimals == calc::kPrintedAlphaDecimals
               ? T54B_OK
               : T54B_BAD_ALPHA_DECIMALS;
}

// The checks in the order that costs a good call least: one comparison pair for the density
// (a NaN and the infinities fail it too), one test of the temperature.
inline int Factor(double density, double temperature, int alphaDecimals, double& vcf) {
    if (!calc::kTable54b.Covers(density)) {
        return std::isnan(density) || std::isinf(density) ? T54B_NOT_FINITE
                                                          : T54B_DENSITY_OUTSIDE_TABLE;
    }
    if (!std::isfinite(temperature)) return T54B_NOT_FINITE;
    const form::AlphaRule rule = alphaDecimals == calc::kPrintedAlphaDecimals
                                     ? form::AlphaRule::Printed
                                     : form::AlphaRule::Window;
    vcf = form::WindowFactor(form::AlphaOf(density, rule), temperature);
    return T54B_OK;
}

// The request as the form takes it, or the status that refuses it.
struct Read {
    // request and format mean something only while this is T54B_OK; each refusal returns them
    // default-made.
    int status = T54B_OK;
    form::CalcRequest request;
    calc::NumberFormat format;
};

// Turns the C struct into the form's types for t54b_calculate, t54b_explain and
// t54b_calculate_array, so all three refuse the same requests with the same status. The first
// failed check decides: null request, size, required texts, alpha decimals, then separators.
Read ReadRequest(const t54b_request* r) {
    Read read;
    if (r == nullptr) return {T54B_NULL_POINTER, {}, {}};
    // Must come before any other field is read, since a smaller struct may end before that field.
    // With 8-byte pointers and size_t and 4-byte int, group_size starts at byte 72, so the least
    // size accepted is 76, although sizeof with padding is 80.
    if (r->size < kFirstRequestSize) return {T54B_BAD_SIZE, {}, {}};
    if (r->quantity == nullptr || r->temperature == nullptr || r->density == nullptr) {
        return {T54B_NULL_POINTER, {}, {}};
    }
    if (const int status = CheckDecimals(r->alpha_decimals); status != T54B_OK) {
        return {status, {}, {}};
    }
    read.request.quantity = r->quantity;
    read.request.temperature = r->temperature;
    read.request.density = r->density;
    // A null correction leaves the default that form::CalcRequest starts with.
    if (r->correction != nullptr) read.request.correction = r->correction;
    read.request.mass = r->mass != 0;
    read.request.air = r->air != 0;
    read.request.menu = r->menu != 0;
    read.request.printed = r->alpha_decimals == calc::kPrintedAlphaDecimals;
    read.format.decimal = r->decimal_separator != nullptr ? r->decimal_separator : ".";
    read.format.group = r->group_separator != nullptr ? r->group_separator : "";
    // Without a group separator the group size is forced to 0 whatever the caller set: "," with 3
    // stays 3, but "" with 3 becomes 0.
    read.format.groupSize = read.format.group.empty() ? 0 : r->group_size;
    // Takes the raw pointers, because t54b_separator_rule puts in the same defaults for null as
    // the lines above. The two places must keep the same defaults, or a pair could be checked as
    // one thing and used as another.
    if (t54b_separator_rule(r->decimal_separator, r->group_separator) != nullptr) {
        return {T54B_BAD_SEPARATOR, {}, {}};
    }
    return read;
}

namespace api2004 = calc::api2004;

// The switch has no default, so a compiler can warn when a new Fault is not handled. The return
// after it covers a value that matches none of the cases.
int StatusOf(api2004::Fault fault) {
    switch (fault) {
        case api2004::Fault::None:
            return T54B_OK;
        case api2004::Fault::Temperature:
            return T54B_TEMPERATURE_OUTSIDE_RANGE;
        case api2004::Fault::Pressure:
            return T54B_PRESSURE_OUTSIDE_RANGE;
        case api2004::Fault::Density:
            return T54B_DENSITY_OUTSIDE_TABLE;
        case api2004::Fault::Alpha:
            return T54B_ALPHA_OUTSIDE_RANGE;
        case api2004::Fault::NoConvergence:
            return T54B_NO_CONVERGENCE;
    }
    return T54B_INTERNAL_ERROR;
}

// The commodity and base of a 2004 call, or the status that refuses them.
int Choice2004(char commodity, int base, api2004::Commodity& c) {
    const auto named = api2004::CommodityOfLetter(commodity);
    if (!named || !api2004::IsBase(base)) return T54B_BAD_CHOICE;
    c = *named;
    return T54B_OK;
}

// One 2004 cell: the inputs finite, then the procedure.
template <typename Procedure>
int Cell2004(Procedure procedure, api2004::Commodity c, int base, double density,
             double temperature, double pressure, double alpha60, double& out) {
    if (!std::isfinite(density) || !std::isfinite(temperature) || !std::isfinite(pressure) ||
        !std::isfinite(alpha60)) {
        return T54B_NOT_FINITE;
    }
    return StatusOf(procedure(c, base, density, temperature, pressure, alpha60, out));
}

// One 2004 call: the choice, then the cell; `out` is written only when it has a value.
template <typename Procedure>
int One2004(Procedure procedure, char commodity, int base, double density, double temperature,
            double pressure, double alpha60, double* out) {
    if (out == nullptr) return T54B_NULL_POINTER;
    api2004::Commodity c{};
    if (const int bad = Choice2004(commodity, base, c); bad != T54B_OK) return bad;
    // The procedure writes into a local, so anything it leaves there on a failure does not reach
    // the caller's *out.
    double value = 0;
    const int status = Cell2004(procedure, c, base, density, temperature, pressure, alpha60, value);
    if (status == T54B_OK) *out = value;
    return status;
}

// The choice is checked once for the whole call, as commodity and base are common to the cells;
// after that each cell succeeds or fails by itself. A bad choice is reported even when n is 0, and
// before any null array.
template <typename Procedure>
int Array2004(Procedure procedure, size_t n, char commodity, int base, const double* density,
              const double* temperature, const double* pressure, double alpha60, double* out,
              int* status) {
    api2004::Commodity c{};
    if (const int bad = Choice2004(commodity, base, c); bad != T54B_OK) return bad;
    if (n > 0 &&
        (density == nullptr || temperature == nullptr || out == nullptr || status == nullptr)) {
        return T54B_NULL_POINTER;
    }
    for (size_t i = 0; i < n; ++i) {
        double value = 0;
        // A null pressure array means 0 psig for each cell, so it is left out of the null check
        // above.
        status[i] = Cell2004(procedure, c, base, density[i], temperature[i],
                             pressure != nullptr ? pressure[i] : 0.0, alpha60, value);
        out[i] = status[i] == T54B_OK ? value : std::nan("");
    }
    return T54B_OK;
}

constexpr std::size_t kFirst2004RequestSize = offsetof(t54b_2004_request, volume) + sizeof(double);
constexpr std::size_t kFirst2004OutcomeSize = sizeof(t54b_2004_outcome);

// A request's ticket, or the status that refuses the call before any calculation.
int Request2004Of(const t54b_2004_request& r, form::Request2004& q) {
    using Density = form::Request2004::Density;
    const auto named = api2004::CommodityOfLetter(r.commodity);
    if (!named || !api2004::IsBase(r.base) || r.density_form < T54B_2004_RHO60 ||
        r.density_form > T54B_2004_RHO20 || r.pressure_unit < T54B_PSI ||
        r.pressure_unit > T54B_KPA) {
        return T54B_BAD_CHOICE;
    }
    q.commodity = *named;
    q.kind = static_cast<Density>(r.density_form);  // the forms in Density's order
    const bool observed =
        r.density_form >= T54B_2004_RHO_OBSERVED && r.density_form <= T54B_2004_RD_OBSERVED;
    // NaN says "none" where a value may be left out; an infinity is never a value.
    for (const double x : {r.temperature, r.observed_temperature, r.volume}) {
        if (std::isinf(x)) return T54B_NOT_FINITE;
    }
    for (const double x : {r.density, r.pressure, r.observed_pressure, r.alpha60}) {
        if (!std::isfinite(x)) return T54B_NOT_FINITE;
    }
    const bool observedGiven = !std::isnan(r.observed_temperature);
    const bool tankGiven = !std::isnan(r.temperature);
    if (observed ? !observedGiven && !tankGiven : !tankGiven) return T54B_NOT_FINITE;
    // A value the ticket would not use is refused, as the command line refuses its option.
    if (!observed && (observedGiven || r.observed_pressure != 0)) return T54B_BAD_CHOICE;
    if (observed && !observedGiven && r.observed_pressure != 0) return T54B_BAD_CHOICE;
    if (observed && observedGiven && !tankGiven && r.pressure != 0) return T54B_BAD_CHOICE;
    if (q.commodity != api2004::Commodity::C && r.alpha60 != 0) return T54B_BAD_CHOICE;
    q.density = r.density;
    if (!std::isnan(r.temperature)) q.temperature = r.temperature;
    if (observedGiven) q.observedTemperature = r.observed_temperature;
    q.pressure = r.pressure;
    q.observedPressure = r.observed_pressure;
    q.celsius = r.celsius != 0;
    q.unit = static_cast<form::PressureUnit>(r.pressure_unit);
    if (q.commodity == api2004::Commodity::C) q.alpha60 = r.alpha60;
    q.base = r.base;
    if (!std::isnan(r.volume)) q.volume = r.volume;
    return T54B_OK;
}

int Ticket2004(const t54b_2004_request& r, t54b_2004_outcome& out) {
    const double none = std::nan("");
    out.rho60 = out.density_base = out.ctl = out.fp = out.cpl = out.ctpl = none;
    out.ctpl_rounded = out.volume_base = none;
    out.iterations = 0;
    out.message[0] = '\0';
    form::Request2004 q;
    if (const int bad = Request2004Of(r, q); bad != T54B_OK) return bad;
    const form::Ticket2004 t = form::Calculate2004(q);
    if (t.message) {
        const std::size_t n = std::min(t.message->size(), sizeof out.message - 1);
        std::memcpy(out.message, t.message->data(), n);
        out.message[n] = '\0';
        return t.fault == api2004::Fault::None ? T54B_REFUSED : StatusOf(t.fault);
    }
    const form::Outcome2004& o = *t.outcome;
    out.rho60 = o.rho60;
    out.density_base = o.densityBase;
    out.ctl = o.ctl;
    out.fp = o.fp;
    out.cpl = o.cpl;
    out.ctpl = o.ctpl;
    out.ctpl_rounded = o.ctplRounded;
    out.volume_base = o.volumeBase.value_or(none);
    out.iterations = o.iterations;
    return T54B_OK;
}

// Keeps exceptions from crossing into C callers by turning them into statuses. The bad_alloc
// handler has to stand before the catch-all, or lack of memory would be reported as an internal
// error. As the function is noexcept, an exception escaping it would end the program.
template <typename Work>
int Guarded(Work work) noexcept {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return T54B_OUT_OF_MEMORY;
    } catch (...) {
        return T54B_INTERNAL_ERROR;
    }
}

}  // namespace

extern "C" {

const char* t54b_version(void) { return TABLE54B_VERSION; }

int t54b_vcf(double density_kg_m3, double temperature_c, int alpha_decimals, double* vcf) {
    if (vcf == nullptr) return T54B_NULL_POINTER;
    if (const int status = CheckDecimals(alpha_decimals); status != T54B_OK) return status;
    return Guarded([&] {
        double factor = 0;
        const int status = Factor(density_kg_m3, temperature_c, alpha_decimals, factor);
        // Copied only on success, which keeps the promise that *vcf is untouched with any other
        // status.
        if (status == T54B_OK) *vcf = factor;
        return status;
    });
}

int t54b_vcf_array(size_t n, const double* density_kg_m3, const double* temperature_c,
                   int alpha_decimals, double* vcf, int* status) {
    // Checked before the arrays, so a bad value is reported even for n of 0. Null arrays are
    // accepted when n is 0, because the loop then reads nothing.
    if (const int bad = CheckDecimals(alpha_decimals); bad != T54B_OK) return bad;
    if (n > 0 && (density_kg_m3 == nullptr || temperature_c == nullptr || vcf == nullptr ||
                  status == nullptr)) {
        return T54B_NULL_POINTER;
    }
    return Guarded([&] {
        for (size_t i = 0; i < n; ++i) {
            double factor = std::nan("");
            status[i] = Factor(density_kg_m3[i], temperature_c[i], alpha_decimals, factor);
            // A failed cell gets NaN rather than a stale number, so a caller who skips status[]
            // still sees that there is no factor.
            vcf[i] = status[i] == T54B_OK ? factor : std::nan("");
        }
        return T54B_OK;
    });
}

void t54b_request_init(t54b_request* request) {
    if (request == nullptr) return;
    std::memset(request, 0, sizeof *request);
    // Set after the memset, which would otherwise wipe it; ReadRequest refuses a size of 0.
    request->size = sizeof *request;
}

// The nothrow form gives a null pointer when the allocation fails, instead of an exception that C
// code could not catch.
t54b_result* t54b_result_new(void) { return new (std::nothrow) t54b_result(); }

void t54b_result_free(t54b_result* result) { delete result; }

// A request that ReadRequest refuses leaves the result object alone, so its accessors still give
// the previous calculation. T54B_REFUSED is different: there the result is replaced and carries
// the message.
int t54b_calculate(const t54b_request* request, t54b_result* result) {
    if (result == nullptr) return T54B_NULL_POINTER;
    return Guarded([&] {
        const Read read = ReadRequest(request);
        if (read.status != T54B_OK) return read.status;
        result->result = form::ResultsOf(read.request, read.format);
        return result->result.message ? T54B_REFUSED : T54B_OK;
    });
}

const char* t54b_result_text(const t54b_result* result, int field) {
    if (result == nullptr) return nullptr;
    if (field < 0 || static_cast<std::size_t>(field) >= form::kResultColumns.size()) return "";
    if (result->result.message) return "";
    // Each column holds a pointer to a member of CalcResult, so the field number picks the string
    // without a switch.
    return (result->result.*form::kResultColumns[static_cast<std::size_t>(field)].text).c_str();
}

int t54b_result_message_number(const t54b_result* result) {
    return result != nullptr && result->result.message ? result->result.message->number : 0;
}

const char* t54b_result_message_title(const t54b_result* result) {
    if (result == nullptr || !result->result.message) return "";
    return result->result.message->title.c_str();
}

const char* t54b_result_message_text(const t54b_result* result) {
    if (result == nullptr || !result->result.message) return "";
    return result->result.message->prompt.c_str();
}

// The whole calculation and its JSON text are made on each call, also when the caller only asks
// for the length with capacity 0.
int t54b_explain(const t54b_request* request, char* json, size_t capacity, size_t* length) {
    return Guarded([&] {
        const Read read = ReadRequest(request);
        if (read.status != T54B_OK) return read.status;
        const form::Explanation e = form::Explain(read.request, read.format);
        const std::string text = form::ExplanationJson(e);
        // Set before the buffer is judged, so the caller learns the needed length from a
        // T54B_BUFFER_TOO_SMALL return.
        if (length != nullptr) *length = text.size();
        // The extra 1 is for the NUL: a text of 200 bytes needs a capacity of 201, and exactly 200
        // is refused.
        if (json == nullptr || capacity < text.size() + 1) return T54B_BUFFER_TOO_SMALL;
        std::memcpy(json, text.c_str(), text.size() + 1);
        // A refused input has its message written as JSON by now, so json is filled for
        // T54B_REFUSED as well.
        return e.message ? T54B_REFUSED : T54B_OK;
    });
}

t54b_results* t54b_results_new(void) { return new (std::nothrow) t54b_results(); }

void t54b_results_free(t54b_results* results) { delete results; }

int t54b_calculate_array(size_t n, const t54b_request* requests, t54b_results* results,
                         int* status) {
    // An empty call is good even with null pointers. It still resets count, so that the entries of
    // an earlier call are no longer visible.
    if (n == 0) {
        if (results != nullptr) results->count = 0;
        return T54B_OK;
    }
    if (requests == nullptr || results == nullptr || status == nullptr) return T54B_NULL_POINTER;
    // The caller's idea of the struct's size, not this library's, sets the distance between
    // requests. Only the first one is read for it, so the whole array must be of one struct
    // version.
    const std::size_t stride = requests->size;
    if (stride < kFirstRequestSize) return T54B_BAD_SIZE;
    return Guarded([&] {
        // Grows but does not shrink, so the strings of earlier entries can be reused. It comes
        // before count is set: if memory runs out here, count still describes the previous call.
        if (results->entries.size() < n) results->entries.resize(n);
        results->count = n;
        form::CalcOutcome outcome;
        for (std::size_t i = 0; i < n; ++i) {
            // Steps in bytes, because indexing requests[i] would use this library's sizeof. For a
            // caller whose struct is 96 bytes, request 2 lies at byte 192.
            const auto* request = reinterpret_cast<const t54b_request*>(
                reinterpret_cast<const char*>(requests) + i * stride);
            t54b_results::Entry& entry = results->entries[i];
            // The entry may hold texts from an earlier call. It is emptied before the request is
            // read, so a bad or refused request shows "" and message number 0 or its own message,
            // not old results.
            entry.messageNumber = 0;
            entry.message.clear();
            for (std::string& text : entry.texts) text.clear();
            const Read read = ReadRequest(request);
            status[i] = read.status;
            // One bad request does not stop the others; its status is already stored and its entry
            // is blank.
            if (read.status != T54B_OK) continue;
            form::Calculate(read.request, read.format, outcome);
            if (outcome.message) {
                entry.messageNumber = static_cast<int>(*outcome.message);
                entry.message = form::TextOf(*outcome.message, outcome.range).prompt;
                status[i] = T54B_REFUSED;
                continue;
            }
            // Reached only without a message, so an entry holds either result texts or a message,
            // not both. The label tells ShownTextTo which column to write.
            for (std::size_t f = 0; f < form::kResultColumns.size(); ++f) {
                form::ShownTextTo(entry.texts[f], outcome, form::kResultColumns[f].label,
                                  read.format);
            }
        }
        return T54B_OK;
    });
}

size_t t54b_results_count(const t54b_results* results) {
    return results != nullptr ? results->count : 0;
}

const char* t54b_results_text(const t54b_results* results, size_t i, int field) {
    // The index is checked against count, not the vector's size: after a call with 100 requests
    // and then one with 10, entry 50 still exists in memory but gives "" here.
    if (results == nullptr || i >= results->count || field < 0 ||
        static_cast<std::size_t>(field) >= form::kResultColumns.size()) {
        return "";
    }
    return results->entries[i].texts[static_cast<std::size_t>(field)].c_str();
}

int t54b_results_message_number(const t54b_results* results, size_t i) {
    return results != nullptr && i < results->count ? results->entries[i].messageNumber : 0;
}

const char* t54b_results_message_text(const t54b_results* results, size_t i) {
    if (results == nullptr || i >= results->count) return "";
    return results->entries[i].message.c_str();
}

// ReadRequest uses this same function, so a pair that gives NULL here is not refused with
// T54B_BAD_SEPARATOR by a calculation. Two null pointers are judged as "." and "".
const char* t54b_separator_rule(const char* decimal_separator, const char* group_separator) {
    return calc::SeparatorFault(decimal_separator != nullptr ? decimal_separator : ".",
                                group_separator != nullptr ? group_separator : "");
}

// This call and its inverse below share One2004 and differ only in the procedure handed over, so
// checks and statuses are the same for both.
int t54b_2004_factor(char commodity, int base, double density, double temperature,
                     double pressure_psig, double alpha60, double* ctpl) {
    return One2004(api2004::FactorToBase, commodity, base, density, temperature, pressure_psig,
                   alpha60, ctpl);
}

int t54b_2004_density_at_base(char commodity, int base, double observed_density, double temperature,
                              double pressure_psig, double alpha60, double* density) {
    return One2004(api2004::DensityAtBase, commodity, base, observed_density, temperature,
                   pressure_psig, alpha60, density);
}

// Does its own checks rather than going through One2004, since the table's name stands in for
// commodity and base, and there is no pressure or alpha60 argument. An unknown name is reported
// before a number that is not finite.
int t54b_2004_table(const char* table, double x, double temperature, double* cell) {
    if (table == nullptr || cell == nullptr) return T54B_NULL_POINTER;
    const auto named = api2004::TableNamed(table);
    if (!named) return T54B_BAD_CHOICE;
    if (!std::isfinite(x) || !std::isfinite(temperature)) return T54B_NOT_FINITE;
    double value = 0;
    api2004::Fault fault = api2004::CellOf(*named, x, temperature, value);
    // A table has a density's cell or none: one found from it that never settles in the
    // range is outside the table, as the header says.
    if (fault == api2004::Fault::NoConvergence) fault = api2004::Fault::Density;
    const int status = StatusOf(fault);
    if (status == T54B_OK) *cell = value;
    return status;
}

int t54b_2004_factor_array(size_t n, char commodity, int base, const double* density,
                           const double* temperature, const double* pressure_psig, double alpha60,
                           double* out, int* status) {
    return Array2004(api2004::FactorToBase, n, commodity, base, density, temperature, pressure_psig,
                     alpha60, out, status);
}

// As in the factor's array call, but density[i] is the observed density and out[i] the density at
// the base.
int t54b_2004_density_at_base_array(size_t n, char commodity, int base,
                                    const double* observed_density, const double* temperature,
                                    const double* pressure_psig, double alpha60, double* out,
                                    int* status) {
    return Array2004(api2004::DensityAtBase, n, commodity, base, observed_density, temperature,
                     pressure_psig, alpha60, out, status);
}

void t54b_2004_request_init(t54b_2004_request* request) {
    if (request == nullptr) return;
    std::memset(request, 0, sizeof *request);
    request->size = sizeof *request;
    request->commodity = 'B';
    request->density_form = T54B_2004_RHO15;
    request->temperature = std::nan("");
    request->observed_temperature = std::nan("");
    request->celsius = 1;
    request->pressure_unit = T54B_PSI;
    request->base = 15;
    request->volume = std::nan("");
}

int t54b_2004_calculate(const t54b_2004_request* request, t54b_2004_outcome* outcome) {
    if (request == nullptr || outcome == nullptr) return T54B_NULL_POINTER;
    if (request->size < kFirst2004RequestSize || outcome->size < kFirst2004OutcomeSize) {
        return T54B_BAD_SIZE;
    }
    return Guarded([&] { return Ticket2004(*request, *outcome); });
}

int t54b_2004_calculate_array(size_t n, const t54b_2004_request* requests,
                              t54b_2004_outcome* outcomes, int* status) {
    if (n == 0) return T54B_OK;
    if (requests == nullptr || outcomes == nullptr || status == nullptr) return T54B_NULL_POINTER;
    const std::size_t stride = requests->size, outStride = outcomes->size;
    if (stride < kFirst2004RequestSize || outStride < kFirst2004OutcomeSize) return T54B_BAD_SIZE;
    return Guarded([&] {
        for (std::size_t i = 0; i < n; ++i) {
            const auto* r = reinterpret_cast<const t54b_2004_request*>(
                reinterpret_cast<const char*>(requests) + i * stride);
            auto* o = reinterpret_cast<t54b_2004_outcome*>(reinterpret_cast<char*>(outcomes) +
                                                           i * outStride);
            status[i] = Ticket2004(*r, *o);
        }
        return T54B_OK;
    });
}

const char* t54b_status_text(int status) {
    switch (status) {
        case T54B_OK:
            return "done";
        case T54B_DENSITY_OUTSIDE_TABLE:
            return kOutsideTableText.c_str();
        case T54B_NOT_FINITE:
            return "a NaN or an infinite number was given";
        case T54B_BAD_ALPHA_DECIMALS:
            return "alpha_decimals must be 0 or 7";
        case T54B_NULL_POINTER:
            return "a pointer that must not be null was null";
        case T54B_REFUSED:
            return "the input is refused";
        case T54B_BAD_SIZE:
            return "a struct's size is smaller than its first version";
        case T54B_BUFFER_TOO_SMALL:
            return "the buffer cannot hold the text";
        case T54B_OUT_OF_MEMORY:
            return "out of memory";
        case T54B_INTERNAL_ERROR:
            return "the calculation failed";
        case T54B_BAD_SEPARATOR:
            return "numbers do not read back under these separators";
        case T54B_TEMPERATURE_OUTSIDE_RANGE:
            return api2004::TextOf(api2004::Fault::Temperature);
        case T54B_PRESSURE_OUTSIDE_RANGE:
            return api2004::TextOf(api2004::Fault::Pressure);
        case T54B_ALPHA_OUTSIDE_RANGE:
            return api2004::TextOf(api2004::Fault::Alpha);
        case T54B_NO_CONVERGENCE:
            return api2004::TextOf(api2004::Fault::NoConvergence);
        case T54B_BAD_CHOICE:
            return "no such commodity (A, B, C, D), base (60, 15, 20), form, unit or table";
        default:
            return "";
    }
}

const char* t54b_2004_status_text(int status) {
    if (status == T54B_DENSITY_OUTSIDE_TABLE) return api2004::TextOf(api2004::Fault::Density);
    return t54b_status_text(status);
}

int t54b_locale_format(const char* name, char* decimal, size_t decimal_capacity, char* group,
                       size_t group_capacity, int* group_size) {
    if (name == nullptr || decimal == nullptr || group == nullptr || group_size == nullptr) {
        return T54B_NULL_POINTER;
    }
    return Guarded([&] {
        std::optional<calc::NumberFormat> format;
#ifdef _WIN32
        const std::string_view n(name);
        if (n == "C" || n == "POSIX") format = calc::NumberFormat{".", "", 0};
#else
        format = form::FormatOfLocaleName(name);
#endif
        if (!format) return T54B_BAD_CHOICE;
        const std::string groupText = format->groupSize > 0 ? format->group : std::string();
        if (format->decimal.size() + 1 > decimal_capacity ||
            groupText.size() + 1 > group_capacity) {
            return T54B_BUFFER_TOO_SMALL;
        }
        std::memcpy(decimal, format->decimal.c_str(), format->decimal.size() + 1);
        std::memcpy(group, groupText.c_str(), groupText.size() + 1);
        *group_size = format->groupSize;
        return T54B_OK;
    });
}

}  // extern "C"
