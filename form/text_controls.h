#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/numeric_text.h"
#include "form/controls.h"
#include "form/message_box.h"
#include "form/messages.h"

namespace form {

// The texts of the window as it opens, under one decimal separator.
struct OpeningTexts {
    std::string separator;
    std::array<std::string, kTextControlCount> texts;
};
// Made once for each separator and kept for the life of the program.
const OpeningTexts& OpeningTextsFor(const calc::NumberFormat& format);

// The calculator window's controls as a plain table of texts, starting as the window
// opens: Volume mode, Vacuum basis, the correction list at its first text, all else empty.
class TextControls : public Controls {
  public:
    explicit TextControls(const calc::NumberFormat& format);
    // Back to the texts the window opens with, keeping each text's room.
    void Reopen(const calc::NumberFormat& format);
    std::string_view View(Control c) const {
        return written_[Index(c)] ? texts_[Index(c)] : opening_->texts[Index(c)];
    }

    std::string Text(Control c) const override { return std::string(View(c)); }
    void SetText(Control c, std::string_view text) override;
    DensityBasis Basis() const override { return basis; }

    DensityBasis basis = DensityBasis::Vacuum;

  private:
    static std::size_t Index(Control c) { return static_cast<std::size_t>(c); }
    const OpeningTexts* opening_;  // the texts of the controls not written since it opened
    std::array<std::string, kTextControlCount> texts_{};  // the others'
    std::array<bool, kTextControlCount> written_{};
};

// Keeps the message the window would show instead of showing it.
class RecordedMessages : public MessageBox {
  public:
    void Show(std::string_view title, std::string_view prompt) override {
        shown.push_back({std::string(title), std::string(prompt), NumberOf(title, prompt)});
    }
    struct Message {
        std::string title;
        std::string prompt;
        int number;  // 1 to 7, as the manual numbers the messages
    };
    std::vector<Message> shown;
};

}  // namespace form
