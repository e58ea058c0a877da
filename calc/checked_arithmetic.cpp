/*
 * Wraps subtraction, multiplication and division so that operands are checked before the operation
 * and the result after it, which lets an overflow such as 1e308 × 10 be told from a bad input.
 */
#include "calc/checked_arithmetic.h"

#include <cmath>

#include "calc/calc_error.h"

namespace calc {
namespace {

void RequireFinite(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        throw CalcError("operand is not a finite number");
    }
}

double Checked(double result, const char* what) {
    if (!std::isfinite(result)) {
        throw CalcError(what);
    }
    return result;
}

}  // namespace

double Subtract(double a, double b) {
    RequireFinite(a, b);
    return Checked(a - b, "overflow in subtraction");
}

double Multiply(double a, double b) {
    RequireFinite(a, b);
    return Checked(a * b, "overflow in multiplication");
}

double Divide(double a, double b) {
    RequireFinite(a, b);
    // Also true for -0.0. Without this test, 1 / 0 would be reported as an overflow.
    if (b == 0.0) {
        throw CalcError("division by zero");
    }
    return Checked(a / b, "overflow in division");
}

}  // namespace calc
