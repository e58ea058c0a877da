#pragma once

#include <QMainWindow>
#include <memory>

#include "about/about_box.h"
#include "calc/numeric_text.h"
#include "form/command_table.h"
#include "form/message_box.h"
#include "form/platform.h"
#include "form/window_description.h"
#include "window/print/window_printer.h"

namespace window {

class PrintableWindow;
class WidgetControls;

// Drops a wheel turn over a combo box that does not have the keyboard focus.
class WheelOnlyWithFocus : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A text field that is not being edited shows its text from its first character: a long
// quantity left with the cursor at its end would show only its last digits.
class FromItsStartWhenLeft : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The calculator window. Its controls are the calculator's whole state; each click runs one
// command of form/commands.h on them. The window is made from its description
// (form/window_description.h).
class Form1 : public QMainWindow, private form::CommandHost {
    Q_OBJECT

  public:
    // Leave a service empty to get the real one.
    struct Services {
        std::shared_ptr<form::MessageBox> messages = nullptr;
        std::shared_ptr<const form::LocaleSource> locale = nullptr;
        std::shared_ptr<form::ProgramExit> exit = nullptr;
        std::shared_ptr<report::WindowPrinter> printer = nullptr;
        std::shared_ptr<about::AboutBox> about = nullptr;
    };

    Form1();
    explicit Form1(Services services, QWidget* parent = nullptr);
    ~Form1() override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The control of a row of the window's description, made and placed.
    QWidget* AddControl(const form::ControlRow& row);
    QWidget* AddLine(const form::ControlRow& row);
    QWidget* AddLabel(const form::ControlRow& row);
    QWidget* AddCombo(const form::ControlRow& row);
    void BuildControls();
    void RunTheRuleTheWidth();
    void BuildMenus();
    void NameForScreenReaders();
    void ConnectCommands();

    // What the commands need of the window.
    form::Controls& CommandControls() override;
    form::MessageBox& Messages() override;
    const calc::NumberFormat& Format() const override;
    void Print() override;
    void ShowAbout() override;
    void Exit() override;
    void CommandDone() override;

    WheelOnlyWithFocus wheelOnlyWithFocus_;
    FromItsStartWhenLeft fromItsStartWhenLeft_;
    Services services_;
    calc::NumberFormat format_;
    std::unique_ptr<WidgetControls> controls_;
    std::unique_ptr<PrintableWindow> printable_;
    QWidget* client_ = nullptr;
    bool focusShown_ = false;
};

}  // namespace window
