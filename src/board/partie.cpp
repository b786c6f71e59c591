// A game on the board without its window.
#include "partie.hpp"

#include "catalogue.hpp"
#include "fiche_joueur.hpp"
#include "fichiers.hpp"
#include "probleme.hpp"
#include "raisonnement.hpp"
#include "reglages_classe.hpp"
#include "regle_score.hpp"
#include "texte_balise.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr const char* kSonVrai = "Reussi.wav";
constexpr const char* kSonFaux = "B_CAMEL.wav";
constexpr const char* kSonReussite = "b_glissad.wav";
constexpr const char* kSonEchec = "b_goiing.wav";
// The hint's sentences, after a character's name or alone.
constexpr const char* kSonPasASaPlace = "pas_a_sa_place.wav";
constexpr const char* kSonToutPlace = "tout_place.wav";

// The help text is shown on the first two levels only.
constexpr int kDernierNiveauAide = 2;

// Only the kind is set; callers fill ligne, reussi, de or the sound afterwards.
Effet Fn_Effet(GenreEffet genre) {
    Effet effet;
    effet.genre = genre;
    return effet;
}

} // namespace

// m_etiquettes is read through cheminRessource, which needs m_dossierRessources; that member is
// declared first, so it is set first. Hints are allowed unless the class setting reads exactly
// "non".
Partie::Partie(std::string dossierRessources, const std::string& dossierBilans,
               const std::string& fichier, const Horloge& horloge, DossierClasse& dossier)
    : m_dossierRessources(std::move(dossierRessources)),
      m_cheminFiche(Fn_CheminFichier(dossierBilans, fichier)),
      m_etiquettes(Fn_LitTexte(cheminRessource("etiquettes.txt"))), m_horloge(horloge),
      m_dossier(dossier), m_journal(dossierBilans, fichier),
      m_indicesPermis(Fn_Reglage(Fn_ReglagesClasse(dossierBilans), kReglageIndices) != "non") {}

std::string Partie::cheminRessource(const std::string& nom) const {
    return Fn_CheminFichier(m_dossierRessources, nom);
}

void Partie::commenceNiveau() {
    // The record is read again at each level start, so progress written to the folder since the
    // last level is taken up.
    m_dossier.charge(m_cheminFiche, m_progression);
    m_script = Fn_ScriptNiveau(
        Fn_SansBarres(Fn_ChargeScriptFiche(m_dossierRessources, m_progression.courant.numero())));
    // The solution is empty when the reasoning reaches none, and indicePossible then refuses every
    // hint.
    m_solution = Fn_SolutionRaisonnee(Fn_ProblemeDuScript(m_script));
    m_modele.chargeFond();
    m_modele.chargePersonnages(m_script.distribution);
    // Must follow chargePersonnages: the scenes to forbid depend on the new cast's size.
    m_modele.placeInterdits();
    // A level that is not in play leaves this at 0, which turns note, geste, veille and quitte
    // into no-ops.
    m_niveauEnJeu = 0;
    if (m_progression.courant.enJeu()) {
        m_niveauEnJeu = m_progression.courant.numero();
        m_dernierGeste = m_horloge.maintenant();
        // The seconds already in the journal for this level are carried, so a level reopened
        // continues its total.
        m_secondesAvant = Fn_SecondesSurNiveau(m_journal.evenements(), m_niveauEnJeu);
        m_secondesJouees = 0;
        m_enPause = false;
        note(GenreEvenement::Debut);
    }
}

void Partie::quitte() {
    if (m_niveauEnJeu == 0) {
        return;
    }
    // A paused level had its time counted up to the pause, so only a running level adds its last
    // stretch.
    if (!m_enPause) {
        compte(m_horloge.maintenant());
    }
    note(GenreEvenement::Sortie);
    m_niveauEnJeu = 0;
}

void Partie::veille() {
    if (m_niveauEnJeu == 0 || m_enPause) {
        return;
    }
    const Moment maintenant = m_horloge.maintenant();
    if (maintenant.instant - m_dernierGeste.instant < kPauseSansGeste) {
        return;
    }
    // The idle stretch is at least kPauseSansGeste, and compte caps it at that, so a pause adds
    // exactly one kPauseSansGeste unless the clock was put back.
    compte(maintenant);
    m_enPause = true;
    note(GenreEvenement::Pause);
}

std::chrono::milliseconds Partie::delaiAvantVeille() const {
    if (m_niveauEnJeu == 0 || m_enPause) {
        return kPauseSansGeste;
    }
    // reste is negative once the pause is overdue; the clamp raises it to one second, so veille
    // comes soon.
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_dernierGeste.instant + kPauseSansGeste - m_horloge.maintenant().instant);
    // A clock put back waits no longer than a whole pause.
    return std::clamp<std::chrono::milliseconds>(reste, std::chrono::seconds(1), kPauseSansGeste);
}

