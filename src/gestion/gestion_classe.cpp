// The teacher's actions on a class's folder.
#include "gestion_classe.hpp"

#include "chemins.hpp"
#include "classe.hpp"
#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "journal.hpp"
#include "progression.hpp"

#include <algorithm>
#include <array>
#include <set>

namespace {

// A pupil is found by this name alone: the name without its outer blanks, made a file name, with
// the record's extension. Fn_Importe, Fn_FixeNiveau and Fn_RestaureEleve all go through it, so the
// three reach the same file for the same name.
std::string Fn_FichierEleve(const std::string& eleve) {
    return Fn_NomFichier(Fn_NomSansBlancs(eleve)) + kExtensionFiche;
}

// The teacher's reason for a refused addition, in French UTF-8 as IssueEleve::Refuse holds it.
// Ajoute and Pris give an empty text, and Fn_Importe calls this only for the other issues.
std::string Fn_RaisonAjout(const Ajout& ajout) {
    switch (ajout.issue) {
    case IssueAjout::Vide:
        return "pas de nom";
    case IssueAjout::SigneInvisible:
        return "un signe invisible dans le nom";
    case IssueAjout::Crochet:
        return "« [ » ou « ] » dans le nom";
    case IssueAjout::SigneIntraduisible:
        return "un signe que le jeu ne peut pas écrire";
    case IssueAjout::FichierTropLong:
        return "un nom de fichier trop long pour ce dossier";
    case IssueAjout::EcritureImpossible:
        return "la fiche ne peut pas être écrite (" + ajout.raison + ")";
    case IssueAjout::Ajoute:
    case IssueAjout::Pris:
        break;
    }
    return {};
}

// The names under which a pupil's files stand in the folder (the system's encoding):
// the record, then the journal and the journal aside.
std::array<std::string, 3> Fn_NomsDesFichiers(const std::string& fichier) {
    // The empty folder gives bare names with no folder. They can then be compared with an
    // archive's member names and joined to the folder by plain concatenation. Index 0 is the
    // record, which Fn_RestaureEleve checks first.
    return {Fn_CheminFichier("", fichier),
            Fn_CheminFichier("", Fn_NomJournal(fichier, PlaceJournal::Principale)),
            Fn_CheminFichier("", Fn_NomJournal(fichier, PlaceJournal::ACote))};
}

// The name of the account whose record this one may not save without taking it from
// its pupil (Classe's rule); empty when it may.
std::string Fn_CompteDAutrui(const std::string& dossier, const Compte& proprietaire) {
    // Rights are judged on this process's account and on how the folder is described. When that
    // account may play the record, a save here keeps the file with its pupil and nothing is
    // returned. Otherwise the owner's name is returned, or the owner value itself when no name is
    // found for it.
    const Comptes comptes{Fn_CompteCourant(), Fn_DecritDossier(dossier)};
    if (Classe::droits(comptes, proprietaire).jouer) {
        return {};
    }
    const std::string nom = Fn_NomCompte(proprietaire);
    return nom.empty() ? proprietaire : nom;
}

// The names of `noms` that a pupil imported alone as `nom` may bear now that a
// namesake came: "Léa" became "Léa M" or "Léa D" (Fn_NomsClasse's letters after a
// space). The record cannot tell which: it keeps no family name.
std::string Fn_NomsDevenus(const std::string& nom, const std::vector<std::string>& noms) {
    // Both sides are compared as seen (Fn_NomVu) and without case, in Windows-1252 bytes. With
    // `nom` "Léa", "Léa M" passes: 5 > 3 + 1, a space at index 3, and "Léa" before it. "Léa"
    // itself, "Léane" and "Léa " with nothing after the space do not pass.
    const std::string vu = Fn_NomVu(nom);
    std::string devenus;
    for (const auto& autre : noms) {
        const std::string autreVu = Fn_NomVu(autre);
        if (autreVu.size() > vu.size() + 1 && autreVu[vu.size()] == ' ' &&
            Fn_CompareSansCasse(autreVu.substr(0, vu.size()), vu) == 0) {
            // Several matches are joined with ", ", the form that IssueEleve::Absent's precision
            // shows.
            devenus += (devenus.empty() ? "" : ", ") + autre;
        }
    }
    return devenus;
}

} // namespace

