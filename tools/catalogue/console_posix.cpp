// The command line on Linux: its bytes are the file names' own, UTF-8.
#include "console.hpp"

#include <clocale>

std::vector<std::string> Fn_PrepareConsole(int argc, char** argv) {
    // The system's reasons (a file it cannot read) in the user's language.
    std::setlocale(LC_MESSAGES, "");
    return {argv + 1, argv + argc};
}
