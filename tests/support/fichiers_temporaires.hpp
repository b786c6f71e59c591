// A fresh temporary folder per test, removed afterwards, and small file helpers.
#pragma once

#include "chemin_utf8.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class DossierTemporaire {
public:
    DossierTemporaire() {
        std::random_device alea;
        m_chemin = std::filesystem::temp_directory_path() /
                   ("zapelo-test-" + std::to_string(alea()) + std::to_string(alea()));
        std::filesystem::create_directories(m_chemin);
    }
    ~DossierTemporaire() {
        std::error_code ignore;
        std::filesystem::permissions(m_chemin, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignore);
        std::filesystem::remove_all(m_chemin, ignore);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    // The folder's path with its final separator, as the game's folder paths have it;
    // paths in UTF-8, as the game's are on every system.
    std::string chemin() const { return Fn_TexteChemin(m_chemin) + "/"; }
    std::string fichier(const std::string& nom) const {
        return Fn_TexteChemin(m_chemin / Fn_CheminFs(nom));
    }

private:
    std::filesystem::path m_chemin;
};

inline void EcritOctets(const std::string& chemin, const std::string& octets) {
    std::ofstream(Fn_CheminFs(chemin), std::ios::binary) << octets;
}

inline std::string LitOctets(const std::string& chemin) {
    std::ifstream fichier(Fn_CheminFs(chemin), std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}
