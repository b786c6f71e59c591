// The teacher's actions on one class, for the teacher's window.
#include "actions_classe.hpp"

#include "archive_classe.hpp"
#include "classe.hpp"
#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "gestion_classe.hpp"
#include "liste_eleves.hpp"
#include "reglages_classe.hpp"
#include "repartition.hpp"
#include "texte_balise.hpp"

#include <algorithm>

namespace {

// A failed report holding a single line.
CompteRendu Fn_Echec(std::string ligne) {
    return {false, {std::move(ligne)}};
}

} // namespace

ActionsClasse::ActionsClasse(ClasseInstallee classe, std::vector<ClasseInstallee> classes,
                             const Horloge& horloge)
    : m_classe(std::move(classe)), m_classes(std::move(classes)), m_horloge(horloge) {
    // m_classe is added when absent, so the find in importe always lands on an element and its
    // dereference stays valid.
    if (std::find(m_classes.begin(), m_classes.end(), m_classe) == m_classes.end()) {
        m_classes.push_back(m_classe);
    }
}

std::string ActionsClasse::qui(const std::string& nom, const std::string& fichier) const {
    // Names and file names are held in Windows-1252; both are converted to UTF-8 for the teacher's
    // line, e.g. "Léa (lea.txt)".
    return Fn_Cp1252VersUtf8(nom) + " (" + Fn_Cp1252VersUtf8(fichier) + ")";
}

std::string ActionsClasse::prepareDossier() const {
    if (Fn_EstDossier(m_classe.dossier)) {
        return {};
    }
    // The folder is created only when missing; the failure text names the path and reason that
    // CreeDossier reports.
    const auto creation = CreeDossier(m_classe.dossier);
    return creation.reussi ? std::string()
                           : "le dossier " + creation.chemin + " ne peut pas être créé (" +
                                 creation.raison + ").";
}

CompteRendu ActionsClasse::importe(const std::string& fichier) const {
    const ListeLue lue = Fn_LisListeEleves(fichier);
    // An unreadable list gives its refusal as the only line.
    if (lue.issue != IssueListe::Lue) {
        return Fn_Echec(lue.refus);
    }
    // A reference into m_classes, which the constructor makes sure holds m_classe; its address is
    // what Fn_Repartition keys parClasse by, and the find below looks up that same pointer.
    const ClasseInstallee& choisie = *std::find(m_classes.begin(), m_classes.end(), m_classe);
    const Repartition repartition = Fn_Repartition(lue.liste, &choisie, m_classes);
    const auto eleves = repartition.parClasse.find(&choisie);
    // Starts with the list's own errors; reussi stays false while errors are gathered.
    CompteRendu compte{false, lue.liste.erreurs};
    NomsClasse noms;
    if (eleves != repartition.parClasse.end()) {
        noms = Fn_NomsClasse(eleves->second);
        compte.lignes.insert(compte.lignes.end(), noms.erreurs.begin(), noms.erreurs.end());
    }
    // Any error from the list or from this class's names stops the import before anything is
    // written, hence the closing "Rien n'a été changé."
    if (!compte.lignes.empty()) {
        compte.lignes.push_back("Rien n'a été changé.");
        return compte;
    }
    // Checked only once there are no errors: a clean list that gives no pupil to this class is
    // explained by Fn_TexteAucuneClasse.
    if (eleves == repartition.parClasse.end()) {
        return Fn_Echec(Fn_TexteAucuneClasse(repartition, &choisie));
    }
    const Import import = Fn_Importe(m_classe.dossier, noms.noms);
    if (!import.erreur.empty()) {
        return Fn_Echec(import.erreur + ".");
    }
    compte.reussi = true;
    for (const auto& eleve : import.eleves) {
        compte.lignes.push_back(qui(eleve.nom, eleve.fichier) + " : " + Fn_TexteIssue(eleve));
        // The report fails when any pupil ends as FichierPris or Refuse; every pupil still gets
        // its line, and other outcomes keep it successful.
        compte.reussi = compte.reussi && eleve.issue != IssueEleve::FichierPris &&
                        eleve.issue != IssueEleve::Refuse;
    }
    return compte;
}

