#pragma once

// What the shared print command needs of the Win32 window: backgrounds, visibility, borders
// and captions of its controls, and its image onto the printer.

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "report/print_window.h"
#include "win32/gdi_printer.h"
#include "win32/page_lines.h"

namespace win32 {

// What the print look changes in the calculator window, and what it takes the page from.
class PrintLookWindow {
  public:
    virtual ~PrintLookWindow() = default;
    virtual HWND Handle() const = 0;
    virtual HWND Child(std::string_view name) const = 0;
    HWND Child(form::Control c) const { return Child(form::NameOf(c)); }
    virtual void SetBackground(HWND control,
                               std::optional<COLORREF> colour) = 0;  // nullopt: normal
    virtual void SetFormBackground(std::optional<COLORREF> colour) = 0;
    virtual std::optional<COLORREF> FormBackground() const = 0;
    virtual int Dpi() const = 0;
    // The texts as the page shows them, until BackFromThePage.
    virtual void ReadyForThePage() = 0;
    virtual void BackFromThePage() = 0;
    // The fields the page sets in lines, drawn empty until BackFromThePage.
    virtual std::vector<FieldInLines> FieldsInLines() const = 0;
};

COLORREF PaperColour(report::SystemColour colour);
COLORREF InkColour();

class Win32PrintWindow : public report::PrintWindow {
  public:
    Win32PrintWindow(PrintLookWindow& window, std::shared_ptr<PagePrinter> printer)
        : window_(window), printer_(std::move(printer)) {}

    void SetBackground(report::PrintControl c, report::SystemColour colour) override;
    void SetVisible(report::PrintControl c, bool visible) override;
    void SetBorder(report::PrintControl c, report::Border border) override;
    void SetCaption(report::PrintControl c, std::string_view caption) override;
    std::string ShownText(report::PrintControl c) const override;
    void PrintImage() override;

  private:
    HWND At(report::PrintControl c) const;

    PrintLookWindow& window_;
    std::shared_ptr<PagePrinter> printer_;
};

}  // namespace win32
