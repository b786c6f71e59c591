// The grade tables of a catalogue.
#include "table_grades.hpp"

#include "correlation_rangs.hpp"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

namespace {

// Gives fixed-point text with the given number of decimals: (7.0 / 3, 2) gives "2.33".
// std::snprintf cuts off anything past the 32-byte buffer.
std::string Fn_Decimale(double valeur, int chiffres) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.*f", chiffres, valeur);
    return texte;
}

// The second character of a line code is its relation letter. Codes shorter than two characters
// and letters of no family are skipped. The set drops duplicates and orders families by enum
// value, so the names come comma-separated in kNomsFamilles order.
std::string Fn_FamillesDe(const Probleme& probleme) {
    std::set<Famille> familles;
    for (const auto& code : probleme.codes) {
        if (code.size() >= 2 && Fn_FamilleDeRelation(code[1]) != Famille::Aucune) {
            familles.insert(Fn_FamilleDeRelation(code[1]));
        }
    }
    std::string texte;
    for (const auto f : familles) {
        texte +=
            (texte.empty() ? "" : ", ") + std::string(kNomsFamilles[static_cast<std::size_t>(f)]);
    }
    return texte;
}

// The level (1-based) where each relation letter is first used; 0 for never.
std::array<int, kNombreRelations> Fn_PremiersNiveaux(const std::vector<NiveauGrade>& niveaux) {
    // A letter's index is its pointer's offset in Fn_Relations(), so Fn_Relation must point into
    // that same array. Only the first sighting is kept: a letter first seen on the third level
    // gets i + 1 = 3, and later levels leave it unchanged.
    std::array<int, kNombreRelations> premiers{};
    for (std::size_t i = 0; i < niveaux.size(); ++i) {
        for (const auto& code : niveaux[i].probleme.codes) {
            const Relation* r = code.size() >= 2 ? Fn_Relation(code[1]) : nullptr;
            if (r == nullptr) {
                continue;
            }
            auto& premier = premiers[static_cast<std::size_t>(r - Fn_Relations().data())];
            premier = premier == 0 ? static_cast<int>(i) + 1 : premier;
        }
    }
    return premiers;
}

// The level where each family is first used, from its letters' first levels.
std::array<int, kNombreFamilles>
Fn_PremiersNiveauxFamilles(const std::array<int, kNombreRelations>& premiers) {
    // A family's first level is the smallest non-zero first level among its letters: letters first
    // used on levels 5 and 2 give 2. Unused letters and family values past the table are skipped.
    std::array<int, kNombreFamilles> familles{};
    for (std::size_t r = 0; r < premiers.size(); ++r) {
        const auto f = static_cast<std::size_t>(Fn_Relations()[r].famille);
        if (f >= kNombreFamilles || premiers[r] == 0) {
            continue;
        }
        familles[f] = familles[f] == 0 ? premiers[r] : std::min(familles[f], premiers[r]);
    }
    return familles;
}

} // namespace

// The trailing return covers a value outside the three cases.
const char* Fn_NomModele(Modele modele) {
    switch (modele) {
    case Modele::Etapes:
        return "steps";
    case Modele::Paires:
        return "pairs";
    case Modele::Aucun:
        return "guess";
    }
    return "guess";
}

std::vector<NiveauGrade> Fn_NiveauxGrades(const std::vector<Probleme>& problemes) {
    std::vector<NiveauGrade> niveaux;
    for (const auto& probleme : problemes) {
        // Grades each problem in input order, so niveaux[i] is level i + 1.
        niveaux.push_back({probleme, Fn_Grade(probleme)});
    }
    return niveaux;
}

std::string Fn_TableGrades(const std::vector<NiveauGrade>& niveaux) {
    std::ostringstream table;
    table << "| level | cast | lines | families | model | rounds | pair steps |\n"
             "| ---: | --- | ---: | --- | --- | ---: | ---: |\n";
    for (std::size_t i = 0; i < niveaux.size(); ++i) {
        const auto& [probleme, grade] = niveaux[i];
        table << "| " << i + 1 << " | `" << probleme.distribution << "` | " << probleme.codes.size()
              << " | " << Fn_FamillesDe(probleme) << " | " << Fn_NomModele(grade.modele) << " | "
              << grade.tours << " | " << grade.etapesPaires << " |\n";
    }
    return table.str();
}

