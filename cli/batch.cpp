#include "cli/batch.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calc/api2004_tables.h"
#include "cli/arguments.h"
#include "cli/csv.h"
#include "cli/fd_streams.h"
#include "cli/record_blocks.h"
#include "form/calc_result.h"
#include "form/ticket_2004.h"

namespace cli {

using form::CalcOutcome;
using form::CalcRequest;
using form::kResultColumns;
using form::ResultColumn;
namespace {

enum Column {
    kQuantity,
    kTemperature,
    kDensity,
    kMode,
    kBasis,
    kCorrection,
    kEdition,
    kCommodity,
    kAlpha60,
    kObservedDensity,
    kObservedTemperature,
    kObservedPressure,
    kPressure,
    kColumns
};
constexpr std::array<std::string_view, kColumns> kColumnNames = {"quantity",
                                                                 "temperature",
                                                                 "density",
                                                                 "mode",
                                                                 "basis",
                                                                 "correction",
                                                                 "edition",
                                                                 "commodity",
                                                                 "alpha60",
                                                                 "observed_density",
                                                                 "observed_temperature",
                                                                 "observed_pressure",
                                                                 "pressure"};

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
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0, last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return text.substr(first, last - first);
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

Header ReadHeader(const std::vector<std::string_view>& names, long line, char seems) {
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
        if (c == kDensity && header.at[kObservedDensity]) continue;  // 2004: either density
        if (!header.at[c]) {
            std::string why = "the header has no column \"" + std::string(kColumnNames[c]) + "\"";
            if (seems != 0) {
                why += std::string(" (it seems to use ") + (seems == '\t' ? "a tab" : "\";\"") +
                       " between fields: --delimiter " + (seems == '\t' ? "tab" : "';'") + ")";
            }
            throw CsvError(line, why);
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
constexpr Refusal kBadEdition{"edition must be 1980 or 2004", kBadEditionCode};
constexpr Refusal kBadCommodity{"commodity must be A, B, C or D", kBadCommodityCode};

// A row's edition and commodity, or the reason it is refused.
const Refusal* EditionOf(const Header& h, const std::vector<std::string_view>& row,
                         BatchEdition& edition) {
    const std::string_view named = Trimmed(h.Field(row, kEdition));
    if (named == "2004") {
        edition.is2004 = true;
    } else if (named == "1980") {
        edition.is2004 = false;
    } else if (!named.empty()) {
        return &kBadEdition;
    }
    // Only a 2004 row reads the commodity: to a 1980 row it is a column of the file's own.
    const std::string_view commodity = Trimmed(h.Field(row, kCommodity));
    if (edition.is2004 && !commodity.empty()) {
        const auto c = calc::api2004::CommodityNamed(commodity);
        if (!c) return &kBadCommodity;
        edition.commodity = *c;
    }
    return nullptr;
}

// The texts of a 2004 row: its factor to the base (15 °C unless told) at the tank's
// temperature and pressure, the volume at the base and the result as the window's steps make
// them, the density at the base and the passes that found it; or the reason the procedure
// refuses it. The density is at 15 °C, less the correction in air, or observed at the
// observed temperature and pressure.
struct Row2004 {
    std::array<std::string, 6> texts;  // vcf, volume15, result, density_air, density_base,
                                       // iterations
    std::string message;
};
struct Fields2004 {
    std::string_view alpha60, observedDensity, observedTemperature, observedPressure, pressure;
};
bool Calculate2004(const CalcRequest& r, const BatchEdition& e, const Fields2004& f,
                   const calc::NumberFormat& format, Row2004& out) {
    namespace api = calc::api2004;
    auto number = [&](std::string_view text, const char* what, double& x) {
        const std::optional<double> read = calc::ReadNumber(text, format);
        if (!read) out.message = std::string(what) + " is no number";
        x = read.value_or(0.0);
        return read.has_value();
    };
    const bool observed = !Trimmed(f.observedDensity).empty();
    double quantity = 0, t = 0, density = 0, correction = 0.001, alpha = 0;
    double observedT = 0, observedP = 0, p = 0;
    if (observed && !Trimmed(r.density).empty()) {
        out.message = "give density or observed_density, not both";
        return false;
    }
    if (!number(r.quantity, "the quantity", quantity) ||
        !number(r.temperature, "the temperature", t) ||
        !(observed ? number(f.observedDensity, "the observed density", density)
                   : number(r.density, "the density", density))) {
        return false;
    }
    if (observed && !number(f.observedTemperature, "the observed temperature", observedT)) {
        return false;
    }
    if (!Trimmed(f.observedPressure).empty() &&
        !number(f.observedPressure, "the observed pressure", observedP)) {
        return false;
    }
    if (!Trimmed(f.pressure).empty() && !number(f.pressure, "the pressure", p)) return false;
    if (r.correction && !number(*r.correction, "the correction", correction)) return false;
    if (e.commodity == api::Commodity::C && !number(f.alpha60, "alpha60 (per F)", alpha)) {
        return false;
    }
    if (quantity < 0) {
        out.message = "the quantity is below 0";
        return false;
    }
    form::Request2004 q;
    q.commodity = e.commodity;
    q.kgPerLitre = true;
    q.kind = observed ? form::Request2004::Density::RhoObserved : form::Request2004::Density::Rho15;
    q.density = observed || !r.air ? density : density - correction;
    q.temperature = t;
    q.pressure = p;
    if (observed) {
        q.observedTemperature = observedT;
        q.observedPressure = observedP;
    }
    q.celsius = e.celsius;
    q.unit = e.pressureUnit;
    q.base = e.base;
    if (e.commodity == api::Commodity::C) q.alpha60 = alpha;
    if (!r.mass) q.volume = quantity;
    const form::Ticket2004 ticket = form::Calculate2004(q);
    if (ticket.message) {
        out.message = *ticket.message;
        return false;
    }
    const form::Outcome2004& o = *ticket.outcome;
    // The density the window's steps take: the one at 15 °C as given, else the one at the base.
    const double working = !observed && e.base == 15 ? q.density : o.densityBase / 1000.0;
    const double vcf = o.ctplRounded;
    const double volume15 = r.mass ? quantity / working : *o.volumeBase;
    const double result = r.mass ? volume15 / vcf : quantity * vcf * working;
    if (!std::isfinite(volume15) || !std::isfinite(result)) {
        out.message = "the result is beyond the range of a double";
        return false;
    }
    out.texts[0] = calc::FormatFixed(vcf, 5, format);
    out.texts[1] = calc::FormatFixed(volume15, 3, format);
    out.texts[2] = calc::FormatFixed(result, 3, format);
    out.texts[3] = calc::NumberText((observed ? working : density) - correction, format);
    out.texts[4] = calc::NumberText(o.densityBase / 1000.0, format);
    out.texts[5] = std::to_string(o.iterations);
    return true;
}

// A field's text into the request's string, in the room it has (a field is no part of it).
void SetText(std::string& text, std::string_view field) {
    text.resize(field.size());
    std::copy(field.begin(), field.end(), text.begin());
}

// The row's request, or the reason it is refused before any calculation.
const Refusal* RequestOf(const Header& h, const std::vector<std::string_view>& row,
                         CalcRequest& request) {
    SetText(request.quantity, h.Field(row, kQuantity));
    SetText(request.temperature, h.Field(row, kTemperature));
    SetText(request.density, h.Field(row, kDensity));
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

namespace {

// What every row of a run shares.
struct RunSetup {
    Header header;
    calc::NumberFormat format;
    bool printed = false;
    BatchEdition edition;
    char delimiter = ',';
    bool columns2004 = false;  // the density at the base and the passes after density_air
    std::size_t resultCount = 0;
    bool plainSeparators = false;  // no number the run writes needs quotes
};

// Reads the header (the delimiter found from it unless given) and writes the output's
// header record into `record`.
RunSetup StartRun(CsvReader& reader, const calc::NumberFormat& format, bool printed,
                  BatchEdition edition, char delimiter, std::string& record) {
    RunSetup s;
    s.format = format;
    s.printed = printed;
    s.edition = edition;
    // The delimiter given, or the one between the header's known names.
    char seems = 0;
    if (delimiter == 0) {
        const std::vector<std::string_view> names(kColumnNames.begin(), kColumnNames.end());
        delimiter = HeaderDelimiter(reader.PeekFirstLine(), names, seems);
    }
    s.delimiter = delimiter;
    reader.SetDelimiter(delimiter);
    std::vector<std::string_view> row;
    if (!reader.NextView(row)) throw CsvError(1, "the file has no header line");
    s.header = ReadHeader(row, reader.RecordLine(), seems);
    std::vector<std::string_view> fields(row.begin(), row.end());
    for (const ResultColumn& column : kResultColumns) fields.push_back(column.name);
    // A run that may hold 2004 rows gives each the density at the base and the passes.
    s.columns2004 = edition.is2004 || s.header.at[kEdition].has_value();
    if (s.columns2004) fields.insert(fields.end(), {"density_base", "iterations"});
    s.resultCount = kResultColumns.size() + (s.columns2004 ? 2 : 0);
    fields.push_back("message");
    fields.push_back("code");
    AppendCsvRecord(record, fields, delimiter);
    s.plainSeparators = !NeedsQuotes(calc::DecimalSeparatorOf(format), delimiter) &&
                        !NeedsQuotes(format.group, delimiter);
    return s;
}

// Every row the reader has left, each written as it is read into `text` from `used` on (the
// bytes after it room), `due()` called after each row to hand the output on if it will.
// Throws what the reader throws, the rows before written.
template <typename Due>
void RunRows(CsvReader& reader, const RunSetup& s, BatchSummary& counts, std::string& text,
             std::size_t& used, Due due) {
    const Header& header = s.header;
    const calc::NumberFormat& format = s.format;
    const char delimiter = s.delimiter;
    const std::size_t resultCount = s.resultCount;
    std::vector<std::string_view> row, fields;
    std::string record, ragged;
    CalcRequest request;
    request.printed = s.printed;
    CalcOutcome outcome;
    std::array<std::string, kResultColumns.size()> results;
    Row2004 row2004;
    BatchEdition rowEdition;
    const auto roomFor = [&text, &used](std::size_t bytes) {
        // Grown by half again at least: a block's output grows to its size in a few steps.
        if (text.size() - used < bytes) {
            text.resize(std::max(used + bytes + kHandOverBytes, text.size() + text.size() / 2));
        }
        return text.data() + used;
    };
    while (reader.NextView(row)) {
        // The row's own fields go out as they came: a plain line's bytes as they are (CSV
        // writes its fields back so), any other row field by field.
        const std::string_view plain = reader.PlainLine();
        fields.clear();
        if (plain.empty()) fields.assign(row.begin(), row.end());
        ++counts.rows;
        // A row refused before or by the calculation: no results, its message and code.
        const auto refuse = [&fields, resultCount](std::string_view message, int code) {
            fields.insert(fields.end(), resultCount, std::string_view());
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
        } else if (const Refusal* unknown = EditionOf(header, row, rowEdition = s.edition)) {
            ++counts.refused[static_cast<std::size_t>(unknown->code)];
            refuse(unknown->message, unknown->code);
        } else if (rowEdition.is2004) {
            const Fields2004 more{header.Field(row, kAlpha60), header.Field(row, kObservedDensity),
                                  header.Field(row, kObservedTemperature),
                                  header.Field(row, kObservedPressure),
                                  header.Field(row, kPressure)};
            if (Calculate2004(request, rowEdition, more, format, row2004)) {
                ++counts.computed;
                fields.insert(fields.end(), row2004.texts.begin(), row2004.texts.end());
                fields.insert(fields.end(), {"", ""});
            } else {
                ++counts.refused[kRefused2004Code];
                refuse(row2004.message, kRefused2004Code);
            }
        } else if (form::Calculate(request, format, outcome); outcome.message) {
            const int number = static_cast<int>(*outcome.message);
            ++counts.refused[static_cast<std::size_t>(number)];
            refuse(form::TextOf(*outcome.message, outcome.range).prompt, number);
        } else {
            ++counts.computed;
            // A plain line's row goes out as it came, its results after it: numbers'
            // texts, which under such separators no field quotes, written in place.
            if (!plain.empty() && s.plainSeparators) {
                std::array<const form::CalcWrite*, kResultColumns.size()> shown{};
                std::size_t most = plain.size() + shown.size() + 6;
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    shown[i] = outcome.LastWriteTo(kResultColumns[i].label);
                    if (shown[i] != nullptr) most += form::MostBytesOf(*shown[i], format);
                }
                char* at = std::copy(plain.begin(), plain.end(), roomFor(most));
                for (const form::CalcWrite* write : shown) {
                    *at++ = delimiter;
                    if (write != nullptr) at = form::TextAt(*write, format, at);
                }
                at = std::fill_n(at, s.columns2004 ? 4 : 2, delimiter);  // empty message, code
                at = std::copy_n("\r\n", 2, at);
                used = static_cast<std::size_t>(at - text.data());
                due();
                continue;
            }
            for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
                form::ShownTextTo(results[i], outcome, kResultColumns[i].label, format);
            }
            fields.insert(fields.end(), results.begin(), results.end());
            fields.insert(fields.end(), resultCount - results.size() + 2, std::string_view());
        }
        record.clear();
        AppendCsvFields(record, plain, fields, delimiter);
        std::copy(record.begin(), record.end(), roomFor(record.size()));
        used += record.size();
        due();
    }
}

}  // namespace

void RunBatch(std::istream& in, std::ostream& out, const calc::NumberFormat& format, bool printed,
              BatchSummary* summary, BatchEdition edition, char delimiter, ProgressLine* progress) {
    BatchSummary own;
    BatchSummary& counts = summary != nullptr ? *summary : own;
    CsvReader reader(in);
    std::string record;
    const RunSetup setup = StartRun(reader, format, printed, edition, delimiter, record);
    out << record;
    // The rows waiting to go out are the first `used` bytes of `text`, written in place; the
    // bytes after them are room. They are handed to the output some at a time, and always
    // before a read that may wait for more input (the output is flushed then) and before an
    // error ends the batch.
    std::string text(2 * kHandOverBytes, '\0');
    std::size_t used = 0;
    const auto handOver = [&text, &used, &out] {
        out.write(text.data(), static_cast<std::streamsize>(used));
        used = 0;
        if (!out) throw WriteError("the output cannot be written");
    };
    try {
        RunRows(reader, setup, counts, text, used, [&] {
            if (!reader.HasBuffered() || used >= kHandOverBytes) handOver();
            if (progress != nullptr && counts.rows % 4096 == 0) {
                progress->Update(counts.rows, reader.Consumed());
            }
        });
    } catch (const CsvError&) {
        handOver();  // every row before the fault
        throw;
    } catch (const ReadError&) {
        handOver();
        throw;
    }
    handOver();
}

namespace {

// A byte range as a stream buffer, for a reader of one block.
class BlockBuffer : public std::streambuf {
  public:
    explicit BlockBuffer(std::string& bytes) {
        setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
    }
};

// One block of records, read and computed by a worker.
struct Block {
    std::string bytes;
    std::size_t size = 0;  // of its bytes, kept once they are gone
    long lines = 0;        // its line breaks, as its reader counted them
    std::string output;
    BatchSummary counts;
    std::optional<CsvError> fault;  // its line the block's own
    std::exception_ptr failure;     // anything else that stopped it
    bool done = false;
};

void ComputeBlock(Block& b, const RunSetup& setup) {
    BlockBuffer in(b.bytes);
    CsvReader reader(in, setup.delimiter, false);
    std::size_t used = 0;
    b.output.resize(kHandOverBytes);  // grown as the rows come: a block that stops early is small
    try {
        RunRows(reader, setup, b.counts, b.output, used, [] {});
    } catch (const CsvError& e) {
        b.fault = e;
    }
    b.lines = reader.Line() - 1;
    b.output.resize(used);
    std::string().swap(b.bytes);
}

void Add(BatchSummary& total, const BatchSummary& part) {
    total.rows += part.rows;
    total.computed += part.computed;
    total.malformed += part.malformed;
    for (std::size_t i = 0; i < total.refused.size(); ++i) total.refused[i] += part.refused[i];
}

// The workers and the blocks in flight, written in input order as they are done.
class Pool {
  public:
    // line: the line the first block starts on.
    Pool(const RunSetup& setup, std::size_t jobs, std::ostream& out, BatchSummary& counts,
         ProgressLine* progress, std::size_t bytesBefore, long line)
        : setup_(setup),
          out_(out),
          counts_(counts),
          progress_(progress),
          bytesWritten_(bytesBefore),
          line_(line),
          most_(2 * jobs) {
        for (std::size_t i = 0; i < jobs; ++i) workers_.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
        for (std::thread& w : workers_) w.join();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Queues a block, first writing those done while as many as the pool holds are in flight.
    void Submit(std::string bytes) {
        auto block = std::make_unique<Block>();
        block->bytes = std::move(bytes);
        block->size = block->bytes.size();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return inFlight_.size() < most_ || FrontDone(); });
        WriteDone(lock, false);
        inFlight_.push_back(std::move(block));
        queue_.push_back(inFlight_.back().get());
        ready_.notify_one();
    }
    // True once a block has stopped at a fault: nothing after it goes out, so the input
    // need not be read on.
    bool Faulted() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return faulted_;
    }
    // Writes every block done in order; with `all`, waits for those in flight first.
    void Write(bool all) {
        std::unique_lock<std::mutex> lock(mutex_);
        WriteDone(lock, all);
    }
    // The line the blocks written so far have reached.
    long Line() const { return line_; }

  private:
    bool FrontDone() const { return !inFlight_.empty() && inFlight_.front()->done; }
    void WriteDone(std::unique_lock<std::mutex>& lock, bool all) {
        for (;;) {
            if (all) done_.wait(lock, [this] { return inFlight_.empty() || FrontDone(); });
            if (!FrontDone()) return;
            std::unique_ptr<Block> b = std::move(inFlight_.front());
            inFlight_.pop_front();
            lock.unlock();
            out_.write(b->output.data(), static_cast<std::streamsize>(b->output.size()));
            Add(counts_, b->counts);
            bytesWritten_ += b->size;
            if (!out_) throw WriteError("the output cannot be written");
            if (progress_ != nullptr) progress_->Update(counts_.rows, bytesWritten_);
            if (b->failure) std::rethrow_exception(b->failure);
            if (b->fault) {  // every row before it is out; the blocks after it are not
                throw CsvError(line_ - 1 + b->fault->line(), b->fault->message());
            }
            line_ += b->lines;
            lock.lock();
        }
    }
    void Work() {
        for (;;) {
            Block* b = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                b = queue_.front();
                queue_.pop_front();
            }
            try {
                ComputeBlock(*b, setup_);
            } catch (...) {
                b->failure = std::current_exception();
            }
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                b->done = true;
                faulted_ = faulted_ || b->fault || b->failure;
            }
            done_.notify_all();
        }
    }

