#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

class QWidget;

namespace report {

// No printer, a printer not ready, a job refused: the page did not reach the printer.
class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// PrintWindowImage: the window's current image as one page, a print job of its own, on the
// system's default printer, with no dialog. Returns once the page has been handed to the
// printer; throws PrintError otherwise.
class WindowPrinter {
  public:
    virtual ~WindowPrinter() = default;
    virtual void PrintWindowImage(QWidget& window) = 0;
};

// The platform's printer: CUPS where the build has it, Qt's native print engine elsewhere.
std::shared_ptr<WindowPrinter> DefaultWindowPrinter();

// The job's and the document's name.
inline const QString kJobTitle = QStringLiteral("TABLE 54B");

}  // namespace report
