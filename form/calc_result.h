#pragma once

// A calculation's results as the command line, the library and Python hand them out: the
// texts the window's result labels hold afterwards, and the message it would have shown.

#include <array>
#include <optional>
#include <string>

#include "calc/numeric_text.h"
#include "form/calculation.h"

namespace form {

struct CalcResult {
    std::string vcf;         // Label10
    std::string volume15;    // Label13
    std::string result;      // Label14: the mass, or in Mass mode the observed volume
    std::string densityAir;  // Label26
    std::optional<RecordedMessages::Message> message;
};

// The results in the program's output order: each column's name, the label it is read from,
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

// The calculation of a request and its results.
CalcResult ResultsOf(const CalcRequest& request, const calc::NumberFormat& format);
// An outcome's results (the result labels open empty).
void ResultsTo(CalcResult& result, const CalcOutcome& outcome, const calc::NumberFormat& format);
// An outcome's message as the window shows it, numbered.
RecordedMessages::Message MessageOf(const CalcOutcome& outcome);

}  // namespace form
