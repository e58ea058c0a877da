// The real platform services: the modal QMessageBox, the program exit, the system locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "answer_message_box.h"
#include "window/form1.h"
#include "window/qt_platform.h"

namespace window {
namespace {

using testing::AnswerNextBox;
using testing::SeenBox;

TEST(RealMessageBox, ShowsTitlePromptOneButtonNoIconAndWaits) {
    SeenBox seen;
    AnswerNextBox(&seen);
    qt::QtMessageBox box(nullptr);
    box.Show("Enter Value", "Enter quantity of product.");
    ASSERT_TRUE(seen.seen);  // Show returned only after the box was answered
    EXPECT_EQ(seen.title.toStdString(), "Enter Value");
    EXPECT_EQ(seen.text.toStdString(), "Enter quantity of product.");
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(seen.modal);
}

TEST(RealMessageBox, IsWideEnoughForItsWholeTitle) {
    // A prompt shorter than its title: the frame's title bar needs the title's width and
    // room for its buttons, or the window manager writes "Check... value".
    SeenBox seen;
    AnswerNextBox(&seen);
    qt::QtMessageBox(nullptr).Show("Check inputed value", "x");
    ASSERT_TRUE(seen.seen);
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    // The title, and a title-bar square each for the frame's icon and its three buttons.
    EXPECT_GT(seen.width, title.horizontalAdvance("Check inputed value") + 4 * title.height());
}

TEST(RealMessageBox, IsWhatTheDefaultWindowShows) {
    Form1 form(Form1::Services{.locale = std::make_shared<QtLocaleSource>(QLocale::c())});
    form.show();
    SeenBox seen;
    AnswerNextBox(&seen);
    form.findChild<QLineEdit*>("Text1")->setText("-1");
    form.findChild<QComboBox*>("Combo2")->setEditText("25");
    form.findChild<QComboBox*>("Combo1")->setEditText("0.85");
    QTest::mouseClick(form.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.title.toStdString(), "Check inputed value");
    EXPECT_EQ(seen.text.toStdString(), "Enter quantity of product.");
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

TEST(RealProgramExit, LeavesTheEventLoopAndTakesEveryWindowDown) {
    QWidget calculator;
    QWidget about;
    calculator.show();
    about.show();
    QTimer::singleShot(0, [] { QtProgramExit().ExitNow(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // only if exit failed
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_FALSE(about.isVisible());
}

TEST(RealLocale, GermanAndEnglishFormats) {
    const calc::NumberFormat de = qt::FormatOf(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.decimal, ",");
    EXPECT_EQ(de.group, ".");
    EXPECT_EQ(de.groupSize, 3);
    const calc::NumberFormat en = qt::FormatOf(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(en.decimal, ".");
    EXPECT_EQ(en.group, ",");
    EXPECT_EQ(en.groupSize, 3);
    EXPECT_EQ(qt::FormatOf(QLocale::c()).groupSize, 0);  // C omits grouping
}

}  // namespace
}  // namespace window
