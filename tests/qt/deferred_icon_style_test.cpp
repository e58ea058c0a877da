// The application style that makes its standard icons when they are first drawn.
#include "qt/deferred_icon_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <memory>

namespace qt {
namespace {

// Fusion, counting the standard icons it is asked for.
class CountingStyle : public QProxyStyle {
  public:
    // QProxyStyle takes ownership of the style it is given, so the Fusion style goes when this one
    // does.
    CountingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++asked;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Mutable because standardIcon is const and still has to count.
    mutable int asked = 0;
};

// The reference picture comes from a separate Fusion style, so drawing it adds nothing to a
// CountingStyle's count. The QImage holds its own pixels and outlives that style.
QImage FusionIcon(QStyle::StandardPixmap which, int size) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    return fusion->standardIcon(which).pixmap(size).toImage();
}

class DeferredIcons : public ::testing::TestWithParam<QStyle::StandardPixmap> {};

TEST_P(DeferredIcons, AreMadeAtTheFirstDrawingAndLookTheSame) {
    // The plain pointer is kept only to read the count and is valid as long as style lives.
    auto* counting = new CountingStyle;
    DeferredIconStyle style(counting);  // owns it
    const QIcon icon = style.standardIcon(GetParam());
    EXPECT_EQ(counting->asked, 0) << "made when asked for";
    for (int size : {16, 32}) EXPECT_EQ(icon.pixmap(size).toImage(), FusionIcon(GetParam(), size));
    EXPECT_FALSE(icon.isNull());
    // Two sizes were drawn but the base style was asked once, so the icon is kept after the first
    // drawing.
    EXPECT_EQ(counting->asked, 1) << "made once";
}

INSTANTIATE_TEST_SUITE_P(Icons, DeferredIcons,
                         ::testing::Values(QStyle::SP_ToolBarHorizontalExtensionButton,
                                           QStyle::SP_MessageBoxWarning,
                                           QStyle::SP_DialogOkButton));

TEST(DeferredIconStyle, AnIconAskedForWithAnOptionIsMadeAtOnce) {
    auto* counting = new CountingStyle;
    DeferredIconStyle style(counting);
    QStyleOption option;
    const QIcon icon = style.standardIcon(QStyle::SP_MessageBoxWarning, &option);
    // The count is already 1 before a drawing. An option belongs to the caller and may be gone by
    // the time the icon is first drawn, so it has to be used during the call.
    EXPECT_EQ(counting->asked, 1);
    EXPECT_EQ(icon.pixmap(32).toImage(), FusionIcon(QStyle::SP_MessageBoxWarning, 32));
}

TEST(DeferredIconStyle, AnIconOutlivesTheWidgetAndTheStyleItWasAskedFor) {
    QIcon icon;
    {
        DeferredIconStyle style(new CountingStyle);
        auto widget = std::make_unique<QWidget>();
        icon = style.standardIcon(QStyle::SP_MessageBoxWarning, nullptr, widget.get());
        // The widget goes before the first drawing, so the icon must not reach for it when it is
        // finally made.
        widget.reset();
        EXPECT_EQ(icon.pixmap(32).toImage(), FusionIcon(QStyle::SP_MessageBoxWarning, 32));
    }
    // Here the style is destroyed before a drawing has happened, so the icon has nothing left to
    // be made from. The icon above was drawn while its style lived and keeps its picture.
    const QIcon late = [] {
        DeferredIconStyle style(new CountingStyle);
        return style.standardIcon(QStyle::SP_MessageBoxWarning);
    }();
    EXPECT_TRUE(late.isNull()) << "its style is gone: nothing to draw, and no crash";
    EXPECT_FALSE(icon.isNull());
}

TEST(DeferredIconStyle, GoesOverTheStyleTheApplicationHas) {
    // Read first, because the next call replaces the application's style and the old name could no
    // longer be asked for directly.
    const QString before = QApplication::style()->name();
    UseDeferredIconStyle();
    const auto* style = dynamic_cast<DeferredIconStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), before);
}

}  // namespace
}  // namespace qt
