#pragma once

// The real platform services on Qt.

#include <QLocale>

#include "form/platform.h"
#include "qt/locale_format.h"
#include "qt/qt_message_box.h"

namespace window {

// Number conventions of a QLocale; by default the system's, as the user set them.
class QtLocaleSource : public form::LocaleSource {
  public:
    QtLocaleSource() : locale_(QLocale::system()) {}
    explicit QtLocaleSource(QLocale locale) : locale_(std::move(locale)) {}
    calc::NumberFormat Format() const override;

  private:
    QLocale locale_;
};

class QtProgramExit : public form::ProgramExit {
  public:
    void ExitNow() override;
};

}  // namespace window
