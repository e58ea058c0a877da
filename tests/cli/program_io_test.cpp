// The program on real descriptors: a terminal that hangs up, a pipe held open, an endless
// stream. Each waits for what the program has written, never for a length of time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"

extern char** environ;

namespace {

const std::string kProgram = TABLE54B_CLI;
const std::string kWork = TABLE54B_WORK;
const std::string kHeader = "quantity,temperature,density\n";
const std::string kRow = "120,25.0,0.8500\n";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

long Lines(const std::string& text) {
    long n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// The program started with `input` as its standard input, its output into a pipe this
// process reads (the event a test waits on is the program's own writing) and its errors into
// a file.
class Program {
  public:
    Program(const std::string& name, int input, std::vector<std::string> options = {})
        : err_(kWork + "/" + name + ".err") {
        int outFds[2];
        EXPECT_EQ(pipe2(outFds, O_CLOEXEC), 0);
        fcntl(outFds[0], F_SETPIPE_SZ, 1 << 20);  // room, so that a test that writes first
                                                  // does not hold the program up
        out_ = outFds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, 0);
        posix_spawn_file_actions_adddup2(&actions, outFds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<char*> argv = {const_cast<char*>(kProgram.c_str()), const_cast<char*>("batch")};
        for (std::string& option : options) argv.push_back(option.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, kProgram.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(outFds[1]);
    }
    ~Program() {
        if (out_ >= 0) close(out_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Reads the program's output until it holds `lines` lines: true then; false if the
    // program closes its output first. A program that holds rows back while it waits for
    // input keeps this waiting, and the test's own time limit ends it.
    bool WaitForLines(long lines) {
        while (Lines(output_) < lines) {
            if (!ReadSome()) return false;
        }
        return true;
    }

    // Until the program is in a read of its standard input (its main thread, as the system
    // shows its call): a hang-up is then met by that read, not by one made after it.
    void WaitUntilReadingInput() const {
        const std::string call = "/proc/" + std::to_string(pid_) + "/syscall";
        for (;;) {
            const std::string now = ReadFile(call);
            if (now.rfind("0 0x0 ", 0) == 0 || now.empty()) return;  // read(0, ...), or gone
            sched_yield();
        }
    }

    // The exit status, and the peak memory in KiB, the rest of the output read first.
    int Wait() {
        while (ReadSome()) {
        }
        if (pid_ > 0) {
            rusage usage{};
            wait4(pid_, &status_, 0, &usage);
            peakKiB_ = usage.ru_maxrss;
            pid_ = -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }
    long PeakKiB() const { return peakKiB_; }
    const std::string& Output() const { return output_; }
    std::string Errors() const { return ReadFile(err_); }

  private:
    bool ReadSome() {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = read(out_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            output_.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
    }

    std::string err_;
    int out_ = -1;
    std::string output_;
    pid_t pid_ = -1;
    int status_ = 0;
    long peakKiB_ = 0;
};

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ASSERT_GT(n, 0) << std::strerror(errno);
        done += static_cast<std::size_t>(n);
    }
}

class ProgramIo : public ::testing::Test {
  protected:
    void SetUp() override {
        signal(SIGPIPE, SIG_IGN);
        std::system(("mkdir -p '" + kWork + "'").c_str());
    }
};

TEST_F(ProgramIo, RowsComeOutAsTheyAreReadFromAPipe) {
    int pipeFds[2];
    ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
    Program program("pipe", pipeFds[0]);
    close(pipeFds[0]);
    WriteAll(pipeFds[1], kHeader + kRow + kRow + kRow);
    // The pipe stays open: the three rows must come out before the program waits for more.
    EXPECT_TRUE(program.WaitForLines(4));
    close(pipeFds[1]);
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_EQ(Lines(program.Output()), 4);
}

TEST_F(ProgramIo, ATerminalThatHangsUpKeepsEveryRowComputed) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    Program program("terminal", terminal);
    close(terminal);
    std::string rows = kHeader;
    for (int i = 0; i < 100; ++i) rows += kRow;
    WriteAll(master, rows);
    ASSERT_TRUE(program.WaitForLines(101)) << program.Errors();
    program.WaitUntilReadingInput();
    close(master);  // the terminal hangs up: the read fails with EIO
    EXPECT_EQ(program.Wait(), 74);
    EXPECT_EQ(Lines(program.Output()), 101);
    EXPECT_NE(program.Errors().find("standard input, line 102: "), std::string::npos)
        << program.Errors();
}

// How a run over a pipe ended, and its peak memory.
struct Outcome {
    int status;
    long peakKiB;
    std::string errors;
};

// Feeds `start` and then, if wanted, `endless` bytes without end, until the program stops
// reading.
Outcome Feed(const std::string& name, const std::string& start,
             std::optional<char> endless = std::nullopt, std::vector<std::string> options = {}) {
    int pipeFds[2];
    EXPECT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
    Program program(name, pipeFds[0], std::move(options));
    close(pipeFds[0]);
    const std::string block(1 << 16, endless.value_or(' '));
    std::size_t done = 0;
    while (done < start.size()) {
        const ssize_t n = write(pipeFds[1], start.data() + done, start.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    while (endless && write(pipeFds[1], block.data(), block.size()) > 0) {
    }
    close(pipeFds[1]);
    const int status = program.Wait();
    return {status, program.PeakKiB(), program.Errors()};
}

TEST_F(ProgramIo, AnEndlessStreamStopsAtTheLimitInFlatMemory) {
    std::string thousand = kHeader;
    for (int i = 0; i < 1000; ++i) thousand += kRow;
    // On one thread the reader holds one field at most; on every core, as well, a few blocks
    // of the input a job at most (the blocks in flight).
    for (const bool oneThread : {true, false}) {
        SCOPED_TRACE(oneThread ? "--jobs 1" : "every core");
        const std::vector<std::string> jobs =
            oneThread ? std::vector<std::string>{"--jobs", "1"} : std::vector<std::string>{};
        const long room =
            4096 + (oneThread ? 0 : static_cast<long>(4 * cli::kBatchBlockBytes / 1024));
        const Outcome few = Feed("thousand", thousand, std::nullopt, jobs);
        ASSERT_EQ(few.status, 0) << few.errors;

        const Outcome quote = Feed("endless_quote", kHeader + "\"", '\0', jobs);
        EXPECT_EQ(quote.status, 65);
        EXPECT_NE(quote.errors.find("line 2: a field longer than 65536 bytes"), std::string::npos)
            << quote.errors;
        const Outcome line = Feed("endless_line", kHeader, '7', jobs);
        EXPECT_EQ(line.status, 65);
        EXPECT_NE(line.errors.find("line 2: a field longer than"), std::string::npos)
            << line.errors;
        EXPECT_LT(quote.peakKiB, few.peakKiB + room);
        EXPECT_LT(line.peakKiB, few.peakKiB + room);
    }
}

}  // namespace