void Partie::geste() {
    if (m_niveauEnJeu == 0) {
        return;
    }
    const Moment maintenant = m_horloge.maintenant();
    if (!m_enPause) {
        // A running level adds the time since the last gesture, and that gesture's moment moves
        // forward.
        compte(maintenant);
        return;
    }
    // The break itself counts for nothing.
    m_dernierGeste = maintenant;
    m_enPause = false;
    note(GenreEvenement::Reprise);
}

void Partie::compte(const Moment& maintenant) {
    // A clock put back while the level was played takes nothing away.
    const auto ecart = std::chrono::duration_cast<std::chrono::seconds>(maintenant.instant -
                                                                        m_dernierGeste.instant);
    // A gap of -30 s counts 0, and a gap longer than kPauseSansGeste counts only kPauseSansGeste.
    // duration_cast drops the fraction of a second, and the last-gesture moment still moves to
    // maintenant.
    m_secondesJouees +=
        std::clamp<std::int64_t>(ecart.count(), 0, std::chrono::seconds(kPauseSansGeste).count());
    m_dernierGeste = maintenant;
}

void Partie::note(GenreEvenement genre, int fausses) {
    if (m_niveauEnJeu == 0) {
        return;
    }
    // The seconds written are the total for the level: earlier sessions plus this one.
    m_dossier.note(m_journal, {m_horloge.maintenant(), m_niveauEnJeu, genre, fausses,
                               m_secondesAvant + m_secondesJouees});
}

// ============================================================ the saves

void Partie::sauve() {
    // Each save is kept with the moment it was handed over, so releveEnvois can tell when it is
    // slow.
    m_envois.emplace_back(m_dossier.sauve(m_cheminFiche, m_progression), m_horloge.maintenant());
}

ReleveEnvois Partie::releveEnvois() {
    ReleveEnvois releve;
    const Moment maintenant = m_horloge.maintenant();
    // Finished saves are removed whether they succeeded or not, so each failure is reported once.
    // Unfinished saves stay and set enRoute, and lent once any has waited kDelaiDossier or longer.
    std::erase_if(m_envois, [&](const std::pair<Envoi, Moment>& envoi) {
        if (Fn_Fini(envoi.first)) {
            if (const ResultatEcriture& resultat = envoi.first.get(); !resultat.reussi) {
                releve.echecs.push_back(resultat);
            }
            return true;
        }
        releve.enRoute = true;
        releve.lent = releve.lent || maintenant.instant - envoi.second.instant >= kDelaiDossier;
        return false;
    });
    return releve;
}

std::vector<Envoi> Partie::envoisNonReleves() const {
    std::vector<Envoi> envois;
    for (const auto& envoi : m_envois) {
        envois.push_back(envoi.first);
    }
    return envois;
}

// ============================================================ the check

Verification Partie::verifie() {
    // The check counts as a gesture, so the time up to it is counted before the journal's line.
    geste();
    const Verdicts verdicts = Fn_JugeScript(m_modele.chaine(), m_script);
    // Absent lines count as neither true nor false, so a sheet with no false line passes.
    m_nbErreurs = static_cast<int>(std::count(verdicts.begin(), verdicts.end(), Verdict::Faux));
    Verification verification;
    verification.effets = annonce(verdicts);
    verification.reussie = m_nbErreurs == 0;
    if (verification.reussie) {
        m_modele.verrouille();
        m_progression.score =
            Fn_ScoreApresReussite(m_progression.score, m_progression.courant.numero());
        m_progression.courant = m_progression.courant.suivant();
        verification.partieFinie = partieFinie();
    } else {
        m_progression.score =
            Fn_ScoreApresEchec(m_progression.score, m_nbErreurs, m_progression.courant.numero());
    }
    // The save comes before the journal's line, and note still needs m_niveauEnJeu, which is
    // cleared only after Reussite is written.
    sauve();
    if (verification.reussie) {
        note(GenreEvenement::Reussite);
        m_niveauEnJeu = 0;
    } else {
        note(GenreEvenement::Echec, m_nbErreurs);
    }
    auto& effets = verification.effets;
    if (verification.reussie) {
        effets.push_back(Fn_Effet(GenreEffet::Verrou));
    }
    effets.push_back(Fn_Effet(GenreEffet::Score));
    effets.back().reussi = verification.reussie;
    effets.push_back(son(verification.reussie ? kSonReussite : kSonEchec, false));
    if (verification.reussie && !verification.partieFinie) {
        effets.push_back(Fn_Effet(GenreEffet::Suite));
    }
    return verification;
}

// Every line of the sheet gets its mark on the board, then the sound that follows it.
std::vector<Effet> Partie::annonce(const Verdicts& verdicts) {
    std::vector<Effet> effets;
    for (int ligne = 1; ligne <= kLignesParFiche; ++ligne) {
        const Verdict verdict = verdicts[static_cast<std::size_t>(ligne - 1)];
        if (verdict == Verdict::Absent) {
            continue;
        }
        const bool vraie = verdict == Verdict::Vrai;
        m_modele.metMarque(ligne, vraie ? Marque::Oui : Marque::Non);
        effets.push_back(Fn_Effet(GenreEffet::Marque));
        effets.back().ligne = ligne;
        effets.push_back(son(vraie ? kSonVrai : kSonFaux, true));
    }
    return effets;
}

