#pragma once

// Text between the calculator's UTF-8 strings and Qt's strings.

#include <QString>
#include <string>
#include <string_view>

namespace qt {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Texts here are nearly always ASCII: those are copied straight into the string (no
// intermediate UTF-8 buffer on the heap); anything else takes Qt's UTF-8 conversion.
inline std::string ToStdString(const QString& text) {
    std::string out(static_cast<std::size_t>(text.size()), '\0');
    const QChar* units = text.constData();
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (units[i].unicode() >= 0x80) return text.toStdString();
        out[i] = static_cast<char>(units[i].unicode());
    }
    return out;
}

}  // namespace qt
