// The pupils of a class list among the installation's classes.
#include "repartition.hpp"

#include "cp1252.hpp"

// Each pupil's target class comes from `choisie` for a plain list and from the pupil's label for
// an extraction. A class is chosen when `choisie` is not null, and only pupils who land in that
// class are kept.
Repartition Fn_Repartition(const ListeEleves& liste, const ClasseInstallee* choisie,
                           const std::vector<ClasseInstallee>& classes) {
    Repartition repartition;
    for (const auto& eleve : liste.eleves) {
        const std::string libelle = Fn_Cp1252VersUtf8(eleve.classe);
        // The UTF-8 label is what Fn_ClasseNommee matches against the installation's classes. The
        // same label is also what is stored and later shown to the teacher.
        const ClasseInstallee* cible =
            liste.parClasse ? Fn_ClasseNommee(classes, libelle) : choisie;
        if (liste.parClasse) {
            repartition.libelles.emplace(Fn_CleClasse(libelle), libelle);
        }
        // With no class found, the label is recorded as unknown, keyed by Fn_CleClasse so that
        // spellings with the same key count once.
        if (cible == nullptr) {
            repartition.inconnues.emplace(Fn_CleClasse(libelle), libelle);
        } else if (choisie == nullptr || cible == choisie) {
            repartition.parClasse[cible].push_back(eleve);
        }
    }
    // If nothing was placed, the installation has one class and the file one label, the whole list
    // goes to that class. For example, an extraction labelled only "CM1 A" goes to a lone class
    // "CM1". Any unknown label is then forgotten, because its pupils found a class.
    if (repartition.parClasse.empty() && classes.size() == 1 && repartition.libelles.size() == 1) {
        repartition.parClasse[&classes.front()] = liste.eleves;
        repartition.inconnues.clear();
    }
    // With a class chosen, labels of other classes are not reported as unknown.
    if (choisie != nullptr) {
        repartition.inconnues.clear();
    }
    return repartition;
}

std::string Fn_TexteAucuneClasse(const Repartition& repartition, const ClasseInstallee* choisie) {
    std::string libelles;
    for (const auto& [cle, libelle] : repartition.libelles) {
        // Labels are joined with ", " in the order of their Fn_CleClasse keys.
        libelles += (libelles.empty() ? "" : ", ") + libelle;
    }
    return "aucun élève d'une classe de l'installation" +
           (choisie ? " « " + choisie->nom + " »" : std::string()) +
           " : ce fichier a les classes " + libelles +
           ". Nommez la classe de l'installation comme la vôtre dans le fichier de "
           "réglages (classe.NOM=DOSSIER). Rien n'a été changé.";
}
