#include "cli/tables_2004.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "calc/numeric_text.h"
#include "cli/csv.h"

namespace cli {
namespace {

int DecimalsOf(std::string_view text) {
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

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

void RunTable2004(const calc::api2004::Table& table, const Axis& rows, const Axis& temperatures,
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
            const std::optional<double> cell = calc::api2004::Cell(table, x, t);
            texts.push_back(cell ? CellText(*cell, table.decimals) : std::string());
        }
        fields.assign(texts.begin(), texts.end());
        record.clear();
        AppendCsvRecord(record, fields);
        out << record;
    }
}

}  // namespace cli
