#include "cli/csv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "cli/fd_streams.h"

namespace cli {
namespace {

constexpr std::size_t kChunk = 1 << 16;

// Line breaks (CRLF, LF or CR) in the text.
long LineBreaks(std::string_view text) {
    long breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++breaks;
        }
    }
    return breaks;
}

}  // namespace

void CsvReader::CheckSizes(const std::string& field) const {
    if (field.size() > kMaxFieldBytes) {
        throw CsvError(line_, "a field longer than " + std::to_string(kMaxFieldBytes) + " bytes");
    }
    if (taken_ - recordStart_ > kMaxRecordBytes) {
        throw CsvError(recordLine_,
                       "a record longer than " + std::to_string(kMaxRecordBytes) + " bytes");
    }
}

bool CsvReader::Fill() {
    if (buffer_.empty()) buffer_.resize(kChunk);
    const auto unread = static_cast<std::size_t>(end_ - next_);
    if (unread > 0) std::memmove(buffer_.data(), next_, unread);
    next_ = buffer_.data();
    end_ = next_ + unread;
    if (in_.sgetc() == kEnd) return false;  // may wait for the input
    const std::streamsize ready = std::max<std::streamsize>(1, in_.in_avail());
    const auto room = static_cast<std::streamsize>(buffer_.size() - unread);
    end_ += in_.sgetn(buffer_.data() + unread, std::min(ready, room));
    return end_ != next_ + unread;
}

void CsvReader::TakePlainRun(std::string& field) {
    const auto roomBelow = [](std::size_t used, std::size_t limit) {
        return used > limit ? 0 : limit + 1 - used;
    };
    const std::size_t room =
        std::min({static_cast<std::size_t>(end_ - next_), roomBelow(field.size(), kMaxFieldBytes),
                  roomBelow(taken_ - recordStart_, kMaxRecordBytes)});
    const char* stop = next_;
    const char* last = next_ + room;
    const char d = delimiter_;
    while (stop != last && *stop != d && *stop != '"' && *stop != '\n' && *stop != '\r') ++stop;
    field.append(next_, stop);
    taken_ += static_cast<std::size_t>(stop - next_);
    next_ = stop;
}

bool CsvReader::AtLineEnd(int c) {
    if (c == '\n') {
        ++line_;
        return true;
    }
    if (c == '\r') {
        if (Peek() == '\n') Get();
        ++line_;
        return true;
    }
    return false;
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
        if (TakePlainLine(fields)) return true;
        if (!ReadRecord(owned_)) {
            fields.clear();
            return false;
        }
    } catch (const ReadError& e) {
        throw ReadError("line " + std::to_string(line_) + ": " + e.what());
    }
    fields.assign(owned_.begin(), owned_.end());
    return true;
}

void CsvReader::Start() {
    if (started_) return;
    started_ = true;
    const std::string_view mark = "\xEF\xBB\xBF";
    // Read on only while what came so far could still be the mark.
    auto ready = [this] { return std::string_view(next_, static_cast<std::size_t>(end_ - next_)); };
    while (ready().size() < mark.size() && mark.starts_with(ready()) && Fill()) {
    }
    if (ready().starts_with(mark)) {
        next_ += mark.size();
        markDropped_ = true;
    }
}

namespace {

// What a byte is to a plain line: part of a field, the delimiter, its end, or what only the
// byte by byte reading takes (a quote, a CR); bytes from 0x80 on are noted for the UTF-8
// check.
enum ByteKind : unsigned char { kField, kComma, kLineFeed, kNotPlain, kHigh };

}  // namespace

void CsvReader::SetDelimiter(char delimiter) {
    delimiter_ = delimiter;
    kinds_.fill(kField);
    for (std::size_t c = 0x80; c < 256; ++c) kinds_[c] = kHigh;
    kinds_[static_cast<unsigned char>(delimiter)] = kComma;
    kinds_['\n'] = kLineFeed;
    kinds_['"'] = kNotPlain;
    kinds_['\r'] = kNotPlain;
}

std::string_view CsvReader::PeekFirstLine() {
    Start();
    const auto ready = [this] {
        return std::string_view(next_, static_cast<std::size_t>(end_ - next_));
    };
    while (ready().find_first_of("\r\n") == std::string_view::npos &&
           ready().size() <= kMaxRecordBytes && Fill()) {
    }
    const std::string_view line = ready();
    return line.substr(0, std::min(line.find_first_of("\r\n"), kMaxRecordBytes));
}

