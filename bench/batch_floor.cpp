// The floor for `table54b-cli batch`: the same job done the plainest cheap way. It reads the
// benchmark's rows (quantity,temperature,density,mode,basis; no quotes), runs the window's
// calculation with the same double operations and the same 15-digit text round trips, and
// writes the same bytes (records ending in CRLF): from_chars and to_chars into stack buffers, one
// buffered read and one buffered write, no allocation per row. Rows of other shapes are not its
// job.
//
//   batch_floor FILE > OUT
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "calc/vcf54b.h"
#include "plain_numbers.h"

namespace {

using namespace bench::plain;

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 64;
    std::FILE* in = std::fopen(argv[1], "rb");
    if (in == nullptr) return 66;
    std::vector<char> input;
    char chunk[1 << 16];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
        input.insert(input.end(), chunk, chunk + n);
    }
    std::fclose(in);
    std::vector<char> output(1 << 20);
    std::size_t used = 0;
    auto flush = [&] {
        std::fwrite(output.data(), 1, used, stdout);
        used = 0;
    };

    const char* p = input.data();
    const char* end = p + input.size();
    const char* eol =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    char* out = output.data();
    out = Put(out, std::string_view(p, static_cast<std::size_t>(eol - p)));
    out = Put(out, ",vcf,volume15,result,density_air,message,code\r\n");
    used = static_cast<std::size_t>(out - output.data());
    p = eol + 1;
    constexpr double kCorrection = 0.001;
    while (p < end) {
        eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (eol == nullptr) eol = end;
        // quantity,temperature,density,mode,basis
        std::array<std::string_view, 5> field;
        const char* f = p;
        for (std::size_t i = 0; i < 5; ++i) {
            const char* comma = i < 4 ? static_cast<const char*>(
                                            std::memchr(f, ',', static_cast<std::size_t>(eol - f)))
                                      : eol;
            field[i] = std::string_view(f, static_cast<std::size_t>(comma - f));
            f = comma + 1;
        }
        if (output.size() - used < 512) flush();
        out = Put(output.data() + used, std::string_view(p, static_cast<std::size_t>(eol - p)));
        const bool mass = field[3] == "mass", air = field[4] == "air";
        const double density = Read(field[2].data(), field[2].data() + field[2].size());
        // density in air, and the working density, each through its caption
        char label26[40];
        char* label26End = NumberText(density - kCorrection, label26);
        const double working = air ? Read(label26, label26End) : density;
        if (field[0].empty()) {
            out = Put(out, ",,,,,Enter quantity of product.,1\r\n");
        } else {
            const double quantity = Read(field[0].data(), field[0].data() + field[0].size());
            const double vcf = ThroughText(calc::VCF54bInterpolerad(working * 1000, field[1]));
            const double r = RoundHalfEven(vcf, 4);
            double volume15 = 0, result = 0;
            if (!mass) {
                volume15 = ThroughText(quantity * r);
                result = ThroughText(volume15 * working);
            } else {
                volume15 = ThroughText(quantity / working);
                result = ThroughText(volume15 / r);
            }
            *out++ = ',';
            out = FormatFixed(vcf, 4, out);
            *out++ = ',';
            out = FormatFixed(volume15, 3, out);
            *out++ = ',';
            out = FormatFixed(result, 3, out);
            *out++ = ',';
            out =
                Put(out, std::string_view(label26, static_cast<std::size_t>(label26End - label26)));
            out = Put(out, ",,\r\n");  // records end in CRLF, as CSV has them
        }
        used = static_cast<std::size_t>(out - output.data());
        p = eol + 1;
    }
    flush();
    return std::fflush(stdout) == 0 ? 0 : 74;
}
