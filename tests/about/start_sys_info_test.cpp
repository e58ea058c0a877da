// StartSysInfo over a fake registry, probe, launcher and message box.
#include <gtest/gtest.h>

#include <optional>

#include "fake_platform.h"

namespace about {
namespace {

using testing::FakeLauncher;
using testing::FakeProbe;
using testing::FakeRegistry;
using testing::Terminated;
using testing::Value;

// The whole text of the notice. The tests compare it in full, so changing one character of the
// message fails them.
const std::string kUnavailable = "TABLE 54B: System Information Is Unavailable At This Time";
// The fake registry notes a lookup as the key, a bar and the value's name. These are the two
// lookups in that notation, in the order StartSysInfo makes them.
const std::string kFirst = std::string(kMsinfoKey) + "|PATH";
const std::string kSecond = std::string(kMsinfoLocationKey) + "|MSINFO";

// One row: what the registry and the disk hold, then the traces the call must leave. An optional
// left at nullopt means the key is not there at all, which differs from a Value with empty data. A
// missing key leaves no entry in queried, while an empty value does.
struct SysInfoCase {
    std::string name;
    std::optional<Value> path;    // "PATH" under the MSINFO key
    std::optional<Value> folder;  // "MSINFO" under the Shared Tools Location key
    // The same set feeds the probe and the launcher, so in these cases a file exists exactly when
    // it can be started.
    std::set<std::string> files;  // normal files that exist (and start)
    std::vector<std::string> started;
    // Only the path built from the second key's folder shows up here. A program named by PATH goes
    // to the launcher with no file test first.
    std::vector<std::string> probed;
    std::vector<std::string> queried;
    // True expects the notice exactly once, false expects none.
    bool message;
};
void PrintTo(const SysInfoCase& c, std::ostream* os) { *os << c.name; }

class SysInfo : public ::testing::TestWithParam<SysInfoCase> {};

TEST_P(SysInfo, StartsTheProgramTheRegistryNamesOrShowsTheOneMessage) {
    const SysInfoCase& c = GetParam();
    FakeRegistry registry;
    // The assignment creates the key along with the value, so it runs only when the case has one.
    // Otherwise the missing-key cases would find a key.
    if (c.path) registry.keys[kMsinfoKey]["PATH"] = *c.path;
    if (c.folder) registry.keys[kMsinfoLocationKey]["MSINFO"] = *c.folder;
    FakeProbe probe;
    probe.files = c.files;
    FakeLauncher launcher;
    launcher.programs = c.files;
    form::testing::RecordingMessageBox notice;
    StartSysInfo({registry, probe, launcher, notice});
    // The traces are compared as whole vectors, so an extra, repeated or reordered start, probe or
    // lookup fails as well as a missing one.
    EXPECT_EQ(launcher.started, c.started);
    EXPECT_EQ(probe.probed, c.probed);
    EXPECT_EQ(registry.queried, c.queried);
    EXPECT_EQ(notice.Said(),
              c.message ? std::vector<std::string>{kUnavailable} : std::vector<std::string>{});
    // Whatever route the call took, including those ending in the message, each key it opened must
    // be closed by the time it returns.
    EXPECT_EQ(registry.StillOpen(), 0u);
}

const Value kPathValue{kString, Terminated("C:\\Tools\\msinfo32.exe")};
// The value names a folder only. The program's name is joined on with a backslash, giving
// D:\Shared\MSINFO32.EXE.
const Value kFolderValue{kString, Terminated("D:\\Shared")};

// A PATH value that is found settles the matter: empty, expandable or naming a missing file, it
// ends in the message although the second key would have worked. The second key is used only when
// the first is missing or its value does not fit. The 1100 characters of 'p' are too long, so both
// lookups are recorded and the program in D:\Shared starts. An empty folder value gives the
// message without a probe, even though the case supplies the file \MSINFO32.EXE that a plain join
// would have named.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysInfo,
    ::testing::Values(SysInfoCase{"FirstKeyStartedWithoutAFileTestEvenWithASecondKey",
                                  kPathValue,
                                  kFolderValue,
                                  {"C:\\Tools\\msinfo32.exe", "D:\\Shared\\MSINFO32.EXE"},
                                  {"C:\\Tools\\msinfo32.exe"},
                                  {},
                                  {kFirst},
                                  false},
                      SysInfoCase{"SecondKeyWithTheProgramInItsFolder",
                                  std::nullopt,
                                  kFolderValue,
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {kSecond},
                                  false},
                      SysInfoCase{"SecondKeyWithoutTheProgram",
                                  std::nullopt,
                                  kFolderValue,
                                  {},
                                  {},
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {kSecond},
                                  true},
                      SysInfoCase{"NeitherKey", std::nullopt, std::nullopt, {}, {}, {}, {}, true},
                      SysInfoCase{"PathNamingAMissingFileDoesNotTryTheSecondKey",
                                  kPathValue,
                                  kFolderValue,
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {},
                                  {},
                                  {kFirst},
                                  true},
                      SysInfoCase{"ExpandablePathIsFoundEmptyAndCannotStart",
                                  Value{kExpandable, Terminated("%ProgramFiles%\\msinfo32.exe")},
                                  kFolderValue,
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {},
                                  {},
                                  {kFirst},
                                  true},
                      SysInfoCase{"PathWithNoBytesDoesNotTryTheSecondKey",
                                  Value{kString, ""},
                                  kFolderValue,
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {},
                                  {},
                                  {kFirst},
                                  true},
                      SysInfoCase{"FolderWithNoBytes",
                                  std::nullopt,
                                  Value{kString, ""},
                                  {"\\MSINFO32.EXE"},
                                  {},
                                  {},
                                  {kSecond},
                                  true},
                      SysInfoCase{"APathTooLongForTheBufferCountsAsMissing",
                                  Value{kString, Terminated(std::string(1100, 'p'))},
                                  kFolderValue,
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {"D:\\Shared\\MSINFO32.EXE"},
                                  {kFirst, kSecond},
                                  false}),
    [](const auto& p) { return p.param.name; });

// A registry function that cannot be bound is an error, not a missing key, yet it must end in the
// same notice and not escape to the caller.
TEST(StartSysInfoErrors, AnUnboundRegistryFunctionGivesTheMessage) {
    FakeRegistry registry;
    registry.keys[kMsinfoKey]["PATH"] = kPathValue;
    registry.unbindable.insert(kMsinfoKey);
    FakeProbe probe;
    FakeLauncher launcher;
    // The program could be started, so an empty tried list shows that the call gave up at the
    // registry and not at the launcher.
    launcher.programs = {"C:\\Tools\\msinfo32.exe"};
    form::testing::RecordingMessageBox notice;
    StartSysInfo({registry, probe, launcher, notice});
    EXPECT_TRUE(launcher.tried.empty());
    EXPECT_EQ(notice.Said(), std::vector<std::string>{kUnavailable});
}

// Both calls share the same fakes, so a count of 2 shows that a copy already started does not hold
// back the next one.
TEST(StartSysInfoErrors, EachClickStartsAnotherCopy) {
    FakeRegistry registry;
    registry.keys[kMsinfoKey]["PATH"] = kPathValue;
    FakeProbe probe;
    FakeLauncher launcher;
    launcher.programs = {"C:\\Tools\\msinfo32.exe"};
    form::testing::RecordingMessageBox notice;
    StartSysInfo({registry, probe, launcher, notice});
    StartSysInfo({registry, probe, launcher, notice});
    EXPECT_EQ(launcher.started.size(), 2u);
    EXPECT_TRUE(notice.Said().empty());
}

}  // namespace
}  // namespace about