// precision is Windows-1252 for FichierPris and Absent, hence converted here. For Refuse it is
// already French UTF-8, filled by Fn_RaisonAjout.
std::string Fn_TexteIssue(const EleveImporte& eleve) {
    switch (eleve.issue) {
    case IssueEleve::Ajoute:
        return "fiche créée";
    case IssueEleve::DejaLa:
        return "déjà là, rien de changé";
    case IssueEleve::FichierPris:
        return "fiche non créée : le fichier est déjà celui de « " +
               Fn_Cp1252VersUtf8(eleve.precision) + " »";
    case IssueEleve::Refuse:
        return "fiche non créée : " + eleve.precision;
    case IssueEleve::Absent:
        if (!eleve.precision.empty()) {
            return "absent de la liste : fiche gardée ; la liste a maintenant " +
                   Fn_Cp1252VersUtf8(eleve.precision) + " : si l'un d'eux joue déjà sur « " +
                   Fn_Cp1252VersUtf8(eleve.nom) + " », ses progrès sont dans cette fiche";
        }
        return "absent de la liste : fiche gardée";
    }
    return {};
}

std::string Fn_TexteAutreCompte(const std::string& compte) {
    return " : la fiche est au compte « " + compte +
           " » ; écrite par le vôtre, elle lui serait retirée et l'élève ne pourrait plus y "
           "jouer. Lancez la commande sous ce compte. Rien n'a été changé.";
}

// Each name of the list gets one entry, in its order, then each record of the folder that the list
// does not name. Only a failure to create the folder stops early, and then eleves stays empty.
Import Fn_Importe(const std::string& dossier, const std::vector<std::string>& noms) {
    Import import;
    if (!Fn_EstDossier(dossier)) {
        if (const auto creation = CreeDossier(dossier); !creation.reussi) {
            import.erreur = "le dossier " + creation.chemin + " ne peut pas être créé (" +
                            creation.raison + ")";
            return import;
        }
    }
    const Classe classe(dossier);
    // These are the bare file names the list reaches, in the folder's encoding. The walk below
    // uses them to tell which records the list leaves out.
    std::set<std::string> listes;
    for (const auto& nom : noms) {
        EleveImporte eleve{nom, Fn_FichierEleve(nom)};
        listes.insert(Fn_CheminFichier("", eleve.fichier));
        // A record already there costs only its reading: the same list brought in again
        // writes nothing at all in the folder, not even a save's temporary file.
        const std::string chemin = Fn_CheminFichier(dossier, eleve.fichier);
        // ajoute may itself answer Pris, so both ways end in the same branch below.
        const Ajout ajout =
            Fn_FichierExiste(chemin) ? Ajout{IssueAjout::Pris, {}, chemin, {}} : classe.ajoute(nom);
        // A taken file is kept as it is. Its stored name decides between the same pupil (case
        // aside, as seen) and another one, whose name goes in precision.
        if (ajout.issue == IssueAjout::Pris) {
            const std::string deja = Fn_ProgressionLue(Fn_LitFichierCode(chemin)).nom;
            const bool meme = Fn_CompareSansCasse(Fn_NomVu(deja), Fn_NomVu(nom)) == 0;
            eleve.issue = meme ? IssueEleve::DejaLa : IssueEleve::FichierPris;
            eleve.precision = meme ? std::string() : deja;
        } else if (ajout.issue != IssueAjout::Ajoute) {
            eleve.issue = IssueEleve::Refuse;
            eleve.precision = Fn_RaisonAjout(ajout);
        }
        import.eleves.push_back(std::move(eleve));
    }
    std::vector<std::string> absents;
    // The filter sees only names, and lets through the records outside the list. The visitor then
    // keeps regular files only, so a folder or link bearing a record's name is not reported.
    Fn_ParcourtDossier(
        dossier,
        [&listes](std::string_view nom) {
            return Fn_EstNomDeFiche(std::string(nom)) && !listes.contains(std::string(nom));
        },
        [&absents](const EntreeDossier& entree) {
            if (entree.reguliere) {
                absents.emplace_back(entree.nom);
            }
        });
    // The walk's order depends on the system; sorting gives the teacher the same report each time.
    std::sort(absents.begin(), absents.end());
    for (const auto& absent : absents) {
        const std::string nom = Fn_ProgressionLue(Fn_LitFichierCode(dossier + absent)).nom;
        // A file with a record's name that yields no name is not reported at all.
        if (!nom.empty()) {
            import.eleves.push_back({nom, absent, IssueEleve::Absent, Fn_NomsDevenus(nom, noms)});
        }
    }
    return import;
}

