#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

// True when the bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing past
// U+10FFFF).
bool IsUtf8(std::string_view text);

// Where the first byte that is not part of well-formed UTF-8 stands; npos if there is none.
std::size_t FirstNonUtf8(std::string_view text);

// The bytes of the well-formed character `text` starts with, 1 to 4; 0 where it starts with
// none (a character cut short by the text's end included).
std::size_t Utf8CharacterSize(std::string_view text);

}  // namespace calc
