#include "cli/locale_option.h"

#include <QLocale>
#include <QString>

#include "qt/locale_format.h"

namespace cli {

std::optional<calc::NumberFormat> FormatOfLocale(std::string_view name) {
    const std::string_view base = LocaleBaseName(name);
    if (IsCLocale(name)) return qt::FormatOf(QLocale::c());
    if (base.empty()) return std::nullopt;
    const QLocale locale(QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())));
    // An unknown name falls back to the C locale.
    if (locale.language() == QLocale::C) return std::nullopt;
    return qt::FormatOf(locale);
}

calc::NumberFormat DefaultFormat() { return kPlainFormat; }

}  // namespace cli
