#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "recording_message_box.h"
#include "report/print_window.h"

namespace report::testing {

// Records every step as text ("hide Command1", "background Label7 9", "print") and fails
// the steps it is told to, a given number of times each.
class FakePrintWindow : public PrintWindow {
  public:
    void SetBackground(PrintControl c, SystemColour colour) override {
        Step("background " + Name(c) + " " + std::to_string(static_cast<int>(colour)));
    }
    void SetVisible(PrintControl c, bool visible) override {
        Step((visible ? "show " : "hide ") + Name(c));
    }
    void SetBorder(PrintControl c, Border border) override {
        Step((border == Border::None ? "border none " : "border single ") + Name(c));
    }
    void SetCaption(PrintControl c, std::string_view caption) override {
        Step("caption " + Name(c) + " " + std::string(caption));
    }
    std::string ShownText(PrintControl c) const override { return shown.at(Name(c)); }
    void PrintImage() override { Step("print"); }

    std::map<std::string, std::string> shown = {{"Combo2", "25.0"}, {"Combo1", "0.8500"}};
    std::map<std::string, int> failures;  // step text -> failures still to come
    std::vector<std::string> done;        // the steps that ran to their end

  private:
    static std::string Name(PrintControl c) { return std::string(NameOf(c)); }
    void Step(const std::string& step) {
        auto it = failures.find(step);
        if (it != failures.end() && it->second > 0) {
            --it->second;
            throw std::runtime_error("failed: " + step);
        }
        done.push_back(step);
    }
};

}  // namespace report::testing