    const RunSetup& setup_;
    std::ostream& out_;
    BatchSummary& counts_;
    ProgressLine* progress_;
    std::size_t bytesWritten_;  // of the input, the blocks' written
    long line_;                 // where the next block to be written starts
    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable ready_, done_;
    std::deque<std::unique_ptr<Block>> inFlight_;  // in input order
    std::deque<Block*> queue_;                     // not yet taken by a worker
    bool stopping_ = false;
    bool faulted_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace

void RunBatchJobs(std::istream& in, std::ostream& out, const calc::NumberFormat& format,
                  bool printed, BatchSummary* summary, BatchEdition edition, char delimiter,
                  std::size_t jobs, std::size_t blockBytes, ProgressLine* progress) {
    BatchSummary own;
    BatchSummary& counts = summary != nullptr ? *summary : own;
    std::streambuf& input = *in.rdbuf();
    std::string pending;
    bool ended = false;
    std::vector<char> chunk(1 << 16);
    const auto readSome = [&] {  // what the input has ready, or one read that may wait
        const std::streamsize ready = std::max<std::streamsize>(1, input.in_avail());
        const std::streamsize n =
            input.sgetn(chunk.data(), std::min(ready, static_cast<std::streamsize>(chunk.size())));
        if (n <= 0) ended = true;
        pending.append(chunk.data(), static_cast<std::size_t>(std::max<std::streamsize>(n, 0)));
    };
    // The header from the start of the input: read until a record that is not blank is
    // whole (a pipe's first line may be all there is for a while).
    const auto holdsAHeader = [&pending] {
        std::size_t from = 0;
        for (;;) {
            const std::string_view rest(pending.data() + from, pending.size() - from);
            const BlockCut cut = CutBlock(rest, 1, kMaxRecordBytes, false);
            if (cut.end == 0) return false;
            std::string_view record = rest.substr(0, cut.end);
            if (from == 0 && record.starts_with("\xEF\xBB\xBF")) record.remove_prefix(3);
            if (record.find_first_not_of(" \t\r\n") != std::string_view::npos) return true;
            from += cut.end;
        }
    };
    while (!ended && pending.size() <= 2 * kMaxRecordBytes && !holdsAHeader()) readSome();
    std::size_t at = 0;
    long line = 1;  // after the header
    RunSetup setup;
    {
        BlockBuffer start(pending);
        CsvReader reader(start);
        std::string record;
        setup = StartRun(reader, format, printed, edition, delimiter, record);
        out << record;
        at = reader.Consumed();
        line = reader.Line();
    }
    Pool pool(setup, jobs, out, counts, progress, at, line);
    const auto submit = [&](const BlockCut& cut) {
        pool.Submit(pending.substr(at, cut.end));
        at += cut.end;
    };
    // Before a read that may wait, every complete row read so far goes out.
    auto* fd = dynamic_cast<FdInput*>(&input);
    if (fd != nullptr) {
        fd->SetBeforeWait([&] {
            const std::string_view rest(pending.data() + at, pending.size() - at);
            const BlockCut cut = CutBlock(rest, rest.size(), kMaxRecordBytes, false, true);
            if (cut.end > 0) submit(cut);
            pool.Write(true);
            out.flush();
        });
    }
    struct Unhook {
        FdInput* fd;
        ~Unhook() {
            if (fd != nullptr) fd->SetBeforeWait({});
        }
    } unhook{fd};
    try {
        for (;;) {
            const std::string_view rest(pending.data() + at, pending.size() - at);
            if (rest.size() >= blockBytes || ended) {  // a cut is due, if one is there yet
                const BlockCut cut = CutBlock(rest, blockBytes, kMaxRecordBytes, ended);
                if (cut.end > 0) {
                    submit(cut);
                    // A record too long stops the run in that block: nothing after it is read.
                    if (cut.overlong) pool.Write(true);
                    continue;
                }
                if (ended) break;
            }
            if (at > (1u << 20) && at * 2 > pending.size()) {  // the blocks out of the way
                pending.erase(0, at);
                at = 0;
            }
            pool.Write(pool.Faulted());  // after a fault: the blocks up to it, then its error
            readSome();
        }
    } catch (const ReadError& e) {
        // The rows whole before the failed read go out, as one reader would write them.
        const std::string_view rest(pending.data() + at, pending.size() - at);
        const BlockCut cut = CutBlock(rest, rest.size(), kMaxRecordBytes, false, true);
        if (cut.end > 0) submit(cut);
        pool.Write(true);
        // The line reached: the blocks', then the lines of what is left as a reader takes them.
        std::string left = pending.substr(at);
        BlockBuffer leftBytes(left);
        CsvReader reader(leftBytes, setup.delimiter, false);
        std::vector<std::string_view> record;
        try {
            while (reader.NextView(record)) {
            }
        } catch (const CsvError&) {  // the record cut short by the failed read
        }
        throw ReadError("line " + std::to_string(pool.Line() - 1 + reader.Line()) + ": " +
                        e.what());
    }
    pool.Write(true);
}

std::size_t CoresAvailable() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace cli
