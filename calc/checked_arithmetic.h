#pragma once

namespace calc {

// Double arithmetic that throws CalcError on overflow, division by zero and invalid
// operations (a NaN operand or result). Underflow and inexact results are not failures.
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);

}  // namespace calc
