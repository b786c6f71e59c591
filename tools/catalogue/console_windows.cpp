// The command line and the console on Windows.
#include "console.hpp"

#include "utf16_windows.hpp"

#include <cstdio>

// clang-format off
#include <windows.h>
#include <shellapi.h>
#include <fcntl.h>
#include <io.h>
// clang-format on

std::vector<std::string> Fn_PrepareConsole(int argc, char** argv) {
    // The outputs as written: in text mode the C library would add a CR before
    // every LF, and a record's plain text, already CR LF, would come out CR CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    // argv holds the ANSI code page's bytes: a name it cannot hold is lost there.
    int n = 0;
    wchar_t** larges = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!larges) {
        return {argv + 1, argv + argc};
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < n; ++i) {
        arguments.push_back(Fn_Utf8(larges[i]));
    }
    LocalFree(larges);
    return arguments;
}
