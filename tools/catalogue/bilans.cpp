// The class's progress as CSV, and what the teacher must know of the records.
#include "bilans.hpp"

#include "commandes.hpp"

#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "journal.hpp"
#include "lecture_parallele.hpp"
#include "libelles.hpp"
#include "ligne_classe.hpp"
#include "progression.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// A text of a record (Windows-1252) as UTF-8 that neither a terminal nor a CSV reader
// obeys.
std::string Fn_Lisible(const std::string& texte) {
    return Fn_Cp1252VersUtf8(Fn_TexteVisible(texte));
}

// A text cell: a cell that a spreadsheet would take for a formula (=, +, -, @, a tab
// or a CR first) starts with a quote, which the spreadsheet shows as text; a cell
// with the separator, a quote or such a start is quoted, its quotes doubled.
std::string Fn_ChampCsv(const std::string& texte) {
    std::string valeur = Fn_Lisible(texte);
    const bool formule =
        !valeur.empty() && std::string_view("=+-@\t\r").find(valeur[0]) != std::string_view::npos;
    if (formule) {
        valeur.insert(0, 1, '\'');
    }
    if (!formule && valeur.find_first_of(";\"") == std::string::npos) {
        return valeur;
    }
    std::string champ = "\"";
    for (const char c : valeur) {
        champ += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return champ + "\"";
}

std::string Fn_Designation(const FicheLue& fiche) {
    return Fn_Lisible(fiche.fichier);
}

// A value as the game reads it: the number when the game reads what is written, else
// the text written, and a remark that says how the game reads it.
std::string Fn_Niveau(const FicheLue& fiche, const std::string& nom,
                      std::vector<std::string>& remarques) {
    Ecrits ecrits;
    const Niveau niveau = Fn_ProgressionLue(fiche.texte, &ecrits).courant;
    const std::string& ecrit = ecrits.courant;
    // The roster sends a player to the results on exactly "89"; the board reads the
    // number the text begins with, and shows an empty board past the 88 levels.
    if (niveau.termine()) {
        return ecrit;
    }
    if (niveau.enJeu()) {
        return std::to_string(niveau.numero());
    }
    remarques.push_back(Fn_Designation(fiche) + " : " + nom + " : niveau « " + Fn_Lisible(ecrit) +
                        " », que le jeu lit comme " + std::to_string(niveau.numero()) +
                        " : il ouvre un plateau vide");
    return Fn_ChampCsv(ecrit);
}

std::string Fn_Score(const FicheLue& fiche, const std::string& nom,
                     std::vector<std::string>& remarques) {
    Ecrits ecrits;
    const std::string lu = std::to_string(Fn_ProgressionLue(fiche.texte, &ecrits).score);
    const std::string& ecrit = ecrits.score;
    if (ecrit == lu) {
        return lu;
    }
    remarques.push_back(Fn_Designation(fiche) + " : " + nom + " : score « " + Fn_Lisible(ecrit) +
                        " », que le jeu lit comme " + lu);
    return Fn_ChampCsv(ecrit);
}

Lecture Fn_LectureFiche(const std::string& chemin) {
    return Fn_LectureFichierCode(chemin);
}

// The journal's columns of a record's row, from the events kept of its journal.
std::string Fn_ColonnesJournal(const FicheLue& fiche, const std::vector<Evenement>& evenements,
                               std::optional<std::chrono::system_clock::time_point> sauvegarde,
                               const Moment& maintenant) {
    const LigneClasse ligne =
        Fn_LigneClasse(fiche.fichier, fiche.texte, evenements, sauvegarde, maintenant);
    const bool enCours = ligne.niveau.enJeu();
    // Appended cell by cell, not ";" + ...: GCC 12's -Wrestrict at -O3.
    std::string colonnes;
    for (const std::string& cellule :
         {Fn_JourIso(ligne.dernierJeu),
          enCours ? std::to_string(ligne.secondesNiveau / 60) : std::string(),
          enCours ? std::to_string(ligne.echecsNiveau) : std::string(),
          std::to_string(ligne.niveauxSemaine), Fn_Lisible(Fn_LibelleEtat(ligne)),
          enCours ? std::to_string(ligne.indicesNiveau) : std::string()}) {
        colonnes += ';';
        colonnes += cellule;
    }
    return colonnes;
}

// What the table keeps of a record's journal: its columns, made on the reader's
// thread, never its events: a class of 2,000 names linked to one full journal would
// otherwise hold 2,000 copies of it.
struct Suite {
    std::string colonnes;
    std::vector<std::string> etrangers;
    int futurs = 0;
};

// What the table left out of a record's journal, named for the teacher.
void NommeLaisses(const std::string& fichier, const Suite& suite, Bilans& bilans) {
    for (const auto& nom : suite.etrangers) {
        bilans.remarques.push_back(Fn_Lisible(nom) +
                                   " : journal d'un autre compte que sa fiche, laissé de côté");
    }
    if (suite.futurs > 0) {
        bilans.remarques.push_back(Fn_Lisible(fichier) + " : " + std::to_string(suite.futurs) +
                                   " événement(s) daté(s) après la lecture, laissé(s) de côté");
    }
    bilans.fichesLaissees = bilans.fichesLaissees || !suite.etrangers.empty() || suite.futurs > 0;
}

// When the record was last saved.
std::optional<std::chrono::system_clock::time_point> Fn_Sauvegarde(const std::string& chemin) {
    std::error_code erreur;
    const auto date = std::filesystem::last_write_time(chemin, erreur);
    if (erreur) {
        return std::nullopt;
    }
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(date));
}

