#pragma once

#include <optional>
#include <string_view>

#include "calc/numeric_text.h"

namespace cli {

// "." and no grouping: the program's texts unless a locale is asked for.
inline const calc::NumberFormat kPlainFormat{".", "", 0};

// The number conventions of a locale by its name ("de_DE", "en_US", …), as the window
// reads them; nullopt for a name the locale data does not know.
std::optional<calc::NumberFormat> FormatOfLocale(std::string_view name);

}  // namespace cli
