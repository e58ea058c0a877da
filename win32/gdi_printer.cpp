#include "win32/gdi_printer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace win32 {
namespace {

// The printer's DC for one job; the job is aborted unless it ended.
class Job {
  public:
    explicit Job(HDC dc) : dc_(dc) {}
    ~Job() {
        if (started_ && !ended_) AbortDoc(dc_);
        DeleteDC(dc_);
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    int Start() {  // the job's id
        DOCINFOW info{};
        info.cbSize = sizeof info;
        info.lpszDocName = kDocumentName;
        const int job = StartDocW(dc_, &info);
        if (job <= 0) throw PrintError("the printer refused the job");
        started_ = true;
        if (StartPage(dc_) <= 0) throw PrintError("the printer refused the page");
        return job;
    }
    void End() {
        if (EndPage(dc_) <= 0) throw PrintError("the page could not be finished");
        if (EndDoc(dc_) <= 0) throw PrintError("the job could not be finished");
        ended_ = true;
    }
    HDC dc() const { return dc_; }

  private:
    HDC dc_;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace

GdiPrinter::GdiPrinter(std::shared_ptr<Spooler> spooler)
    : spooler_(spooler ? std::move(spooler) : SystemSpooler()) {}

void GdiPrinter::PrintPage(const ClientImage& image) {
    const std::wstring printer = spooler_->DefaultPrinter();
    if (const std::string problem = spooler_->PrinterState(printer); !problem.empty()) {
        throw PrintError(problem);
    }
    HDC dc = CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr);
    if (dc == nullptr) throw PrintError("the printer cannot be opened");
    Job job(dc);

    // The page in device pixels: the paper, the printable area's offset, 10 mm margins.
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    const int paperW = GetDeviceCaps(dc, PHYSICALWIDTH), paperH = GetDeviceCaps(dc, PHYSICALHEIGHT);
    const int offX = GetDeviceCaps(dc, PHYSICALOFFSETX), offY = GetDeviceCaps(dc, PHYSICALOFFSETY);
    if (dpiX <= 0 || dpiY <= 0 || paperW <= 0 || paperH <= 0) {
        throw PrintError("the printer reports no page");
    }
    const int printableW = GetDeviceCaps(dc, HORZRES), printableH = GetDeviceCaps(dc, VERTRES);
    const int marginX = static_cast<int>(std::ceil(kMarginMm / 25.4 * dpiX));
    const int marginY = static_cast<int>(std::ceil(kMarginMm / 25.4 * dpiY));
    // Margins from the paper's edge, never less than the printable area's own.
    const int left = std::max(marginX - offX, 0);
    const int top = std::max(marginY - offY, 0);
    const int right = std::min(paperW - marginX - offX, printableW);
    const int bottom = std::min(paperH - marginY - offY, printableH);
    double w = static_cast<double>(image.width) * dpiX / image.dpi;
    double h = static_cast<double>(image.height) * dpiY / image.dpi;
    const double fit = std::min({1.0, (right - left) / w, (bottom - top) / h});
    w *= fit, h *= fit;

    BITMAPINFO bits{};
    bits.bmiHeader.biSize = sizeof bits.bmiHeader;
    bits.bmiHeader.biWidth = image.width;
    bits.bmiHeader.biHeight = -image.height;  // top-down
    bits.bmiHeader.biPlanes = 1;
    bits.bmiHeader.biBitCount = 32;
    bits.bmiHeader.biCompression = BI_RGB;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(image.width) *
                                      static_cast<std::size_t>(image.height) * 4);
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, image.bitmap, 0, static_cast<UINT>(image.height),
                               pixels.data(), &bits, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != image.height) throw PrintError("the window's image could not be read");
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // opaque

    const int id = job.Start();
    SetStretchBltMode(dc, HALFTONE);
    if (StretchDIBits(dc, left, top, static_cast<int>(w), static_cast<int>(h), 0, 0, image.width,
                      image.height, pixels.data(), &bits, DIB_RGB_COLORS,
                      SRCCOPY) <= 0) {  // 0 lines, or GDI_ERROR
        throw PrintError("the page could not be drawn");
    }
    job.End();
    if (const std::string problem = spooler_->JobState(printer, id); !problem.empty()) {
        spooler_->Cancel(printer, id);
        throw PrintError(problem);
    }
}

}  // namespace win32
