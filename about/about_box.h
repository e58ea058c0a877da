#pragma once

#include <memory>

#include "about/sys_info.h"

namespace about {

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

}  // namespace about
