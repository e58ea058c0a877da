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
    explicit CsvReader(std::streambuf& in, char delimiter = ',', bool dropMark = true);
    // The delimiter of the records read from now on.
    void SetDelimiter(char delimiter);
    // The first line of the input as it stands, its byte-order mark dropped, without taking
    // it (no further than the longest record): to tell the delimiter from a header.
    std::string_view PeekFirstLine();

    // The next record's fields; false at the end of the input. Empty lines and lines of
    // nothing but blanks (spaces, tabs) are skipped; a UTF-8 byte-order mark at the start is
    // dropped. Fields keep their bytes, line breaks inside quotes included. Throws CsvError
    // for an unterminated quote, a stray quote, text that is not UTF-8, or a field or record
    // beyond the limits above; a ReadError of the stream comes out with the line reached.
    bool Next(std::vector<std::string>& fields);
    // The same record as views into the reader's own buffer, valid until the next call.
    bool NextView(std::vector<std::string_view>& fields);
    // The bytes of the last record when it was one plain line (no quote, so no line break in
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
    std::size_t Consumed() const {
        return dropped_ + static_cast<std::size_t>(next_ - buffer_.data());
    }

  private:
    void Start();  // the byte-order mark dropped, once
    bool NextRecordView(std::vector<std::string_view>& fields);  // blank lines included
    // The one reading of a record, field by field, each in one of two branches: an unquoted
    // field taken as a run of plain bytes (a plain line's fields are views of its bytes), a
    // quoted one made in place with its quotes undone. False at the input's end.
    bool ReadRecord(std::vector<std::string_view>& fields);
    [[noreturn, gnu::cold, gnu::noinline]] void FieldTooLong() const;
    [[noreturn, gnu::cold, gnu::noinline]] void RecordTooLong() const;
    // Takes the line break at `p` (CRLF, LF or a lone CR) and counts it: the one place lines
    // are counted. False, `p` unmoved, where none is there.
    bool TakeLineBreak(char*& p) {
        if (p != end_ && *p == '\n') [[likely]] {
            ++p;
            ++line_;
            return true;
        }
        return TakeOtherLineBreak(p);
    }
    bool TakeOtherLineBreak(char*& p);  // a CR's, or none
    // The size of the character at `p` (1 to 4), or 1 where it is not UTF-8: the field's
    // first such byte noted with its line.
    std::size_t CharacterAt(char*& p);
    // More of the input into the buffer, the bytes from the record's start kept (the buffer
    // grown where they fill it); `p` moves with them. The bytes the stream has ready are
    // taken in one piece; a read that has to wait happens only when those are used up.
    // False at the input's end.
    bool Fill(char*& p);
    static constexpr int kEnd = std::char_traits<char>::eof();

    std::streambuf& in_;
    char delimiter_ = ',';
    std::array<unsigned char, 256> kinds_{};  // what each byte is to the reading
    std::vector<char> buffer_;
    char* record_ = nullptr;   // where the record being read starts
    char* next_ = nullptr;     // where the next record starts
    char* end_ = nullptr;      // of the bytes read
    std::size_t dropped_ = 0;  // bytes of the input moved out of the buffer
    long line_ = 1;
    long recordLine_ = 0;
    long badLine_ = 0;  // the line of the field's first byte that is not UTF-8; 0: none
    bool started_ = false;
    bool ended_ = false;                               // the input has ended
    bool quoted_ = false;                              // a field of the last record was quoted
    std::vector<std::string_view>* fields_ = nullptr;  // of the record in progress
    std::size_t fieldCount_ = 0;
    std::vector<std::size_t> offsets_;  // theirs from its start, while Fill moves them
    std::vector<std::string_view> views_;
    std::string_view plainLine_;
};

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
