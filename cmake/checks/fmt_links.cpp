// Links only where the installed {fmt} was built for the standard library in use.
#include <fmt/format.h>

int main() { return fmt::format("{}", 1).size() == 1 ? 0 : 1; }
