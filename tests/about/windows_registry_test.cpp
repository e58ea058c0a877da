// GetKeyValue and StartSysInfo on Windows' own registry API (advapi32), with keys seeded
// in this process through the same API, and a real program started by path. Each test seeds and
// removes its own keys.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "fake_platform.h"
#include "started_program.h"

namespace about {
namespace {

namespace fs = std::filesystem;
using testing::StartedProgram;

// A key used by these tests alone. DeleteKey removes everything below it, so it must not name a
// key that anything else uses.
const char kTestKey[] = "SOFTWARE\\Table54bTest";

// Converts in two passes: the first call has no buffer and returns the length, the second fills a
// string of that length. Empty text returns early because the API treats a length of 0 as an
// error. With an explicit length no terminator is written, and c_str() supplies it later.
std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// Seeds a value under HKLM in this process, as the program reads it: strings as UTF-16 with
// their terminator, a number as its DWORD, no data as an empty value.
bool AddValue(const std::string& key, const std::string& name, DWORD type,
              const std::string* data) {
    HKEY handle = nullptr;
    // Opens the key if it exists and creates it otherwise, so several values can be seeded under
    // one key. Writing under HKLM needs the rights for it, and a refusal comes back as false for
    // the caller's ASSERT_TRUE.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, Wide(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    // text and number are declared outside the branches because bytes points into one of them
    // until RegSetValueExW has copied the data.
    std::wstring text;
    DWORD number = 0;
    const BYTE* bytes = nullptr;
    DWORD size = 0;
    if (data != nullptr && type == REG_DWORD) {
        // Base 0 lets the prefix choose the base, so "0x12345678" is read as hexadecimal.
        number = static_cast<DWORD>(std::stoul(*data, nullptr, 0));
        bytes = reinterpret_cast<const BYTE*>(&number);
        size = sizeof number;
    } else if (data != nullptr) {
        text = Wide(*data);
        bytes = reinterpret_cast<const BYTE*>(text.c_str());
        // The size is in bytes and includes the terminator: "x" takes 2 characters, 4 bytes. An
        // empty string still has 2 bytes, while null data leaves the size at 0, and the two cases
        // read back differently.
        size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    }
    const LSTATUS set = RegSetValueExW(handle, Wide(name).c_str(), 0, type, bytes, size);
    // The result is kept first so that the handle is closed whether or not the value was set.
    RegCloseKey(handle);
    return set == ERROR_SUCCESS;
}
// Removes the key with its values and subkeys. The result is dropped, so a key that is not there
// is no failure and SetUp can call this at any time.
void DeleteKey(const std::string& key) { RegDeleteTreeW(HKEY_LOCAL_MACHINE, Wide(key).c_str()); }

// For example, /tmp/tool becomes Z:\tmp\tool.
std::string WindowsPath(const std::string& unixPath) {  // Wine's Z: is the Linux root
    std::string path = "Z:" + unixPath;
    for (char& c : path) c = c == '/' ? '\\' : c;
    return path;
}

// One value seeded in the real registry and what GetKeyValue must make of it.
struct RealLookupCase {
    std::string name;
    DWORD type;
    std::string data;
    // False seeds a value of no bytes, which is not the same as an empty string.
    bool withData;
    bool found;
    // If "before" is expected here, the call must leave the caller's string untouched. An empty
    // string means the call cleared it.
    std::string keyVal;  // it held "before" on the way in
    bool throws = false;
};
void PrintTo(const RealLookupCase& c, std::ostream* os) { *os << c.name; }

class RealRegistry : public ::testing::TestWithParam<RealLookupCase> {
  protected:
    // Runs after a failed ASSERT too, so no case sees the value seeded by the one before.
    void TearDown() override { DeleteKey(kTestKey); }
};

TEST_P(RealRegistry, GetKeyValueReadsWhatAdvapiReturns) {
    const RealLookupCase& c = GetParam();
    ASSERT_TRUE(AddValue(kTestKey, "V", c.type, c.withData ? &c.data : nullptr));
    const auto registry = SystemRegistry();
    std::string keyVal = "before";
    if (c.throws) {
        EXPECT_THROW(GetKeyValue(*registry, kLocalMachine, kTestKey, "V", keyVal), RegistryError);
        // After a throw there is no result to compare, so found and keyVal do not count in such a
        // case.
        return;
    }
    EXPECT_EQ(GetKeyValue(*registry, kLocalMachine, kTestKey, "V", keyVal), c.found);
    EXPECT_EQ(keyVal, c.keyVal);
}

// The two long strings sit on either side of the limit: 1023 characters and the terminator make
// 1024 and fit, 1024 characters make 1025 and count as not found, with keyVal cleared. An
// expandable string counts as found although keyVal is not written, which is why a PATH of that
// type does not lead on to the second key.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealRegistry,
    ::testing::Values(
        RealLookupCase{"String", REG_SZ, "C:\\x\\msinfo32.exe", true, true, "C:\\x\\msinfo32.exe"},
        RealLookupCase{"EmptyString", REG_SZ, "", true, true, ""},
        RealLookupCase{"ExpandableStringNotExpandedAndNotTaken", REG_EXPAND_SZ,
                       "%SystemRoot%\\x.exe", true, true, "before"},
        RealLookupCase{"Number", REG_DWORD, "0x12345678", true, true, "&h12345678"},
        RealLookupCase{"EmptyValueThrows", REG_BINARY, "", false, false, "", true},
        RealLookupCase{"String1023FillsTheBuffer", REG_SZ, std::string(1023, 'a'), true, true,
                       std::string(1023, 'a')},
        RealLookupCase{"String1024IsTooLong", REG_SZ, std::string(1024, 'b'), true, false, ""}),
    [](const auto& p) { return p.param.name; });

TEST(RealRegistryKeys, AMissingValueAndAMissingKeyAreNotFound) {
    const std::string v = "x";
    ASSERT_TRUE(AddValue(kTestKey, "Other", REG_SZ, &v));
    const auto registry = SystemRegistry();
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(*registry, kLocalMachine, kTestKey, "V", keyVal));
    EXPECT_EQ(keyVal, "");
    // The first half asks for a missing value in a key that exists. From here the key itself is
    // gone, and "Other", which was there a moment ago, must no longer be found.
    DeleteKey(kTestKey);
    keyVal = "before";
    EXPECT_FALSE(GetKeyValue(*registry, kLocalMachine, kTestKey, "Other", keyVal));
    EXPECT_EQ(keyVal, "");
}

