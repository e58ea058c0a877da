#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/numeric_text.h"
#include "form/controls.h"
#include "form/message_box.h"
#include "form/messages.h"

namespace cli {

// The texts of the window as it opens, under one decimal separator.
struct OpeningTexts {
    std::string separator;
    std::array<std::string, form::kControlCount> texts;
};

// The calculator window's controls as a plain table of texts, starting as the window
// opens: Volume mode, Vacuum basis, the correction list at its first text, all else empty.
class TextControls : public form::Controls {
  public:
    explicit TextControls(const calc::NumberFormat& format);
    // Back to the texts the window opens with, keeping each text's room.
    void Reopen(const calc::NumberFormat& format);
    std::string_view View(form::Control c) const {
        return written_[Index(c)] ? texts_[Index(c)] : opening_->texts[Index(c)];
    }

    std::string Text(form::Control c) const override { return std::string(View(c)); }
    void SetText(form::Control c, std::string_view text) override;
    bool IsVacuumSelected() const override { return vacuum; }

    bool vacuum = true;

  private:
    static std::size_t Index(form::Control c) { return static_cast<std::size_t>(c); }
    const OpeningTexts* opening_;  // the texts of the controls not written since it opened
    std::array<std::string, form::kControlCount> texts_{};  // the others'
    std::array<bool, form::kControlCount> written_{};
};

// Keeps the message the window would show instead of showing it.
class RecordedMessages : public form::MessageBox {
  public:
    void Show(std::string_view title, std::string_view prompt) override {
        shown.push_back({std::string(title), std::string(prompt), form::NumberOf(title, prompt)});
    }
    struct Message {
        std::string title;
        std::string prompt;
        int number;  // 1 to 7, as the manual numbers the messages
    };
    std::vector<Message> shown;
};

}  // namespace cli
