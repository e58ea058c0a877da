#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/numeric_text.h"
#include "form/messages.h"
#include "form/opening_texts.h"
#include "form/row_controls.h"

namespace form {

struct CalcTrace;

// One calculation as the operator makes it in a freshly opened window.
struct CalcRequest {
    std::string quantity;
    std::string temperature;
    std::string density;
    bool mass = false;                      // "mt to m3" first
    bool air = false;                       // the Air option selected, not Vacuum
    std::optional<std::string> correction;  // Combo3's text; the window's own if none
    bool menu = false;                      // File > Calculate instead of CALCULATE
    bool printed = false;                   // the printed tables' α (form/window_factor.h)
};

// What the window's result labels hold afterwards, in the program's output order, and the
// message the window would have shown.
struct CalcResult {
    std::string vcf;         // Label10
    std::string volume15;    // Label13
    std::string result;      // Label14: the mass, or in Mass mode the observed volume
    std::string densityAir;  // Label26
    std::optional<RecordedMessages::Message> message;
};

// The results as the program writes them: each column's name, the label it is read from,
// and where CalcResult keeps it.
struct ResultColumn {
    const char* name;
    Control label;
    std::string CalcResult::*text;
};
inline constexpr std::array<ResultColumn, 4> kResultColumns = {{
    {"vcf", Control::Label10, &CalcResult::vcf},
    {"volume15", Control::Label13, &CalcResult::volume15},
    {"result", Control::Label14, &CalcResult::result},
    {"density_air", Control::Label26, &CalcResult::densityAir},
}};

// Sets the inputs and runs the window's own calculation sequence on them.
CalcResult RunCalc(const CalcRequest& request, const calc::NumberFormat& format);

// The same for many requests in turn, each in a freshly opened window, reusing one table of
// texts and one result (no allocation per run once the texts have their room).
class CalcRunner {
  public:
    explicit CalcRunner(const calc::NumberFormat& format) : controls_(format) {}
    // The controls hold views of the request's texts: LastControls() reads them while the
    // request lasts.
    // A trace, when given, gets the numbers the run's steps used (form/calculation.h).
    const CalcResult& Run(const CalcRequest& request, CalcTrace* trace = nullptr);
    // The same run, its results left in the controls (LastControls().View of each column's
    // label); the message the window would have shown, or nullptr.
    const RecordedMessages::Message* Calculate(const CalcRequest& request,
                                               CalcTrace* trace = nullptr);
    // The controls as the last run left them.
    const RowControls& LastControls() const { return controls_; }

  private:
    RowControls controls_;
    RecordedMessages messages_;
    CalcResult result_;
};

}  // namespace form
