#pragma once

#include <stdexcept>

namespace calc {

// The one failure of the numeric core: a text that is no number, or arithmetic that would
// leave the finite doubles. Callers catch it and report; the core never hands back an
// infinity, a NaN or a sentinel instead.
class CalcError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace calc
