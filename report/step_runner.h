#pragma once

#include <functional>

namespace report {

// Runs the steps of one command under one failure handler. A step fails by throwing a
// std::exception. Each failure shows the message and counts; the first failure of the run
// retries its step once, every later one skips its step, and the run goes on with the next.
class StepRunner {
  public:
    explicit StepRunner(std::function<void()> showFailure) : showFailure_(std::move(showFailure)) {}

    void operator()(const std::function<void()>& step);

    // PrintFailureCount: 0 at the start of a run, never lowered.
    int FailureCount() const { return failures_; }

  private:
    std::function<void()> showFailure_;
    int failures_ = 0;
};

}  // namespace report
