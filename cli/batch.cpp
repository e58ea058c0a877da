#include "cli/batch.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/csv.h"
#include "cli/fd_streams.h"
#include "form/calc_result.h"

namespace cli {

using form::CalcOutcome;
using form::CalcRequest;
using form::kResultColumns;
using form::ResultColumn;
namespace {

enum Column { kQuantity, kTemperature, kDensity, kMode, kBasis, kCorrection, kColumns };
constexpr std::array<std::string_view, kColumns> kColumnNames = {
    "quantity", "temperature", "density", "mode", "basis", "correction"};

char LowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerOf(c);
    return out;
}

// text == word, in any case (word in lower case).
bool IsWord(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (LowerOf(text[i]) != word[i]) return false;
    }
    return true;
}

// The text without the blanks (spaces, tabs) around it, as a number is read.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A header's name as the batch matches it: blanks around it dropped, in lower case.
std::string HeaderKey(std::string_view name) { return Lower(Trimmed(name)); }

// Where each known column stands in the file's header; the other columns are the
// auditor's own (a ticket number, a tank) and go out as they came in.
struct Header {
    std::array<std::optional<std::size_t>, kColumns> at{};
    std::size_t size = 0;

    std::string_view Field(const std::vector<std::string_view>& row, Column c) const {
        return at[c] ? row[*at[c]] : std::string_view();
    }
};

Header ReadHeader(const std::vector<std::string_view>& names, long line) {
    Header header;
    header.size = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string key = HeaderKey(names[i]);
        std::size_t c = 0;
        while (c < kColumns && kColumnNames[c] != key) ++c;
        if (c == kColumns) continue;
        if (header.at[c]) throw CsvError(line, "the column \"" + Echo(names[i]) + "\" comes twice");
        header.at[c] = i;
    }
    for (Column c : {kQuantity, kTemperature, kDensity}) {
        if (!header.at[c]) {
            throw CsvError(line,
                           "the header has no column \"" + std::string(kColumnNames[c]) + "\"");
        }
    }
    return header;
}

// A refusal of the command line's own, before any calculation.
struct Refusal {
    const char* message;
    int code;
};
constexpr Refusal kBadMode{"mode must be volume or mass", kBadModeCode};
constexpr Refusal kBadBasis{"basis must be vacuum or air", kBadBasisCode};

// The row's request, or the reason it is refused before any calculation.
const Refusal* RequestOf(const Header& h, const std::vector<std::string_view>& row,
                         CalcRequest& request) {
    request.quantity = h.Field(row, kQuantity);
    request.temperature = h.Field(row, kTemperature);
    request.density = h.Field(row, kDensity);
    const std::string_view mode = Trimmed(h.Field(row, kMode));
    request.mass = IsWord(mode, "mass");
    if (!mode.empty() && !request.mass && !IsWord(mode, "volume")) return &kBadMode;
    const std::string_view basis = Trimmed(h.Field(row, kBasis));
    request.air = IsWord(basis, "air");
    if (!basis.empty() && !request.air && !IsWord(basis, "vacuum")) return &kBadBasis;
    const std::string_view correction = h.Field(row, kCorrection);
    request.correction.reset();
    if (!correction.empty()) request.correction = std::string(correction);
    return nullptr;
}

const std::array<std::string, kLastCode + 1> kCodeTexts = [] {
    std::array<std::string, kLastCode + 1> texts;
    for (int n = 1; n <= kLastCode; ++n) texts[static_cast<std::size_t>(n)] = std::to_string(n);
    return texts;
}();

// How much of the output a batch keeps before handing it on.
constexpr std::size_t kHandOverBytes = 64 * 1024;

}  // namespace

std::string BatchSummary::Line() const {
    long refusedRows = 0;
    std::string codes;
    for (int n = 1; n <= kLastCode; ++n) {
        const long count = refused[static_cast<std::size_t>(n)];
        if (count == 0) continue;
        refusedRows += count;
        codes += (codes.empty() ? " (" : ", ") + ("code " + std::to_string(n)) + ": " +
                 std::to_string(count);
    }
    if (!codes.empty()) codes += ")";
    return std::to_string(rows) + " rows read, " + std::to_string(computed) + " computed, " +
           std::to_string(refusedRows) + " refused" + codes + ", " + std::to_string(malformed) +
           " malformed";
}

void RunBatch(std::istream& in, std::ostream& out, const calc::NumberFormat& format, bool printed,
              BatchSummary* summary) {
    BatchSummary own;
    BatchSummary& counts = summary != nullptr ? *summary : own;
    CsvReader reader(in);
    std::vector<std::string_view> row;
    if (!reader.NextView(row)) throw CsvError(1, "the file has no header line");
    const Header header = ReadHeader(row, reader.RecordLine());

    std::string text;
    std::vector<std::string_view> fields(row.begin(), row.end());
    for (const ResultColumn& column : kResultColumns) fields.push_back(column.name);
    fields.push_back("message");
    fields.push_back("code");
    AppendCsvRecord(text, fields);
    out << text;

    CalcRequest request;
    request.printed = printed;
    CalcOutcome outcome;
    std::array<std::string, kResultColumns.size()> results;
    std::string ragged;
    // The rows are handed to the output some at a time, and always before a read that may
    // wait for more input (the output is flushed then) and before an error ends the batch.
    const auto handOver = [&text, &out] {
        out << text;
        text.clear();
        if (!out) throw WriteError("the output cannot be written");
    };
    text.clear();
    try {
        while (reader.NextView(row)) {
            // The row's own fields go out as they came: a plain line's bytes as they are (CSV
            // writes its fields back so), any other row field by field.
            const std::string_view plain = reader.PlainLine();
            fields.clear();
            if (plain.empty()) fields.assign(row.begin(), row.end());
            ++counts.rows;
            // A row refused before or by the calculation: no results, its message and code.
            const auto refuse = [&fields](std::string_view message, int code) {
                fields.insert(fields.end(), kResultColumns.size(), std::string_view());
                fields.insert(fields.end(), {message, kCodeTexts[static_cast<std::size_t>(code)]});
            };
            if (row.size() != header.size) {
                ++counts.malformed;
                if (row.size() < header.size) {
                    fields.insert(fields.end(), header.size - row.size(), std::string_view());
                }
                ragged = std::to_string(row.size()) + " fields where the header has " +
                         std::to_string(header.size);
                refuse(ragged, kRaggedRowCode);
            } else if (const Refusal* refused = RequestOf(header, row, request)) {
                ++counts.refused[static_cast<std::size_t>(refused->code)];
                refuse(refused->message, refused->code);
            } else if (form::Calculate(request, format, outcome); outcome.message) {
                const int number = static_cast<int>(*outcome.message);
                ++counts.refused[static_cast<std::size_t>(number)];
                refuse(form::TextOf(*outcome.message, outcome.range).prompt, number);
            } else {
                ++counts.computed;
                for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
                    form::ShownTextTo(results[i], outcome, kResultColumns[i].label, format);
                    fields.push_back(results[i]);
                }
                fields.insert(fields.end(), {"", ""});
            }
            AppendCsvFields(text, plain, fields);
            if (!reader.HasBuffered() || text.size() >= kHandOverBytes) handOver();
        }
    } catch (const CsvError&) {
        handOver();  // every row before the fault
        throw;
    } catch (const ReadError&) {
        handOver();
        throw;
    }
    handOver();
}

}  // namespace cli