// The journals of the records, read with the records' limit: a share that hangs in
// one names it in the remarks, and its record's row goes without it.
std::vector<Suite> Fn_Suites(const std::string& dossier, const std::vector<FicheLue>& fiches,
                             const Moment& maintenant, std::chrono::milliseconds delai,
                             Bilans& bilans) {
    // Owned with the readers, which may outlive the call.
    auto suites = std::make_shared<std::vector<Suite>>(fiches.size());
    auto lues = std::make_shared<const std::vector<FicheLue>>(fiches);
    const bool partage = Fn_DecritDossier(dossier).partageParComptes;
    LecturesEnFond lectures(
        [n = fiches.size()] { return n; },
        [dossier, suites, lues, partage, maintenant](std::size_t i) {
            const FicheLue& fiche = (*lues)[i];
            JournalRetenu journal =
                Fn_JournalRetenu(Journal(dossier, fiche.fichier).noms(), fiche.proprietaire,
                                 partage, maintenant.instant);
            (*suites)[i] = {
                Fn_ColonnesJournal(fiche, *journal.evenements,
                                   Fn_Sauvegarde(Fn_CheminFichier(dossier, fiche.fichier)),
                                   maintenant),
                std::move(journal.etrangers), journal.futurs};
        });
    lectures.attendsSansProgres(delai);
    const auto enAttente = lectures.enCours();
    // A read that still hangs may yet write its own entry: only the others are taken.
    std::vector<Suite> prises(fiches.size());
    for (std::size_t i = 0, k = 0; i < fiches.size(); ++i) {
        if (k < enAttente.size() && enAttente[k] == i) {
            ++k;
            continue;
        }
        prises[i] = std::move((*suites)[i]);
        NommeLaisses(fiches[i].fichier, prises[i], bilans);
    }
    for (const std::size_t i : enAttente) {
        bilans.remarques.push_back(
            Fn_Lisible(fiches[i].fichier) + " : journal toujours en attente de lecture après " +
            std::to_string(std::chrono::ceil<std::chrono::seconds>(delai).count()) +
            " s, ses colonnes laissées vides");
        prises[i].colonnes = Fn_ColonnesJournal(fiches[i], {}, std::nullopt, maintenant);
    }
    bilans.fichesLaissees = bilans.fichesLaissees || !enAttente.empty();
    bilans.lecturesEnCours = bilans.lecturesEnCours || !enAttente.empty();
    return prises;
}

} // namespace

