#pragma once

// The command line's verbs for the 2004 edition: explain, table and compare (which sets one
// ticket under 1980 and 2004 side by side).

#include <ostream>

#include "calc/numeric_text.h"
#include "cli/arguments.h"
#include "form/ticket_2004.h"

namespace cli {

// The options 2004 verbs share: --base (60, 15 or 20; `fallback` without it) and
// --pressure-unit (psi unless told).
int BaseOption(const Arguments& a, int fallback);
form::PressureUnit PressureUnitOption(const Arguments& a);

// Each writes to `out` and returns the program's status: 0, or 2 for a refused input
// (explain --json then writes {"message": ...}, explain alone the message on standard error).
int Explain2004(const Arguments& a, const calc::NumberFormat& format, std::ostream& out);
int Table2004Command(const Arguments& a, const calc::NumberFormat& format, std::ostream& out);
int Compare(const Arguments& a, const calc::NumberFormat& format, std::ostream& out);

// The options explain and table take for the 2004 edition.
inline const std::set<std::string> kExplain2004Options = {"edition",
                                                          "commodity",
                                                          "rho60",
                                                          "api60",
                                                          "rd60",
                                                          "rho-observed",
                                                          "api-observed",
                                                          "rd-observed",
                                                          "observed-temperature",
                                                          "rho15",
                                                          "rho20",
                                                          "unit",
                                                          "pressure",
                                                          "observed-pressure",
                                                          "pressure-unit",
                                                          "alpha60",
                                                          "base",
                                                          "volume",
                                                          "round",
                                                          "resolution"};
inline const std::set<std::string> kTable2004Options = {"edition", "table", "api",
                                                        "relative-density", "alpha"};

}  // namespace cli
