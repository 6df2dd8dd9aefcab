// Start-up of the application. The windows are not built yet: this program
// only says so.
#include <cstdio>

int main() {
    std::fputs("KALIMBRA: the calculation core is built; there is no window yet.\n", stdout);
    return 0;
}
