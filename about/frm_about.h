#pragma once

#include <QDialog>

#include "about/about_box.h"

class QLabel;
class QPushButton;

namespace about {

// The About box: a fixed dialog without minimise and maximise buttons, outside the task bar,
// without an owner, shown modeless. It deletes itself when closed.
class FrmAbout : public QDialog {
    Q_OBJECT

  public:
    explicit FrmAbout(SysInfoServices services);

    // The load step: caption, version and title.
    void Load();

  private:
    QLabel* AddLabel(const char* name, const QString& text, QRect place, Qt::Alignment alignment,
                     bool sizesItself, bool black);
    void BuildControls();
    void RunSysInfo();

    SysInfoServices services_;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
};

}  // namespace about
