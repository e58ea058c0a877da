#pragma once

// The real platform services on Qt.

#include <QLocale>
#include <QPointer>
#include <QWidget>

#include "window/locale_format.h"
#include "window/message_box.h"
#include "window/platform.h"

class QMessageBox;

namespace window {

// Makes the box at least wide enough for its whole title in a window frame.
void WidenForTitle(QMessageBox& box);

// A modal QMessageBox with the title, the prompt, one OK button and no icon.
class QtMessageBox : public MessageBox {
  public:
    explicit QtMessageBox(QWidget* parent) : parent_(parent) {}
    void Show(std::string_view title, std::string_view prompt) override;

  private:
    QPointer<QWidget> parent_;
};

// Number conventions of a QLocale; by default the system's, as the user set them.
class QtLocaleSource : public LocaleSource {
  public:
    QtLocaleSource() : locale_(QLocale::system()) {}
    explicit QtLocaleSource(QLocale locale) : locale_(std::move(locale)) {}
    calc::NumberFormat Format() const override;

  private:
    QLocale locale_;
};

class QtProgramExit : public ProgramExit {
  public:
    void ExitNow() override;
};

}  // namespace window
