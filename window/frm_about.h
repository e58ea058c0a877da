#pragma once

#include <QDialog>
#include <QPointer>

#include "about/about_box.h"
#include "form/window_description.h"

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
    // The control of a row of the box's description, made and placed.
    QWidget* AddControl(const form::ControlRow& row);
    void BuildControls();
    void RunSysInfo();

    SysInfoServices services_;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
};

// One frmAbout at a time: the first show, and every show after the box was closed, creates
// it and runs its load step; a show while it is open brings it to the front.
class FrmAboutBox : public AboutBox {
  public:
    explicit FrmAboutBox(SysInfoServices services = {});
    ~FrmAboutBox() override;
    void Show() override;
    FrmAbout* OpenBox() const;  // the box while it is open, else null

  private:
    SysInfoServices services_;
    QPointer<QWidget> box_;
};

}  // namespace about
