/*
 * Writes single JSON strings and numbers, which callers join with their own braces, keys and
 * commas.
 */
#include "form/json_text.h"

#include <cmath>

#include "form/shortest_number.h"

namespace form {

std::string JsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, pass unchanged instead of
        // comparing as negative and being escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonNumber(double x) { return std::isfinite(x) ? Shortest(x) : "null"; }

}  // namespace form