CompteRendu ActionsClasse::fixeNiveau(const std::string& eleve, int niveau) const {
    // kNiveauTermine itself is refused, so levels run from 1 to kNiveauTermine - 1; the message
    // gives the range as 1 to 88.
    if (niveau < 1 || niveau >= kNiveauTermine) {
        return Fn_Echec("Le niveau est un nombre de 1 à 88.");
    }
    const ChangementNiveau change =
        Fn_FixeNiveau(m_classe.dossier, eleve, niveau, m_horloge.maintenant());
    // When no record was found, the name as typed stands in for the one read from the record.
    const std::string nom = qui(change.nom.empty() ? eleve : change.nom, change.fichier);
    // Every issue but Fixe returns a failure; Fixe falls through to the success line.
    switch (change.issue) {
    case IssueNiveau::Absent:
        return Fn_Echec(nom + " : pas de fiche de ce nom dans " + m_classe.dossier + ".");
    case IssueNiveau::Illisible:
        return Fn_Echec(nom + " : la fiche ne peut pas être lue (" + change.raison +
                        ") ; elle reste telle quelle.");
    case IssueNiveau::AUnAutreCompte:
        return Fn_Echec(nom + Fn_TexteAutreCompte(change.raison));
    case IssueNiveau::EcritureImpossible:
        return Fn_Echec(nom + " : la fiche ne peut pas être écrite (" + change.raison + ").");
    case IssueNiveau::Fixe:
        break;
    }
    // E.g. from level 12 to 20 with score 340: "… : niveau 12 -> 20, score 340 gardé".
    return {true,
            {nom + " : niveau " + std::to_string(change.ancien) + " -> " + std::to_string(niveau) +
             ", score " + std::to_string(change.score) + " gardé"}};
}

std::string ActionsClasse::nomArchive() const {
    return Fn_NomArchive(m_classe.nom, m_horloge.maintenant());
}

CompteRendu ActionsClasse::archive(const std::string& chemin, bool videEnsuite) const {
    // An error here means the folder itself is absent or unreadable; nothing is written then.
    const ContenuClasse contenu = Fn_ContenuClasse(m_classe.dossier);
    if (!contenu.erreur.empty()) {
        return Fn_Echec("Le dossier de la classe " + m_classe.dossier +
                        " est absent ou ne peut pas être lu (" + contenu.erreur + ").");
    }
    // Unreadable files are left out while the archive is still written; their presence alone marks
    // the report as not fully successful.
    CompteRendu compte{contenu.laisses.empty(), {}};
    for (const auto& laisse : contenu.laisses) {
        compte.lignes.push_back(laisse + " : illisible, laissé hors de l'archive et dans le "
                                         "dossier.");
    }
    const ArchiveEcrite ecrite = Fn_EcritArchive(chemin, contenu.membres);
    // A taken name and any other write failure both return before the emptying step, so the class
    // is left as it was.
    if (ecrite.nomPris) {
        return Fn_Echec(chemin + " existe déjà : choisissez un autre nom. Rien n'a été changé.");
    }
    if (!ecrite.raison.empty()) {
        return Fn_Echec(chemin + " ne peut pas être écrit (" + ecrite.raison +
                        "). Rien n'a été changé.");
    }
    // Members whose name passes Fn_EstNomDeFiche count as records; every other member is counted
    // as a journal.
    const auto fiches =
        std::count_if(contenu.membres.begin(), contenu.membres.end(),
                      [](const MembreArchive& m) { return Fn_EstNomDeFiche(m.nom); });
    compte.lignes.push_back(
        std::to_string(fiches) + " fiche(s) et " +
        std::to_string(contenu.membres.size() - static_cast<std::size_t>(fiches)) +
        " journal(aux) archivés dans " + chemin + ".");
    if (!videEnsuite) {
        return compte;
    }
    // Emptying is given the archived member list; a false return is reported as the folder having
    // been replaced, with nothing removed.
    if (!VideClasse(m_classe.dossier, contenu.membres)) {
        compte.reussi = false;
        compte.lignes.push_back("Le dossier " + m_classe.dossier +
                                " a été remplacé pendant l'archive : rien n'en est retiré.");
        return compte;
    }
    compte.lignes.push_back("La classe est vide pour la nouvelle année ; ses fiches restent "
                            "dans l'archive.");
    return compte;
}

ArchiveOuverte ActionsClasse::ouvreArchive(const std::string& chemin) const {
    ArchiveOuverte ouverte;
    // Read with kGenreArchive, whose size bound is 64 MB.
    const Lecture lu = Fn_LitFichierRegulier(chemin, kGenreArchive);
    if (lu.issue != IssueLecture::Lu) {
        ouverte.erreur =
            chemin + " : cette archive " +
            (lu.issue == IssueLecture::Absent ? std::string("n'existe pas.")
                                              : "ne peut pas être lue (" + lu.raison + ").");
        return ouverte;
    }
    ArchiveLue archive = Fn_LitTar(lu.octets);
    if (!archive.erreur.empty()) {
        ouverte.erreur = chemin + " : " + archive.erreur;
        return ouverte;
    }
    ouverte.membres = std::move(archive.membres);
    for (const auto& membre : ouverte.membres) {
        // Only members named as records and within the record size bound are parsed for their name
        // key; the others stay in membres but give no name.
        const std::string nom =
            Fn_EstNomDeFiche(membre.nom) && membre.octets.size() <= kGenreFiche.tailleMax
                ? Fn_LitCle(kCleNom, Fn_TexteDesOctets(membre.octets))
                : std::string();
        if (!nom.empty()) {
            ouverte.noms.push_back(nom);
        }
    }
    std::sort(ouverte.noms.begin(), ouverte.noms.end(),
              [](const std::string& a, const std::string& b) {
                  return Fn_CompareAlphabetique(a, b) < 0;
              });
    // An archive with no readable pupil name still returns its members, alongside the error.
    if (ouverte.noms.empty()) {
        ouverte.erreur = chemin + " : cette archive n'a la fiche d'aucun élève.";
    }
    return ouverte;
}

