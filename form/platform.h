#pragma once

// Platform services the calculator window needs besides its widgets, as small interfaces:
// the real ones are the default, tests pass fakes.

#include "calc/numeric_text.h"

namespace form {

// The user's number conventions: decimal separator, grouping separator and group size.
class LocaleSource {
  public:
    virtual ~LocaleSource() = default;
    virtual calc::NumberFormat Format() const = 0;
};

// The conventions the window reads and writes numbers by: the user's, without grouping
// where the grouping separator is the decimal one ("119,004,000" would read as another
// number).
inline calc::NumberFormat WindowFormatOf(const LocaleSource& source) {
    calc::NumberFormat format = source.Format();
    if (format.group == calc::DecimalSeparatorOf(format)) {
        format.group.clear();
        format.groupSize = 0;
    }
    return format;
}

// Ends the program at once: no question, nothing saved, no further event handled.
class ProgramExit {
  public:
    virtual ~ProgramExit() = default;
    virtual void ExitNow() = 0;
};

}  // namespace form
