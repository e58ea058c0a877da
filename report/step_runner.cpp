#include "report/step_runner.h"

#include <exception>

namespace report {

void StepRunner::operator()(const std::function<void()>& step) {
    for (;;) {
        try {
            step();
            return;
        } catch (const std::exception&) {
            showFailure_();
            ++failures_;
            if (failures_ >= 2) return;  // skipped; the run goes on with the next step
        }
    }
}

}  // namespace report
