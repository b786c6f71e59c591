// The board window driven with the mouse.
#include "pilote_plateau.hpp"

#include "catalogue.hpp"
#include "logique.hpp"
#include "regles_plateau.hpp"
#include "solveur.hpp"
#include "vues_plateau.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Takes the solver's answer only when it reports exactly one solution; no solution or several give
// the empty string, which a test can check before posing it.
std::string Fn_SolutionDuNiveau(const std::string& dossierRessources, int niveau) {
    const auto resolution = Fn_Resous(
        Fn_ProblemeDuScript(Fn_ScriptNiveau(Fn_ChargeScriptFiche(dossierRessources, niveau))), 2,
        1);
    return resolution.nombre == 1 ? resolution.solutions.front() : std::string();
}

VueScene* PilotePlateau::scene(int s) const {
    // Controls are found by name: scene 3 is the child "Fond(3)", and a missing one stops the run.
    return Fn_Enfant<VueScene>(&m_plateau, QStringLiteral("Fond(%1)").arg(s));
}

VuePersonnage* PilotePlateau::boite(int k) const {
    return Fn_Enfant<VuePersonnage>(&m_plateau, QStringLiteral("Personnage(%1)").arg(k));
}

QPushButton* PilotePlateau::bouton(const char* nom) const {
    return Fn_Enfant<QPushButton>(&m_plateau, QString::fromUtf8(nom));
}

QLabel* PilotePlateau::marque(int ligne) const {
    return Fn_Enfant<QLabel>(&m_plateau, QStringLiteral("Image_Valide(%1)").arg(ligne));
}

QString PilotePlateau::chiffres() const {
    QString texte;
    // Joins the labels etiq_score(1) to etiq_score(6) in that order, so the text reads as the
    // score is shown.
    for (int i = 1; i <= 6; ++i) {
        texte += Fn_Enfant<QLabel>(&m_plateau, QStringLiteral("etiq_score(%1)").arg(i))->text();
    }
    return texte;
}

bool PilotePlateau::scoreVisible() const {
    // Only the first digit's label is looked at.
    return Fn_Enfant<QLabel>(&m_plateau, QStringLiteral("etiq_score(1)"))->isVisible();
}

void PilotePlateau::choisis(char lettre) {
    // The model turns the letter into its box number, which names the child "Personnage(k)" to
    // click.
    QTest::mouseClick(boite(m_plateau.partie().modele().Fn_IndicePersonnage(lettre)),
                      Qt::LeftButton);
}

void PilotePlateau::survole(int s) {
    // Two moves, since a move to where the pointer already is reaches nobody.
    for (const QPoint point : {QPoint(70, 70), QPoint(90, 90)}) {
        // Each point is taken in the scene and mapped to board coordinates, so the last one,
        // (90,90), is where clique() later presses.
        QTest::mouseMove(m_plateau.windowHandle(), scene(s)->mapTo(&m_plateau, point));
    }
}

void PilotePlateau::clique(int s) {
    // A press with no release, at the point where survole() left the pointer.
    QTest::mousePress(scene(s), Qt::LeftButton, {}, QPoint(90, 90));
}

void PilotePlateau::pose(char lettre, int s) {
    choisis(lettre);
    survole(s);
    clique(s);
}

void PilotePlateau::poseTout(const std::string& placement) {
    // The number of letters decides which scenes are in play; the i-th letter goes to the i-th
    // scene.
    const auto scenes = Fn_ScenesUtiles(static_cast<int>(placement.size()));
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        pose(placement[i], scenes[i]);
    }
}

void PilotePlateau::verifie() {
    QTest::mouseClick(bouton("Btn_Vérifier"), Qt::LeftButton);
    attendsLaFin();
}

void PilotePlateau::attendsLaFin() const {
    // Polls the board's busy state for up to a minute; qFatal ends the whole run rather than
    // leaving later checks to read a half-done board.
    if (!QTest::qWaitFor([this] { return !m_plateau.occupe(); }, 60000)) {
        qFatal("the board never came to the end of its effects");
    }
}
