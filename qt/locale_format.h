#pragma once

#include <QLocale>

#include "calc/numeric_text.h"

namespace qt {

// A locale's number conventions: decimal separator, grouping separator and group size (no
// grouping where the locale omits it).
calc::NumberFormat FormatOf(const QLocale& locale);

}  // namespace qt
