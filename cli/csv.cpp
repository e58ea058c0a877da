#include "cli/csv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "cli/fd_streams.h"

namespace cli {
namespace {

constexpr std::size_t kChunk = 1 << 16;
// The byte after the bytes read: not a field's, so that a run of a field's bytes stops there.
constexpr char kSentinel = '"';

// What a byte is to the reading: part of a field, the delimiter, a quote, a line break's,
// or from 0x80 on (a character checked as UTF-8).
enum ByteKind : unsigned char { kField, kDelimiter, kQuote, kLineBreak, kHigh };

}  // namespace

CsvReader::CsvReader(std::streambuf& in, char delimiter, bool dropMark)
    : in_(in), started_(!dropMark) {
    SetDelimiter(delimiter);
    buffer_.resize(kChunk + 1);
    record_ = next_ = end_ = buffer_.data();
    *end_ = kSentinel;
}

bool CsvReader::Fill(char*& p) {
    if (ended_) return false;
    const auto kept = static_cast<std::size_t>(end_ - record_);
    const auto at = static_cast<std::size_t>(p - record_);
    // The fields of the record in progress move with its bytes: their places, from its start.
    offsets_.resize(fieldCount_);
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        offsets_[i] = static_cast<std::size_t>((*fields_)[i].data() - record_);
    }
    if (record_ != buffer_.data()) {
        std::memmove(buffer_.data(), record_, kept);
        dropped_ += static_cast<std::size_t>(record_ - buffer_.data());
    }
    if (kept + 1 == buffer_.size()) buffer_.resize(buffer_.size() + kChunk);
    record_ = buffer_.data();
    end_ = record_ + kept;
    p = record_ + at;
    *end_ = kSentinel;
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        (*fields_)[i] = {record_ + offsets_[i], (*fields_)[i].size()};
    }
    if (in_.sgetc() == kEnd) {  // may wait for the input
        ended_ = true;
        return false;
    }
    const std::streamsize ready = std::max<std::streamsize>(1, in_.in_avail());
    const auto room = static_cast<std::streamsize>(buffer_.size() - 1 - kept);
    const std::streamsize got = in_.sgetn(end_, std::min(ready, room));
    end_ += got;
    *end_ = kSentinel;
    return got > 0;
}

bool CsvReader::TakeOtherLineBreak(char*& p) {
    if (p == end_ || *p != '\r') return false;
    ++p;
    if (p == end_) Fill(p);
    if (p != end_ && *p == '\n') ++p;
    ++line_;
    return true;
}

std::size_t CsvReader::CharacterAt(char*& p) {
    // The input is read on only while the bytes so far may still be a character cut by the
    // buffer's end: a lead byte and continuation bytes alone (on a terminal, more would wait).
    const auto lead = static_cast<unsigned char>(*p);
    const std::size_t needs = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const auto isContinuation = [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    };
    if (static_cast<std::size_t>(end_ - p) < needs && std::all_of(p + 1, end_, isContinuation)) {
        Fill(p);
    }
    const auto ready = std::min(needs, static_cast<std::size_t>(end_ - p));
    if (const std::size_t size = calc::Utf8CharacterSize({p, ready})) return size;
    if (badLine_ == 0) badLine_ = line_;
    return 1;
}

bool CsvReader::Next(std::vector<std::string>& fields) {
    if (!NextView(views_)) {
        fields.clear();
        return false;
    }
    fields.resize(views_.size());
    for (std::size_t i = 0; i < views_.size(); ++i) fields[i].assign(views_[i]);
    return true;
}

namespace {

bool IsBlanks(std::string_view text) { return text.find_first_not_of(" \t") == text.npos; }

}  // namespace

bool CsvReader::NextView(std::vector<std::string_view>& fields) {
    // A line of nothing but blanks is a blank line, as an empty one is: no record.
    do {
        if (!NextRecordView(fields)) return false;
    } while (fields.size() == 1 && !quoted_ && IsBlanks(fields.front()));
    return true;
}

bool CsvReader::NextRecordView(std::vector<std::string_view>& fields) {
    plainLine_ = {};
    quoted_ = false;
    try {
        Start();
        return ReadRecord(fields);
    } catch (const ReadError& e) {
        throw ReadError("line " + std::to_string(line_) + ": " + e.what());
    }
}

void CsvReader::Start() {
    if (started_) return;
    started_ = true;
    const std::string_view mark = "\xEF\xBB\xBF";
    // Read on only while what came so far could still be the mark.
    auto ready = [this] { return std::string_view(next_, static_cast<std::size_t>(end_ - next_)); };
    record_ = next_;
    while (ready().size() < mark.size() && mark.starts_with(ready()) && Fill(next_)) {
    }
    if (ready().starts_with(mark)) next_ += mark.size();
}

