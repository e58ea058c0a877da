#pragma once

#include <optional>
#include <string_view>

#include "calc/numeric_text.h"

namespace cli {

// "." and no grouping: the program's texts unless a locale is asked for.
inline const calc::NumberFormat kPlainFormat{".", "", 0};

// The number conventions of a locale by its name, as the window reads them; nullopt for a
// name the locale data does not know. A name is written as setlocale takes it: "de_DE",
// "de_DE.UTF-8", "de_DE.utf8", "de_DE@euro", "C", "C.UTF-8", "POSIX".
// The language and territory of such a name, without its codeset and modifier.
constexpr std::string_view LocaleBaseName(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

// The C locale, by any of its names.
constexpr bool IsCLocale(std::string_view name) {
    const std::string_view base = LocaleBaseName(name);
    return base == "C" || base == "POSIX";
}
std::optional<calc::NumberFormat> FormatOfLocale(std::string_view name);

// The conventions when no locale is named. On Linux the plain format, whatever the
// environment says, so that a script gets the same bytes on every machine. On Windows the
// decimal separator of the user's regional settings ("0,8500" on a German Windows), as
// Windows programs read and write numbers, but no grouping, so that every number stays one
// plain field for a script or a CSV reader.
calc::NumberFormat DefaultFormat();

}  // namespace cli