CompteRendu ActionsClasse::restaure(const ArchiveOuverte& archive, const std::string& eleve) const {
    // The folder is made first so the restored files have somewhere to go.
    if (const std::string erreur = prepareDossier(); !erreur.empty()) {
        return Fn_Echec(erreur);
    }
    const Restauration remise = Fn_RestaureEleve(m_classe.dossier, archive.membres, eleve);
    const std::string nom = qui(eleve, remise.fichier);
    switch (remise.issue) {
    case IssueRestauration::AbsentDeLArchive:
        return Fn_Echec(nom + " : l'archive n'a pas cette fiche.");
    case IssueRestauration::PasUneFiche:
        return Fn_Echec(nom + " : ce que l'archive garde sous ce nom n'est pas une fiche du "
                              "jeu ; rien n'a été changé.");
    case IssueRestauration::AUnAutreCompte:
        return Fn_Echec(nom + Fn_TexteAutreCompte(remise.raison));
    case IssueRestauration::EcritureImpossible:
        return Fn_Echec(nom + " : " + remise.raison);
    case IssueRestauration::Restaure:
        break;
    }
    // The report defaults to success: one line for each file written back, and one for each file
    // removed because the archive lacks it.
    CompteRendu compte;
    for (const auto& ecrit : remise.ecrits) {
        compte.lignes.push_back(nom + " : " + ecrit + " remis depuis l'archive");
    }
    for (const auto& retire : remise.retires) {
        compte.lignes.push_back(nom + " : " + retire + " retiré (l'archive ne l'a pas)");
    }
    return compte;
}

CompteRendu ActionsClasse::efface(const std::string& eleve, const std::string& fichier) const {
    // The entry is built as the roster builds it, the name padded to 30 characters followed by the
    // file name.
    const Classe classe(m_classe.dossier);
    const std::string entree = Fn_EntreeJoueur(eleve, fichier);
    // The record is checked before anything is deleted; only Demander goes on to deletion.
    const QuestionEffacement question = classe.questionEffacement(entree);
    const std::string nom = qui(question.nom, fichier);
    switch (question.issue) {
    case IssueQuestion::Absente:
        return Fn_Echec(nom + " : la fiche n'est plus dans le dossier.");
    case IssueQuestion::Illisible:
        return Fn_Echec(nom + " : la fiche ne peut pas être lue (" + question.precision +
                        ") ; elle reste telle quelle.");
    case IssueQuestion::AUnAutreCompte:
        return Fn_Echec(nom + " : la fiche est au compte « " + question.precision +
                        " », qui seul peut l'effacer.");
    case IssueQuestion::Demander:
        break;
    }
    // efface receives the question's result; false means the folder moved since the question, and
    // nothing is deleted.
    if (!classe.efface(question, entree)) {
        return Fn_Echec("Le dossier " + m_classe.dossier +
                        " a changé de place : rien n'est effacé.");
    }
    return {true, {nom + " : fiche et journal effacés."}};
}

bool ActionsClasse::indicesPermis() const {
    // Hints are allowed unless the setting is exactly "non", so an unset or unexpected value
    // counts as allowed.
    return Fn_Reglage(Fn_ReglagesClasse(m_classe.dossier), kReglageIndices) != "non";
}

bool ActionsClasse::effacementReserve() const {
    return Classe(m_classe.dossier).effacementReserve();
}

CompteRendu ActionsClasse::permetIndices(bool oui) const {
    return regle(kReglageIndices, oui ? "oui" : "non");
}

CompteRendu ActionsClasse::reserveEffacement(bool oui) const {
    return regle(kReglageEffacement, oui ? "enseignant" : "eleves");
}

CompteRendu ActionsClasse::regle(const std::string& cle, const std::string& valeur) const {
    // The value is checked first, so an invalid one creates no folder and writes nothing.
    if (const std::string defaut = Fn_DefautReglageClasse(cle, valeur); !defaut.empty()) {
        return Fn_Echec(defaut);
    }
    // The folder is created before writing, for a class whose folder does not exist yet.
    if (const std::string erreur = prepareDossier(); !erreur.empty()) {
        return Fn_Echec(erreur);
    }
    if (const std::string raison = Fn_EcritReglageClasse(m_classe.dossier, cle, valeur);
        !raison.empty()) {
        return Fn_Echec("Les réglages de la classe ne peuvent pas être écrits dans " +
                        m_classe.dossier + " (" + raison + ").");
    }
    return {true, {"Réglage de la classe : " + cle + "=" + valeur + "."}};
}
