#pragma once

// CSV as RFC 4180 has it: fields separated by commas, records by line breaks (CRLF, LF or
// CR), a field in double quotes when it holds a comma, a quote or a line break, a quote in
// it doubled. Read as a stream: one record at a time. The delimiter may be another than the
// comma: a spreadsheet under a comma-decimal locale writes ";", a text export a tab.

#include <array>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/utf8.h"

namespace cli {

// A malformed file, with the line it was found on (1 is the first).
class CsvError : public std::runtime_error {
  public:
    CsvError(long line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what),
          line_(line),
          message_(what) {}
    long line() const { return line_; }
    const std::string& message() const { return message_; }  // without its line

  private:
    long line_;
    std::string message_;
};

// The longest field and the longest record the reader takes, in bytes: beyond them it stops
// with a CsvError, so that no input can hold more than this in memory.
inline constexpr std::size_t kMaxFieldBytes = 64 * 1024;
inline constexpr std::size_t kMaxRecordBytes = 256 * 1024;

// The delimiters a file may use.
inline constexpr char kCsvDelimiters[] = {',', ';', '\t'};

class CsvReader {
  public:
    explicit CsvReader(std::istream& in, char delimiter = ',')
        : CsvReader(*in.rdbuf(), delimiter) {}
    // dropMark: a UTF-8 byte-order mark at the start is the file's, not text (false for a
    // part of a file that starts later).
    explicit CsvReader(std::streambuf& in, char delimiter = ',', bool dropMark = true)
        : in_(in), started_(!dropMark) {
        SetDelimiter(delimiter);
    }
    // The delimiter of the records read from now on.
    void SetDelimiter(char delimiter);
    char Delimiter() const { return delimiter_; }
    // The first line of the input as it stands, its byte-order mark dropped, without taking
    // it (no further than the longest record): to tell the delimiter from a header.
    std::string_view PeekFirstLine();

    // The next record's fields; false at the end of the input. Empty lines and lines of
    // nothing but blanks (spaces, tabs) are skipped; a
    // UTF-8 byte-order mark at the start is dropped. Fields keep their bytes, line breaks
    // inside quotes included. Throws CsvError for an unterminated quote, a stray quote, text
    // that is not UTF-8, or a field or record beyond the limits above; a ReadError of the
    // stream comes out with the line reached.
    bool Next(std::vector<std::string>& fields);
    // The same record as views, valid until the next call: into the reader's own buffer
    // for a record that is one plain line, else into the fields it read.
    bool NextView(std::vector<std::string_view>& fields);
    // The bytes of the last record when it was one plain line (no quote, no line break in
    // it): its fields as CSV writes them back, joined by the delimiter. Empty for any other
    // record.
    std::string_view PlainLine() const { return plainLine_; }
    // True while bytes read from the input wait in the reader: the next record may come
    // without a read that waits.
    bool HasBuffered() const { return next_ != end_; }

    // The line on which the record last read began, and the line it has reached.
    long RecordLine() const { return recordLine_; }
    long Line() const { return line_; }
    // The bytes taken from the input so far, a byte-order mark dropped included.
    std::size_t Consumed() const { return taken_ + (markDropped_ ? 3 : 0); }

  private:
    void Start();  // the byte-order mark dropped, once
    bool NextRecordView(std::vector<std::string_view>& fields);  // blank lines included
    bool ReadRecord(std::vector<std::string>& fields);
    // A record that is one plain line already in the buffer (no quote, no CR but one before
    // its LF, shorter than a field may be) is taken in one piece; false leaves any other
    // record, untouched, to the byte-by-byte reading, which gives the same fields and errors.
    bool TakePlainLine(std::vector<std::string_view>& fields);
    bool AtLineEnd(int c);  // takes a whole CRLF, LF or CR
    void CheckSizes(const std::string& field) const;
    // Takes the bytes after the one just taken up to the next comma, quote or line break in
    // one piece, but no further than the limits: a field or record too long is still found
    // at the byte that makes it so.
    void TakePlainRun(std::string& field);
    // The bytes the stream has ready are taken in one piece into the reader's own buffer; a
    // read that has to wait for more happens only when those are used up.
    bool Fill();
    int Get() {
        if (next_ == end_ && !Fill()) return kEnd;
        ++taken_;
        return static_cast<unsigned char>(*next_++);
    }
    int Peek() {
        if (next_ == end_ && !Fill()) return kEnd;
        return static_cast<unsigned char>(*next_);
    }
    static constexpr int kEnd = std::char_traits<char>::eof();

    std::streambuf& in_;
    char delimiter_ = ',';
    std::array<unsigned char, 256> kinds_{};  // what each byte is to a plain line
    std::vector<char> buffer_;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    long line_ = 1;
    long recordLine_ = 0;
    std::size_t taken_ = 0;        // bytes taken from the input so far
    std::size_t recordStart_ = 0;  // taken_ where the record began
    bool started_ = false;
    bool markDropped_ = false;
    bool quoted_ = false;             // a field of the last record was quoted
    std::vector<std::string> owned_;  // the fields of a record read byte by byte
    std::vector<std::string_view> views_;
    std::string_view plainLine_;
};

using calc::FirstNonUtf8;
using calc::IsUtf8;

// Whether a field is written in quotes: it holds the delimiter, a quote or a line break.
bool NeedsQuotes(std::string_view field, char delimiter = ',');

// Appends one record, quoting the fields that need it (and a lone field of blanks, which
// would read back as a blank line), ended by CRLF unless `lineEnd` says otherwise.
void AppendCsvRecord(std::string& out, const std::vector<std::string_view>& fields,
                     char delimiter = ',', std::string_view lineEnd = "\r\n");
// The same for a record whose first fields are already written as CSV (`plainStart`, a
// plain line's own bytes; empty: none), the others following them.
void AppendCsvFields(std::string& out, std::string_view plainStart,
                     const std::vector<std::string_view>& fields, char delimiter = ',',
                     std::string_view lineEnd = "\r\n");

// The delimiter of a header line: the one of kCsvDelimiters between which the most of
// `names` stand as whole fields (a comma where none does). `seems`, where no name is found,
// gets the delimiter the line seems to use: one it holds while it holds no comma; else 0.
char HeaderDelimiter(std::string_view line, const std::vector<std::string_view>& names,
                     char& seems);

}  // namespace cli
