#include "cli/commands_2004.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <string>

#include "calc/api2004.h"
#include "calc/api2004_tables.h"
#include "cli/csv.h"
#include "cli/tables_2004.h"
#include "form/calc_result.h"
#include "form/explain_2004.h"
#include "form/ticket_2004.h"

namespace cli {
namespace {

namespace api = calc::api2004;
constexpr int kRefused = 2;

double NumberOption(const Arguments& a, const std::string& name, const calc::NumberFormat& format) {
    if (const std::optional<double> x = calc::ReadNumber(a.values.at(name), format)) return *x;
    throw UsageError("--" + name + " takes a number, not \"" + Echo(a.values.at(name)) + "\"");
}

std::optional<double> OptionalNumber(const Arguments& a, const std::string& name,
                                     const calc::NumberFormat& format) {
    if (!a.values.contains(name)) return std::nullopt;
    return NumberOption(a, name, format);
}

// The commodity of a 2004 verb: B, the refined products of Table 54B, unless told.
api::Commodity CommodityOption(const Arguments& a) {
    const std::string name = a.values.contains("commodity") ? a.values.at("commodity") : "B";
    const auto c = api::CommodityNamed(name);
    if (!c) throw UsageError("--commodity takes A, B, C or D, not \"" + Echo(name) + "\"");
    return *c;
}

// An option the request does not use is refused, not ignored.
void Unused(const Arguments& a, std::initializer_list<const char*> names, const std::string& why) {
    for (const char* name : names) {
        if (a.Has(name)) throw UsageError("--" + std::string(name) + " " + why);
    }
}

form::Request2004 RequestOf(const Arguments& a, const calc::NumberFormat& format) {
    using Density = form::Request2004::Density;
    Unused(a, {"quantity", "density", "correction", "mass", "air", "menu", "printed", "grouping"},
           "is not an option of explain --edition 2004");
    form::Request2004 q;
    q.commodity = CommodityOption(a);
    constexpr std::array<std::pair<const char*, Density>, 8> kDensities = {{
        {"rho60", Density::Rho60},
        {"api60", Density::Api60},
        {"rd60", Density::Rd60},
        {"rho-observed", Density::RhoObserved},
        {"api-observed", Density::ApiObserved},
        {"rd-observed", Density::RdObserved},
        {"rho15", Density::Rho15},
        {"rho20", Density::Rho20},
    }};
    for (const auto& [name, kind] : kDensities) {
        if (!a.values.contains(name)) continue;
        if (q.kind != Density::None) throw UsageError("give one density, not two");
        q.kind = kind;
        q.density = NumberOption(a, name, format);
    }
    if (a.values.contains("round")) {
        if (!a.values.contains("resolution")) throw UsageError("--round needs --resolution");
        if (q.kind != Density::None) throw UsageError("--round takes no density");
        Unused(a,
               {"commodity", "temperature", "observed-temperature", "unit", "pressure",
                "observed-pressure", "pressure-unit", "alpha60", "base", "volume"},
               "is not used by --round");
        q.rounding =
            std::pair{NumberOption(a, "round", format), NumberOption(a, "resolution", format)};
        return q;
    }
    Unused(a, {"resolution"}, "goes with --round");
    const bool observed = q.kind == Density::RhoObserved || q.kind == Density::ApiObserved ||
                          q.kind == Density::RdObserved;
    if (q.kind == Density::None) {
        Unused(a,
               {"commodity", "observed-temperature", "pressure", "observed-pressure",
                "pressure-unit", "alpha60", "base", "volume"},
               "needs a density (--temperature alone converts it to IPTS-68)");
    }
    if (!observed) {
        Unused(a, {"observed-temperature", "observed-pressure"}, "goes with an observed density");
    } else if (a.Has("observed-pressure") && !a.Has("observed-temperature")) {
        throw UsageError("--observed-pressure goes with --observed-temperature");
    } else if (a.Has("observed-temperature") && a.Has("pressure") && !a.Has("temperature")) {
        throw UsageError(
            "--pressure is the tank's, with --temperature; the observed density's is "
            "--observed-pressure");
    }
    if (q.kind != Density::None && !observed && !a.Has("temperature")) {
        throw UsageError("explain --edition 2004 needs --temperature");
    }
    if (observed && !a.Has("temperature") && !a.Has("observed-temperature")) {
        throw UsageError("an observed density needs --observed-temperature");
    }
    q.base = BaseOption(a, q.kind == Density::Rho15 ? 15 : q.kind == Density::Rho20 ? 20 : 60);
    q.temperature = OptionalNumber(a, "temperature", format);
    q.observedTemperature = OptionalNumber(a, "observed-temperature", format);
    const std::string unit = a.values.contains("unit") ? a.values.at("unit") : "";
    if (!unit.empty() && unit != "F" && unit != "C") throw UsageError("--unit takes F or C");
    // A metric base, or a density at one, takes °C unless told otherwise.
    const bool metric = q.base != 60 || q.kind == Density::Rho15 || q.kind == Density::Rho20;
    q.celsius = unit == "C" || (unit.empty() && metric);
    q.pressure = OptionalNumber(a, "pressure", format).value_or(0.0);
    q.observedPressure = OptionalNumber(a, "observed-pressure", format).value_or(0.0);
    q.unit = PressureUnitOption(a);
    q.alpha60 = OptionalNumber(a, "alpha60", format);
    if (q.commodity == api::Commodity::C && !q.alpha60 && q.kind != Density::None) {
        throw UsageError("--commodity C needs --alpha60");
    }
    if (q.commodity != api::Commodity::C && q.alpha60) {
        throw UsageError(
            "--alpha60 is for --commodity C only (A, B and D take it from their rows)");
    }
    q.volume = OptionalNumber(a, "volume", format);
    // 11.1.6.3: a volume measured at the observed state, given at 60 F and at the tank's.
    q.volumeAtObserved = observed && q.temperature && q.observedTemperature && q.base == 60;
    return q;
}

}  // namespace

int BaseOption(const Arguments& a, int fallback) {
    if (!a.values.contains("base")) return fallback;
    const std::string& base = a.values.at("base");
    if (base != "15" && base != "20" && base != "60") {
        throw UsageError("--base takes 60, 15 or 20, not \"" + Echo(base) + "\"");
    }
    return std::stoi(base);
}

form::PressureUnit PressureUnitOption(const Arguments& a) {
    const std::string p = a.values.contains("pressure-unit") ? a.values.at("pressure-unit") : "psi";
    if (p == "psi") return form::PressureUnit::Psi;
    if (p == "bar") return form::PressureUnit::Bar;
    if (p == "kPa" || p == "kpa") return form::PressureUnit::KPa;
    throw UsageError("--pressure-unit takes psi, bar or kPa");
}

int Explain2004(const Arguments& a, const calc::NumberFormat& format, std::ostream& out) {
    const form::Ticket2004 t = form::Calculate2004(RequestOf(a, format));
    if (a.flags.contains("json")) {
        out << form::Explanation2004Json(t) << '\n';
    } else if (t.message) {
        std::cerr << "table54b-cli: " << *t.message << '\n';
    } else {
        out << form::Explanation2004Lines(t);
    }
    return t.message ? kRefused : 0;
}

int Table2004Command(const Arguments& a, const calc::NumberFormat& format, std::ostream& out) {
    if (!a.values.contains("table")) throw UsageError("table --edition 2004 needs --table");
    const auto table = api::TableNamed(a.values.at("table"));
    if (!table) {
        throw UsageError("--table takes 5, 6, 23, 24, 53, 54, 59 or 60 with A, B, C or D, not \"" +
                         Echo(a.values.at("table")) + "\"");
    }
    const std::string axis(table->axis);
    if (!a.values.contains(axis))
        throw UsageError("table " + a.values.at("table") + " needs --" + axis);
    if (!a.values.contains("temperature")) throw UsageError("table needs --temperature");
    const Axis rows = ParseAxis(a.values.at(axis), axis, format);
    const Axis temperatures = ParseAxis(a.values.at("temperature"), "temperature", format);
    if (static_cast<double>(rows.values.size()) * static_cast<double>(temperatures.values.size()) >
        static_cast<double>(kMostTableCells)) {
        throw UsageError("a table has at most " + std::to_string(kMostTableCells) + " cells");
    }
    const auto within = [](const Axis& values, const AxisRange& range, const std::string& name) {
        for (const double x : values.values) {
            if (!(x >= range.low && x <= range.high)) {
                throw UsageError("--" + name + " must lie within " + range.text);
            }
        }
    };
    within(temperatures, TemperatureRange(*table), "temperature");
    if (const std::optional<AxisRange> range = RowRange(*table)) within(rows, *range, axis);
    RunTable2004(*table, rows, temperatures, out, format);
    return 0;
}

namespace {

// A CSV line of fields, each quoted where it needs it (a locale's comma), ended by LF.
void CsvLine(std::ostream& out, const std::vector<std::string_view>& fields) {
    std::string line;
    AppendCsvRecord(line, fields, ',', "\n");
    out << line;
}

// A result the window wrote, read back as the number it shows: its groups dropped.
double ShownNumber(std::string text, const calc::NumberFormat& format) {
    if (!format.group.empty()) {
        for (std::size_t at = text.find(format.group); at != std::string::npos;
             at = text.find(format.group, at)) {
            text.erase(at, format.group.size());
        }
    }
    calc::NumberFormat plain = format;
    plain.group.clear();
    return calc::ParseNumber(text, plain);
}

}  // namespace

int Compare(const Arguments& a, const calc::NumberFormat& format, std::ostream& out) {
    const api::Commodity c = CommodityOption(a);
    if (c == api::Commodity::C) {
        throw UsageError("compare takes --commodity A, B or D (C needs an alpha60 of its own)");
    }
    form::CalcRequest request;
    request.quantity = a.values.at("quantity");
    request.temperature = a.values.at("temperature");
    request.density = a.values.at("density");
    const form::CalcResult window = form::ResultsOf(request, format);
    if (window.message) {
        std::cerr << "table54b-cli: " << window.message->title << ": " << window.message->prompt
                  << '\n';
        return kRefused;
    }
    request.printed = true;
    const form::CalcResult printed = form::ResultsOf(request, format);
    // The 2004 ticket of the same figures: the density at 15 C, the factor to 15 C at 0 gauge.
    form::Request2004 q;
    q.commodity = c;
    q.kind = form::Request2004::Density::Rho15;
    q.kgPerLitre = true;
    q.density = calc::ParseNumber(request.density, format);
    q.temperature = calc::ParseNumber(request.temperature, format);
    q.celsius = true;
    q.base = 15;
    q.volume = calc::ParseNumber(request.quantity, format);
    const form::Ticket2004 t = form::Calculate2004(q);
    if (t.message) {  // before any line: a refused ticket writes no part of its table
        std::cerr << "table54b-cli: 2004: " << *t.message << '\n';
        return kRefused;
    }
    const double vcf1980 = ShownNumber(window.vcf, format);
    const double volume1980 = ShownNumber(window.volume15, format);
    const double vcfPrinted = ShownNumber(printed.vcf, format);
    const double volumePrinted = ShownNumber(printed.volume15, format);
    const auto fixed = [&format](double x, int decimals) {  // a difference keeps its sign
        return (x < 0 ? "-" : "") + calc::FormatFixed(std::fabs(x), decimals, format);
    };
    // A difference of two figures of 15 digits, to the last digit they both have.
    const auto difference = [&fixed](double x, double y, int decimals) {
        const double larger = std::max(std::fabs(x), std::fabs(y));
        const double unit = larger > 0 ? std::pow(10.0, std::floor(std::log10(larger)) - 14) : 0;
        double d = x - y;
        if (unit > std::pow(10.0, -decimals)) d = std::round(d / unit) * unit;
        return fixed(d, decimals);
    };
    out << "edition,rule,vcf,volume15,vcf_difference,volume15_difference\n";
    CsvLine(out, {"1980", "window", window.vcf, window.volume15, "", ""});
    CsvLine(out, {"1980", "printed", printed.vcf, printed.volume15, fixed(vcfPrinted - vcf1980, 4),
                  fixed(volumePrinted - volume1980, 3)});
    if (c == api::Commodity::A || c == api::Commodity::D) {
        std::cerr << "table54b-cli: note: Table 54B is the refined products' table; most of "
                     "the difference from it is the commodity's, not the edition's (compare "
                     "--commodity B for the edition's)\n";
    }
    const form::Outcome2004& o = *t.outcome;
    const char letter[] = {static_cast<char>('A' + static_cast<int>(c)), 0};
    CsvLine(out, {"2004", letter, fixed(o.ctplRounded, 5), fixed(*o.volumeBase, 3),
                  fixed(o.ctplRounded - vcf1980, 5), difference(*o.volumeBase, volume1980, 3)});
    return 0;
}

}  // namespace cli