void CsvReader::SetDelimiter(char delimiter) {
    delimiter_ = delimiter;
    kinds_.fill(kField);
    for (std::size_t c = 0x80; c < 256; ++c) kinds_[c] = kHigh;
    kinds_[static_cast<unsigned char>(delimiter)] = kDelimiter;
    kinds_['"'] = kQuote;
    kinds_['\n'] = kLineBreak;
    kinds_['\r'] = kLineBreak;
}

std::string_view CsvReader::PeekFirstLine() {
    Start();
    record_ = next_;
    const auto ready = [this] {
        return std::string_view(next_, static_cast<std::size_t>(end_ - next_));
    };
    while (ready().find_first_of("\r\n") == std::string_view::npos &&
           ready().size() <= kMaxRecordBytes && Fill(next_)) {
    }
    const std::string_view line = ready();
    return line.substr(0, std::min(line.find_first_of("\r\n"), kMaxRecordBytes));
}

namespace {

// The fields of a line as the reader takes them under a delimiter; none where it refuses it.
std::vector<std::string> FieldsOfLine(std::string_view line, char delimiter) {
    std::istringstream in{std::string(line)};
    CsvReader reader(in, delimiter);
    std::vector<std::string> fields;
    try {
        reader.Next(fields);
    } catch (const CsvError&) {
        fields.clear();
    }
    return fields;
}

std::string NameKey(std::string_view field) {
    const std::size_t first = field.find_first_not_of(" \t");
    const std::size_t last = field.find_last_not_of(" \t");
    std::string key(first == std::string_view::npos ? std::string_view()
                                                    : field.substr(first, last + 1 - first));
    for (char& c : key) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return key;
}

}  // namespace

char HeaderDelimiter(std::string_view line, const std::vector<std::string_view>& names,
                     char& seems) {
    char best = ',';
    std::size_t most = 0;
    for (const char d : kCsvDelimiters) {
        std::size_t found = 0;
        for (const std::string& field : FieldsOfLine(line, d)) {
            if (std::find(names.begin(), names.end(), NameKey(field)) != names.end()) ++found;
        }
        if (found > most) {
            most = found;
            best = d;
        }
    }
    seems = 0;
    if (most == 0 && line.find(',') == std::string_view::npos) {
        for (const char d : {';', '\t'}) {
            if (line.find(d) != std::string_view::npos) seems = d;
        }
    }
    return best;
}

void CsvReader::FieldTooLong() const {
    throw CsvError(line_, "a field longer than " + std::to_string(kMaxFieldBytes) + " bytes");
}

void CsvReader::RecordTooLong() const {
    throw CsvError(recordLine_,
                   "a record longer than " + std::to_string(kMaxRecordBytes) + " bytes");
}

