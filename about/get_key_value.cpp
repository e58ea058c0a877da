#include <array>
#include <cstdio>

#include "about/registry.h"

namespace about {
namespace {

// Closes an open key on every way out, an exception's included.
class OpenKey {
  public:
    OpenKey(Registry& registry, KeyHandle key) : registry_(registry), key_(key) {}
    ~OpenKey() { registry_.CloseKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

  private:
    Registry& registry_;
    KeyHandle key_;
};

}  // namespace

bool GetKeyValue(Registry& registry, KeyRoot keyRoot, std::string_view keyName,
                 std::string_view subKeyRef, std::string& keyVal) {
    // 1. the key
    KeyHandle key = 0;
    if (registry.OpenKey(keyRoot, keyName, kKeyRead, key) != kSuccess) {
        keyVal.clear();
        return false;
    }
    const OpenKey open(registry, key);
    // 2. a zeroed buffer and its size
    std::array<std::uint8_t, 1024> buffer{};
    std::uint32_t size = buffer.size();
    // 3. the value; too long for the buffer counts as not found
    std::uint32_t type = 0;
    if (registry.QueryValue(key, subKeyRef, type, buffer.data(), size) != kSuccess) {
        keyVal.clear();
        return false;
    }
    // 4. the bytes it stores, never more than the buffer holds (a string stored without its
    // terminator can fill it whole), less one trailing zero byte
    std::size_t kept = std::min<std::size_t>(size, buffer.size());
    if (kept == 0) throw RegistryError("the value " + std::string(subKeyRef) + " stores no bytes");
    if (buffer[kept - 1] == 0) --kept;
    // 5. by type
    if (type == kString) {
        keyVal.assign(reinterpret_cast<const char*>(buffer.data()), kept);
    } else if (type == kNumber32) {
        std::string text = "&h";
        for (std::size_t i = kept; i > 0; --i) {
            std::array<char, 3> hex{};
            std::snprintf(hex.data(), hex.size(), "%02X", static_cast<unsigned>(buffer[i - 1]));
            text += hex.data();
        }
        keyVal = text;  // kept as hex text: neither lookup of the box reads a number
    }
    // 6. found
    return true;
}

}  // namespace about
