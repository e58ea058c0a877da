/*
 * Runs Subtract, Multiply and Divide through one table of operand pairs, each with either an exact
 * result or a CalcError expected. The operations are held as function objects, so a single test
 * body serves all three. The rows mark the border between failure and success: overflow, a zero
 * divisor and NaN or infinite operands throw, while a result too small for a normal double is
 * returned as it is.
 */
#include "calc/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "calc/calc_error.h"

namespace calc {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
// For double, min() is the smallest positive normal number, not the most negative one. Multiplied
// by 1e-10 it becomes subnormal.
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

using Op = std::function<double(double, double)>;

struct ArithmeticCase {
    const char* name;
    Op op;
    double a;
    double b;
    bool fails;
    // Ignored when fails is true, where the rows put 0.
    double expected;  // when it does not fail
};

void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.name; }

class CheckedArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(CheckedArithmetic, FailsExactlyOnOverflowDivisionByZeroAndInvalid) {
    const auto& c = GetParam();
    if (c.fails) {
        EXPECT_THROW(c.op(c.a, c.b), CalcError);
    } else {
        // Compared exactly, without a tolerance: the expected values are written as the same
        // operation on the same doubles, so the checks must not alter the result.
        EXPECT_EQ(c.op(c.a, c.b), c.expected);
    }
}

// 1e200 times 1e200 would be 1e400, beyond the largest double of about 1.8e308, and throws. 1e-300
// times 1e-300 falls below the smallest and quietly gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedArithmetic,
    ::testing::Values(ArithmeticCase{"sub", Subtract, 0.85, 0.0011, false, 0.85 - 0.0011},
                      ArithmeticCase{"sub_overflow", Subtract, -kMax, kMax, true, 0},
                      ArithmeticCase{"mul", Multiply, 120, 0.9917, false, 120 * 0.9917},
                      ArithmeticCase{"mul_overflow", Multiply, 1e200, 1e200, true, 0},
                      ArithmeticCase{"mul_underflow_is_fine", Multiply, kMinNormal, 1e-10, false,
                                     kMinNormal * 1e-10},
                      ArithmeticCase{"mul_to_zero_is_fine", Multiply, 1e-300, 1e-300, false, 0.0},
                      ArithmeticCase{"div", Divide, 100, 0.85, false, 100 / 0.85},
                      ArithmeticCase{"div_by_zero", Divide, 1, 0.0, true, 0},
                      ArithmeticCase{"div_by_negative_zero", Divide, 1, -0.0, true, 0},
                      ArithmeticCase{"zero_by_zero", Divide, 0.0, 0.0, true, 0},
                      ArithmeticCase{"div_overflow", Divide, 1e300, 1e-300, true, 0},
                      ArithmeticCase{"div_underflow_is_fine", Divide, 1e-300, 1e300, false,
                                     1e-300 / 1e300},
                      ArithmeticCase{"nan_operand", Subtract, kNaN, 1, true, 0},
                      ArithmeticCase{"inf_operand", Multiply, kInf, 0, true, 0}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace calc
