#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

class QPainter;
class QWidget;

namespace report {

// Draws the widget with the toolkit's own painting (text stays text) at its size on screen,
// 1 px = 1/96 inch, from the top left of the painter's page area, scaled down only if the
// area is smaller. pageArea: the printable area in the painter's device pixels.
void DrawWindowOnPage(QWidget& window, QPainter& painter, QSizeF pageArea, int resolution);

// The widget on one PDF page of the given layout, in memory.
QByteArray WindowPagePdf(QWidget& window, const QPageLayout& layout, const QString& title);

}  // namespace report
