#include "cli/factor_table.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/checked_arithmetic.h"
#include "cli/csv.h"
#include "cli/fd_streams.h"
#include "form/value_lists.h"
#include "form/window_factor.h"

namespace cli {
namespace {

// More units than any grid here can use: a number beyond it is out of range, not malformed.
constexpr std::int64_t kBeyond = 1'000'000'000'000;

// A decimal text as a whole number of units of 10^-decimals, exactly (kBeyond, or -kBeyond,
// for anything larger in magnitude); nullopt if it is no such number.
std::optional<std::int64_t> Units(std::string_view text, int decimals) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    std::string fraction =
        point == std::string_view::npos ? "" : std::string(text.substr(point + 1));
    if (digits.empty() && fraction.empty()) return std::nullopt;
    while (fraction.size() > static_cast<std::size_t>(decimals) && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (fraction.size() > static_cast<std::size_t>(decimals)) return std::nullopt;
    fraction.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    digits += fraction;
    if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > 12) return negative ? -kBeyond : kBeyond;
    if (digits.empty()) return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

std::string GridText(std::int64_t units, int decimals) {
    return form::EntryText(form::StepList{static_cast<long>(units), 1, decimals}, 0,
                           calc::NumberFormat{});
}

}  // namespace

GridRange ParseGridRange(std::string_view text, int decimals, std::int64_t min, std::int64_t max,
                         std::string_view what) {
    const std::string name(what);
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) {
        throw std::invalid_argument("--" + name + " takes FROM:TO:STEP");
    }
    const auto from = Units(text.substr(0, first), decimals);
    const auto to = Units(text.substr(first + 1, second - first - 1), decimals);
    const auto step = Units(text.substr(second + 1), decimals);
    const std::string grid = "a number with at most " + std::to_string(decimals) + " decimals";
    if (!from || !to || !step)
        throw std::invalid_argument("--" + name + ": each part must be " + grid);
    if (*from < min || *to > max) {
        throw std::invalid_argument("--" + name + " must lie within " + GridText(min, decimals) +
                                    " to " + GridText(max, decimals));
    }
    if (*from > *to) throw std::invalid_argument("--" + name + ": FROM must not exceed TO");
    if (*step <= 0) throw std::invalid_argument("--" + name + ": STEP must be above 0");
    // A step beyond the whole range gives FROM alone, whatever its size.
    return {*from, *to, std::min(*step, *to - *from + 1)};
}

void RunTable(const GridRange& density, const GridRange& temperature, int decimals,
              const calc::NumberFormat& format, std::ostream& out, form::AlphaRule rule) {
    if (decimals < 4 || decimals > 15) throw std::invalid_argument("--decimals takes 4 to 15");
    std::vector<std::string> temperatures;
    for (std::int64_t t = temperature.from; t <= temperature.to; t += temperature.step) {
        temperatures.push_back(form::EntryText(
            form::StepList{static_cast<long>(t), 1, kTemperatureDecimals}, 0, format));
    }
    std::string text;
    std::vector<std::string_view> fields = {"density"};
    fields.insert(fields.end(), temperatures.begin(), temperatures.end());
    AppendCsvRecord(text, fields);
    out << text;

    // The window's factor for each cell, as CALCULATE writes it for a quantity of 1 on the
    // Vacuum basis: the working density is the density's text read, times 1000; the factor
    // its 15-digit caption, shown rounded. α depends on the density alone: worked out once
    // per row, the same double operations as the window's.
    std::vector<double> read;  // each temperature as the window reads its text
    for (const std::string& t : temperatures) read.push_back(calc::ParseNumber(t, format));
    std::vector<std::string> cells(temperatures.size());
    // Under separators a CSV field never quotes, each row is written straight into its
    // record; under others field by field.
    const bool plainFields =
        !NeedsQuotes(calc::DecimalSeparatorOf(format)) && !NeedsQuotes(format.group);
    std::string row;  // room for the longest row: a density's text and every cell's
    row.resize(64 + 2 * format.decimal.size() + read.size() * (calc::FixedMostBytes(format) + 1) +
               2);
    for (std::int64_t d = density.from; d <= density.to; d += density.step) {
        const std::string densityText =
            form::EntryText(form::StepList{static_cast<long>(d), 1, kDensityDecimals}, 0, format);
        const double alpha = form::WindowAlpha(calc::ParseNumber(densityText, format), rule);
        if (plainFields) {
            char* at = std::copy(densityText.begin(), densityText.end(), row.data());
            for (const double t : read) {
                *at++ = ',';
                const calc::Digits15 vcf = calc::DigitsOf(form::WindowFactor(alpha, t));
                at = calc::PutFixedText(vcf, decimals, format, at);
            }
            *at++ = '\r';
            *at++ = '\n';
            out.write(row.data(), static_cast<std::streamsize>(at - row.data()));
            if (!out) throw WriteError("the output cannot be written");
            continue;
        }
        for (std::size_t i = 0; i < temperatures.size(); ++i) {
            const double vcf = form::WindowFactor(alpha, read[i]);
            // Its 15 digits are those of its caption read back (a factor is a normal number).
            cells[i] = calc::FormatFixed(vcf, decimals, format);
        }
        fields.assign({densityText});
        fields.insert(fields.end(), cells.begin(), cells.end());
        text.clear();
        AppendCsvRecord(text, fields);
        out << text;
        if (!out) throw WriteError("the output cannot be written");
    }
}

}  // namespace cli
