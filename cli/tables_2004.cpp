#include "cli/tables_2004.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "calc/numeric_text.h"
#include "cli/csv.h"

namespace cli {
namespace {

// The fewest decimals that write x exactly as it was read (0.1 from "1e-1": 1).
int DecimalsOf(double x) {
    int d = 0;
    while (d < 15 && calc::RoundHalfEven(x, d) != x) ++d;
    return d;
}

}  // namespace

std::string CellText(double value, int decimals, const calc::NumberFormat& format) {
    // A cell has no groups: a number stays one field whatever the locale groups by.
    calc::NumberFormat plain = format;
    plain.group.clear();
    plain.groupSize = 0;
    return (value < 0 ? "-" : "") + calc::FormatFixed(std::fabs(value), decimals, plain);
}

Axis ParseAxis(std::string_view text, std::string_view what, const calc::NumberFormat& format) {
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
            n.push_back(calc::ParseNumber(p, format));
            if (!std::isfinite(n.back()) || std::fabs(n.back()) >= 1e15)
                throw std::invalid_argument(bad);
            axis.decimals = std::max(axis.decimals, DecimalsOf(n.back()));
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

namespace {

namespace api = calc::api2004;

bool InFahrenheit(const api::Table& table) { return table.number < 53; }

std::string Text(double x) { return calc::NumberText(x); }

}  // namespace

AxisRange TemperatureRange(const api::Table& table) {
    if (InFahrenheit(table)) {
        return {api::kLowestTemperatureF, api::kHighestTemperatureF, "-58 to 302 (F)"};
    }
    return {-50.0, 150.0, "-50 to 150 (C)"};
}

std::optional<AxisRange> RowRange(const api::Table& table) {
    const bool atBase =
        table.number == 6 || table.number == 24 || table.number == 54 || table.number == 60;
    if (!atBase) return std::nullopt;
    if (table.commodity == api::Commodity::C) {  // per F in 6C and 24C, per C in 54C and 60C
        const double scale = InFahrenheit(table) ? 1.0 : 1.8;
        const double low = api::kLowestAlpha60 * scale, high = api::kHighestAlpha60 * scale;
        return AxisRange{low, high,
                         Text(low) + " to " + Text(high) + (scale == 1.0 ? " per F" : " per C")};
    }
    const double low = api::LowestDensity(table.commodity), high = api::kHighestDensity;
    if (table.number == 6) {  // API gravity: the lighter, the higher
        const double lowApi = calc::RoundHalfEven(api::ApiOfDensity(high), 1);
        const double highApi = calc::RoundHalfEven(api::ApiOfDensity(low), 1);
        return AxisRange{lowApi, highApi, Text(lowApi) + " to " + Text(highApi) + " API"};
    }
    if (table.number == 24) {
        const double lowRd = calc::RoundHalfEven(api::RelativeOfDensity(low), 4);
        const double highRd = calc::RoundHalfEven(api::RelativeOfDensity(high), 4);
        return AxisRange{lowRd, highRd, Text(lowRd) + " to " + Text(highRd)};
    }
    // 54 and 60: a density at 15 or 20 C whose density at 60 F is in the range; the range at
    // the base is a little wider or narrower, so the cell itself decides near its ends.
    return std::nullopt;
}

void RunTable2004(const calc::api2004::Table& table, const Axis& rows, const Axis& temperatures,
                  std::ostream& out, const calc::NumberFormat& format) {
    std::vector<std::string> texts = {std::string(table.axis)};
    for (double t : temperatures.values)
        texts.push_back(CellText(t, temperatures.decimals, format));
    std::string record;
    std::vector<std::string_view> fields(texts.begin(), texts.end());
    AppendCsvRecord(record, fields);
    out << record;
    for (double x : rows.values) {
        texts.assign({CellText(x, rows.decimals, format)});
        const calc::api2004::TableRow row(table, x);  // what the row's cells share, once
        for (double t : temperatures.values) {
            double cell = 0;
            texts.push_back(row.CellOf(t, cell) == calc::api2004::Fault::None
                                ? CellText(cell, table.decimals, format)
                                : std::string());
        }
        fields.assign(texts.begin(), texts.end());
        record.clear();
        AppendCsvRecord(record, fields);
        out << record;
    }
}

}  // namespace cli
