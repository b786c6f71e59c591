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
#include "texte_balise.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// The bytes of Windows-1252 that a terminal obeys: C0, DEL, and the five undefined
// bytes, which stand for the C1 controls of the same codes.
bool Fn_EstControle(unsigned char octet) {
    return octet < 0x20 || octet == 0x7F || octet == 0x81 || octet == 0x8D || octet == 0x8F ||
           octet == 0x90 || octet == 0x9D;
}

// A text of a record (Windows-1252) as UTF-8 that neither a terminal nor a CSV reader
// obeys: each control as \xHH. An escape sequence rewriting the lines above, a CR or
// a NUL splitting a row, stay visible as what they are.
std::string Fn_Lisible(const std::string& texte) {
    std::string sur;
    for (const char c : texte) {
        const auto octet = static_cast<unsigned char>(c);
        if (Fn_EstControle(octet)) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", octet);
            sur += code;
        } else {
            sur += c;
        }
    }
    return Fn_Cp1252VersUtf8(sur);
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
    const std::string ecrit = Fn_LitCle(kCleCourant, fiche.texte);
    // The roster sends a player to the results on exactly "89"; the board reads the
    // number the text begins with, and shows an empty board past the 88 levels.
    if (ecrit == std::to_string(kNiveauTermine)) {
        return ecrit;
    }
    const int niveau = Fn_Entier16(ecrit);
    if (niveau >= 1 && niveau < kNiveauTermine) {
        return std::to_string(niveau);
    }
    remarques.push_back(Fn_Designation(fiche) + " : " + nom + " : niveau « " + Fn_Lisible(ecrit) +
                        " », que le jeu lit comme " + std::to_string(niveau) +
                        " : il ouvre un plateau vide");
    return Fn_ChampCsv(ecrit);
}

std::string Fn_Score(const FicheLue& fiche, const std::string& nom,
                     std::vector<std::string>& remarques) {
    const std::string ecrit = Fn_LitCle(kCleScore, fiche.texte);
    const std::string lu = std::to_string(Fn_Entier32(ecrit));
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

// What the table needs of a record besides its text: its journal, and when it was
// last saved.
struct Suite {
    std::vector<Evenement> evenements;
    std::optional<std::chrono::system_clock::time_point> sauvegarde;
};

// The journals of the records, read with the records' limit: a share that hangs in
// one names it in the remarks, and its record's row goes without it.
std::vector<Suite> Fn_Suites(const std::string& dossier, const std::vector<FicheLue>& fiches,
                             std::chrono::milliseconds delai, Bilans& bilans) {
    // Owned with the readers, which may outlive the call.
    auto suites = std::make_shared<std::vector<Suite>>(fiches.size());
    auto fichiers = std::make_shared<std::vector<std::string>>();
    for (const auto& fiche : fiches) {
        fichiers->push_back(fiche.fichier);
    }
    LecturesEnFond lectures(
        [n = fiches.size()] { return n; },
        [dossier, suites, fichiers](std::size_t i) {
            Suite suite{Journal(dossier, (*fichiers)[i]).evenements(), std::nullopt};
            std::error_code erreur;
            const auto date =
                std::filesystem::last_write_time(Fn_CheminFichier(dossier, (*fichiers)[i]), erreur);
            if (!erreur) {
                suite.sauvegarde =
                    std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                        std::chrono::file_clock::to_sys(date));
            }
            (*suites)[i] = std::move(suite);
        });
    lectures.attendsSansProgres(delai);
    const auto enAttente = lectures.enCours();
    // A read that still hangs may yet write its own entry: only the others are taken.
    std::vector<Suite> lues(fiches.size());
    for (std::size_t i = 0, k = 0; i < fiches.size(); ++i) {
        if (k < enAttente.size() && enAttente[k] == i) {
            ++k;
            continue;
        }
        lues[i] = std::move((*suites)[i]);
    }
    for (const std::size_t i : enAttente) {
        bilans.remarques.push_back(
            Fn_Lisible((*fichiers)[i]) + " : journal toujours en attente de lecture après " +
            std::to_string(std::chrono::ceil<std::chrono::seconds>(delai).count()) +
            " s, ses colonnes laissées vides");
    }
    bilans.fichesLaissees = bilans.fichesLaissees || !enAttente.empty();
    bilans.lecturesEnCours = bilans.lecturesEnCours || !enAttente.empty();
    return lues;
}

// The journal's columns of a record's row.
std::string Fn_ColonnesJournal(const FicheLue& fiche, const Suite& suite,
                               const Moment& maintenant) {
    const LigneClasse ligne =
        Fn_LigneClasse(fiche.fichier, fiche.texte, suite.evenements, suite.sauvegarde, maintenant);
    const bool enCours = ligne.niveau >= 1 && ligne.niveau < kNiveauTermine;
    // Appended cell by cell, not ";" + ...: GCC 12's -Wrestrict at -O3.
    std::string colonnes;
    for (const std::string& cellule :
         {Fn_JourIso(ligne.dernierJeu),
          enCours ? std::to_string(ligne.secondesNiveau / 60) : std::string(),
          enCours ? std::to_string(ligne.echecsNiveau) : std::string(),
          std::to_string(ligne.niveauxSemaine), Fn_Lisible(Fn_LibelleEtat(ligne))}) {
        colonnes += ';';
        colonnes += cellule;
    }
    return colonnes;
}

} // namespace

Bilans Fn_Bilans(const std::string& dossier, const Moment& maintenant,
                 std::chrono::milliseconds delai, const LectureFiche& lecture) {
    auto lues = Fn_LitFichesAuPlus(dossier, delai, lecture);
    Bilans bilans;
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
    std::erase_if(fiches, [](const FicheLue& f) { return Fn_LitCle(kCleNom, f.texte).empty(); });
    // In the order of the roster and the teacher's window: Éloïse with the E's.
    std::sort(fiches.begin(), fiches.end(), [](const FicheLue& x, const FicheLue& y) {
        const int ordre =
            Fn_CompareAlphabetique(Fn_LitCle(kCleNom, x.texte), Fn_LitCle(kCleNom, y.texte));
        return ordre != 0 ? ordre < 0 : x.fichier < y.fichier;
    });
    // The journals are named from the folder's path with its separator; the command
    // line gives it either way.
    const std::string avecSeparateur =
        dossier.empty() || dossier.ends_with(kSeparateur) ? dossier : dossier + kSeparateur;
    const auto suites = Fn_Suites(avecSeparateur, fiches, delai, bilans);
    bilans.csv = std::string(kEnteteBilans) + "\n";
    for (std::size_t i = 0; i < fiches.size(); ++i) {
        const auto& fiche = fiches[i];
        const std::string nom = Fn_LitCle(kCleNom, fiche.texte);
        const std::string nomLisible = Fn_Lisible(nom);
        bilans.csv += Fn_ChampCsv(nom) + ";" + Fn_Niveau(fiche, nomLisible, bilans.remarques) +
                      ";" + Fn_Score(fiche, nomLisible, bilans.remarques) +
                      Fn_ColonnesJournal(fiche, suites[i], maintenant) + "\n";
    }
    return bilans;
}

Bilans Fn_Bilans(const std::string& dossier, const Moment& maintenant) {
    return Fn_Bilans(dossier, maintenant, kDelaiLectures, Fn_LectureFiche);
}

int Fn_EcritBilans(const std::string& dossier, const Moment& maintenant,
                   const std::string& programme) {
    const Bilans bilans = Fn_Bilans(dossier, maintenant);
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