// The checks run in order: absent, unreadable, another account's. Each one returns before anything
// is written. The journal line comes only after the record's save succeeded, so it never tells of
// a level the record does not hold.
ChangementNiveau Fn_FixeNiveau(const std::string& dossier, const std::string& eleve, int niveau,
                               const Moment& maintenant) {
    ChangementNiveau changement{IssueNiveau::Fixe, Fn_FichierEleve(eleve), eleve};
    const std::string chemin = Fn_CheminFichier(dossier, changement.fichier);
    const Lecture lu = Fn_LectureFichierCode(chemin);
    const Progression lue = Fn_ProgressionLue(lu.octets);
    changement.nom = lue.nom;
    if (lu.issue == IssueLecture::Absent) {
        changement.issue = IssueNiveau::Absent;
        return changement;
    }
    // A file that reads but yields no name is no record of the game, and it is not overwritten.
    if (lu.issue == IssueLecture::Illisible || changement.nom.empty()) {
        changement.issue = IssueNiveau::Illisible;
        changement.raison =
            lu.issue == IssueLecture::Illisible ? lu.raison : "ce n'est pas une fiche du jeu";
        return changement;
    }
    // This is checked before the save because a save by this account would take the file from its
    // pupil.
    if (std::string autre = Fn_CompteDAutrui(dossier, lu.proprietaire); !autre.empty()) {
        changement.issue = IssueNiveau::AUnAutreCompte;
        changement.raison = std::move(autre);
        return changement;
    }
    changement.ancien = lue.courant.numero();
    changement.score = lue.score;
    // Only the level changes: the name and score come from the record read, and ancien keeps the
    // old level for the report.
    const Progression progression{changement.nom, Niveau(niveau), changement.score};
    if (const auto ecrit = SauveCourant(chemin, progression); !ecrit.reussi) {
        changement.issue = IssueNiveau::EcritureImpossible;
        changement.raison = ecrit.raison;
        return changement;
    }
    Journal(dossier, changement.fichier).ecrit({maintenant, niveau, GenreEvenement::Niveau, 0, 0});
    return changement;
}

// Records and journals are gathered with their modification time in whole seconds since 1970, the
// unit MembreArchive uses.
ContenuClasse Fn_ContenuClasse(const std::string& dossier) {
    ContenuClasse contenu;
    std::vector<std::pair<std::string, std::int64_t>> noms;
    contenu.erreur = Fn_ParcourtDossier(
        dossier,
        [](std::string_view nom) {
            return Fn_EstNomDeFiche(std::string(nom)) || Fn_EstNomDeJournal(std::string(nom));
        },
        [&noms](const EntreeDossier& entree) {
            if (entree.reguliere) {
                const auto date = std::chrono::duration_cast<std::chrono::seconds>(
                    entree.modification.time_since_epoch());
                noms.emplace_back(entree.nom, date.count());
            }
        });
    // Pairs sort by name first, so the archive lists its members by file name.
    std::sort(noms.begin(), noms.end());
    for (const auto& [nom, date] : noms) {
        const GenreFichier genre = Fn_EstNomDeJournal(nom) ? kGenreJournal : kGenreFiche;
        // Each file is read under its own kind's limits, journal or record.
        Lecture lu = Fn_LitFichierRegulier(dossier + nom, genre);
        // A name longer than kLongueurNomMembreMax does not fit the tar header's name field, so
        // the file is left out even when it was read. It is reported as "nom trop long" when the
        // read gave no reason.
        if (lu.issue != IssueLecture::Lu || nom.size() > kLongueurNomMembreMax) {
            contenu.laisses.push_back(nom + " (" +
                                      (lu.raison.empty() ? "nom trop long" : lu.raison) + ")");
            continue;
        }
        contenu.membres.push_back({nom, std::move(lu.octets), date});
    }
    return contenu;
}

