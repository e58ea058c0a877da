#include "calc/utf8.h"

#include <cstdint>
#include <cstring>

namespace calc {

bool IsUtf8(std::string_view text) { return FirstNonUtf8(text) == std::string_view::npos; }

std::size_t Utf8CharacterSize(std::string_view text) {
    if (text.empty()) return 0;
    const auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80) return 1;
    std::size_t extra = 0;
    unsigned int min = 0;
    unsigned int code = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1, min = 0x80, code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2, min = 0x800, code = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3, min = 0x10000, code = c & 0x07u;
    } else {
        return 0;
    }
    if (text.size() <= extra) return 0;
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return extra + 1;
}

std::size_t FirstNonUtf8(std::string_view text) {
    std::size_t at = 0;
    // Plain ASCII eight bytes at a time, the common case.
    while (text.size() - at >= 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + at, 8);
        if ((eight & 0x8080808080808080u) != 0) break;
        at += 8;
    }
    while (at < text.size()) {
        const std::size_t size = Utf8CharacterSize(text.substr(at));
        if (size == 0) return at;
        at += size;
    }
    return std::string_view::npos;
}

}  // namespace calc