Bilans Fn_Bilans(const std::string& dossier, const Moment& maintenant,
                 std::chrono::milliseconds delai, const LectureFiche& lecture) {
    Bilans bilans;
    bilans.dossierIllisible = Fn_ParcourtDossier(
        dossier, [](std::string_view) { return false; }, [](const EntreeDossier&) {});
    if (!bilans.dossierIllisible.empty()) {
        return bilans;
    }
    auto lues = Fn_LitFichesAuPlus(dossier, delai, lecture);
    for (const auto& fiche : lues.fiches) {
        if (!fiche.illisible.empty()) {
            bilans.remarques.push_back(Fn_Designation(fiche) + " : illisible (" + fiche.illisible +
                                       "), laissée de côté");
        }
    }
    for (const auto& fichier : lues.enAttente) {
        bilans.remarques.push_back(
            Fn_Lisible(fichier) + " : toujours en attente de lecture après " +
            std::to_string(std::chrono::ceil<std::chrono::seconds>(delai).count()) +
            " s, laissée de côté");
    }
    bilans.fichesLaissees = !bilans.remarques.empty();
    bilans.lecturesEnCours = !lues.enAttente.empty();

    auto& fiches = lues.fiches;
    std::erase_if(fiches, [](const FicheLue& f) { return Fn_ProgressionLue(f.texte).nom.empty(); });
    // In the order of the roster and the teacher's window: Éloïse with the E's.
    std::sort(fiches.begin(), fiches.end(), [](const FicheLue& x, const FicheLue& y) {
        const int ordre =
            Fn_CompareAlphabetique(Fn_ProgressionLue(x.texte).nom, Fn_ProgressionLue(y.texte).nom);
        return ordre != 0 ? ordre < 0 : x.fichier < y.fichier;
    });
    // The journals are named from the folder's path with its separator; the command
    // line gives it either way.
    const std::string avecSeparateur =
        dossier.empty() || dossier.ends_with(kSeparateur) ? dossier : dossier + kSeparateur;
    const auto suites = Fn_Suites(avecSeparateur, fiches, maintenant, delai, bilans);
    std::vector<std::pair<std::string, std::string>> nomsEtFichiers;
    for (const auto& fiche : fiches) {
        nomsEtFichiers.emplace_back(Fn_ProgressionLue(fiche.texte).nom, fiche.fichier);
    }
    const auto noms = Fn_NomsDistincts(nomsEtFichiers);
    bilans.csv = std::string(kMarqueUtf8) + kEnteteBilans + "\n";
    for (std::size_t i = 0; i < fiches.size(); ++i) {
        const auto& fiche = fiches[i];
        const std::string nomLisible = Fn_Lisible(nomsEtFichiers[i].first);
        bilans.csv += Fn_ChampCsv(noms[i]) + ";" + Fn_Niveau(fiche, nomLisible, bilans.remarques) +
                      ";" + Fn_Score(fiche, nomLisible, bilans.remarques) + suites[i].colonnes +
                      "\n";
    }
    return bilans;
}

Bilans Fn_Bilans(const std::string& dossier, const Moment& maintenant) {
    return Fn_Bilans(dossier, maintenant, kDelaiLectures, Fn_LectureFiche);
}

int Fn_EcritBilans(const std::string& dossier, const Moment& maintenant,
                   const std::string& programme) {
    const Bilans bilans = Fn_Bilans(dossier, maintenant);
    if (!bilans.dossierIllisible.empty()) {
        std::cerr << programme << " : " << dossier << " : dossier absent ou illisible ("
                  << bilans.dossierIllisible << ")\n";
        return kSortieFichier;
    }
    std::cout << bilans.csv << std::flush;
    for (const auto& remarque : bilans.remarques) {
        std::cerr << programme << " : " << remarque << "\n";
    }
    std::cerr << std::flush;
    const int code = bilans.fichesLaissees ? kSortieFichesLaissees : kSortieReussie;
    if (bilans.lecturesEnCours) {
        // Neither the end of main nor the static destructors wait for a read that the
        // share never answers: the system ends every thread with the process.
        std::_Exit(code);
    }
    return code;
}
