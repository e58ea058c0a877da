#pragma once

#include <string_view>

namespace form {

// A modal message: title, prompt, one OK button, no icon. Returns once the user closed it.
class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual void Show(std::string_view title, std::string_view prompt) = 0;
};

}  // namespace form
