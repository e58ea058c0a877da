#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "form/controls.h"
#include "form/message_box.h"
#include "form/window_description.h"
#include "recording_message_box.h"

namespace form::testing {

// The window's state as a plain table, starting with the texts the window opens with.
class FakeControls : public Controls {
  public:
    explicit FakeControls(const calc::NumberFormat& format = {}) {
        for (std::size_t i = 0; i < kTextControlCount; ++i) {
            const auto c = static_cast<Control>(i);
            Set(c, OpeningText(c, format));
        }
    }

    std::string Text(Control c) const override { return texts_[Index(c)]; }
    void SetText(Control c, std::string_view text) override {
        texts_[Index(c)] = std::string(text);
        writes_.push_back(c);
    }
    DensityBasis Basis() const override { return basis; }

    // Sets a text without counting it as a write of a command.
    void Set(Control c, std::string_view text) { texts_[Index(c)] = std::string(text); }
    const std::vector<Control>& writes() const { return writes_; }

    DensityBasis basis = DensityBasis::Vacuum;

  private:
    static std::size_t Index(Control c) { return static_cast<std::size_t>(c); }
    std::array<std::string, kTextControlCount> texts_{};
    std::vector<Control> writes_;
};

}  // namespace form::testing
