#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/decimal15.h"
#include "calc/integer15.h"

namespace calc {

// The locale's number conventions, passed explicitly: the core never reads the C locale.
// An empty decimal separator is taken as ".". A group size of 0 or less means no grouping.
struct NumberFormat {
    std::string decimal = ".";
    std::string group = ",";
    int groupSize = 3;
};

// Why a caller's separators cannot serve to read and write numbers, or nullptr when they
// can. The decimal separator must not be empty; neither separator may hold a digit, a sign,
// "e" or "E", a blank, a control character or bytes that are not UTF-8, since a number's
// text would then read as another number or not at all; and the two must differ.
const char* SeparatorFault(std::string_view decimal, std::string_view group);

// The decimal separator in force: format.decimal, or "." when that is empty.
inline std::string_view DecimalSeparatorOf(const NumberFormat& format) {
    return format.decimal.empty() ? std::string_view(".") : std::string_view(format.decimal);
}

// Reads a decimal number: blanks (spaces, tabs) around it are ignored; then an optional
// "+" or "-", digits with at most one decimal separator and at least one digit, and
// optionally an exponent ("e" or "E", an optional sign, digits), the form NumberText
// writes outside 0.001..1e15. Grouping separators, parentheses and currency signs are
// refused. The result is the double nearest to the decimal value; a value too small for a
// double reads as zero. Throws CalcError on anything else and on a value beyond the range
// of a double.
double ParseNumber(std::string_view text, const NumberFormat& format = {});
// The same without throwing: nothing where ParseNumber throws.
std::optional<double> ReadNumber(std::string_view text, const NumberFormat& format = {});

// A number's 15 significant digits, those every text below is made of: worked out once,
// they serve several texts of the same number (throws CalcError for an infinity or a NaN).
using Digits15 = detail::Decimal15;
Digits15 DigitsOf(double x);

// Each kind of text has one writer, through a pointer into room the caller has made: it
// writes the text from `at`, at most its MostBytes(format) bytes, touches no byte past the
// text, and returns the place after it. The string forms are made by these.

// A number's text: its digits with trailing fraction zeros dropped, a whole number without
// separator, "0" before the separator below 1, "-" for negatives, no grouping. Magnitudes
// from 0.001 to below 1e15 are written plainly; others as mantissa "e" exponent (e.g.
// "1.5e-7", "2e15"). Zero writes "0" (negative zero too). The few doubles above
// 1.79769313486231e308 in magnitude are written as that value, the largest 15-digit text
// that still reads back.
std::size_t NumberTextMostBytes(const NumberFormat& format);
char* PutNumberText(const Digits15& digits, const NumberFormat& format, char* at);
// NumberText(x) of DigitsOf(x); throws CalcError for an infinity or a NaN.
std::string NumberText(double x, const NumberFormat& format = {});

// A fixed text: exactly `decimals` decimals (0..15), halves away from zero (judged on the
// 15 digits, so 0.98765 is a half), the whole part grouped, a negative value in parentheses
// without a minus sign. A value that rounds to zero is written without parentheses.
std::size_t FixedMostBytes(const NumberFormat& format);
char* PutFixedText(const Digits15& digits, int decimals, const NumberFormat& format, char* at);
// FormatFixed(x) of DigitsOf(x); throws CalcError for an infinity or a NaN.
std::string FormatFixed(double x, int decimals, const NumberFormat& format = {});

// Appends the text `put` writes through a pointer, given the most bytes it may write: made
// on the stack where that is little, else in room of its own.
template <typename Put>
void AppendPut(std::string& out, std::size_t most, Put put) {
    char local[1024];  // a number's text under everyday separators
    if (most <= sizeof local) {
        out.append(local, static_cast<std::size_t>(put(local) - local));
        return;
    }
    std::string room(most, '\0');
    room.resize(static_cast<std::size_t>(put(room.data()) - room.data()));
    out += room;
}

// The multiple of 10^-decimals nearest to the number, halves to the even digit. The half is
// judged on its 15 digits, so 0.98765 is a half. decimals: 0..15.
double RoundHalfEven(const Digits15& digits, int decimals);
double RoundHalfEven(double x, int decimals);

// What the digits' text under `format` reads back as, ReadNumber(NumberText, format): with a
// separator that has no character of a number in it, the double nearest to the digits'
// decimal value, found without making the text.
std::optional<double> ReadBackOf(const Digits15& digits, const NumberFormat& format = {});
// True when every text NumberText writes under `format` reads back as its digits' decimal
// value: the separator is "." or has no character of a number in it.
bool ReadsBackAsDigits(const NumberFormat& format);

}  // namespace calc
