#pragma once

// A locale's number conventions by its name, from the C library's own locale data (POSIX;
// Windows reads its own): the command line's --locale and the Python module's locale=.

#include <optional>
#include <string_view>

#include "calc/numeric_text.h"

namespace form {

// The conventions of a locale the system has (`locale -a`), by its name as setlocale takes
// it: "de_DE", "de_DE.UTF-8", "de_DE.utf8", "de_DE@euro" (a name the system lacks is tried
// again as its language and territory in UTF-8); "C", "C.UTF-8" and "POSIX" give "." and
// no grouping. nullopt for a locale the system does not have. Thread-safe: no global locale
// is touched.
std::optional<calc::NumberFormat> FormatOfLocaleName(std::string_view name);

}  // namespace form
