// GetKeyValue over a registry that answers as advapi32 does.
#include <gtest/gtest.h>

#include <optional>

#include "fake_platform.h"

namespace about {
namespace {

using testing::FakeRegistry;
using testing::Terminated;
using testing::Value;

const char kKey[] = "SOFTWARE\\Table54bTest";

// One row of the table: what is stored under "V", and what GetKeyValue must return and leave
// behind.
struct LookupCase {
    std::string name;
    std::optional<Value> value;  // nullopt: the key holds no such value
    bool found;
    std::string keyVal;  // what keyVal holds afterwards; it held "before" on the way in
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, GivesTheValueByItsType) {
    const LookupCase& c = GetParam();
    FakeRegistry registry;
    // The key exists even when the case has no value, so MissingValue exercises the value lookup
    // and not the key lookup.
    registry.keys[kKey] = {};
    if (c.value) registry.keys[kKey]["V"] = *c.value;
    std::string keyVal = "before";
    EXPECT_EQ(GetKeyValue(registry, kLocalMachine, kKey, "V", keyVal), c.found);
    EXPECT_EQ(keyVal, c.keyVal);
    EXPECT_EQ(registry.StillOpen(), 0u);
    // Comparing the whole list also requires that exactly one access was recorded.
    EXPECT_EQ(registry.accesses, std::vector<std::uint32_t>{kKeyRead});  // read access only
}

// These sit on either side of a limit of 1024 stored bytes: 1023 characters with a terminator fit,
// 1024 fit without one, and 1024 with one make 1025 and are not found.
const std::string k1023(1023, 'x');
const std::string k1024(1024, 'y');

// A failed lookup empties keyVal, while a type that is not converted returns true and leaves
// "before" in place. Numbers are stored low byte first and written from the last byte back: 78 56
// 34 12 becomes &h12345678. A zero high byte is left out, so 01 00 00 00 gives six digits,
// &h000001. Strings with zero bytes inside are built with an explicit length, because a plain
// literal would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lookup,
    ::testing::Values(
        LookupCase{"String", Value{kString, Terminated("C:\\x\\msinfo32.exe")}, true,
                   "C:\\x\\msinfo32.exe"},
        LookupCase{"EmptyString", Value{kString, Terminated("")}, true, ""},
        LookupCase{"MissingValue", std::nullopt, false, ""},
        LookupCase{"FillsTheBufferWithItsTerminator", Value{kString, Terminated(k1023)}, true,
                   k1023},
        LookupCase{"OneByteTooLong", Value{kString, Terminated(k1024)}, false, ""},
        LookupCase{"FillsTheBufferWithoutTerminator", Value{kString, k1024}, true, k1024},
        LookupCase{"StringWithoutTerminator", Value{kString, "abc"}, true, "abc"},
        LookupCase{"OnlyOneTrailingZeroDropped", Value{kString, std::string("ab\0\0", 4)}, true,
                   std::string("ab\0", 3)},
        LookupCase{"Number", Value{kNumber32, std::string("\x78\x56\x34\x12", 4)}, true,
                   "&h12345678"},
        LookupCase{"NumberWithAZeroHighByte", Value{kNumber32, std::string("\x01\x00\x00\x00", 4)},
                   true, "&h000001"},
        LookupCase{"NumberOfHighBytes", Value{kNumber32, "\xFF\xAB\xCD\xEF"}, true, "&hEFCDABFF"},
        LookupCase{"ExpandableStringLeavesKeyValAsItWas",
                   Value{kExpandable, Terminated("%SystemRoot%\\x.exe")}, true, "before"},
        LookupCase{"BinaryLeavesKeyValAsItWas", Value{3, "\x01\x02"}, true, "before"}),
    [](const auto& p) { return p.param.name; });

// Here the key itself is absent. That is an ordinary false result, not an exception, and no value
// may be queried.
TEST(GetKeyValue, AMissingKeyIsNotFoundAndOpensNothing) {
    FakeRegistry registry;
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(registry, kLocalMachine, kKey, "V", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_TRUE(registry.queried.empty());
}

// The type is the one BinaryLeavesKeyValAsItWas uses successfully, so the missing bytes alone
// cause the exception.
TEST(GetKeyValue, AValueWithNoBytesThrowsAfterClosingTheKey) {
    FakeRegistry registry;
    registry.keys[kKey]["V"] = Value{3, ""};
    std::string keyVal = "before";
    EXPECT_THROW(GetKeyValue(registry, kLocalMachine, kKey, "V", keyVal), RegistryError);
    EXPECT_EQ(registry.StillOpen(), 0u);
}

// The stored value is a valid string, so the lookup would succeed but for the unbindable entry.
TEST(GetKeyValue, AFunctionThatCannotBeBoundIsAnErrorAndTheKeyIsClosed) {
    FakeRegistry registry;
    registry.keys[kKey]["V"] = Value{kString, Terminated("x")};
    registry.unbindable.insert(kKey);
    std::string keyVal;
    EXPECT_THROW(GetKeyValue(registry, kLocalMachine, kKey, "V", keyVal), RegistryError);
    EXPECT_EQ(registry.StillOpen(), 0u);
}

TEST(GetKeyValue, KeepsNameAndValueNameAsPassed) {
    FakeRegistry registry;
    registry.keys[kKey]["V"] = Value{kString, Terminated("x")};
    // Named strings are passed instead of literals so that a change made to them by the call would
    // show.
    const std::string name = kKey;
    const std::string value = "V";
    std::string keyVal;
    EXPECT_TRUE(GetKeyValue(registry, kLocalMachine, name, value, keyVal));
    EXPECT_EQ(name, kKey);
    EXPECT_EQ(value, "V");
    EXPECT_EQ(registry.opened, std::vector<std::string>{kKey});
}

}  // namespace
}  // namespace about
