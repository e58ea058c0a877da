#pragma once

// A double as explain writes it: the shortest digits that read back as the same double.

#include <charconv>
#include <string>

namespace form {

inline std::string Shortest(double x) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, x);
    return error == std::errc() ? std::string(text, end) : std::string("null");
}

}  // namespace form
