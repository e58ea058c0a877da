#include "cli/commands_2004.h"

#include <array>
#include <iostream>
#include <string>

#include "calc/api2004.h"
#include "calc/api2004_tables.h"
#include "cli/tables_2004.h"
#include "form/calc_result.h"
#include "form/explain_2004.h"

namespace cli {
namespace {

namespace api = calc::api2004;
constexpr int kRefused = 2;

double NumberOption(const Arguments& a, const std::string& name) {
    try {
        return calc::ParseNumber(a.values.at(name));
    } catch (const std::exception&) {
        throw UsageError("--" + name + " takes a number, not \"" + Echo(a.values.at(name)) + "\"");
    }
}

std::optional<double> OptionalNumber(const Arguments& a, const std::string& name) {
    if (!a.values.contains(name)) return std::nullopt;
    return NumberOption(a, name);
}

api::Commodity CommodityOption(const Arguments& a, const char* fallback) {
    const std::string name = a.values.contains("commodity") ? a.values.at("commodity") : fallback;
    const auto c = api::CommodityNamed(name);
    if (!c) throw UsageError("--commodity takes A, B, C or D, not \"" + Echo(name) + "\"");
    return *c;
}

form::Request2004 RequestOf(const Arguments& a) {
    using Density = form::Request2004::Density;
    form::Request2004 q;
    q.commodity = CommodityOption(a, "A");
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
        q.density = NumberOption(a, name);
    }
    q.temperature = OptionalNumber(a, "temperature");
    q.observedTemperature = OptionalNumber(a, "observed-temperature");
    const std::string unit = a.values.contains("unit") ? a.values.at("unit") : "";
    if (!unit.empty() && unit != "F" && unit != "C") throw UsageError("--unit takes F or C");
    // A metric base takes °C unless told otherwise.
    const bool metric =
        q.kind == Density::Rho15 || q.kind == Density::Rho20 || a.values.contains("base");
    q.celsius = unit == "C" || (unit.empty() && metric);
    q.pressure = OptionalNumber(a, "pressure").value_or(0.0);
    q.observedPressure = OptionalNumber(a, "observed-pressure").value_or(0.0);
    const std::string p = a.values.contains("pressure-unit") ? a.values.at("pressure-unit") : "psi";
    if (p == "psi") {
        q.unit = form::PressureUnit::Psi;
    } else if (p == "bar") {
        q.unit = form::PressureUnit::Bar;
    } else if (p == "kPa" || p == "kpa") {
        q.unit = form::PressureUnit::KPa;
    } else {
        throw UsageError("--pressure-unit takes psi, bar or kPa");
    }
    q.alpha60 = OptionalNumber(a, "alpha60");
    if (q.commodity == api::Commodity::C && !q.alpha60) {
        throw UsageError("--commodity C needs --alpha60");
    }
    if (a.values.contains("base")) {
        const std::string base = a.values.at("base");
        if (base != "15" && base != "20" && base != "60") throw UsageError("--base takes 15 or 20");
        q.base = std::stoi(base);
    }
    if (q.kind == Density::Rho20) q.base = 20;
    if (q.kind == Density::Rho15) q.base = 15;
    q.volume = OptionalNumber(a, "volume");
    if (a.values.contains("round")) {
        if (!a.values.contains("resolution")) throw UsageError("--round needs --resolution");
        q.rounding = std::pair{NumberOption(a, "round"), NumberOption(a, "resolution")};
    }
    return q;
}

}  // namespace

int Explain2004(const Arguments& a, std::ostream& out) {
    const form::Explanation2004 e = form::Explain2004(RequestOf(a));
    if (a.flags.contains("json")) {
        out << form::Explanation2004Json(e) << '\n';
    } else if (e.message) {
        std::cerr << "table54b-cli: " << *e.message << '\n';
    } else {
        out << form::Explanation2004Lines(e);
    }
    return e.message ? kRefused : 0;
}

int Table2004Command(const Arguments& a, std::ostream& out) {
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
    RunTable2004(*table, ParseAxis(a.values.at(axis), axis),
                 ParseAxis(a.values.at("temperature"), "temperature"), out);
    return 0;
}

int Compare(const Arguments& a, const calc::NumberFormat& format, std::ostream& out) {
    form::CalcRequest request;
    request.quantity = a.values.at("quantity");
    request.temperature = a.values.at("temperature");
    request.density = a.values.at("density");
    const form::CalcResult window = form::ResultsOf(request, format);
    if (window.message) {
        out << window.message->title << ": " << window.message->prompt << '\n';
        return kRefused;
    }
    request.printed = true;
    const form::CalcResult printed = form::ResultsOf(request, format);
    const double quantity = calc::ParseNumber(request.quantity, format);
    const double t = calc::ParseNumber(request.temperature, format);
    const double density = calc::ParseNumber(request.density, format) * 1000.0;
    const api::Commodity c = CommodityOption(a, "B");
    // Table 54 of the commodity: the factor to 15 °C at 0 gauge, rounded as printed.
    double ctl = 0;
    const bool refused = c == api::Commodity::C ||
                         api::FactorToBase(c, 15, density, t, 0.0, 0.0, ctl) != api::Fault::None;
    const double vcf1980 = calc::ParseNumber(window.vcf, format);
    const double volume1980 = calc::ParseNumber(window.volume15, format);
    out << "edition,rule,vcf,volume15,vcf_difference,volume15_difference\n";
    out << "1980,window," << CellText(vcf1980, 4) << ',' << CellText(volume1980, 3) << ",,\n";
    const double vcfPrinted = calc::ParseNumber(printed.vcf, format);
    const double volumePrinted = calc::ParseNumber(printed.volume15, format);
    out << "1980,printed," << CellText(vcfPrinted, 4) << ',' << CellText(volumePrinted, 3) << ','
        << CellText(vcfPrinted - vcf1980, 4) << ',' << CellText(volumePrinted - volume1980, 3)
        << '\n';
    if (refused) {
        out << "2004," << (c == api::Commodity::C ? "C" : "refused") << ",,,,\n";
        return kRefused;
    }
    const double vcf2004 = api::RoundedFactor(ctl);
    const double volume2004 = api::Rounded(quantity * vcf2004, 0.001);
    const char letter[] = {static_cast<char>('A' + static_cast<int>(c)), 0};
    out << "2004," << letter << ',' << CellText(vcf2004, 5) << ',' << CellText(volume2004, 3) << ','
        << CellText(vcf2004 - vcf1980, 5) << ',' << CellText(volume2004 - volume1980, 3) << '\n';
    return 0;
}

}  // namespace cli
