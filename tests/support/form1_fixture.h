#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "fake_controls.h"
#include "window/form1.h"
#include "window/print/window_printer.h"
#include "window/qt_platform.h"

namespace window::testing {

using form::testing::FakeControls;
using form::testing::RecordingMessageBox;

class RecordingExit : public form::ProgramExit {
  public:
    void ExitNow() override { ++calls; }
    int calls = 0;
};

// Records each print; fails the next `failures` calls; onPrint sees the window inside the call.
class RecordingPrinter : public report::WindowPrinter {
  public:
    void PrintWindowImage(QWidget& window) override {
        ++calls;
        if (onPrint) onPrint(window);
        if (failures > 0) {
            --failures;
            throw report::PrintError("no paper");
        }
        ++pages;
    }
    std::function<void(QWidget&)> onPrint;
    int failures = 0;
    int calls = 0;
    int pages = 0;
};

class RecordingAbout : public about::AboutBox {
  public:
    void Show() override { ++shows; }
    int shows = 0;
};

// A shown Form1 with recorded messages and exit, under a given locale.
class Form1Fixture : public ::testing::Test {
  protected:
    void SetUp() override { Open(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void Open(const QLocale& locale) {
        form.reset();
        messages = std::make_shared<RecordingMessageBox>();
        exit = std::make_shared<RecordingExit>();
        printer = std::make_shared<RecordingPrinter>();
        about = std::make_shared<RecordingAbout>();
        form = std::make_unique<Form1>(
            Form1::Services{.messages = messages,
                            .locale = std::make_shared<QtLocaleSource>(locale),
                            .exit = exit,
                            .printer = printer,
                            .about = about});
        form->show();
    }

    template <typename T>
    T* Get(const char* name) const {
        T* widget = form->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLabel* Label(const char* name) const { return Get<QLabel>(name); }
    QComboBox* Combo(const char* name) const { return Get<QComboBox>(name); }
    QLineEdit* Text1() const { return Get<QLineEdit>("Text1"); }
    std::string Caption(const char* name) const { return Label(name)->text().toStdString(); }
    std::string ComboText(const char* name) const {
        return Combo(name)->currentText().toStdString();
    }

    void Click(const char* name) const {
        QAbstractButton* button = Get<QAbstractButton>(name);
        // An option button takes clicks on its mark and caption, not on the empty rest.
        const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
        const QPoint at = option ? QPoint(6, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    void Trigger(const char* name) const { Get<QAction>(name)->trigger(); }

    // Types into an empty field, key by key, as the operator does.
    void Type(QLineEdit* edit, const QString& text) const {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void TypeQuantity(const QString& text) const { Type(Text1(), text); }
    void TypeInCombo(const char* name, const QString& text) const {
        Type(Combo(name)->lineEdit(), text);
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& m : messages->shown) titles.push_back(m.first + ": " + m.second);
        return titles;
    }

    std::shared_ptr<RecordingMessageBox> messages;
    std::shared_ptr<RecordingExit> exit;
    std::shared_ptr<RecordingPrinter> printer;
    std::shared_ptr<RecordingAbout> about;
    std::unique_ptr<Form1> form;
};

}  // namespace window::testing