namespace {

// The fields of a line cut at a delimiter outside quotes, each without its quotes.
std::vector<std::string> FieldsOfLine(std::string_view line, char delimiter) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == delimiter && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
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

bool CsvReader::TakePlainLine(std::vector<std::string_view>& fields) {
    const char* start = next_;
    if (start == end_ || *start == '\n' || *start == '\r') return false;
    const char* limit = start + std::min(static_cast<std::size_t>(end_ - start), kMaxFieldBytes);
    // One pass to the line's end, the fields cut at the commas on the way.
    std::size_t count = 0;
    bool high = false;
    const char* field = start;
    const char* p = start;
    for (;; ++p) {
        if (p == limit) return false;  // not whole in the buffer, or too long for this way
        const auto kind = static_cast<ByteKind>(kinds_[static_cast<unsigned char>(*p)]);
        if (kind == kField) continue;
        if (kind == kHigh) {
            high = true;
            continue;
        }
        if (kind == kNotPlain) {
            // A CR is a plain line's end only right before its LF.
            if (*p != '\r' || p + 1 == limit || p[1] != '\n') return false;
        }
        if (count == fields.size()) fields.emplace_back();
        fields[count++] = std::string_view(field, static_cast<std::size_t>(p - field));
        if (kind == kComma) {
            field = p + 1;
            continue;
        }
        break;
    }
    const char* eol = *p == '\r' ? p + 1 : p;
    const auto size = static_cast<std::size_t>(p - start);
    fields.resize(count);
    recordLine_ = line_;
    if (high && FirstNonUtf8(std::string_view(start, size)) != std::string_view::npos) {
        throw CsvError(line_, "the text is not UTF-8");
    }
    plainLine_ = std::string_view(start, size);
    recordStart_ = taken_;
    taken_ += static_cast<std::size_t>(eol + 1 - start);
    ++line_;
    next_ = eol + 1;
    return true;
}

bool CsvReader::ReadRecord(std::vector<std::string>& fields) {
    // The fields are read into the strings of the last record: no allocation per record
    // once they have their room.
    std::size_t count = 0;
    auto nextField = [&]() -> std::string& {
        if (count == fields.size()) fields.emplace_back();
        std::string& f = fields[count++];
        f.clear();
        return f;
    };
    int c = Get();
    while (c != kEnd && AtLineEnd(c)) c = Get();  // empty lines
    if (c == kEnd) {
        fields.clear();
        return false;
    }
    recordLine_ = line_;
    recordStart_ = taken_ - 1;
    for (;;) {
        std::string& field = nextField();
        const long fieldLine = line_;
        if (c == '"') {
            quoted_ = true;
            const long quoteLine = line_;
            for (;;) {
                c = Get();
                if (c == kEnd) throw CsvError(quoteLine, "a quoted field is not closed");
                if (c == '"') {
                    if (Peek() != '"') break;
                    Get();
                    field += '"';
                    continue;
                }
                // A line break inside quotes is kept byte for byte: CRLF, LF or a lone CR.
                if (c == '\r' && Peek() == '\n') {
                    field += '\r';
                    c = Get();
                }
                if (c == '\n' || c == '\r') ++line_;
                field += static_cast<char>(c);
                CheckSizes(field);
            }
            c = Get();
            if (c != delimiter_ && c != kEnd && c != '\n' && c != '\r') {
                throw CsvError(line_, "text after a closing quote");
            }
        } else {
            while (c != delimiter_ && c != kEnd && c != '\n' && c != '\r') {
                if (c == '"') throw CsvError(line_, "a quote inside an unquoted field");
                field += static_cast<char>(c);
                TakePlainRun(field);
                if (field.size() > kMaxFieldBytes || taken_ - recordStart_ > kMaxRecordBytes) {
                    CheckSizes(field);
                }
                c = Get();
            }
        }
        if (const std::size_t bad = FirstNonUtf8(field); bad != std::string_view::npos) {
            throw CsvError(fieldLine + LineBreaks(std::string_view(field).substr(0, bad)),
                           "the text is not UTF-8");
        }
        if (c == delimiter_) {
            c = Get();
            continue;
        }
        if (c != kEnd) AtLineEnd(c);
        fields.resize(count);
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
