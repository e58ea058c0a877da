#include "cli/csv.h"

namespace cli {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();

}  // namespace

bool IsUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        unsigned int min = 0;
        unsigned int code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, min = 0x80, code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, min = 0x800, code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, min = 0x10000, code = c & 0x07u;
        } else {
            return false;
        }
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[i] & 0x3Fu);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        p += extra + 1;
    }
    return true;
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
    if (!started_) {
        started_ = true;
        const std::string_view mark = "\xEF\xBB\xBF";
        while (pending_.size() < mark.size() &&
               in_.sgetc() == static_cast<unsigned char>(mark[pending_.size()])) {
            pending_ += static_cast<char>(in_.sbumpc());
        }
        if (pending_ == mark) pending_.clear();
    }
    fields.clear();
    int c = Get();
    while (c != kEnd && AtLineEnd(c)) c = Get();  // empty lines
    if (c == kEnd) return false;
    recordLine_ = line_;
    std::string field;
    for (;;) {
        if (c == '"') {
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
                if (c == '\n' || c == '\r') {
                    AtLineEnd(c);
                    field += c == '\r' ? "\r\n" : "\n";
                    continue;
                }
                field += static_cast<char>(c);
            }
            c = Get();
            if (c != ',' && c != kEnd && c != '\n' && c != '\r') {
                throw CsvError(line_, "text after a closing quote");
            }
        } else {
            while (c != ',' && c != kEnd && c != '\n' && c != '\r') {
                if (c == '"') throw CsvError(line_, "a quote inside an unquoted field");
                field += static_cast<char>(c);
                c = Get();
            }
        }
        if (!IsUtf8(field)) throw CsvError(line_, "the text is not UTF-8");
        fields.push_back(std::move(field));
        field.clear();
        if (c == ',') {
            c = Get();
            continue;
        }
        if (c != kEnd) AtLineEnd(c);
        return true;
    }
}

void AppendCsvRecord(std::string& out, const std::vector<std::string_view>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        const std::string_view f = fields[i];
        if (f.find_first_of(",\"\r\n") == std::string_view::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (char ch : f) {
            if (ch == '"') out += '"';
            out += ch;
        }
        out += '"';
    }
    out += "\r\n";
}

}  // namespace cli
