#pragma once

// The window's image as one page on the default printer, through GDI, with no dialog.

#include <memory>
#include <stdexcept>

#include "win32/spooler.h"
#include "win32/win.h"

namespace win32 {

class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A top-down 32-bit picture of the client area, taken at the screen's dpi.
struct ClientImage {
    int width = 0, height = 0, dpi = 96;
    HBITMAP bitmap = nullptr;  // owned by the caller
};

class PagePrinter {
  public:
    virtual ~PagePrinter() = default;
    // One job of one page, the image at its screen size inside 10 mm margins (scaled down
    // only if it does not fit). Throws PrintError when the page did not reach the printer.
    virtual void PrintPage(const ClientImage& image) = 0;
};

// The default printer (GetDefaultPrinterW, CreateDCW, StartDocW ... EndDoc). A printer the
// spooler reports stopped or offline gets no job; a job it holds or refuses afterwards is
// cancelled and the page reported as not printed.
class GdiPrinter : public PagePrinter {
  public:
    explicit GdiPrinter(std::shared_ptr<Spooler> spooler = nullptr);
    void PrintPage(const ClientImage& image) override;

  private:
    std::shared_ptr<Spooler> spooler_;
};

inline constexpr double kMarginMm = 10.0;
inline constexpr wchar_t kDocumentName[] = L"TABLE 54B";

}  // namespace win32