std::vector<Groupe> Fn_GroupesParTaille(const std::vector<NiveauGrade>& niveaux) {
    std::vector<Groupe> groupes;
    for (std::size_t i = 0; i < niveaux.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        const auto taille = niveaux[i].probleme.distribution.size();
        // A new run starts whenever the cast size differs from that of the current run's first
        // level. Sizes 4, 4, 5, 5, 5, 4 give runs 1-2, 3-5 and 6-6, so a size that returns opens a
        // new run. Empty input gives no runs.
        if (groupes.empty() || niveaux[static_cast<std::size_t>(groupes.back().premier - 1)]
                                       .probleme.distribution.size() != taille) {
            groupes.push_back({numero, numero});
        }
        groupes.back().dernier = numero;
    }
    return groupes;
}

std::string Fn_TableGroupes(const std::vector<NiveauGrade>& niveaux) {
    const auto premiersFamilles = Fn_PremiersNiveauxFamilles(Fn_PremiersNiveaux(niveaux));
    std::ostringstream table;
    table << "| levels | cast size | lines | families brought in | steps | pairs | guess "
             "| mean rounds | mean pair steps | rank correlation |\n"
             "| --- | ---: | --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |\n";
    for (const auto& groupe : Fn_GroupesParTaille(niveaux)) {
        // The columns print parModele[0], [1] and [2] under steps, pairs and guess, indexed by the
        // Modele value.
        std::array<int, 3> parModele{};
        // lignesMin starts from kLignesParFiche and lignesMax from 0, and each is then narrowed by
        // every level of the run.
        std::size_t lignesMin = kLignesParFiche;
        std::size_t lignesMax = 0;
        double tours = 0;
        double paires = 0;
        std::vector<int> difficultes;
        for (int n = groupe.premier; n <= groupe.dernier; ++n) {
            const auto& [probleme, grade] = niveaux[static_cast<std::size_t>(n - 1)];
            ++parModele[static_cast<std::size_t>(grade.modele)];
            lignesMin = std::min(lignesMin, probleme.codes.size());
            lignesMax = std::max(lignesMax, probleme.codes.size());
            tours += grade.tours;
            paires += grade.etapesPaires;
            difficultes.push_back(grade.difficulte());
        }
        std::string noms;
        for (std::size_t f = 0; f < kNombreFamilles; ++f) {
            const int premier = premiersFamilles[f];
            // A family is named on the run that holds its first level. Since the runs cover the
            // levels one after another, each used family appears on one run only and an unused one
            // (0) on none.
            if (premier >= groupe.premier && premier <= groupe.dernier) {
                noms += (noms.empty() ? "" : ", ") + std::string(kNomsFamilles[f]);
            }
        }
        // A run holds at least its first level, so nombre is at least 1. For example, 9 rounds
        // over levels 5-7 give a mean of 3.0.
        const double nombre = groupe.dernier - groupe.premier + 1;
        table << "| " << groupe.premier << "-" << groupe.dernier << " | "
              << niveaux[static_cast<std::size_t>(groupe.premier - 1)].probleme.distribution.size()
              << " | " << lignesMin << "-" << lignesMax << " | " << noms << " | " << parModele[0]
              << " | " << parModele[1] << " | " << parModele[2] << " | "
              << Fn_Decimale(tours / nombre, 1) << " | " << Fn_Decimale(paires / nombre, 1) << " | "
              << Fn_Decimale(Fn_CorrelationDeRangs(difficultes), 2) << " |\n";
    }
    return table.str();
}

std::string Fn_TableApparitions(const std::vector<NiveauGrade>& niveaux) {
    const auto premiers = Fn_PremiersNiveaux(niveaux);
    const auto premiersFamilles = Fn_PremiersNiveauxFamilles(premiers);
    std::ostringstream table;
    table << "| family | first level | each letter's first level |\n| --- | ---: | --- |\n";
    for (std::size_t f = 0; f < kNombreFamilles; ++f) {
        std::string lettres;
        for (std::size_t r = 0; r < premiers.size(); ++r) {
            if (Fn_Relations()[r].famille != static_cast<Famille>(f)) {
                continue;
            }
            lettres += (lettres.empty() ? "" : ", ") + std::string(1, Fn_Relations()[r].lettre) +
                       " " + (premiers[r] == 0 ? "-" : std::to_string(premiers[r]));
        }
        // A family never used prints 0 as its first level, while each unused letter prints '-'.
        // Letters come in Fn_Relations() order.
        table << "| " << kNomsFamilles[f] << " | " << premiersFamilles[f] << " | " << lettres
              << " |\n";
    }
    return table.str();
}
