#include "window/fit_text.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

namespace window {
namespace {

// A device of the page's resolution, for measuring only.
const QImage& PageDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        constexpr int kDotsPerMetre = static_cast<int>(1200 / 0.0254 + 0.5);  // 1200 dpi
        image.setDotsPerMeterX(kDotsPerMetre);
        image.setDotsPerMeterY(kDotsPerMetre);
        return image;
    }();
    return device;
}

// The text's width in logical pixels: on the screen, or the wider of screen and page.
double WidthOf(const QFont& font, const QString& text, MeasuredFor measured) {
    const double screen = QFontMetricsF(font).horizontalAdvance(text);
    if (measured == MeasuredFor::Screen) return screen;
    const QImage& page = PageDevice();
    const double onPage = QFontMetricsF(font, &page).horizontalAdvance(text) * 96.0 /
                          static_cast<double>(page.logicalDpiX());
    return std::max(screen, onPage);
}

}  // namespace

int TextRoom(const QLabel& label) {
    return label.contentsRect().width() - std::max(label.indent(), 0) - 1;
}

FittedText FitText(const QFont& base, const QString& text, double room, MeasuredFor measured) {
    FittedText fitted{base, true};
    while (WidthOf(fitted.font, text, measured) > room) {
        const double size = fitted.font.pointSizeF();
        if (size <= kLegiblePoints) {
            fitted.whole = false;
            break;
        }
        fitted.font.setPointSizeF(std::max(kLegiblePoints, size - 0.5));
    }
    return fitted;
}

QStringList BrokenIntoLines(const QFont& font, const QString& text, double room,
                            MeasuredFor measured) {
    QStringList lines;
    QString line;
    for (const QChar c : text) {
        if (!line.isEmpty() && WidthOf(font, line + c, measured) > room) {
            lines.append(line);
            line.clear();
        }
        line += c;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines.append(line);
    return lines;
}

}  // namespace window
