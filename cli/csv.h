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

// The longest field and the longest record the reader takes, in bytes: beyond them it stops
// with a CsvError, so that no input can hold more than this in memory.
inline constexpr std::size_t kMaxFieldBytes = 64 * 1024;
inline constexpr std::size_t kMaxRecordBytes = 256 * 1024;

class CsvReader {
  public:
    explicit CsvReader(std::istream& in) : CsvReader(*in.rdbuf()) {}
    explicit CsvReader(std::streambuf& in) : in_(in) {}

    // The next record's fields; false at the end of the input. Empty lines are skipped; a
    // UTF-8 byte-order mark at the start is dropped. Fields keep their bytes, line breaks
    // inside quotes included. Throws CsvError for an unterminated quote, a stray quote, text
    // that is not UTF-8, or a field or record beyond the limits above; a ReadError of the
    // stream comes out with the line reached.
    bool Next(std::vector<std::string>& fields);

    // The line on which the record last read began.
    long RecordLine() const { return recordLine_; }

  private:
    bool ReadRecord(std::vector<std::string>& fields);
    bool AtLineEnd(int c);  // takes a whole CRLF, LF or CR
    void CheckSizes(const std::string& field) const;
    int Get() {
        ++taken_;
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
    std::size_t taken_ = 0;        // bytes taken from the input so far
    std::size_t recordStart_ = 0;  // taken_ where the record began
    bool started_ = false;
};

// True when the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Where the first byte that is not part of well-formed UTF-8 stands; npos if there is none.
std::size_t FirstNonUtf8(std::string_view text);

// Appends one record, quoting the fields that need it, ended by CRLF.
void AppendCsvRecord(std::string& out, const std::vector<std::string_view>& fields);

}  // namespace cli
