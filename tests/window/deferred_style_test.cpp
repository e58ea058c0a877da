// The calculator under the application style the program puts over the platform's: drawn
// pixel for pixel as under the platform's style alone, at its own width and at the narrowest
// it can be made (its controls' width: wide enough for the whole menu bar, so no overflow
// button).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>

#include "qt/deferred_icon_style.h"
#include "window/form1.h"

namespace window {
namespace {

// The window at a width (0: its own; a narrower one than it takes: its narrowest), shown, as
// it draws itself.
QImage Drawn(int width) {
    Form1 form;
    if (width > 0) form.resize(width, form.height());
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_GT(form.width(), width);
    const auto* overflow = form.menuBar()->findChild<QWidget*>("qt_menubar_ext_button");
    EXPECT_TRUE(overflow == nullptr || !overflow->isVisible()) << "the menu bar is cut";
    return form.grab().toImage();
}

class UnderDeferredIcons : public ::testing::TestWithParam<int> {};

TEST_P(UnderDeferredIcons, TheWindowLooksAsUnderThePlatformStyle) {
    // The platform's style, also where an earlier case left the deferring one over it.
    QStyle* current = QApplication::style();
    if (const auto* deferring = dynamic_cast<qt::DeferredIconStyle*>(current)) {
        current = deferring->baseStyle();
    }
    QApplication::setStyle(QStyleFactory::create(current->name()));
    ASSERT_EQ(dynamic_cast<qt::DeferredIconStyle*>(QApplication::style()), nullptr);
    const QImage plain = Drawn(GetParam());
    qt::UseDeferredIconStyle();
    ASSERT_NE(dynamic_cast<qt::DeferredIconStyle*>(QApplication::style()), nullptr);
    const QImage deferred = Drawn(GetParam());
    EXPECT_EQ(deferred.size(), plain.size());
    EXPECT_TRUE(deferred == plain);
}

// Its own width, and one too narrow for the menus, where the menu bar shows its overflow
// button with the icon that was put off.
INSTANTIATE_TEST_SUITE_P(Widths, UnderDeferredIcons, ::testing::Values(0, 60));

}  // namespace
}  // namespace window
