#pragma once

#include <string_view>

#include "form/message_box.h"

namespace bench {

// Counts the messages a benchmark's window would show, and shows none.
class SilentMessages : public form::MessageBox {
  public:
    void Show(std::string_view, std::string_view) override { ++shown; }
    int shown = 0;
};

}  // namespace bench
