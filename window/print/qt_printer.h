#pragma once

#include "window/print/window_printer.h"

namespace report {

// The page through Qt's native print engine on the default printer. What that engine
// reports is all this printer can report: no default printer, a painter that does not
// start or end, or a printer that is in its error state after the page. On CUPS that
// misses a refused or lost job (see CupsPrinter), so it serves where CUPS is not built in.
class QtNativePrinter : public WindowPrinter {
  public:
    void PrintWindowImage(QWidget& window) override;
};

}  // namespace report
