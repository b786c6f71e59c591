// The class of the reports folder: preparing it, listing, adding, starting and
// deleting its pupils.
#include "classe.hpp"

#include "cp1252.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "journal.hpp"
#include "liste_fiches.hpp"
#include "texte_balise.hpp"

namespace {

// What a name's fault makes of its addition.
IssueAjout Fn_IssueDuDefaut(DefautNom defaut) {
    switch (defaut) {
    case DefautNom::Vide:
        return IssueAjout::Vide;
    case DefautNom::SigneInvisible:
        return IssueAjout::SigneInvisible;
    case DefautNom::Crochet:
        return IssueAjout::Crochet;
    case DefautNom::FichierTropLong:
        return IssueAjout::FichierTropLong;
    case DefautNom::Aucun:
        break;
    }
    return IssueAjout::Ajoute;
}

// The one step where a new record meets the disk. It is made only where nothing
// stands, a folder included: of two computers adding "Léa" and "LEA" at once, the
// second is told, and replaces nothing.
Ajout Fn_CreeFiche(const std::string& chemin, const std::string& texte) {
    const auto creation = CreeFichierCode(chemin, texte);
    switch (creation.issue) {
    case IssueCreation::NomPris:
        return {IssueAjout::Pris, {}, chemin, {}};
    case IssueCreation::Echec:
        return {IssueAjout::EcritureImpossible, {}, chemin, creation.raison};
    case IssueCreation::Creee:
        break;
    }
    return {IssueAjout::Ajoute, {}, chemin, {}};
}

} // namespace

bool Classe::precede(const std::string& entree, const std::string& autre) {
    return Fn_CompareAlphabetique(entree, autre) < 0;
}

ResultatCreation Classe::prepare(std::chrono::system_clock::time_point maintenant) const {
    ResultatCreation creation;
    if (!Fn_EstDossier(m_bilans)) {
        creation = CreeDossier(m_bilans);
    }
    EffaceProvisoiresAbandonnes(m_bilans, maintenant);
    return creation;
}

std::vector<std::string> Classe::entrees() const {
    return Fn_EntreesJoueurs(Fn_LitFiches(m_bilans));
}

Ajout Classe::ajoute(const std::optional<std::string>& saisie) const {
    if (!saisie) {
        return {IssueAjout::SigneIntraduisible, {}, {}, {}};
    }
    const auto nom = Fn_NomSansBlancs(*saisie);
    if (const auto issue = Fn_IssueDuDefaut(Fn_DefautNouveauNom(m_bilans, nom));
        issue != IssueAjout::Ajoute) {
        return {issue, {}, {}, {}};
    }
    const std::string fichier = Fn_NomFichier(nom) + kExtensionFiche;
    auto ajout = Fn_CreeFiche(Fn_CheminFichier(m_bilans, fichier), Fn_TexteNouveauJoueur(nom));
    if (ajout.issue == IssueAjout::Ajoute) {
        ajout.entree = Fn_EntreeJoueur(nom, fichier);
    }
    return ajout;
}

Depart Classe::depart(const std::string& entree) const {
    // The record's own text, not its number: only "89" says the game is over.
    const bool termine =
        Fn_LitCle(kCleCourant, Fn_LitFichierCode(chemin(entree))) == std::to_string(kNiveauTermine);
    return {termine ? Destination::Resultats : Destination::Plateau, Fn_FichierDeEntree(entree)};
}

std::string Classe::nom(const std::string& entree) const {
    return Fn_LitCle(kCleNom, Fn_LitFichierCode(chemin(entree)));
}

void Classe::efface(const std::string& entree) const {
    EffaceFichier(chemin(entree));
    Journal(m_bilans, Fn_FichierDeEntree(entree)).efface();
}

std::string Classe::chemin(const std::string& entree) const {
    return Fn_CheminFichier(m_bilans, Fn_FichierDeEntree(entree));
}