bool CsvReader::ReadRecord(std::vector<std::string_view>& fields) {
    fieldCount_ = 0;  // none of a record that stopped at a fault
    char* p = next_;
    record_ = p;
    for (;;) {  // the empty lines before it
        if (p == end_ && !Fill(p)) {
            next_ = p;
            fields.clear();
            return false;
        }
        if (!TakeLineBreak(p)) break;
        record_ = p;
    }
    recordLine_ = line_;
    const auto kind = [this](const char* at) {
        return static_cast<ByteKind>(kinds_[static_cast<unsigned char>(*at)]);
    };
    const auto tooLong = [this](std::size_t fieldBytes, const char* at) {
        if (fieldBytes > kMaxFieldBytes) [[unlikely]] {
            FieldTooLong();
        }
        if (static_cast<std::size_t>(at - record_) > kMaxRecordBytes) [[unlikely]] {
            RecordTooLong();
        }
    };
    // The fields are views of the record's bytes, in the caller's vector as they are read (Fill
    // moves them with the bytes).
    fields_ = &fields;
    fieldCount_ = 0;
    badLine_ = 0;
    for (;;) {  // a field
        if (p == end_) Fill(p);
        auto start = static_cast<std::size_t>(p - record_);
        std::size_t size = 0;
        if (p != end_ && *p == '"') {
            // Quoted: its bytes moved down over its quotes as they are read.
            quoted_ = true;
            const long quoteLine = line_;
            std::size_t to = start;
            ++p;
            for (;;) {
                if (p == end_ && !Fill(p)) {
                    throw CsvError(quoteLine, "a quoted field is not closed");
                }
                const ByteKind k = kind(p);
                if (k == kQuote) {
                    if (p + 1 == end_) Fill(p);
                    if (p + 1 == end_ || p[1] != '"') {
                        ++p;
                        break;
                    }
                    record_[to++] = '"';
                    p += 2;
                } else {
                    // A line break inside quotes is kept byte for byte: CRLF, LF or a lone CR.
                    const auto from = static_cast<std::size_t>(p - record_);
                    if (k == kLineBreak) {
                        TakeLineBreak(p);
                    } else {
                        p += k == kHigh ? CharacterAt(p) : 1;
                    }
                    const auto bytes = static_cast<std::size_t>(p - record_) - from;
                    std::memmove(record_ + to, record_ + from, bytes);
                    to += bytes;
                }
                tooLong(to - start, p);
            }
            size = to - start;
            if (p == end_) Fill(p);
            if (p != end_ && kind(p) != kDelimiter && kind(p) != kLineBreak) {
                throw CsvError(line_, "text after a closing quote");
            }
        } else {
            // Unquoted: a run of plain bytes, to the delimiter, a line break or the end (the
            // sentinel after the bytes read stops the run there). The unquoted fields after
            // it are taken here too, one after another: a plain line in one loop.
            bool quoteNext = false;  // or the bytes read ended after a delimiter
            for (std::size_t at = start;;) {
                while (kinds_[static_cast<unsigned char>(*p)] == kField) ++p;
                const auto end = static_cast<std::size_t>(p - record_);
                tooLong(end - at, p);
                if (p == end_) {
                    if (Fill(p)) continue;
                    start = at;  // the input's end ends the field
                    size = end - at;
                    break;
                }
                const ByteKind k = kind(p);
                if (k == kHigh) {
                    p += CharacterAt(p);
                    continue;
                }
                if (k == kQuote) throw CsvError(line_, "a quote inside an unquoted field");
                if (k == kLineBreak) {
                    start = at;
                    size = end - at;
                    break;
                }
                if (badLine_ != 0) [[unlikely]] {  // the delimiter: the field is whole
                    throw CsvError(badLine_, "the text is not UTF-8");
                }
                if (fieldCount_ == fields.size()) fields.emplace_back();
                fields[fieldCount_++] = {record_ + at, end - at};
                ++p;
                at = end + 1;
                if (p == end_ || *p == '"') {
                    quoteNext = true;
                    break;
                }
            }
            if (quoteNext) continue;
        }
        if (badLine_ != 0) [[unlikely]] {
            throw CsvError(badLine_, "the text is not UTF-8");
        }
        if (fieldCount_ == fields.size()) fields.emplace_back();
        fields[fieldCount_++] = {record_ + start, size};
        if (p != end_ && *p == delimiter_) {
            ++p;
            continue;
        }
        const auto bytes = static_cast<std::size_t>(p - record_);
        TakeLineBreak(p);  // or the input's end
        next_ = p;
        plainLine_ = quoted_ ? std::string_view() : std::string_view(record_, bytes);
        fields.resize(fieldCount_);
        fieldCount_ = 0;  // no record in progress
        return true;
    }
}

bool NeedsQuotes(std::string_view f, char delimiter) {
    return std::any_of(f.begin(), f.end(), [delimiter](char ch) {
        return ch == delimiter || ch == '"' || ch == '\r' || ch == '\n';
    });
}

namespace {

// Writes the field at `at`, quoted where it needs it, in room for twice its size and two
// quotes; returns the place after it.
char* PutField(char* at, std::string_view f, char delimiter) {
    if (!NeedsQuotes(f, delimiter)) {
        if (!f.empty()) std::memcpy(at, f.data(), f.size());
        return at + f.size();
    }
    *at++ = '"';
    for (char ch : f) {
        if (ch == '"') *at++ = '"';
        *at++ = ch;
    }
    *at++ = '"';
    return at;
}

}  // namespace

void AppendCsvRecord(std::string& out, const std::vector<std::string_view>& fields, char delimiter,
                     std::string_view lineEnd) {
    AppendCsvFields(out, {}, fields, delimiter, lineEnd);
}

void AppendCsvFields(std::string& out, std::string_view plainStart,
                     const std::vector<std::string_view>& fields, char delimiter,
                     std::string_view lineEnd) {
    // Room for the longest the record can be (every byte a doubled quote), written through a
    // pointer and cut to its size once: one growth at most, none for the rows that follow.
    std::size_t most = plainStart.size() + lineEnd.size();
    for (std::string_view f : fields) most += 2 * f.size() + 3;
    const std::size_t start = out.size();
    out.resize(start + most);
    char* at = out.data() + start;
    if (!plainStart.empty()) std::memcpy(at, plainStart.data(), plainStart.size());
    at += plainStart.size();
    // A record of one field of blanks alone is quoted, or it would read back as a blank line.
    const bool lone =
        plainStart.empty() && fields.size() == 1 && !fields[0].empty() && IsBlanks(fields[0]);
    bool first = plainStart.empty();
    for (std::string_view f : fields) {
        if (!first) *at++ = delimiter;
        first = false;
        if (lone) *at++ = '"';
        at = PutField(at, f, delimiter);
        if (lone) *at++ = '"';
    }
    at = std::copy(lineEnd.begin(), lineEnd.end(), at);
    out.resize(static_cast<std::size_t>(at - out.data()));
}

}  // namespace cli
