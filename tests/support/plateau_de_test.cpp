// The board window over a test folder.
#include "plateau_de_test.hpp"

#include "texte_de_test.hpp"

#include <QTest>

void PlateauDeTest::joueur(int courant, std::int32_t score, std::string_view nomUtf8) {
    dossiers.ecritFiche(kFichier, Fn_TexteFiche(nomUtf8, courant, score));
}

Logique& PlateauDeTest::ouvre(const std::string& fichier, QSize ecran) {
    // The board before is gone before the next is made, as the roster opens one at a time.
    pilote.reset();
    plateau.reset();
    plateau = std::make_unique<Logique>(*lecteur, messages, *fenetres, horloge, classe,
                                        dossiers.chemins, fichier, nullptr, ecran, balayage, style);
    pilote = std::make_unique<PilotePlateau>(*plateau);
    plateau->show();
    if (!QTest::qWaitForWindowExposed(plateau.get())) {
        qFatal("the board never showed");
    }
    return *plateau;
}
