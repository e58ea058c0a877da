#include "cli/fd_streams.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace cli {
namespace {

long ReadSome(int fd, char* buffer, unsigned size) {
#ifdef _WIN32
    return _read(fd, buffer, size);
#else
    return ::read(fd, buffer, size);
#endif
}

long WriteSome(int fd, const char* buffer, unsigned size) {
#ifdef _WIN32
    return _write(fd, buffer, size);
#else
    return ::write(fd, buffer, size);
#endif
}

}  // namespace

std::string ErrorText(int error) { return std::strerror(error); }

FdOutput::FdOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

FdOutput::~FdOutput() { Drain(); }

bool FdOutput::WriteAll(const char* p, const char* end) {
    while (error_ == 0 && p < end) {
        const long n = WriteSome(fd_, p, static_cast<unsigned>(end - p));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : EIO;
            break;
        }
        p += n;
    }
    return error_ == 0;
}

bool FdOutput::Drain() {
    WriteAll(pbase(), pptr());
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
}

FdOutput::int_type FdOutput::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize FdOutput::xsputn(const char* s, std::streamsize n) {
    // A block as large as the buffer goes out as it is, after what the buffer holds.
    if (n >= static_cast<std::streamsize>(sizeof buffer_)) {
        if (!Drain() || !WriteAll(s, s + n)) return 0;
        return n;
    }
    std::streamsize done = 0;
    while (done < n) {
        if (pptr() == epptr() && !Drain()) return done;
        const std::streamsize room = epptr() - pptr();
        const std::streamsize part = n - done < room ? n - done : room;
        std::memcpy(pptr(), s + done, static_cast<std::size_t>(part));
        pbump(static_cast<int>(part));
        done += part;
    }
    return done;
}

int FdOutput::sync() { return Drain() ? 0 : -1; }

FdInput::FdInput(int fd, std::streambuf* before_wait) : fd_(fd), beforeWait_(before_wait) {
    struct stat info {};
    regular_ = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    setg(buffer_, buffer_, buffer_);
}

bool FdInput::MayWait() const {
    if (regular_) return false;
#ifdef _WIN32
    return true;
#else
    pollfd ready{fd_, POLLIN, 0};
    return ::poll(&ready, 1, 0) == 0;
#endif
}

FdInput::int_type FdInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (ended_) return traits_type::eof();
    if ((beforeWait_ != nullptr || beforeWaitWork_) && MayWait()) {
        if (beforeWaitWork_) beforeWaitWork_();
        if (beforeWait_ != nullptr) beforeWait_->pubsync();
    }
    for (;;) {
        const long n = ReadSome(fd_, buffer_, sizeof buffer_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ended_ = true;
            throw ReadError(ErrorText(errno));
        }
        if (n == 0) {
            ended_ = true;  // a terminal's end of input is not read twice
            return traits_type::eof();
        }
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(*gptr());
    }
}

}  // namespace cli
