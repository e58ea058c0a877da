// The C library over the core and the form. No C++ exception leaves a function here.
#define TABLE54B_BUILDING
#include "lib/table54b.h"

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
    // Written as a negated "inside" test because comparisons with NaN are false: a NaN makes the
    // inner condition false and enters this branch. Two "outside" tests joined by || would let it
    // through to the calculation.
    if (!(density >= calc::kLowestDensity && density <= calc::kHighestDensity)) {
        // Only a density that has already failed pays for telling the two causes apart: 1200 gives
        // T54B_DENSITY_OUTSIDE_TABLE, an infinity gives T54B_NOT_FINITE.
        return std::isnan(density) || std::isinf(density) ? T54B_NOT_FINITE
                                                          : T54B_DENSITY_OUTSIDE_TABLE;
    }
    if (!std::isfinite(temperature)) return T54B_NOT_FINITE;
    const form::AlphaRule rule = alphaDecimals == calc::kPrintedAlphaDecimals
                                     ? form::AlphaRule::Printed
                                     : form::AlphaRule::Window;
    // The only write to vcf, so a refused cell leaves the caller's variable as it was.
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
    // The view is given its length of 1 because a lone char has no terminating NUL.
    const auto named = api2004::CommodityNamed(std::string_view(&commodity, 1));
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

}  // extern "C"
