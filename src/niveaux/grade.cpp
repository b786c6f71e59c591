// The grade of a level.
#include "grade.hpp"

int Grade::difficulte() const {
    // Each part weighs more than any value of the parts after it: rounds and pair
    // steps never reach kBase, since each takes at least one place away out of
    // at most twelve times twelve, and a sheet has at most eleven lines.
    constexpr int kBase = 200;
    return ((static_cast<int>(modele) * kBase + tours) * kBase + etapesPaires) *
               (kLignesParFiche + 1) +
           lignes;
}

Grade Fn_Grade(const Probleme& probleme) {
    Grade grade;
    grade.lignes = static_cast<int>(probleme.codes.size());
    const auto etapes = Fn_Raisonne(probleme, Modele::Etapes);
    if (etapes.resolu) {
        grade.modele = Modele::Etapes;
        grade.tours = etapes.tours;
        return grade;
    }
    const auto paires = Fn_Raisonne(probleme, Modele::Paires);
    grade.modele = paires.resolu ? Modele::Paires : Modele::Aucun;
    grade.tours = paires.tours;
    grade.etapesPaires = paires.etapesPaires;
    return grade;
}
