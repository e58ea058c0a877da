#pragma once

// A short text made at compile time from parts, so that a caption, a message or a help line
// that names a fact (a table's range) takes it from the fact's home and still lives in
// static storage.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace calc {

template <std::size_t N = 96>
struct ShortText {
    std::array<char, N> bytes{};
    std::size_t size = 0;

    constexpr std::string_view view() const { return {bytes.data(), size}; }
    // The text ends in a zero byte: the room keeps one.
    constexpr const char* c_str() const { return bytes.data(); }
    constexpr ShortText& operator+=(std::string_view part) {
        for (const char c : part) Put(c);
        return *this;
    }
    // `units` × 10^-decimals with exactly `decimals` decimals, "." between: 650, 3 → "0.650".
    constexpr ShortText& AppendFixed(std::int64_t units, int decimals) {
        if (units < 0) {
            *this += "-";
            units = -units;
        }
        std::array<char, 24> digits{};
        std::size_t n = 0;
        do {
            digits.at(n++) = static_cast<char>('0' + units % 10);
            units /= 10;
        } while (units != 0 || n <= static_cast<std::size_t>(decimals));
        while (n > 0) {
            if (n == static_cast<std::size_t>(decimals)) Put('.');
            Put(digits[--n]);
        }
        return *this;
    }

  private:
    // Past its room the text is no constant: a compile-time error where it is made.
    constexpr void Put(char c) {
        if (size + 1 >= N) throw "a short text past its room";
        bytes[size++] = c;
    }
};

template <std::size_t N = 96>
constexpr ShortText<N> Joined(std::initializer_list<std::string_view> parts) {
    ShortText<N> text;
    for (const std::string_view part : parts) text += part;
    return text;
}

}  // namespace calc
