// Test resource folders.
#include "ressources_de_test.hpp"

#include "fichier_code.hpp"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

RessourcesDeTest::RessourcesDeTest() {
    // The temporary folder only supplies a fresh name: auto-removal is off, and the destructor
    // removes the folder.
    QTemporaryDir dossier;
    dossier.setAutoRemove(false);
    m_dossier = QDir(dossier.path()).absolutePath().toStdString() + "/";
    // Top-level entries of the delivered folder are linked, not copied, so a test that replaces
    // one must remove the link first (retire) or its write would go through to the delivered file.
    for (const auto& fichier : fs::directory_iterator(ZAPELO_RESSOURCES_DIR)) {
        const std::string cible = m_dossier + fichier.path().filename().string();
        std::error_code erreur;
        fs::create_symlink(fichier.path(), cible, erreur);
        // Where an account may make no link (Windows without developer mode), a copy.
        if (erreur) {
            // The recursive copy also takes sub-folders; unlike the link, it throws when it fails.
            fs::copy(fichier.path(), cible, fs::copy_options::recursive);
        }
    }
}

RessourcesDeTest::~RessourcesDeTest() {
    std::error_code ignore;
    // remove_all deletes the links themselves, never the files they point to.
    fs::remove_all(m_dossier, ignore);
}

std::string RessourcesDeTest::chemin(const std::string& nom) const {
    return m_dossier + nom;
}

void RessourcesDeTest::retire(const std::string& nom) {
    std::error_code ignore;
    fs::remove(chemin(nom), ignore);
}

void RessourcesDeTest::catalogue(const std::string& clair) {
    retire("Fiches.txt");
    EcritFichierCode(chemin("Fiches.txt"), clair);
}

void RessourcesDeTest::image(const std::string& nom, const QImage& image) {
    retire(nom);
    image.save(QString::fromStdString(chemin(nom)), "BMP");
}

std::string LigneCatalogue(int niveau, const std::string& cle, const std::string& valeur) {
    char numero[8];
    // Level 3 gives "03", so LigneCatalogue(3, k, v) is "03" followed by k, v and CR LF.
    std::snprintf(numero, sizeof numero, "%02d", niveau);
    return numero + cle + valeur + "\r\n";
}
