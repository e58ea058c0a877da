#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "window/controls.h"
#include "window/message_box.h"

namespace window::testing {

// The window's state as a plain table, starting as the window opens.
class FakeControls : public Controls {
  public:
    FakeControls() {
        Set(Control::Combo3, "0.001");
        Set(Control::Label1, "Volume at observed temp.");
        Set(Control::Label7, "m3");
        Set(Control::Label6, "Tonnes ");
        Set(Control::Label12, "mt");
        Set(Control::Label20, "Label20");
        Set(Control::Label21, "Label21");
    }

    std::string Text(Control c) const override { return texts_[Index(c)]; }
    void SetText(Control c, std::string_view text) override {
        texts_[Index(c)] = std::string(text);
        writes_.push_back(c);
    }
    bool IsVacuumSelected() const override { return vacuum; }

    // Sets a text without counting it as a write of a command.
    void Set(Control c, std::string_view text) { texts_[Index(c)] = std::string(text); }
    const std::vector<Control>& writes() const { return writes_; }

    bool vacuum = true;

  private:
    static std::size_t Index(Control c) { return static_cast<std::size_t>(c); }
    std::array<std::string, kControlCount> texts_{};
    std::vector<Control> writes_;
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
