#pragma once

// What the print spooler says of a printer and of a job given to it. GDI takes a page for a
// stopped or offline printer and holds the job; the print command must hear of that as a
// failed step, so the printer is asked first and the job after it was handed over.

#include <memory>
#include <string>

#include "win32/win.h"

namespace win32 {

// Why a printer with these PRINTER_INFO_2 flags cannot print now; empty when it can.
std::string PrinterProblem(DWORD status, DWORD attributes);
// Why a job with this JOB_INFO_1 status will not print as it is; empty when it goes on.
std::string JobProblem(DWORD status);

class Spooler {
  public:
    virtual ~Spooler() = default;
    // The default printer's name; throws PrintError when there is none.
    virtual std::wstring DefaultPrinter() = 0;
    // PrinterProblem of the printer as the spooler reports it now.
    virtual std::string PrinterState(const std::wstring& printer) = 0;
    // JobProblem of the job; empty when the spooler no longer holds it (printed, or passed
    // on to the system's queue).
    virtual std::string JobState(const std::wstring& printer, int job) = 0;
    virtual void Cancel(const std::wstring& printer, int job) = 0;
};

// The system's spooler; its library is loaded at the first print, not at start-up: loading
// it finds the printers (under Wine it asks CUPS for every queue), which costs the window's
// first paint more than all its controls.
std::shared_ptr<Spooler> SystemSpooler();

}  // namespace win32
