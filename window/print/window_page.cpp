#include "window/print/window_page.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <algorithm>

#include "window/print/window_printer.h"

namespace report {

void DrawWindowOnPage(QWidget& window, QPainter& painter, QSizeF pageArea, int resolution) {
    const double scale = resolution / 96.0;
    const QSizeF image = QSizeF(window.size()) * scale;
    const double fit =
        std::min({1.0, pageArea.width() / image.width(), pageArea.height() / image.height()});
    painter.save();
    painter.scale(scale * fit, scale * fit);
    window.render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

QByteArray WindowPagePdf(QWidget& window, const QPageLayout& layout, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        pdf.setPageLayout(layout);
        pdf.setTitle(title);
        pdf.setCreator(title);
        QPainter painter;
        if (!painter.begin(&pdf)) throw PrintError("the page could not be drawn");
        // The painter's origin is the top left of the printable area.
        const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
        DrawWindowOnPage(window, painter, area.size(), pdf.resolution());
        if (!painter.end()) throw PrintError("the page could not be drawn");
    }
    if (bytes.isEmpty()) throw PrintError("the page could not be drawn");
    return bytes;
}

}  // namespace report
