// Where the pupils of a class list go among the installation's classes: a plain list
// to the class chosen, an extraction's pupils to the class of their label.
#pragma once

#include "chemins.hpp"
#include "liste_eleves.hpp"

#include <map>
#include <string>
#include <vector>

// The pupils of a list by the installation's class they go to.
struct Repartition {
    std::map<const ClasseInstallee*, std::vector<EleveListe>> parClasse;
    // The list's class labels, and those that are no class of the installation, by
    // Fn_CleClasse.
    std::map<std::string, std::string> libelles;
    std::map<std::string, std::string> inconnues;
};

// A plain list goes to the class chosen; an extraction's pupils to the class of their
// label (only the one chosen, when one is). An extraction of a single class into an
// installation of a single class goes there whatever its label: the teacher of one
// class need not rename it. `choisie` points into `classes`, or is null.
Repartition Fn_Repartition(const ListeEleves& liste, const ClasseInstallee* choisie,
                           const std::vector<ClasseInstallee>& classes);

// What the teacher is told when no pupil of the list goes to a class of the
// installation (`choisie`'s, when one is chosen): the file's labels, and what to do.
std::string Fn_TexteAucuneClasse(const Repartition& repartition, const ClasseInstallee* choisie);
