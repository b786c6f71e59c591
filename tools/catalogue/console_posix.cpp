// The command line on Linux: its bytes are the file names' own, UTF-8.
#include "console.hpp"

std::vector<std::string> Fn_PrepareConsole(int argc, char** argv) {
    return {argv + 1, argv + argc};
}
