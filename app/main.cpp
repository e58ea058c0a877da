#include <cstdio>

int main() {
    std::puts("Table 54B: the calculator window is not built yet.");
    return 0;
}
