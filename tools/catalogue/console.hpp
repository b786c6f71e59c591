// The command line and the standard outputs of the command-line tools, alike on every
// system: the arguments in UTF-8 (on Windows from the system's UTF-16 command line, so
// that a folder "\\serveur\Élèves" arrives whole), and the outputs written byte for
// byte as the tools give them (UTF-8, LF), which a Windows console shows as UTF-8.
#pragma once

#include <string>
#include <vector>

// The arguments after the program's name, with the system's messages in the user's
// language; call it once, first thing in main.
std::vector<std::string> Fn_PrepareConsole(int argc, char** argv);
