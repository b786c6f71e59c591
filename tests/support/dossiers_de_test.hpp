// The game's folders for a test: a fresh program folder with an empty reports
// folder, and the build's delivered resources.
#pragma once

#include "chemins.hpp"

#include <string>

class DossiersDeTest {
public:
    DossiersDeTest();
    ~DossiersDeTest();
    DossiersDeTest(const DossiersDeTest&) = delete;
    DossiersDeTest& operator=(const DossiersDeTest&) = delete;

    // Writes a record straight into the reports folder.
    void ecritFiche(const std::string& fichierCp1252, const std::string& texte) const;
    // The plain text of a record of the reports folder.
    std::string fiche(const std::string& fichierCp1252) const;

    // Handed to the windows as the composition root hands its own; a test may point
    // the resources elsewhere (RessourcesDeTest).
    Chemins chemins;
};
