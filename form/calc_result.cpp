#include "form/calc_result.h"

namespace form {

CalcResult ResultsOf(const CalcRequest& request, const calc::NumberFormat& format) {
    CalcOutcome outcome;
    Calculate(request, format, outcome);
    CalcResult result;
    ResultsTo(result, outcome, format);
    return result;
}

void ResultsTo(CalcResult& result, const CalcOutcome& outcome, const calc::NumberFormat& format) {
    for (const ResultColumn& column : kResultColumns) {
        ShownTextTo(result.*column.text, outcome, column.label, format);
    }
    result.message.reset();
    if (outcome.message) result.message = MessageOf(outcome);
}

RecordedMessages::Message MessageOf(const CalcOutcome& outcome) {
    const MessageText text = TextOf(*outcome.message, outcome.range);
    return {std::string(text.title), std::string(text.prompt), static_cast<int>(*outcome.message)};
}

}  // namespace form
