#pragma once

#include <QPointer>
#include <QWidget>

#include "about/sys_info.h"

namespace about {

// A modal QMessageBox: the title, the prompt, one OK button, no icon.
class QtNotice : public Notice {
  public:
    explicit QtNotice(QWidget* parent) : parent_(parent) {}
    void Show(std::string_view title, std::string_view prompt) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace about
