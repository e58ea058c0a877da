#pragma once

#include <string>

#include "window/print/window_printer.h"

namespace report {

// The default printer on Linux: the CUPS printer, from its module (libtable54b_cups.so),
// loaded the first time a page is printed. A module that cannot be loaded is a print
// failure like any other.
class LazyCupsPrinter : public WindowPrinter {
  public:
    void PrintWindowImage(QWidget& window) override;

  private:
    std::shared_ptr<WindowPrinter> printer_;
};

// Where the module is looked for: beside the program's own library folder when installed
// (../lib/table54b/), else where the build put it.
std::string CupsModulePath();

}  // namespace report
