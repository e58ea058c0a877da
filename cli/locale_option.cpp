#include "cli/locale_option.h"

#include "form/locale_names.h"

namespace cli {

std::optional<calc::NumberFormat> FormatOfLocale(std::string_view name) {
    return form::FormatOfLocaleName(name);
}

calc::NumberFormat DefaultFormat() { return kPlainFormat; }

}  // namespace cli
