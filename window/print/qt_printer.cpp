#include "window/print/qt_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "window/print/window_page.h"

namespace report {

void QtNativePrinter::PrintWindowImage(QWidget& window) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw PrintError("no default printer");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(kJobTitle);
    printer.setPageSize(info.defaultPageSize());
    QPainter painter;
    if (!painter.begin(&printer)) throw PrintError("the printer could not be opened");
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    DrawWindowOnPage(window, painter, area.size(), printer.resolution());
    if (!painter.end()) throw PrintError("the page could not be printed");
    if (printer.printerState() == QPrinter::Error) throw PrintError("the printer reports an error");
}

}  // namespace report
