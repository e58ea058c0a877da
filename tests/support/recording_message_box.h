#pragma once

#include <string>
#include <utility>
#include <vector>

#include "form/message_box.h"

namespace form::testing {

// Records each message instead of showing it.
class RecordingMessageBox : public MessageBox {
  public:
    void Show(std::string_view title, std::string_view prompt) override {
        shown.emplace_back(std::string(title), std::string(prompt));
    }
    // Each message as "title: prompt".
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        for (const auto& [title, prompt] : shown) said.push_back(title + ": " + prompt);
        return said;
    }
    std::vector<std::pair<std::string, std::string>> shown;
};

}  // namespace form::testing
