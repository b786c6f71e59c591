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

Partie::Partie(std::string dossierRessources, const std::string& dossierBilans,
               const std::string& fichier)
    : m_dossierRessources(std::move(dossierRessources)),
      m_cheminFiche(Fn_CheminFichier(dossierBilans, fichier)),
      m_etiquettes(Fn_LitTexte(cheminRessource("etiquettes.txt"))) {}

std::string Partie::cheminRessource(const std::string& nom) const {
    return Fn_CheminFichier(m_dossierRessources, nom);
}

void Partie::commenceNiveau() {
    ChargeCourant(m_cheminFiche, m_progression);
    m_script = Fn_ScriptNiveau(
        Fn_SansBarres(Fn_ChargeScriptFiche(m_dossierRessources, m_progression.courant)));
    m_modele.chargeFond();
    m_modele.chargePersonnages(m_script.distribution);
    m_modele.placeInterdits();
}

// ============================================================ the check

Verification Partie::verifie() {
    const Verdicts verdicts = Fn_JugeScript(m_modele.chaine(), m_script);
    m_nbErreurs = static_cast<int>(std::count(verdicts.begin(), verdicts.end(), Verdict::Faux));
    Verification verification;
    verification.annonces = annonce(verdicts);
    verification.reussie = m_nbErreurs == 0;
    if (verification.reussie) {
        m_modele.verrouille();
        m_progression.score = Fn_ScoreApresReussite(m_progression.score, m_progression.courant);
        ++m_progression.courant;
        verification.partieFinie = partieFinie();
    } else {
        m_progression.score =
            Fn_ScoreApresEchec(m_progression.score, m_nbErreurs, m_progression.courant);
    }
    verification.sauvegarde = SauveCourant(m_cheminFiche, m_progression);
    verification.son = cheminRessource(verification.reussie ? kSonReussite : kSonEchec);
    return verification;
}

// Every line of the sheet gets its mark on the board, with the sound that follows it.
std::vector<Annonce> Partie::annonce(const Verdicts& verdicts) {
    std::vector<Annonce> annonces;
    for (int ligne = 1; ligne <= kLignesParFiche; ++ligne) {
        const Verdict verdict = verdicts[static_cast<std::size_t>(ligne - 1)];
        if (verdict == Verdict::Absent) {
            continue;
        }
        const bool vraie = verdict == Verdict::Vrai;
        const Marque marque = vraie ? Marque::Oui : Marque::Non;
        m_modele.metMarque(ligne, marque);
        annonces.push_back({ligne, marque, cheminRessource(vraie ? kSonVrai : kSonFaux)});
    }
    return annonces;
}

// ============================================================ the sheet

std::vector<SonLigne> Partie::sonsLigne(int ligne) const {
    const std::string& code = m_script.ligne(ligne).code;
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
    for (const char c : m_script.ligne(ligne).code) {
        // Appended piece by piece: GCC 12 warns of an overlap that cannot happen in
        // "[" + ... at -O3 (-Wrestrict).
        const std::string cle{'[', c, ']'};
        bulle += ' ';
        bulle += Fn_LitCle(cle, m_etiquettes);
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
