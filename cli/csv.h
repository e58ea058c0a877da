#pragma once

// CSV as RFC 4180 has it: fields separated by commas, records by line breaks (CRLF, LF or
// CR), a field in double quotes when it holds a comma, a quote or a line break, a quote in
// it doubled. Read as a stream: one record at a time.

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A malformed file, with the line it was found on (1 is the first).
class CsvError : public std::runtime_error {
  public:
    CsvError(long line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
    long line() const { return line_; }

  private:
    long line_;
};

class CsvReader {
  public:
    explicit CsvReader(std::istream& in) : in_(*in.rdbuf()) {}

    // The next record's fields; false at the end of the input. Empty lines are skipped; a
    // UTF-8 byte-order mark at the start is dropped. Throws CsvError for an unterminated
    // quote, a stray quote or text that is not UTF-8.
    bool Next(std::vector<std::string>& fields);

    // The line on which the record last read began.
    long RecordLine() const { return recordLine_; }

  private:
    bool AtLineEnd(int c);  // takes a whole CRLF, LF or CR
    int Get() {
        if (pending_.empty()) return in_.sbumpc();
        const int c = static_cast<unsigned char>(pending_.front());
        pending_.erase(0, 1);
        return c;
    }
    int Peek() {
        return pending_.empty() ? in_.sgetc() : static_cast<unsigned char>(pending_.front());
    }

    std::streambuf& in_;
    std::string pending_;  // bytes read ahead at the start, when they were no byte-order mark
    long line_ = 1;
    long recordLine_ = 0;
    bool started_ = false;
};

// True when the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Appends one record, quoting the fields that need it, ended by CRLF.
void AppendCsvRecord(std::string& out, const std::vector<std::string_view>& fields);

}  // namespace cli
