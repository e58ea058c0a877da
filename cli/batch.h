#pragma once

#include <array>
#include <istream>
#include <ostream>
#include <string>

#include "calc/api2004.h"
#include "calc/numeric_text.h"
#include "cli/progress_line.h"
#include "form/ticket_2004.h"

namespace cli {

// The codes of the rows the command line refuses itself, after the window's seven.
inline constexpr int kBadModeCode = 8;        // mode is neither volume nor mass
inline constexpr int kBadBasisCode = 9;       // basis is neither vacuum nor air
inline constexpr int kRaggedRowCode = 10;     // a row whose field count is not the header's
inline constexpr int kBadEditionCode = 11;    // edition is neither 1980 nor 2004
inline constexpr int kBadCommodityCode = 12;  // commodity is none of A, B, C, D
inline constexpr int kRefused2004Code = 13;   // the 2004 procedure refuses the row
inline constexpr int kLastCode = kRefused2004Code;

// The edition and commodity of the rows that do not name their own.
struct BatchEdition {
    bool is2004 = false;
    calc::api2004::Commodity commodity = calc::api2004::Commodity::B;
    // The 2004 rows' base and units: 15 °C, temperatures in °C, pressures in psi (gauge).
    int base = 15;
    bool celsius = true;
    form::PressureUnit pressureUnit = form::PressureUnit::Psi;
};

// The cores the program may run on (its affinity where the system tells it), at least 1.
std::size_t CoresAvailable();

// The size of the blocks a batch on several threads cuts its input into.
inline constexpr std::size_t kBatchBlockBytes = 1 << 18;

// How a batch went: the rows read, and what became of them.
struct BatchSummary {
    long rows = 0;
    long computed = 0;
    std::array<long, kLastCode + 1> refused{};  // by code, 1 to 9
    long malformed = 0;                         // code 10
    // One line: "N rows read, N computed, N refused (code C: N, ...), N malformed".
    std::string Line() const;
};

// Reads calculations as CSV (header quantity,temperature,density and, if wanted, mode
// (volume/mass), basis (vacuum/air) and correction, in any order) and writes each row as it
// is read: its own fields, then vcf, volume15, result, density_air and message (the prompt
// of the message the window would show; the results are then empty). Each row is one run
// in a freshly opened window. A row with more or fewer fields than the header is a row of
// its own (code 10): a short one padded with empty fields to the header's count, a long one
// with all its fields, then the empty results, the message "N fields where the header has
// M" and its code; the batch goes on. Throws CsvError for a file it cannot read on in (no
// header, a quote never closed, bytes that are not UTF-8, a field or record beyond the
// limits), ReadError for input that cannot be read, after writing every row before either,
// and WriteError as soon as a row cannot be written. printed: every row with the printed
// tables' α. `summary`, when given, is kept up to date row by row, also when it throws.
// A row of the 2004 edition (an edition column, or `edition` for rows without one) takes the
// factor to the base (15 °C unless told) of its commodity (commodity and alpha60 columns, or
// the defaults) at the tank's temperature and pressure (column pressure, 0 unless given),
// from the density at 15 °C or from observed_density at observed_temperature and
// observed_pressure: vcf to 5 decimals, the volume at the base and the result to 3. A run
// that may hold 2004 rows (`edition` says 2004, or the file has an edition column) writes
// density_base and iterations after density_air.
// `delimiter`: ',', ';' or a tab between fields, or 0 for the one the header line uses (a
// comma unless its known names stand between another); the output takes the same.
void RunBatch(std::istream& in, std::ostream& out, const calc::NumberFormat& format,
              bool printed = false, BatchSummary* summary = nullptr, BatchEdition edition = {},
              char delimiter = 0, ProgressLine* progress = nullptr);

// The same on `jobs` threads, the same bytes: the input read in blocks of about
// `blockBytes`, cut only where a record ends outside quotes, each block computed by a worker
// through the same rows, the outputs written in input order as they are done (at most two
// blocks a job in flight, so memory stays flat). An error's line is its line in the whole
// input; a run that stops writes every row before the fault and nothing after.
void RunBatchJobs(std::istream& in, std::ostream& out, const calc::NumberFormat& format,
                  bool printed, BatchSummary* summary, BatchEdition edition, char delimiter,
                  std::size_t jobs, std::size_t blockBytes = kBatchBlockBytes,
                  ProgressLine* progress = nullptr);

}  // namespace cli