// StartSysInfo on the real keys of the About box, with record_start as the tool.
class RealSysInfo : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both keys are cleared before each test, so a value left by an interrupted run cannot
        // decide which route is taken.
        DeleteKey(kMsinfoKey);
        DeleteKey(kMsinfoLocationKey);
        char temp[MAX_PATH] = {};
        ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
        // The process id keeps test processes running at the same time out of each other's folder.
        // An old folder with the same id is emptied next.
        folder = fs::path(temp) / ("table54b-about-" + std::to_string(GetCurrentProcessId()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        DeleteKey(kMsinfoKey);
        DeleteKey(kMsinfoLocationKey);
        std::error_code ignored;
        // The overload with an error code does not throw, so a file that cannot be removed does
        // not fail the test.
        fs::remove_all(folder, ignored);
    }

    fs::path CopyOfTheTool(const char* name) const {
        const fs::path copy = folder / name;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one. FALSE lets the copy replace an existing file.
        EXPECT_TRUE(
            CopyFileA(WindowsPath(TABLE54B_RECORD_START).c_str(), copy.string().c_str(), FALSE));
        return copy;
    }

    // Runs StartSysInfo once with the system's own registry, file probe and launcher. Only the
    // message box is a recorder, so no dialog blocks the test, and an empty result means that no
    // notice was shown.
    std::vector<std::string> Run() {
        const auto registry = SystemRegistry();
        const auto probe = SystemFileProbe();
        const auto launcher = SystemLauncher();
        form::testing::RecordingMessageBox notice;
        StartSysInfo({*registry, *probe, *launcher, notice});
        return notice.Said();
    }

    fs::path folder;
};

