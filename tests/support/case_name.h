#pragma once

// A parameterised case's name made from its own values, so that a test's name is the same
// in every build (GoogleTest otherwise numbers the cases, and CTest names them by the
// parameter's bytes, pointers included).

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testing_names {

// The text as a name: letters and digits kept, "-" as "minus", anything else as "_".
inline std::string CaseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += c;
        } else if (c == '-') {
            name += "minus";
        } else {
            name += '_';
        }
    }
    return name.empty() ? "empty" : name;
}

// The same with the case's place appended, for cases whose values alone may repeat.
inline std::string CaseName(std::string_view text, std::size_t index) {
    return CaseName(text) + "_" + std::to_string(index);
}

}  // namespace testing_names
