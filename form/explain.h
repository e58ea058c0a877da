#pragma once

// One calculation step by step, as an auditor checks it by hand: the window's own run, with
// every number its steps used as they used it (the run's trace, form/calculation.h), each
// with the operation that made it from those before.

#include <optional>
#include <string>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "form/calc_result.h"
#include "form/calculation.h"

namespace form {

struct Explanation {
    // The message the window showed; when it is set, nothing below is.
    std::optional<RecordedMessages::Message> message;

    CalcTrace used{};   // every number the run's steps used, as they used it
    bool mass = false;  // Mass mode: result is the observed volume
    bool air = false;   // the Air basis: the working density less the correction
    bool menu = false;  // File > Calculate: no density in air shown
};

Explanation Explain(const CalcRequest& request, const calc::NumberFormat& format);

// One JSON object: the steps as numbers that read back as the same doubles, the texts as
// strings; a refused input as its message, title and number.
std::string ExplanationJson(const Explanation& e);

// One step a line: its name, its value (each double in the shortest digits that read back
// as it) and the operation that made it.
std::string ExplanationLines(const Explanation& e);

}  // namespace form
