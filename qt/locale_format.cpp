#include "qt/locale_format.h"

namespace qt {

calc::NumberFormat FormatOf(const QLocale& locale) {
    calc::NumberFormat format;
    format.decimal = locale.decimalPoint().toStdString();
    format.group = locale.groupSeparator().toStdString();
    format.groupSize = 0;
    if (!(locale.numberOptions() & QLocale::OmitGroupSeparator) &&
        !locale.groupSeparator().isEmpty()) {
        // Qt does not expose the group size: read it off a formatted number.
        const QString sample = locale.toString(qlonglong{1234567890});
        const qsizetype last = sample.lastIndexOf(locale.groupSeparator());
        if (last >= 0) {
            format.groupSize =
                static_cast<int>(sample.size() - last - locale.groupSeparator().size());
        }
    }
    return format;
}

}  // namespace qt
