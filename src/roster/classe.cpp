// The class of the reports folder: preparing it, listing, adding, starting and
// deleting its pupils.
#include "classe.hpp"

#include "cp1252.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "journal.hpp"
#include "liste_fiches.hpp"
#include "progression.hpp"
#include "reglages_classe.hpp"
#include "texte_balise.hpp"

#include <memory>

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

Classe::Classe(std::string bilans, DossierClasse& dossier)
    : m_bilans(std::move(bilans)),
      m_lecteurs{
          [&dossier](const std::string& dossierFiches) { return dossier.lis(dossierFiches); },
          [&dossier](const std::string& chemin) { return dossier.lisFiche(chemin); },
          [&dossier](std::function<void()> lecture) { dossier.lance(std::move(lecture)); }} {}

Classe::Classe(std::string bilans, LectureFiche lecture)
    : m_bilans(std::move(bilans)), m_lecteurs(Fn_LecteursEnFond(std::move(lecture))) {}

bool Classe::precede(const std::string& entree, const std::string& autre) {
    return Fn_CompareAlphabetique(entree, autre) < 0;
}

Droits Classe::droits(const Comptes& comptes, const Compte& proprietaire) {
    // A file system that keeps no owner, or one account for the whole class: every
    // record is everyone's, as the game has always had it.
    if (!comptes.dossier.partageParComptes || proprietaire.empty() ||
        proprietaire == comptes.courant.compte) {
        return {true, true};
    }
    // The records this account made while it ran elevated (Windows gives them to the
    // Administrators group) are still its own.
    if (proprietaire == comptes.courant.proprietaireDesFichiers) {
        return {true, true};
    }
    // The teacher may delete any pupil, but not play in their place: the save would
    // take the record from the pupil's account.
    const bool enseignant =
        comptes.courant.administrateur || comptes.courant.compte == comptes.dossier.proprietaire;
    return {false, enseignant};
}

ResultatCreation Classe::prepare(std::chrono::system_clock::time_point maintenant,
                                 bool creeDossier) const {
    ResultatCreation creation;
    if (creeDossier && !Fn_EstDossier(m_bilans)) {
        creation = CreeDossier(m_bilans);
    }
    EffaceProvisoiresAbandonnes(m_bilans, maintenant);
    return creation;
}

std::unique_ptr<LectureClasse> Classe::lisEnFond() const {
    return m_lecteurs.classe(m_bilans);
}

std::vector<EntreeClasse> Classe::entrees(std::vector<FicheLue> fiches) const {
    const Comptes autour = comptes();
    std::vector<EntreeClasse> entrees;
    for (auto& fiche : fiches) {
        // A record that has lost its name, a blank or foreign file: not a pupil.
        if (fiche.illisible.empty() && Fn_ProgressionLue(fiche.texte).nom.empty()) {
            continue;
        }
        entrees.push_back(entree(std::move(fiche), autour));
    }
    TrieAlphabetiquement(entrees,
                         [](const EntreeClasse& e) -> const std::string& { return e.entree; });
    return entrees;
}

EntreeClasse Classe::entreeEnAttente(const std::string& fichier) const {
    return {Fn_EntreeJoueur(Fn_SoucheDeFichier(fichier), fichier),
            EtatEntree::EnAttente,
            {false, false}};
}

EntreeClasse Classe::entree(FicheLue fiche, const Comptes& autour) const {
    if (!fiche.illisible.empty()) {
        return {Fn_EntreeJoueur(Fn_SoucheDeFichier(fiche.fichier), fiche.fichier),
                EtatEntree::Illisible,
                {false, false},
                std::move(fiche.illisible)};
    }
    const Droits permis = droits(autour, fiche.proprietaire);
    EntreeClasse entree{Fn_EntreeJoueur(Fn_ProgressionLue(fiche.texte).nom, fiche.fichier),
                        EtatEntree::Jouable, permis};
    if (!permis.jouer) {
        entree.etat = EtatEntree::AUnAutreCompte;
        entree.precision = nomCompte(fiche.proprietaire);
    }
    return entree;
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
    Depart depart{Destination::Plateau, Fn_FichierDeEntree(entree), Fn_NomDeEntree(entree)};
    const Lecture lu = lecture(entree);
    if (lu.issue == IssueLecture::Illisible) {
        // A missing record opens the empty board of level 0; one that is there but
        // cannot be read would open it too and tell no one.
        depart.destination = Destination::Illisible;
        depart.precision = lu.raison;
    } else if (!droits(comptes(), lu.proprietaire).jouer) {
        depart.destination = Destination::AUnAutreCompte;
        depart.precision = nomCompte(lu.proprietaire);
    } else if (Fn_ProgressionLue(lu.octets).courant.termine()) {
        depart.destination = Destination::Resultats;
    }
    return depart;
}

bool Classe::effacementReserve() const {
    return Fn_Reglage(Fn_ReglagesClasse(m_bilans), kReglageEffacement) == "enseignant";
}

QuestionEffacement Classe::questionEffacement(const std::string& entree) const {
    // Opened before the record is read: what the teacher is asked about is in it.
    auto dossier = std::make_shared<const DossierOuvert>(m_bilans);
    const Lecture lu = lecture(entree);
    QuestionEffacement question{
        IssueQuestion::Demander, Fn_NomDeEntree(entree), {}, std::move(dossier)};
    if (lu.issue == IssueLecture::Absent) {
        question.issue = IssueQuestion::Absente;
    } else if (lu.issue == IssueLecture::Illisible) {
        question.issue = IssueQuestion::Illisible;
        question.precision = lu.raison;
    } else if (!droits(comptes(), lu.proprietaire).effacer) {
        question.issue = IssueQuestion::AUnAutreCompte;
        question.precision = nomCompte(lu.proprietaire);
    } else if (std::string nom = Fn_ProgressionLue(lu.octets).nom; !nom.empty()) {
        question.nom = nom;
    }
    return question;
}

bool Classe::efface(const QuestionEffacement& question, const std::string& entree) const {
    if (!question.dossier || !question.dossier->estToujoursLa()) {
        return false;
    }
    const std::string fichier = Fn_FichierDeEntree(entree);
    question.dossier->retireFichier(Fn_CheminFichier("", fichier));
    Journal(m_bilans, fichier).efface(*question.dossier);
    return true;
}

std::string Classe::chemin(const std::string& entree) const {
    return Fn_CheminFichier(m_bilans, Fn_FichierDeEntree(entree));
}

Comptes Classe::comptes() const {
    return {Fn_CompteCourant(), Fn_DecritDossier(m_bilans)};
}

Lecture Classe::lecture(const std::string& entree) const {
    // Read away from the roster: a share that hangs in this read holds its reader, and
    // the roster no longer than kDelaiLecture.
    const LectureEnvoyee lue = m_lecteurs.fiche(chemin(entree));
    if (lue.wait_for(kDelaiLecture) != std::future_status::ready) {
        return {IssueLecture::Illisible, {}, "sa lecture ne répond pas"};
    }
    return lue.get();
}

std::string Classe::nomCompte(const Compte& compte) const {
    auto trouve = m_nomsComptes.find(compte);
    if (trouve == m_nomsComptes.end()) {
        const std::string nom = Fn_NomCompte(compte);
        trouve = m_nomsComptes.emplace(compte, nom.empty() ? compte : nom).first;
    }
    return trouve->second;
}
