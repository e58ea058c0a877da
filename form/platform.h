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

// Ends the program at once: no question, nothing saved, no further event handled.
class ProgramExit {
  public:
    virtual ~ProgramExit() = default;
    virtual void ExitNow() = 0;
};

}  // namespace form
