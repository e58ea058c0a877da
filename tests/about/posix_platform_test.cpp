// The real stand-in registry, probe and launcher of this platform, starting a real program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "about/stand_in_registry.h"
#include "fake_platform.h"
#include "started_program.h"

namespace about {
namespace {

namespace fs = std::filesystem;
using testing::StartedProgram;

// Gives each test a new directory with its own executable copy of the recording program. The
// program names its marker files after its own path, so a separate copy keeps one test's markers
// out of another's.
class PosixPlatform : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the Xs in place, so this has to be a writable array.
        char pattern[] = "/tmp/table54b-about-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        program = dir / "sysinfo-tool";
        fs::copy_file(TABLE54B_RECORD_START, program);
        fs::permissions(program, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    fs::path program;
};

TEST_F(PosixPlatform, TheButtonStartsTheFirstInstalledProgramWithoutWaiting) {
    const fs::path notProgram = dir / "not-executable";
    std::ofstream(notProgram) << "text\n";
    // The first three candidates each fail differently: no such file, a directory, a file without
    // execute permission. The shell after the program would be a valid choice too, so starting the
    // program shows that the order counts.
    StandInRegistry registry({(dir / "missing").string(), dir.string(), notProgram.string(),
                              program.string(), "/bin/sh"});
    const auto probe = SystemFileProbe();
    const auto launcher = SystemLauncher();
    form::testing::RecordingMessageBox notice;
    StartSysInfo({registry, *probe, *launcher, notice});
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(notice.Said().empty()) << notice.Said().front();
    const StartedProgram started{program};
    // The checks below need a running program, so the test stops here without one.
    ASSERT_TRUE(started.WasStarted());
    EXPECT_TRUE(started.IsStillRunning());  // StartSysInfo came back while it runs
    EXPECT_TRUE(started.EndsWhenReleased());
}

// Neither a missing path nor a directory can be started; the comparison requires this one message
// and no other.
TEST_F(PosixPlatform, WithNoneInstalledTheButtonShowsTheMessage) {
    StandInRegistry registry({(dir / "missing").string(), dir.string()});
    const auto probe = SystemFileProbe();
    const auto launcher = SystemLauncher();
    form::testing::RecordingMessageBox notice;
    StartSysInfo({registry, *probe, *launcher, notice});
    EXPECT_EQ(notice.Said(), std::vector<std::string>{
                                 "TABLE 54B: System Information Is Unavailable At This Time"});
}

// The key and the value name must both match: the second lookup changes both, the third only the
// value name. The failed second lookup also clears the path left by the first.
TEST_F(PosixPlatform, TheStandInKnowsOnlyTheFirstLookup) {
    StandInRegistry registry({program.string()});
    std::string keyVal = "before";
    EXPECT_TRUE(GetKeyValue(registry, kLocalMachine, kMsinfoKey, "PATH", keyVal));
    EXPECT_EQ(keyVal, program.string());
    EXPECT_FALSE(GetKeyValue(registry, kLocalMachine, kMsinfoLocationKey, "MSINFO", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_FALSE(GetKeyValue(registry, kLocalMachine, kMsinfoKey, "OTHER", keyVal));
}

TEST_F(PosixPlatform, TheProbeAcceptsOnlyANormalFile) {
    const auto probe = SystemFileProbe();
    EXPECT_TRUE(probe->IsNormalFile(program.string()));
    EXPECT_FALSE(probe->IsNormalFile(dir.string()));
    EXPECT_FALSE(probe->IsNormalFile((dir / "missing").string()));
    // As wildcards, this pattern and the next would both match sysinfo-tool, so a false result
    // shows that the path is taken literally.
    EXPECT_FALSE(probe->IsNormalFile((dir / "sysinfo-*").string()));
    EXPECT_FALSE(probe->IsNormalFile((dir / "sysinfo-too?").string()));
}

// A start that cannot happen is reported by an exception from Start itself, for a missing file, an
// empty path and a file without execute permission.
TEST_F(PosixPlatform, TheLauncherRunsExactlyThatFileAndSaysWhenItCannot) {
    const auto launcher = SystemLauncher();
    EXPECT_THROW(launcher->Start((dir / "missing").string()), LaunchError);
    EXPECT_THROW(launcher->Start(""), LaunchError);
    const fs::path notProgram = dir / "data";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Start sees it.
    std::ofstream(notProgram) << "data\n";
    EXPECT_THROW(launcher->Start(notProgram.string()), LaunchError);
    // A path with a blank and a shell character is one file, not a command line.
    const fs::path odd = dir / "sys info;touch x";
    // copy_file carries the permissions over, so the copy is executable as well.
    fs::copy_file(program, odd);
    launcher->Start(odd.string());
    const StartedProgram started{odd};
    ASSERT_TRUE(started.WasStarted());
    EXPECT_TRUE(started.EndsWhenReleased());
    EXPECT_FALSE(fs::exists(dir / "x"));
}

}  // namespace
}  // namespace about
