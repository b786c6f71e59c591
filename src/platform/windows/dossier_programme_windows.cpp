// The program's folder on Windows, from the path of the running module.
#include "dossier_programme.hpp"

#include "utf16_windows.hpp"

#include <string>

#include <windows.h>

namespace {

// The full path of the running executable, whatever the working folder or the
// shortcut it was started from; empty when the system does not say.
std::wstring Fn_CheminModule() {
    // A path may be longer than MAX_PATH (a deep share): the buffer grows until
    // the whole name fits.
    std::wstring chemin(MAX_PATH, L'\0');
    for (;;) {
        const DWORD taille =
            GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
        if (taille == 0) {
            return {};
        }
        if (taille < chemin.size()) {
            chemin.resize(taille);
            return chemin;
        }
        chemin.resize(chemin.size() * 2);
    }
}

} // namespace

std::string Fn_DossierProgramme(const char* argv0) {
    std::wstring chemin = Fn_CheminModule();
    if (chemin.empty()) {
        // argv[0] comes in the ANSI code page; only its folder is wanted.
        const std::string programme = argv0;
        const auto fin = programme.find_last_of("\\/");
        return fin == std::string::npos ? std::string(".") : programme.substr(0, fin);
    }
    chemin.resize(chemin.find_last_of(L"\\/"));
    return Fn_Utf8(chemin);
}
