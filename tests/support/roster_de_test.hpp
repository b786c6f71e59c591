// The real game over a test folder, driven from its roster as a pupil would: the
// folders, the recorded message boxes, the silent sound with short waits, the
// game's own windows, and the roster on screen.
#pragma once

#include "choix_eleve.hpp"
#include "dossier_classe_de_test.hpp"
#include "doubles_fenetres.hpp"
#include "dossiers_de_test.hpp"
#include "fenetres_jeu.hpp"
#include "horloge_de_test.hpp"
#include "son_muet.hpp"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class Logique;
class QLineEdit;
class QListWidget;
class QPushButton;

class RosterDeTest {
public:
    // With a `balayage` pace, every window scans for a pupil with one switch.
    explicit RosterDeTest(std::chrono::milliseconds balayage = {});

    // The roster made and shown, reading the reports folder as it is now.
    void ouvre();

    QListWidget* liste() const;
    QLineEdit* saisie() const;
    QPushButton* bouton(const char* nom) const;
    // The names listed, in alphabetical order.
    QStringList noms() const;

    // What the board showed when it opened; an empty title when none opened.
    struct PlateauVu {
        QString titre;
        int boites = -1;
    };
    // The player listed under that name selected with the mouse, then ✔ pressed;
    // `pendant`, when given, is done on the board before it is closed.
    PlateauVu commence(const QString& nom, const std::function<void(Logique&)>& pendant = {});

    DossiersDeTest dossiers;
    MessagesEnregistres messages;
    LecteurSonMuet son{0.01};
    HorlogeDeTest horloge;
    DossierClasseDeTest classe;
    const std::chrono::milliseconds balayage;
    FenetresJeu fenetres{son, messages, horloge, classe, dossiers.chemins, {}, balayage};
    std::unique_ptr<ChoixEleve> roster;
};
