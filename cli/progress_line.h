#pragma once

// A long batch's progress on a terminal: one line, written again a few times a second (rows
// done, the share of the file where its size is known, rows a second), and cleared for the
// summary that ends the run. The clock is given, so that what it writes when can be tested.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace cli {

class ProgressLine {
  public:
    using Clock = std::chrono::steady_clock;
    // size: the input's bytes, where the input is a file.
    ProgressLine(std::ostream& out, std::optional<std::uintmax_t> size,
                 std::function<Clock::time_point()> now = &Clock::now);

    // The rows done and the bytes read so far: the line written again if its last writing
    // is a quarter of a second old.
    void Update(long rows, std::uintmax_t bytes);
    // Clears the line, if one was written, for what follows it.
    void Clear();

    // The line's text.
    static std::string Text(long rows, std::optional<int> percent, long rowsPerSecond);

    static constexpr std::chrono::milliseconds kEvery{250};

  private:
    std::ostream& out_;
    std::optional<std::uintmax_t> size_;
    std::function<Clock::time_point()> now_;
    Clock::time_point start_, last_;
    bool written_ = false;
};

}  // namespace cli
