#include "cli/locale_option.h"

#include <QLocale>
#include <QString>

#include "qt/locale_format.h"

namespace cli {

std::optional<calc::NumberFormat> FormatOfLocale(std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QLocale locale(wanted);
    // An unknown name falls back to the C locale.
    if (locale.language() == QLocale::C && wanted != "C" && wanted != "POSIX") return std::nullopt;
    return qt::FormatOf(locale);
}

}  // namespace cli
