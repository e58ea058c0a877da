#pragma once

// A stream buffer that hands out its text, then fails as a disk or a terminal does: its next
// read throws ReadError.

#include <streambuf>
#include <string>
#include <utility>

#include "cli/fd_streams.h"

namespace testing_support {

class FailingInput : public std::streambuf {
  public:
    explicit FailingInput(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    int_type underflow() override { throw cli::ReadError("Input/output error"); }

  private:
    std::string text_;
};

}  // namespace testing_support
