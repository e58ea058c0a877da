#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "about/sys_info.h"

namespace about {

class FrmAbout;

// Help > About.
class AboutBox {
  public:
    virtual ~AboutBox() = default;
    virtual void Show() = 0;
};

// What the System Info button works on; an empty one gets the platform's real one.
struct SysInfoServices {
    std::shared_ptr<Registry> registry = nullptr;
    std::shared_ptr<FileProbe> probe = nullptr;
    std::shared_ptr<ProgramLauncher> launcher = nullptr;
    std::shared_ptr<form::MessageBox> notice = nullptr;  // the real one belongs to the box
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
