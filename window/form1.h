#pragma once

#include <QMainWindow>
#include <memory>

#include "about/about_box.h"
#include "calc/numeric_text.h"
#include "report/window_printer.h"
#include "window/controls.h"
#include "window/message_box.h"
#include "window/platform.h"
#include "window/value_lists.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace window {

class PrintableWindow;
class WidgetControls;

// The calculator window. Its controls are the calculator's whole state; each click runs one
// command of commands.h on them.
class Form1 : public QMainWindow {
    Q_OBJECT

  public:
    // Leave a service empty to get the real one.
    struct Services {
        std::shared_ptr<MessageBox> messages = nullptr;
        std::shared_ptr<const LocaleSource> locale = nullptr;
        std::shared_ptr<ProgramExit> exit = nullptr;
        std::shared_ptr<report::WindowPrinter> printer = nullptr;
        std::shared_ptr<about::AboutBox> about = nullptr;
    };

    Form1();
    explicit Form1(Services services, QWidget* parent = nullptr);
    ~Form1() override;

  private:
    QLabel* AddLabel(const char* name, const char* caption, QRect place, bool sizesItself,
                     const QFont* font = nullptr);
    QLabel* AddResultLabel(const char* name, QRect place);
    QLabel* AddDegreeMark(const char* oName, const char* cName, QRect oPlace, QRect cPlace);
    QComboBox* AddCombo(const char* name, QRect place, StepList list);
    QPushButton* AddButton(const char* name, const char* caption, QRect place);
    QRadioButton* AddOption(const char* name, const char* caption, QRect place);
    void BuildControls();
    void BuildMenus();
    void NameForScreenReaders();
    void ConnectCommands();

    Services services_;
    calc::NumberFormat format_;
    std::unique_ptr<WidgetControls> controls_;
    std::unique_ptr<PrintableWindow> printable_;
    QWidget* client_ = nullptr;
};

}  // namespace window
