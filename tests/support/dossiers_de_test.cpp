// The game's folders for a test.
#include "dossiers_de_test.hpp"

#include "fichier_code.hpp"
#include "fichiers.hpp"

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>

DossiersDeTest::DossiersDeTest() {
    // With auto-removal off, the unique folder outlives this local object; the destructor removes
    // the tree instead.
    QTemporaryDir dossier;
    dossier.setAutoRemove(false);
    chemins = Fn_Chemins(QDir(dossier.path()).absolutePath().toStdString());
    // The resources are the build's own, not a copy under the temporary folder.
    chemins.ressources = ZAPELO_RESSOURCES_DIR "/";
    std::filesystem::create_directories(chemins.bilans);
}

DossiersDeTest::~DossiersDeTest() {
    std::error_code ignore;
    // Owner rights are given back to the reports folder first, since a test may have taken them
    // away and the removal could otherwise fail. Errors are collected into an ignored code rather
    // than thrown.
    std::filesystem::permissions(chemins.bilans, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignore);
    std::filesystem::remove_all(chemins.app, ignore);
}

void DossiersDeTest::ecritFiche(const std::string& fichierCp1252, const std::string& texte) const {
    EcritFichierCode(Fn_CheminFichier(chemins.bilans, fichierCp1252), texte);
}

std::string DossiersDeTest::fiche(const std::string& fichierCp1252) const {
    return Fn_LitFichierCode(Fn_CheminFichier(chemins.bilans, fichierCp1252));
}
