#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "window/controls.h"
#include "window/message_box.h"

namespace window::testing {

// The window's state as a plain map, starting as the window opens. A name the window does
// not have is a fault of the command that used it.
class FakeControls : public Controls {
  public:
    FakeControls() {
        for (const char* name :
             {"Text1", "Combo1", "Combo2", "Label10", "Label13", "Label14", "Label22", "Label26"}) {
            texts_[name] = "";
        }
        texts_["Combo3"] = "0.001";
        texts_["Label1"] = "Volume at observed temp.";
        texts_["Label7"] = "m3";
        texts_["Label6"] = "Tonnes ";
        texts_["Label12"] = "mt";
    }

    std::string Text(std::string_view name) const override { return texts_.at(Known(name)); }
    void SetText(std::string_view name, std::string_view text) override {
        texts_[Known(name)] = std::string(text);
        writes_.emplace_back(name);
    }
    bool IsVacuumSelected() const override { return vacuum; }

    bool vacuum = true;
    const std::vector<std::string>& writes() const { return writes_; }

  private:
    std::string Known(std::string_view name) const {
        const std::string key(name);
        if (!texts_.contains(key)) throw std::logic_error("unknown control " + key);
        return key;
    }
    std::map<std::string, std::string> texts_;
    std::vector<std::string> writes_;
};

// Records each message instead of showing it.
class RecordingMessageBox : public MessageBox {
  public:
    void Show(std::string_view title, std::string_view prompt) override {
        shown.emplace_back(std::string(title), std::string(prompt));
    }
    std::vector<std::pair<std::string, std::string>> shown;
};

}  // namespace window::testing
