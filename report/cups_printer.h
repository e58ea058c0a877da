#pragma once

#include "report/window_printer.h"

namespace report {

// The page as a PDF made in memory, handed to the default CUPS destination through libcups.
// Qt's painter on a QPrinter reports success for a refused or lost job, so the failures are
// read from CUPS itself: no default destination (no scheduler, no queue), a destination not
// accepting jobs or stopped, a job the scheduler refuses or does not take whole.
class CupsPrinter : public WindowPrinter {
  public:
    void PrintWindowImage(QWidget& window) override;
};

}  // namespace report
