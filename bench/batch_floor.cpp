// The floor for `table54b-cli batch`: the same job done the plainest cheap way, with none of
// the program's code. It streams the benchmark's rows (quantity,temperature,density,mode,
// basis; no quotes) in 64 KiB reads, runs the window's calculation with the standard's
// formula written out here, the same double operations and the same 15-digit round trips,
// and writes the same bytes (records ending in CRLF): from_chars for the inputs, each number
// the row makes kept as its 15-digit integer (bench/plain_numbers.h), rounded and written by
// integer division straight into the output record and read back as that integer over a
// power of ten, buffered reads and writes, no allocation per row. Rows of other shapes are
// not its job.
//
//   batch_floor FILE > OUT
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "plain_numbers.h"

namespace {

using namespace bench::plain;

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// The window's factor for a density in kg/m3 and a temperature: the standard's four groups.
double Factor(double d, double t) {
    double alpha = 0;
    if (d < 770.8) {
        alpha = (346.4228 / d) / d + 0.4388 / d;
    } else if (d < 787.5) {
        alpha = (2680.3206 / d) / d - 0.00336312;
    } else if (d < 838.5) {
        alpha = (594.5418 / d) / d;
    } else {
        alpha = (186.9696 / d) / d + 0.4862 / d;
    }
    const double dt = t - 15.0;
    return std::exp(((-dt) * alpha) * (1.0 + (0.8 * dt) * alpha));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 64;
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // bytes out as on Linux, as the program's
#endif
    std::FILE* in = std::fopen(argv[1], "rb");
    if (in == nullptr) return 66;
    std::vector<char> input(1 << 17);  // a read and the end of the line before it
    std::size_t held = 0;
    bool more = true;
    std::vector<char> output(1 << 20);
    std::size_t used = 0;
    auto flush = [&] {
        std::fwrite(output.data(), 1, used, stdout);
        used = 0;
    };
    constexpr double kCorrection = 0.001;
    bool header = true;
    while (more || held > 0) {
        if (more) {
            const std::size_t n = std::fread(input.data() + held, 1, (1 << 16), in);
            more = n > 0;
            held += n;
        }
        const char* p = input.data();
        const char* end = p + held;
        for (;;) {
            const char* eol =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (eol == nullptr) {
                if (more || p == end) break;
                eol = end;  // the last line, without its end
            }
            if (output.size() - used < 512) flush();
            char* out = output.data() + used;
            if (header) {
                header = false;
                out = Put(out, std::string_view(p, static_cast<std::size_t>(eol - p)));
                out = Put(out, ",vcf,volume15,result,density_air,message,code\r\n");
                used = static_cast<std::size_t>(out - output.data());
                p = eol < end ? eol + 1 : end;
                continue;
            }
            // quantity,temperature,density,mode,basis
            std::array<std::string_view, 5> field;
            const char* f = p;
            for (std::size_t i = 0; i < 5; ++i) {
                const char* comma = i < 4 ? static_cast<const char*>(std::memchr(
                                                f, ',', static_cast<std::size_t>(eol - f)))
                                          : eol;
                field[i] = std::string_view(f, static_cast<std::size_t>(comma - f));
                f = comma + 1;
            }
            out = Put(out, std::string_view(p, static_cast<std::size_t>(eol - p)));
            const bool mass = field[3] == "mass", air = field[4] == "air";
            const double density = Read(field[2].data(), field[2].data() + field[2].size());
            // Each number the row makes is brought to its 15 digits once (one to_chars);
            // its caption, its value read back (from_chars) and its rounded forms are made
            // from those digits. The density in air, and the working density through its
            // caption.
            char label26[40];
            const Decimal air26 = ToDecimal(density - kCorrection);
            char* label26End = NumberText(air26, label26);
            const double working = air ? ReadBack(air26) : density;
            if (field[0].empty()) {
                out = Put(out, ",,,,,Enter quantity of product.,1\r\n");
            } else {
                const double quantity = Read(field[0].data(), field[0].data() + field[0].size());
                const double t = Read(field[1].data(), field[1].data() + field[1].size());
                const Decimal vcfDigits = ToDecimal(Factor(working * 1000, t));
                const double r = RoundHalfEven(vcfDigits, 4);
                Decimal volumeDigits{}, resultDigits{};
                if (!mass) {
                    volumeDigits = ToDecimal(quantity * r);
                    resultDigits = ToDecimal(ReadBack(volumeDigits) * working);
                } else {
                    volumeDigits = ToDecimal(quantity / working);
                    resultDigits = ToDecimal(ReadBack(volumeDigits) / r);
                }
                *out++ = ',';
                out = FormatFixed(vcfDigits, 4, out);
                *out++ = ',';
                out = FormatFixed(volumeDigits, 3, out);
                *out++ = ',';
                out = FormatFixed(resultDigits, 3, out);
                *out++ = ',';
                out = Put(
                    out, std::string_view(label26, static_cast<std::size_t>(label26End - label26)));
                out = Put(out, ",,\r\n");  // records end in CRLF, as CSV has them
            }
            used = static_cast<std::size_t>(out - output.data());
            p = eol < end ? eol + 1 : end;
        }
        held = static_cast<std::size_t>(end - p);
        std::memmove(input.data(), p, held);
        if (!more) break;
        if (held > (1 << 16)) return 65;  // a line longer than a read: not a benchmark row
    }
    std::fclose(in);
    flush();
    return std::fflush(stdout) == 0 ? 0 : 74;
}
