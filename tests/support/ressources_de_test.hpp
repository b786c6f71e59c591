// A resource folder for a test: the delivered files, with some replaced by the
// test's own (a small catalogue, pictures whose pixels the test knows).
#pragma once

#include <QImage>

#include <string>

class RessourcesDeTest {
public:
    // A fresh folder that links every delivered file.
    RessourcesDeTest();
    ~RessourcesDeTest();
    RessourcesDeTest(const RessourcesDeTest&) = delete;
    RessourcesDeTest& operator=(const RessourcesDeTest&) = delete;

    // Replaces the catalogue by this plain text, scrambled as the game stores it.
    void catalogue(const std::string& clair);
    void image(const std::string& nom, const QImage& image);
    void retire(const std::string& nom);
    std::string chemin(const std::string& nom) const;
    // The folder's path, with its final separator.
    const std::string& dossier() const { return m_dossier; }

private:
    std::string m_dossier;
};

// A catalogue line "NN[key]value" with CR LF.
std::string LigneCatalogue(int niveau, const std::string& cle, const std::string& valeur);
