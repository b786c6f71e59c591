// The running program's own folder, known before the application object exists, so
// that the start can begin reading the reports folder while Qt sets itself up.
#pragma once

#include <string>

// The folder of the running executable, links resolved (what Qt's
// applicationDirPath gives, with the system's separators), in UTF-8 (on Windows,
// from the system's UTF-16 name); from `argv0` where the system does not say.
std::string Fn_DossierProgramme(const char* argv0);
