// The board window over a test folder, opened as the roster opens it: the folders,
// the recorded message boxes, a silent sound player and the windows it would open,
// each of which a test may swap for its own before opening.
#pragma once

#include "dossier_classe_de_test.hpp"
#include "doubles_fenetres.hpp"
#include "dossiers_de_test.hpp"
#include "horloge_de_test.hpp"
#include "logique.hpp"
#include "pilote_plateau.hpp"
#include "son_muet.hpp"

#include <QSize>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class PlateauDeTest {
public:
    // `echelleSons` shortens the silent player's waits.
    explicit PlateauDeTest(double echelleSons = 0.01) : son(echelleSons) {}

    // The record of a pupil at that level and score, under `fichier` in the reports folder.
    void joueur(int courant, std::int32_t score, std::string_view nomUtf8 = "Léa");
    // The board on the record `fichier`, shown and exposed, fitted into `ecran`; the
    // board opened before is closed first.
    Logique& ouvre(const std::string& fichier = kFichier, QSize ecran = {});
    // The plain text of the pupil's record now.
    std::string fiche() const { return dossiers.fiche(kFichier); }

    static constexpr const char* kFichier = "lea.txt";

    DossiersDeTest dossiers;
    MessagesEnregistres messages;
    HorlogeDeTest horloge;
    DossierClasseDeTest classe;
    LecteurSonMuet son;
    FenetresEnregistrees fenetresEnregistrees;
    LecteurSon* lecteur = &son;
    // The pace of the board's scan; zero for none.
    std::chrono::milliseconds balayage{};
    // How the board shows the texts a pupil reads.
    StyleTexte style;
    Fenetres* fenetres = &fenetresEnregistrees;
    std::unique_ptr<Logique> plateau;
    std::unique_ptr<PilotePlateau> pilote;
};
