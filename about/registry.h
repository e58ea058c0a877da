#pragma once

// The registry as the About box reads it: RegOpenKeyExA, RegQueryValueExA and RegCloseKey,
// with their status codes, value types and byte counts. advapi32 on Windows; elsewhere a
// stand-in that knows where this platform's system information program is.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace about {

using KeyRoot = std::uint32_t;  // a registry root handle's number (as an HKEY: sign-extended)
inline constexpr KeyRoot kLocalMachine = 0x80000002u;

using KeyHandle = std::uintptr_t;
using Status = std::int32_t;  // 0 is success, anything else a Win32 error code
inline constexpr Status kSuccess = 0;
inline constexpr Status kFileNotFound = 2;
inline constexpr Status kMoreData = 234;

inline constexpr std::uint32_t kKeyRead = 0x20019;  // KEY_READ: the lookups only read

// Value types.
inline constexpr std::uint32_t kString = 1;      // REG_SZ
inline constexpr std::uint32_t kExpandable = 2;  // REG_EXPAND_SZ
inline constexpr std::uint32_t kNumber32 = 4;    // REG_DWORD

// A lookup that cannot go on: a registry function that cannot be bound, a value with no
// bytes.
class RegistryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Registry {
  public:
    virtual ~Registry() = default;
    // RegOpenKeyExA(root, name, 0, access, &key).
    virtual Status OpenKey(KeyRoot root, std::string_view name, std::uint32_t access,
                           KeyHandle& key) = 0;
    // RegQueryValueExA(key, name, nullptr, &type, data, &size): size is the buffer's size
    // in, the value's size in bytes out (also when the buffer is too small: kMoreData).
    virtual Status QueryValue(KeyHandle key, std::string_view name, std::uint32_t& type,
                              std::uint8_t* data, std::uint32_t& size) = 0;
    virtual Status CloseKey(KeyHandle key) = 0;
};

// advapi32 on Windows, the stand-in elsewhere.
std::unique_ptr<Registry> SystemRegistry();

// Reads the value subKeyRef of the key keyName under keyRoot into keyVal: a string as its
// text, a 32-bit number as "&h" and its bytes from the last to the first in upper-case hex,
// any other type leaving keyVal as it was. True when the value was read. A missing key or
// value, or one longer than 1024 bytes, gives false and an empty keyVal. A value that
// stores no bytes throws RegistryError (after the key is closed).
bool GetKeyValue(Registry& registry, KeyRoot keyRoot, std::string_view keyName,
                 std::string_view subKeyRef, std::string& keyVal);

}  // namespace about
