#include "cli/tables_2004.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "calc/numeric_text.h"
#include "cli/csv.h"

namespace cli {
namespace {

namespace api = calc::api2004;
using api::Commodity;

constexpr double kBase15F = 59.0;  // 15 °C
constexpr double kBase20F = 68.0;  // 20 °C

bool Refused(api::Fault fault) { return fault != api::Fault::None; }

// CTL from 60 °F to tF of a C product (α60 per °F): no density enters it.
std::optional<double> CtlOfAlpha(double alpha60, double tF) {
    if (Refused(api::CheckInputs(Commodity::C, api::kHighestDensity, tF, 0.0, alpha60))) {
        return std::nullopt;
    }
    return api::StepsAt(Commodity::C, api::kHighestDensity, tF, 0.0, alpha60).ctl;
}

std::optional<double> CtlAt60(Commodity c, double rho60, double tF) {
    if (Refused(api::CheckInputs(c, rho60, tF, 0.0, 0.0))) return std::nullopt;
    return api::StepsAt(c, rho60, tF, 0.0).ctl;
}

std::optional<double> Rho60Of(Commodity c, double observed, double tF) {
    const api::Found f = api::Rho60OfObserved(c, observed, tF, 0.0);
    if (Refused(f.fault)) return std::nullopt;
    return f.rho60;
}

// The factor from tF to a metric base at the same density at 60 °F.
std::optional<double> CtlToBase(Commodity c, double rhoBase, double tF, double baseF) {
    const std::optional<double> rho60 = Rho60Of(c, rhoBase, baseF);
    if (!rho60) return std::nullopt;
    const std::optional<double> at = CtlAt60(c, *rho60, tF);
    if (!at) return std::nullopt;
    return *at / api::StepsAt(c, *rho60, baseF, 0.0).ctl;
}

std::optional<double> Unrounded(const Table2004& table, double x, double t) {
    const Commodity c = table.commodity;
    const double celsiusF = api::FahrenheitOf(t);
    switch (table.number) {
        case 5:
            if (const auto rho60 = Rho60Of(c, api::DensityOfApi(x), t)) {
                return api::ApiOfDensity(*rho60);
            }
            return std::nullopt;
        case 6:
            return c == Commodity::C ? CtlOfAlpha(x, t) : CtlAt60(c, api::DensityOfApi(x), t);
        case 23:
            if (const auto rho60 = Rho60Of(c, api::DensityOfRelative(x), t)) {
                return api::RelativeOfDensity(*rho60);
            }
            return std::nullopt;
        case 24:
            return c == Commodity::C ? CtlOfAlpha(x, t) : CtlAt60(c, api::DensityOfRelative(x), t);
        case 53:
        case 59: {
            const double baseF = table.number == 53 ? kBase15F : kBase20F;
            const auto rho60 = Rho60Of(c, x, celsiusF);
            if (!rho60) return std::nullopt;
            return *rho60 * api::StepsAt(c, *rho60, baseF, 0.0).ctl;
        }
        case 54:
        case 60: {
            const double baseF = table.number == 54 ? kBase15F : kBase20F;
            if (c == Commodity::C) {  // α per °C
                const auto at = CtlOfAlpha(x / 1.8, celsiusF);
                if (!at) return std::nullopt;
                return *at / *CtlOfAlpha(x / 1.8, baseF);
            }
            return CtlToBase(c, x, celsiusF, baseF);
        }
        default:
            return std::nullopt;
    }
}

int DecimalsOf(std::string_view text) {
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

std::optional<Table2004> Table2004Named(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    const auto commodity = api::CommodityNamed(name.substr(name.size() - 1));
    int number = 0;
    const std::string_view digits = name.substr(0, name.size() - 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (!commodity || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const bool c = *commodity == Commodity::C;
    switch (number) {
        case 5:
        case 23:
        case 53:
        case 59:  // from an observed value: no C tables
            if (c) return std::nullopt;
            break;
        case 6:
        case 24:
        case 54:
        case 60:
            break;
        default:
            return std::nullopt;
    }
    Table2004 t{number, *commodity, "", 5};
    if (number == 5 || number == 6) t.axis = "api";
    if (number == 23 || number == 24) t.axis = "relative-density";
    if (number >= 53) t.axis = "density";
    if (c) t.axis = "alpha";
    if (number == 5 || number == 53 || number == 59) t.decimals = 1;
    if (number == 23) t.decimals = 4;
    return t;
}

std::optional<double> Cell2004(const Table2004& table, double x, double t) {
    const std::optional<double> value = Unrounded(table, x, t);
    if (!value) return std::nullopt;
    return api::Rounded(*value, std::pow(10.0, -table.decimals));
}

std::string CellText(double value, int decimals) {
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string();
}

Axis ParseAxis(std::string_view text, std::string_view what) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    const std::string bad = "--" + std::string(what) + " takes FROM:TO:STEP";
    if (parts.size() != 3 && parts.size() != 1) throw std::invalid_argument(bad);
    Axis axis;
    std::vector<double> n;
    try {
        for (std::string_view p : parts) {
            n.push_back(calc::ParseNumber(p));
            axis.decimals = std::max(axis.decimals, DecimalsOf(p));
        }
    } catch (const std::exception&) {
        throw std::invalid_argument(bad);
    }
    if (n.size() == 1) n = {n[0], n[0], 1.0};
    if (!(n[1] >= n[0]) || !(n[2] > 0)) throw std::invalid_argument(bad);
    const double count = std::floor((n[1] - n[0]) / n[2] * (1 + 1e-12) + 1e-9);
    if (count > 100000) throw std::invalid_argument("--" + std::string(what) + ": too many values");
    for (int i = 0; i <= static_cast<int>(count); ++i) {
        axis.values.push_back(calc::RoundHalfEven(n[0] + i * n[2], std::min(axis.decimals, 15)));
    }
    return axis;
}

void RunTable2004(const Table2004& table, const Axis& rows, const Axis& temperatures,
                  std::ostream& out) {
    std::vector<std::string> texts = {std::string(table.axis)};
    for (double t : temperatures.values) texts.push_back(CellText(t, temperatures.decimals));
    std::string record;
    std::vector<std::string_view> fields(texts.begin(), texts.end());
    AppendCsvRecord(record, fields);
    out << record;
    for (double x : rows.values) {
        texts.assign({CellText(x, rows.decimals)});
        for (double t : temperatures.values) {
            const std::optional<double> cell = Cell2004(table, x, t);
            texts.push_back(cell ? CellText(*cell, table.decimals) : std::string());
        }
        fields.assign(texts.begin(), texts.end());
        record.clear();
        AppendCsvRecord(record, fields);
        out << record;
    }
}

}  // namespace cli
