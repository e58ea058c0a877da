#pragma once

#include <istream>
#include <ostream>

#include "calc/numeric_text.h"

namespace cli {

// Reads calculations as CSV (header quantity,temperature,density and, if wanted, mode
// (volume/mass), basis (vacuum/air) and correction, in any order) and writes each row as it
// is read: its own fields, then vcf, volume15, result, density_air and message (the prompt
// of the message the window would show; the results are then empty). Each row is one run
// in a freshly opened window. Throws CsvError for a malformed file, ReadError for input
// that cannot be read, after writing every row before either, and WriteError as soon as a
// row cannot be written. printed: every row with the printed tables' α.
void RunBatch(std::istream& in, std::ostream& out, const calc::NumberFormat& format,
              bool printed = false);

}  // namespace cli
