// A game on the board without its window.
#include "partie.hpp"

#include "catalogue.hpp"
#include "fiche_joueur.hpp"
#include "fichiers.hpp"
#include "regle_score.hpp"
#include "texte_balise.hpp"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kSonVrai = "Reussi.wav";
constexpr const char* kSonFaux = "B_CAMEL.wav";
constexpr const char* kSonReussite = "b_glissad.wav";
constexpr const char* kSonEchec = "b_goiing.wav";

// The help text is shown on the first two levels only.
constexpr int kDernierNiveauAide = 2;

} // namespace

Partie::Partie(std::string dossierRessources, std::string cheminFiche)
    : m_dossierRessources(std::move(dossierRessources)), m_cheminFiche(std::move(cheminFiche)),
      m_etiquettes(Fn_LitTexte(cheminRessource("etiquettes.txt"))) {}

std::string Partie::cheminRessource(const std::string& nom) const {
    return Fn_CheminFichier(m_dossierRessources, nom);
}

void Partie::commenceNiveau() {
    ChargeCourant(m_cheminFiche, m_progression);
    m_script = Fn_SansBarres(Fn_ChargeScriptFiche(m_dossierRessources, m_progression.courant));
    m_modele.chargeFond();
    m_modele.chargePersonnages(Fn_LitCle(kCleDistribution, m_script));
    m_modele.placeInterdits();
}

// ============================================================ the check

const Verdicts& Partie::juge() {
    m_verdicts = Fn_JugeScript(m_modele.chaine(), m_script);
    m_nbErreurs = static_cast<int>(std::count(m_verdicts.begin(), m_verdicts.end(), Verdict::Faux));
    return m_verdicts;
}

std::string Partie::annonce(int ligne) {
    const bool vraie = m_verdicts.at(static_cast<std::size_t>(ligne - 1)) == Verdict::Vrai;
    m_modele.metMarque(ligne, vraie ? Marque::Oui : Marque::Non);
    return cheminRessource(vraie ? kSonVrai : kSonFaux);
}

IssueVerification Partie::conclus() {
    IssueVerification issue;
    issue.reussie = m_nbErreurs == 0;
    if (issue.reussie) {
        m_modele.verrouille();
        m_progression.score = Fn_ScoreApresReussite(m_progression.score, m_progression.courant);
        ++m_progression.courant;
        issue.partieFinie = m_progression.courant == kNiveauTermine;
    } else {
        m_progression.score =
            Fn_ScoreApresEchec(m_progression.score, m_nbErreurs, m_progression.courant);
    }
    issue.sauvegarde = SauveCourant(m_cheminFiche, m_progression);
    issue.son = cheminRessource(issue.reussie ? kSonReussite : kSonEchec);
    return issue;
}

// ============================================================ the sheet

std::string Partie::groupe(int ligne) const {
    const std::string valeur = Fn_LitCle(Fn_CleLigne(ligne), m_script);
    return valeur.substr(0, valeur.find(' '));
}

std::vector<SonLigne> Partie::sonsLigne(int ligne) const {
    const std::string code = Fn_CodeLigne(Fn_LitCle(Fn_CleLigne(ligne), m_script));
    std::vector<SonLigne> sons;
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        sons.push_back({cheminRessource(std::string(1, code[i]) + ".wav"), true});
    }
    if (code.empty()) {
        return sons;
    }
    const std::string dernier(1, code.back());
    const std::string finDeLigne = cheminRessource(dernier + "F.wav");
    sons.push_back(
        {Fn_FichierExiste(finDeLigne) ? finDeLigne : cheminRessource(dernier + ".wav"), false});
    return sons;
}

std::string Partie::bulle(int ligne) const {
    std::string bulle;
    for (const char c : Fn_CodeLigne(Fn_LitCle(Fn_CleLigne(ligne), m_script))) {
        bulle += " " + Fn_LitCle("[" + std::string(1, c) + "]", m_etiquettes);
    }
    return bulle;
}

std::string Partie::aide() const {
    std::string aide;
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
    return m_progression.courant <= kDernierNiveauAide;
}