const std::vector<std::string> kMessage = {
    "TABLE 54B: System Information Is Unavailable At This Time"};

TEST_F(RealSysInfo, ThePathUnderTheFirstKeyIsStartedWithoutWaiting) {
    const fs::path tool = CopyOfTheTool("tool.exe");
    const std::string path = tool.string();
    const std::string other = "C:\\nowhere";
    ASSERT_TRUE(AddValue(kMsinfoKey, "PATH", REG_SZ, &path));
    // The second key leads nowhere, so a start can only have come from the first.
    ASSERT_TRUE(AddValue(kMsinfoLocationKey, "MSINFO", REG_SZ, &other));
    EXPECT_TRUE(Run().empty());
    const StartedProgram started{tool};
    ASSERT_TRUE(started.WasStarted());
    // Run has already returned while the tool still waits for its release mark, which shows that
    // the call did not wait for the program.
    EXPECT_TRUE(started.IsStillRunning());
    EXPECT_TRUE(started.EndsWhenReleased());
}

TEST_F(RealSysInfo, TheSecondKeysFolderWithTheProgramInIt) {
    // The registry gives only the folder, so the copy must bear the name that StartSysInfo adds.
    const fs::path tool = CopyOfTheTool("MSINFO32.EXE");
    const std::string where = folder.string();
    ASSERT_TRUE(AddValue(kMsinfoLocationKey, "MSINFO", REG_SZ, &where));
    EXPECT_TRUE(Run().empty());
    const StartedProgram started{tool};
    ASSERT_TRUE(started.WasStarted());
    EXPECT_TRUE(started.EndsWhenReleased());
}

TEST_F(RealSysInfo, TheSecondKeysFolderWithoutTheProgram) {
    // A name that merely begins like the program's must not pass for it.
    fs::create_directories(folder / "MSINFO32.EXE.d");
    const std::string where = folder.string();
    ASSERT_TRUE(AddValue(kMsinfoLocationKey, "MSINFO", REG_SZ, &where));
    EXPECT_EQ(Run(), kMessage);
}

TEST_F(RealSysInfo, AFolderNamedLikeTheProgramIsNoProgram) {
    // Here the name matches exactly but belongs to a directory, so a test for mere existence would
    // not be enough.
    fs::create_directories(folder / "MSINFO32.EXE");
    const std::string where = folder.string();
    ASSERT_TRUE(AddValue(kMsinfoLocationKey, "MSINFO", REG_SZ, &where));
    EXPECT_EQ(Run(), kMessage);
}

TEST_F(RealSysInfo, APathNamingAMissingFileGivesTheMessage) {
    const std::string path = (folder / "missing.exe").string();
    ASSERT_TRUE(AddValue(kMsinfoKey, "PATH", REG_SZ, &path));
    EXPECT_EQ(Run(), kMessage);
}

TEST_F(RealSysInfo, NeitherKeyGivesTheMessage) { EXPECT_EQ(Run(), kMessage); }

// The programs' VERSIONINFO, made from the project's version: this test program carries the
// same resource as the calculator.
TEST(VersionInfo, IsTheProjectsVersion) {
    char path[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(nullptr, path, MAX_PATH), 0u);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    ASSERT_GT(size, 0u);
    std::string data(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, data.data()));
    // VerQueryValueA sets this to point into data, so data must outlive its use.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    // Each DWORD packs two 16-bit parts, the high one first: 2.1 is stored as 0x00020001.
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(version, "2.1.0.0");
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
}

}  // namespace
}  // namespace about
