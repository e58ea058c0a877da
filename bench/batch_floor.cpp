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

namespace {

constexpr int kDigits = 15;

// x to 15 significant digits: the digits and the power of ten of the first.
struct Decimal {
    bool negative;
    char digits[kDigits];
    int exponent;
};

Decimal ToDecimal(double x) {
    Decimal d{x < 0, {}, 0};
    if (x == 0) {
        std::memset(d.digits, '0', kDigits);
        return d;
    }
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                   std::chars_format::scientific, kDigits - 1)
                         .ptr;
    d.digits[0] = buf[0];
    std::memcpy(d.digits + 1, buf + 2, kDigits - 1);
    const char* exponent = buf + kDigits + 2;  // after "d.dddddddddddddde"
    if (*exponent == '+') ++exponent;          // from_chars takes "-" only
    std::from_chars(exponent, end, d.exponent);
    return d;
}

double Read(const char* first, const char* last) {
    double value = 0;
    std::from_chars(first, last, value);
    return value;
}

// The window's NumberText: 15 significant digits, no trailing zeros, "." as the separator
// (the generated numbers never need the exponent form). Returns the end.
char* NumberText(double x, char* out) {
    if (x == 0) {
        *out++ = '0';
        return out;
    }
    const Decimal d = ToDecimal(x);
    int n = kDigits;
    while (n > 1 && d.digits[n - 1] == '0') --n;
    if (d.negative) *out++ = '-';
    const int e = d.exponent;
    if (e >= 0) {
        for (int i = 0; i <= e; ++i) *out++ = i < n ? d.digits[i] : '0';
        if (n > e + 1) {
            *out++ = '.';
            for (int i = e + 1; i < n; ++i) *out++ = d.digits[i];
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -e - 1; ++i) *out++ = '0';
        for (int i = 0; i < n; ++i) *out++ = d.digits[i];
    }
    return out;
}

// A value through its text, as a caption holds it.
double ThroughText(double x) {
    char buf[40];
    return Read(buf, NumberText(x, buf));
}

// x rounded to `places` decimals on its 15-digit decimal, ties to even or away from zero:
// the whole digits M of M x 10^-places, without leading zeros ("0" for zero).
int Round(double x, int places, bool away, char* m, bool& negative) {
    const Decimal d = ToDecimal(x);
    negative = d.negative;
    const int kept = d.exponent + places + 1;
    int len = 0;
    if (kept < 0) {
        m[len++] = '0';
    } else {
        for (int i = 0; i < kept; ++i) m[len++] = i < kDigits ? d.digits[i] : '0';
        if (kept < kDigits) {
            const char first = d.digits[kept];
            bool rest = false;
            for (int i = kept + 1; i < kDigits; ++i) rest = rest || d.digits[i] != '0';
            bool up = first > '5' || (first == '5' && rest);
            if (first == '5' && !rest) up = away || (len > 0 && (m[len - 1] - '0') % 2 == 1);
            if (up) {
                int i = len;
                while (i > 0 && m[i - 1] == '9') m[--i] = '0';
                if (i == 0) {
                    std::memmove(m + 1, m, static_cast<std::size_t>(len));
                    m[0] = '1';
                    ++len;
                } else {
                    ++m[i - 1];
                }
            }
        }
        if (len == 0) m[len++] = '0';
    }
    int lead = 0;
    while (lead < len - 1 && m[lead] == '0') ++lead;
    if (lead > 0) {
        std::memmove(m, m + lead, static_cast<std::size_t>(len - lead));
        len -= lead;
    }
    if (len == 1 && m[0] == '0') negative = false;
    return len;
}

double RoundHalfEven(double x, int places) {
    char m[64];
    bool negative = false;
    int len = Round(x, places, false, m + 1, negative);
    char* first = m + 1;
    if (negative) *--first = '-', ++len;
    first[len++] = 'e';
    first[len++] = '-';
    first[len++] = static_cast<char>('0' + places);
    return Read(first, first + len);
}

// The window's FormatFixed without grouping: half away from zero, negative in parentheses.
char* FormatFixed(double x, int places, char* out) {
    char m[64];
    bool negative = false;
    int len = Round(x, places, true, m, negative);
    if (len < places + 1) {
        std::memmove(m + (places + 1 - len), m, static_cast<std::size_t>(len));
        std::memset(m, '0', static_cast<std::size_t>(places + 1 - len));
        len = places + 1;
    }
    if (negative) *out++ = '(';
    for (int i = 0; i < len - places; ++i) *out++ = m[i];
    *out++ = '.';
    for (int i = len - places; i < len; ++i) *out++ = m[i];
    if (negative) *out++ = ')';
    return out;
}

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
    out = Put(out, ",vcf,volume15,result,density_air,message\r\n");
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
            out = Put(out, ",,,,,Enter quantity of product.\r\n");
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
            out = Put(out, ",\r\n");  // records end in CRLF, as CSV has them
        }
        used = static_cast<std::size_t>(out - output.data());
        p = eol + 1;
    }
    flush();
    return std::fflush(stdout) == 0 ? 0 : 74;
}
