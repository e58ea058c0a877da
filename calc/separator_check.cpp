#include "calc/numeric_text.h"
#include "calc/utf8.h"

namespace calc {
namespace {

// A byte that a number's text has, or that reading one skips or stops at.
bool IsNumberByte(unsigned char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' ||
           c < 0x20 || c == 0x7F;
}

const char* FaultOf(std::string_view separator) {
    for (const char c : separator) {
        if (IsNumberByte(static_cast<unsigned char>(c))) {
            return "a separator may hold no digit, sign, e or E, blank or control character";
        }
    }
    if (!IsUtf8(separator)) return "a separator must be UTF-8";
    return nullptr;
}

}  // namespace

const char* SeparatorFault(std::string_view decimal, std::string_view group) {
    if (decimal.empty()) return "the decimal separator must not be empty";
    if (const char* fault = FaultOf(decimal)) return fault;
    if (const char* fault = FaultOf(group)) return fault;
    if (decimal == group) return "the decimal and the group separator must differ";
    return nullptr;
}

}  // namespace calc
