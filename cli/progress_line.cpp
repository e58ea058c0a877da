/*
 * Keeps a single status line on a stream and rewrites it in place. Update redraws it at most once
 * per kEvery, and Clear must wipe it before other text goes to the same stream.
 */
#include "cli/progress_line.h"

#include <algorithm>

namespace cli {

ProgressLine::ProgressLine(std::ostream& out, std::optional<std::uintmax_t> size,
                           std::function<Clock::time_point()> now)
    : out_(out), size_(size), now_(std::move(now)), start_(now_()), last_(start_) {}

std::string ProgressLine::Text(long rows, std::optional<int> percent, long rowsPerSecond) {
    std::string text = "table54b-cli: " + std::to_string(rows) + " rows";
    if (percent) text += ", " + std::to_string(*percent) + "% of the file";
    return text + ", " + std::to_string(rowsPerSecond) + " rows a second";
}

void ProgressLine::Update(long rows, std::uintmax_t bytes) {
    const Clock::time_point t = now_();
    // last_ starts equal to start_, so a run shorter than kEvery shows nothing.
    if (t - last_ < kEvery) return;
    last_ = t;
    const double seconds = std::chrono::duration<double>(t - start_).count();
    std::optional<int> percent;
    if (size_ && *size_ > 0) {
        // 50 of 200 bytes gives 25; the cap holds if more bytes are read than size_ says.
        percent = static_cast<int>(std::min<std::uintmax_t>(100, bytes * 100 / *size_));
    }
    const long perSecond = seconds > 0 ? static_cast<long>(static_cast<double>(rows) / seconds) : 0;
    out_ << '\r' << Text(rows, percent, perSecond) << "\x1b[K" << std::flush;
    written_ = true;
}

void ProgressLine::Clear() {
    if (!written_) return;
    out_ << "\r\x1b[K" << std::flush;
    written_ = false;
}

}  // namespace cli
