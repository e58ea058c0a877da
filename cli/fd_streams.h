#pragma once

// Buffered byte streams over file descriptors. Output keeps the first write error and then
// fails every write, so the writer can stop at once; input throws ReadError and, where a
// read can wait (a pipe, a terminal), flushes the output first, so that every row computed
// so far is out before the program blocks.

#include <functional>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace cli {

// A read that failed, with the system's reason. Thrown through the stream buffer's own
// calls (sgetc, sbumpc), which the CSV reader uses directly.
class ReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A write that failed; the stream's FdOutput::error() says why.
class WriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FdOutput : public std::streambuf {
  public:
    explicit FdOutput(int fd);
    ~FdOutput() override;
    FdOutput(const FdOutput&) = delete;
    FdOutput& operator=(const FdOutput&) = delete;

    // The errno of the first failed write, or 0.
    int error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    bool Drain();
    bool WriteAll(const char* p, const char* end);  // false once a write has failed

    int fd_;
    int error_ = 0;
    char buffer_[1 << 16];
};

class FdInput : public std::streambuf {
  public:
    // before_wait: flushed before a read that would block; nullptr for none.
    FdInput(int fd, std::streambuf* before_wait);
    FdInput(const FdInput&) = delete;
    FdInput& operator=(const FdInput&) = delete;
    // Work to finish before a read that would block (rows still being computed), before the
    // flush; an empty function for none.
    void SetBeforeWait(std::function<void()> work) { beforeWaitWork_ = std::move(work); }

  protected:
    int_type underflow() override;

  private:
    bool MayWait() const;

    int fd_;
    std::streambuf* beforeWait_;
    std::function<void()> beforeWaitWork_;
    bool regular_ = false;
    bool ended_ = false;
    char buffer_[1 << 16];
};

// The system's text for an errno value.
std::string ErrorText(int error);

}  // namespace cli
