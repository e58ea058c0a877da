#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "window/print/window_printer.h"

namespace report {

// The time a print job is given: the steady clock, or a test's (a budget is the behaviour).
class PrintClock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~PrintClock() = default;
    virtual TimePoint Now() const = 0;
    // Waits on `woken` (with `lock` held on its mutex) until `done()` or the deadline; true
    // when done.
    virtual bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& woken,
                           TimePoint deadline, const std::function<bool()>& done) const = 0;
};

class SteadyPrintClock : public PrintClock {
  public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& woken,
                   TimePoint deadline, const std::function<bool()>& done) const override {
        return woken.wait_until(lock, deadline, done);
    }
};

// The page as a PDF made in memory, handed to the default CUPS destination through libcups.
// Qt's painter on a QPrinter reports success for a refused or lost job, so the failures are
// read from CUPS itself: no default destination (no scheduler, no queue), a destination not
// accepting jobs or stopped, a job the scheduler refuses or does not take whole, or a
// scheduler that does not answer within the budget for the whole job. The window goes on
// painting meanwhile. The page is on the queue's default paper, inside its margins.
class CupsPrinter : public WindowPrinter {
  public:
    static constexpr std::chrono::milliseconds kBudget{10'000};

    explicit CupsPrinter(std::chrono::milliseconds budget = kBudget,
                         std::shared_ptr<const PrintClock> clock = nullptr)
        : budget_(budget),
          clock_(clock ? std::move(clock) : std::make_shared<SteadyPrintClock>()) {}
    void PrintWindowImage(QWidget& window) override;

  private:
    std::chrono::milliseconds budget_;
    std::shared_ptr<const PrintClock> clock_;
};

}  // namespace report
