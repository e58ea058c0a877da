#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace calc::testing {

// The double nearest to a decimal literal given as text, independent of the code under test.
inline double Dbl(std::string_view text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// x to `digits` significant digits, for comparing against a published value.
inline std::string Sig(double x, int digits) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, digits - 1);
    return std::string(buf, r.ptr);
}

// x brought to 15 significant digits, as a double.
inline double To15(double x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    double v = 0;
    std::from_chars(buf, r.ptr, v);
    return v;
}

// A test-name-safe spelling of a value's text: "-0.849" gives "m0p849".
inline std::string Name(std::string_view text) {
    std::string out;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            out += c;
        } else if (c == '-') {
            out += 'm';
        } else if (c == '.') {
            out += 'p';
        } else {
            out += '_';
        }
    }
    return out.empty() ? "empty" : out;
}

}  // namespace calc::testing
