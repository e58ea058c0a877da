#include "window/print/window_printer.h"

#ifdef TABLE54B_HAVE_CUPS
#include "window/print/lazy_cups_printer.h"
#else
#include "window/print/qt_printer.h"
#endif

namespace report {

std::shared_ptr<WindowPrinter> DefaultWindowPrinter() {
#ifdef TABLE54B_HAVE_CUPS
    return std::make_shared<LazyCupsPrinter>();
#else
    return std::make_shared<QtNativePrinter>();
#endif
}

}  // namespace report
