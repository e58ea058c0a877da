// The real locale source reads the system locale, which the test's environment sets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <cstdlib>
#include <string>

#include "window/form1.h"
#include "window/qt_platform.h"

namespace window {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

TEST(SystemLocale, FormatFollowsTheEnvironment) {
    const calc::NumberFormat f = QtLocaleSource().Format();
    EXPECT_EQ(f.decimal, Env("EXPECT_DECIMAL"));
    EXPECT_EQ(f.group, Env("EXPECT_GROUP"));
    EXPECT_EQ(f.groupSize, 3);
}

TEST(SystemLocale, DefaultWindowWritesItsListsWithIt) {
    Form1 form;
    const std::string sep = Env("EXPECT_DECIMAL");
    EXPECT_EQ(form.findChild<QComboBox*>("Combo1")->itemText(0).toStdString(), "0" + sep + "7000");
    EXPECT_EQ(form.findChild<QComboBox*>("Combo3")->currentText().toStdString(), "0" + sep + "001");
}

}  // namespace
}  // namespace window
