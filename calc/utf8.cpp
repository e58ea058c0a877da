#include "calc/utf8.h"

#include <cstdint>
#include <cstring>

namespace calc {

bool IsUtf8(std::string_view text) { return FirstNonUtf8(text) == std::string_view::npos; }

std::size_t FirstNonUtf8(std::string_view text) {
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* p = begin;
    const unsigned char* end = p + text.size();
    const auto at = [&] { return static_cast<std::size_t>(p - begin); };
    // Plain ASCII eight bytes at a time, the common case.
    while (end - p >= 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, p, 8);
        if ((eight & 0x8080808080808080u) != 0) break;
        p += 8;
    }
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        unsigned int min = 0;
        unsigned int code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, min = 0x80, code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, min = 0x800, code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, min = 0x10000, code = c & 0x07u;
        } else {
            return at();
        }
        if (end - p <= extra) return at();
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return at();
            code = (code << 6) | (p[i] & 0x3Fu);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return at();
        p += extra + 1;
    }
    return std::string_view::npos;
}

}  // namespace calc
