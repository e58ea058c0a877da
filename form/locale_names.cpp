#include "form/locale_names.h"

#include <langinfo.h>
#include <locale.h>

#include <climits>
#include <string>

namespace form {

std::optional<calc::NumberFormat> FormatOfLocaleName(std::string_view name) {
    const std::string whole(name);
    const std::string base = whole.substr(0, whole.find_first_of(".@"));
    if (base == "C" || base == "POSIX") return calc::NumberFormat{".", ",", 0};
    if (base.empty() || whole.find('\0') != std::string::npos) return std::nullopt;
    locale_t locale = newlocale(LC_NUMERIC_MASK, whole.c_str(), locale_t{});
    if (locale == locale_t{}) locale = newlocale(LC_NUMERIC_MASK, (base + ".UTF-8").c_str(), {});
    if (locale == locale_t{}) return std::nullopt;
    calc::NumberFormat format;
    format.decimal = nl_langinfo_l(RADIXCHAR, locale);
    format.group = nl_langinfo_l(THOUSEP, locale);
    // The size of the group next to the decimal separator, as the window groups.
    const char* grouping = nl_langinfo_l(GROUPING, locale);
    format.groupSize =
        !format.group.empty() && grouping[0] > 0 && grouping[0] < CHAR_MAX ? grouping[0] : 0;
    freelocale(locale);
    return format;
}

}  // namespace form
