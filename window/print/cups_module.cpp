// The CUPS printer as a module of its own, loaded by the window at its first print: libcups
// and what it brings (GnuTLS, Kerberos, Avahi) then cost nothing at start-up.
#include "window/print/cups_printer.h"

extern "C" __attribute__((visibility("default"))) report::WindowPrinter* Table54bCupsPrinter() {
    return new report::CupsPrinter();
}
