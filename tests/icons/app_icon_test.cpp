// The icon the program shows, from the bitmaps compiled into it.
#include "icons/app_icon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>

namespace icons {
namespace {

// The icon theme's PNG of a size, drawn by the same build from the same SVG.
QImage ThemePng(int size) {
    return QImage(
               QStringLiteral(TABLE54B_ICON_THEME_DIR "/%1x%1/" TABLE54B_APP_ID ".png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of any channel of any pixel; -1 if the sizes differ.
int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            for (int d : {p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue(),
                          p.alpha() - q.alpha()}) {
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    return largest;
}

// The picture's average colour, premultiplied.
QColor MeanColour(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    long sum[4] = {};
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
        }
    }
    const long n = std::max(1L, static_cast<long>(argb.width()) * argb.height());
    return QColor(static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n),
                  static_cast<int>(sum[2] / n), static_cast<int>(sum[3] / n));
}

class IconSize : public ::testing::TestWithParam<int> {};

// The PNG keeps colours unpremultiplied: a step or two apart where the drawing is
// translucent. A wrong byte order or a wrong size is far more.
TEST_P(IconSize, TheWindowIconIsTheDrawingAtThatSize) {
    const int size = GetParam();
    const QImage shown = AppIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = ThemePng(size);
    ASSERT_FALSE(drawn.isNull());
    const int difference = LargestDifference(shown, drawn);
    EXPECT_GE(difference, 0) << "sizes " << shown.width() << " and " << drawn.width();
    EXPECT_LE(difference, 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSize, ::testing::Values(48, 64));

TEST(AppPicture, IsDrawnAtTheDevicePixelRatio) {
    const QPixmap picture = AppPicture(QSize(32, 32), 2.0);
    EXPECT_EQ(picture.size(), QSize(64, 64));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    const int difference =
        LargestDifference(picture.toImage().convertToFormat(QImage::Format_ARGB32), ThemePng(64));
    EXPECT_GE(difference, 0);
    EXPECT_LE(difference, 3);
    // A large one comes from the resources' 128 px drawing: the same picture on average.
    const QColor large = MeanColour(AppPicture(QSize(100, 100), 1.0).toImage());
    const QColor small = MeanColour(ThemePng(64));
    EXPECT_GT(large.alpha(), 0) << "an empty picture";
    for (int d : {large.red() - small.red(), large.green() - small.green(),
                  large.blue() - small.blue(), large.alpha() - small.alpha()}) {
        EXPECT_LE(std::abs(d), 6);
    }
}

}  // namespace
}  // namespace icons