// ============================================================ the hint

bool Partie::indicePossible() const {
    // premiereScene is -1 only when every scene is forbidden, as after a passed level's lock, so
    // no hint is given on a locked board.
    return m_indicesPermis && !m_solution.empty() && m_modele.premiereScene() >= 0;
}

std::int64_t Partie::coutIndice() const {
    return Fn_Penalite(kLignesFaussesParIndice, m_progression.courant.numero());
}

DemandeIndice Partie::demandeIndice() {
    // Asking counts as a gesture even when no hint follows.
    geste();
    DemandeIndice demande;
    if (!indicePossible()) {
        return demande;
    }
    demande.indice = Fn_Indice(m_script, m_modele.scenes(), m_solution);
    if (demande.indice.genre == GenreIndice::Aucun) {
        return demande;
    }
    demande.effets = sonsIndice(demande.indice);
    // The same hint as the one already marked is heard again but not paid for twice.
    if (demande.indice == m_modele.indice()) {
        return demande;
    }
    m_modele.metIndice(demande.indice);
    demande.payee = true;
    Effet marques = Fn_Effet(GenreEffet::Indice);
    marques.de = m_progression.score;
    // The marks effect goes first and carries the score before the cost, where the roll starts.
    demande.effets.insert(demande.effets.begin(), marques);
    // The hint is charged through the failure rule as kLignesFaussesParIndice false lines at the
    // current level.
    m_progression.score = Fn_ScoreApresEchec(m_progression.score, kLignesFaussesParIndice,
                                             m_progression.courant.numero());
    sauve();
    note(GenreEvenement::Indice);
    return demande;
}

// The deciding line spoken as on a click; with no line, the character's name. A
// character out of place: its name and "n'est pas à sa place".
std::vector<Effet> Partie::sonsIndice(const Indice& indice) const {
    switch (indice.genre) {
    case GenreIndice::Place:
        if (indice.lignes.empty()) {
            return {sonFinal(indice.personnage)};
        }
        // Only the deciding line, the last one, is spoken.
        return ecoute(indice.lignes.back());
    case GenreIndice::Deplace:
        return {son(std::string(1, indice.personnage) + ".wav", true), son(kSonPasASaPlace, false)};
    case GenreIndice::ToutPlace:
        return {son(kSonToutPlace, false)};
    case GenreIndice::Aucun:
        break;
    }
    return {};
}

// ============================================================ the sheet

std::vector<Effet> Partie::ecoute(int ligne) const {
    const std::string& code = m_script.ligne(ligne).code;
    std::vector<Effet> sons;
    // Written as i + 1 < size so that an empty code runs no iteration instead of wrapping size() -
    // 1.
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        sons.push_back(son(std::string(1, code[i]) + ".wav", true));
    }
    if (!code.empty()) {
        sons.push_back(sonFinal(code.back()));
    }
    return sons;
}

Effet Partie::son(const std::string& nom, bool jusquAuBout) const {
    Effet effet = Fn_Effet(GenreEffet::Son);
    effet.son = cheminRessource(nom);
    effet.jusquAuBout = jusquAuBout;
    return effet;
}

Effet Partie::sonFinal(char lettre) const {
    // For the letter A, "AF.wav" is tried first, then "A.wav".
    const std::string finDeLigne = std::string(1, lettre) + "F.wav";
    return son(Fn_FichierExiste(cheminRessource(finDeLigne)) ? finDeLigne
                                                             : std::string(1, lettre) + ".wav",
               false);
}

std::string Partie::bulle(int ligne) const {
    std::string bulle;
    for (const char c : m_script.ligne(ligne).code) {
        // Appended piece by piece: GCC 12 warns of an overlap that cannot happen in
        // "[" + ... at -O3 (-Wrestrict).
        const std::string cle{'[', c, ']'};
        bulle += ' ';
        bulle += Fn_LitCle(cle, m_etiquettes);
    }
    return bulle;
}

std::string Partie::nomPersonnage(char lettre) const {
    return Fn_LitCle(std::string{'[', lettre, ']'}, m_etiquettes);
}

std::string Partie::aide() const {
    std::string aide;
    // The help file is read again on every call.
    for (const char c : Fn_LitTexte(cheminRessource("aide.txt"))) {
        if (c == '|') {
            aide += kFinLigne;
        } else {
            aide += c;
        }
    }
    return aide;
}

bool Partie::aideVisible() const {
    // Level numbers up to kDernierNiveauAide show the help, level 0 included.
    return m_progression.courant.numero() <= kDernierNiveauAide;
}
