// libFuzzer target: the batch reader on any bytes. A crash, a sanitizer report, or an error
// that is not a CsvError fails it; so does a record written back that reads differently,
// or fields written and read back that are not the same bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/locale_option.h"

namespace {

// A record as written, read back as a later line of a file: at the very start, bytes that
// open with a byte-order mark would lose it.
bool ReadBackAfterALine(const std::string& written, std::vector<std::string>& back) {
    std::istringstream again("first\n" + written);
    cli::CsvReader reread(again);
    return reread.Next(back) && reread.Next(back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream in(input);
        std::ostringstream out;
        try {
            cli::RunBatch(in, out, cli::kPlainFormat);
        } catch (const cli::CsvError&) {
        }
    }
    std::istringstream in(input);
    cli::CsvReader reader(in);
    std::vector<std::string> fields;
    try {
        while (reader.Next(fields)) {
            std::string written;
            cli::AppendCsvRecord(written, {fields.begin(), fields.end()});
            // A plain line's own bytes are what writing its fields gives: the batch writes it
            // back so.
            const std::string_view plain = reader.PlainLine();
            if (!plain.empty() && written != std::string(plain) + "\r\n") __builtin_trap();
            std::vector<std::string> back;
            const bool empty = fields.size() == 1 && fields[0].empty();  // an empty line
            if (!empty && (!ReadBackAfterALine(written, back) || back != fields)) __builtin_trap();
        }
    } catch (const cli::CsvError&) {
    }
    // The bytes themselves as fields (split at NUL): written and read back, each field is
    // the same bytes, line breaks of every kind included.
    std::vector<std::string> own(1);
    for (char c : input) {
        if (c == '\0') {
            own.emplace_back();
        } else {
            own.back() += c;
        }
    }
    bool utf8 = true;
    for (const std::string& f : own) utf8 = utf8 && cli::IsUtf8(f);
    if (utf8 && !(own.size() == 1 && own[0].empty())) {
        std::string written;
        cli::AppendCsvRecord(written, {own.begin(), own.end()});
        std::vector<std::string> back;
        try {
            if (!ReadBackAfterALine(written, back) || back != own) __builtin_trap();
        } catch (const cli::CsvError&) {
            // only a field or record beyond the reader's limits may be refused
            if (written.size() <= cli::kMaxFieldBytes) __builtin_trap();
        }
    }
    return 0;
}
