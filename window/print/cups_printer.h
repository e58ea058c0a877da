#pragma once

#include <chrono>

#include "window/print/window_printer.h"

namespace report {

// The page as a PDF made in memory, handed to the default CUPS destination through libcups.
// Qt's painter on a QPrinter reports success for a refused or lost job, so the failures are
// read from CUPS itself: no default destination (no scheduler, no queue), a destination not
// accepting jobs or stopped, a job the scheduler refuses or does not take whole, or a
// scheduler that does not answer within the budget for the whole job. The window goes on
// painting meanwhile. The page is on the queue's default paper, inside its margins.
class CupsPrinter : public WindowPrinter {
  public:
    static constexpr std::chrono::milliseconds kBudget{10'000};

    explicit CupsPrinter(std::chrono::milliseconds budget = kBudget) : budget_(budget) {}
    void PrintWindowImage(QWidget& window) override;

  private:
    std::chrono::milliseconds budget_;
};

}  // namespace report
