// The floor of table54b-cli.exe's start: a console program that writes the same version line,
// its output in binary mode as the program's, and imports what such a program needs
// (kernel32 and the C runtime), no GUI library.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    std::fputs("table54b-cli 2.1.0\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : 74;
}