Restauration Fn_RestaureEleve(const std::string& dossier, const std::vector<MembreArchive>& membres,
                              const std::string& eleve) {
    Restauration restauration{IssueRestauration::Restaure, Fn_FichierEleve(eleve)};
    // noms holds the record, then the journal, then the journal aside. membre finds the first
    // archive member of exactly that name, or null.
    const auto noms = Fn_NomsDesFichiers(restauration.fichier);
    const auto membre = [&membres](const std::string& nom) {
        const auto trouve = std::find_if(membres.begin(), membres.end(),
                                         [&nom](const MembreArchive& m) { return m.nom == nom; });
        return trouve == membres.end() ? nullptr : &*trouve;
    };
    const MembreArchive* fiche = membre(noms[0]);
    if (fiche == nullptr) {
        restauration.issue = IssueRestauration::AbsentDeLArchive;
        return restauration;
    }
    // What the game would refuse to read is not put back.
    const bool lisible = fiche->octets.size() <= kGenreFiche.tailleMax &&
                         !Fn_ProgressionLue(Fn_TexteDesOctets(fiche->octets)).nom.empty();
    const bool journauxLisibles = std::all_of(noms.begin() + 1, noms.end(), [&](const auto& nom) {
        const MembreArchive* journal = membre(nom);
        return journal == nullptr || journal->octets.size() <= kGenreJournal.tailleMax;
    });
    if (!lisible || !journauxLisibles) {
        restauration.issue = IssueRestauration::PasUneFiche;
        return restauration;
    }
    // Only a record that is already in the folder and reads has an owner to protect; a missing or
    // unreadable one is overwritten.
    const Lecture deja = Fn_LitFichierRegulier(dossier + noms[0], kGenreFiche);
    if (std::string autre = deja.issue == IssueLecture::Lu
                                ? Fn_CompteDAutrui(dossier, deja.proprietaire)
                                : std::string();
        !autre.empty()) {
        restauration.issue = IssueRestauration::AUnAutreCompte;
        restauration.raison = std::move(autre);
        return restauration;
    }
    // Files go in the order of noms, record first. A failed write returns at once, leaving the
    // files already written in place and listed in ecrits.
    for (const auto& nom : noms) {
        const MembreArchive* garde = membre(nom);
        if (garde == nullptr) {
            // A journal written after the archive would tell of progress the record
            // no longer holds.
            if (Fn_FichierExiste(dossier + nom)) {
                DossierOuvert(dossier).retireFichier(nom);
                restauration.retires.push_back(nom);
            }
            continue;
        }
        if (const auto ecrit = Fn_RemplaceFichier(dossier + nom, garde->octets); !ecrit.reussi) {
            restauration.issue = IssueRestauration::EcritureImpossible;
            restauration.raison = nom + " : " + ecrit.raison;
            return restauration;
        }
        restauration.ecrits.push_back(nom);
    }
    return restauration;
}

// Only the members' names are removed, through the folder opened once. estToujoursLa guards
// against the folder having been replaced since the archive was taken, and in that case nothing is
// removed.
bool VideClasse(const std::string& dossier, const std::vector<MembreArchive>& membres) {
    const DossierOuvert ouvert(dossier);
    if (!ouvert.estToujoursLa()) {
        return false;
    }
    for (const auto& membre : membres) {
        ouvert.retireFichier(membre.nom);
    }
    return true;
}
