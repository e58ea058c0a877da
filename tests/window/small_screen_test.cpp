// On a screen smaller than the windows (run with a 320 x 200 offscreen screen): both open with
// their title bar and menu bar on the screen, where the operator can reach them.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "form1_fixture.h"
#include "window/frm_about.h"

namespace window {
namespace {

using testing::Form1Fixture;

class SmallScreen : public Form1Fixture {};

TEST_F(SmallScreen, BothWindowsKeepTheirTopLeftCornerOnTheScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(available.width(), form->width()) << "run on a screen smaller than the window";
    EXPECT_TRUE(available.contains(form->frameGeometry().topLeft()))
        << form->frameGeometry().x() << "," << form->frameGeometry().y();
    const QPoint menu = form->menuBar()->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(available.contains(menu)) << menu.x() << "," << menu.y();
    EXPECT_TRUE(available.contains(form->menuBar()->mapToGlobal(QPoint(10, 10))));

    about::FrmAboutBox aboutBox(about::SysInfoServices{});
    aboutBox.Show();
    const about::FrmAbout* box = aboutBox.OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(available.contains(box->frameGeometry().topLeft()))
        << box->frameGeometry().x() << "," << box->frameGeometry().y();
}

}  // namespace
}  // namespace window
