#pragma once

// The message box every window of the program shows.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "form/message_box.h"

class QMessageBox;

namespace qt {

// Makes the box at least wide enough for its whole title in a window frame.
void WidenForTitle(QMessageBox& box);

// A modal QMessageBox with the title, the prompt, one OK button and no icon, owned by its
// window; objectName tells the calculator's boxes from the About box's.
class QtMessageBox : public form::MessageBox {
  public:
    explicit QtMessageBox(QWidget* parent, QString objectName = "calculatorMessage")
        : parent_(parent), objectName_(std::move(objectName)) {}
    void Show(std::string_view title, std::string_view prompt) override;

  private:
    QPointer<QWidget> parent_;
    QString objectName_;
};

}  // namespace qt
