// The program's folder on Linux, from the system's own record of the running executable.
#include "dossier_programme.hpp"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string Fn_DossierProgramme(const char* argv0) {
    std::error_code erreur;
    // Linux names the executable itself here, whatever link or folder it was started
    // from: the packaged game, started through its link in /usr/games, still finds its
    // resources.
    fs::path programme = fs::read_symlink("/proc/self/exe", erreur);
    if (erreur) {
        programme = fs::absolute(argv0, erreur);
    }
    return programme.parent_path().string();
}
