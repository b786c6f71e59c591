// Ranking the players of the reports folder.
#include "palmares.hpp"

#include "cp1252.hpp"
#include "progression.hpp"
#include "texte_balise.hpp"

#include <cstdio>

// The "%06d" format pads with leading zeros so that the whole line sorts by score. For example,
// 1234 and "Anne" give "001234 - Anne".
std::string Fn_LigneResultat(std::int32_t score, const std::string& nom) {
    char chiffres[16];
    std::snprintf(chiffres, sizeof chiffres, "%06d", static_cast<int>(score));
    return std::string(chiffres) + " - " + nom;
}

Palmares Fn_Palmares(const std::vector<FicheLue>& fiches) {
    std::vector<std::string> lignes;
    for (const auto& fiche : fiches) {
        const Progression lue = Fn_ProgressionLue(fiche.texte);
        // Only scores above zero are ranked. A record at zero or below gets no line at all.
        if (lue.score > 0) {
            lignes.push_back(Fn_LigneResultat(lue.score, lue.nom));
        }
    }
    // Whole lines in alphabetical order: the six digits first make it the score's order.
    TrieAlphabetiquement(lignes);
    // With no line left, the champion stays empty and the others' text holds the waiting message
    // instead.
    if (lignes.empty()) {
        return {{}, kRienPourLInstant};
    }
    // After the ascending sort the last line has the highest score. The rest are then walked
    // backwards, from the back, so they come best first.
    Palmares palmares{lignes.back(), {}};
    for (auto it = lignes.rbegin() + 1; it != lignes.rend(); ++it) {
        // The CR LF goes only between lines, never before the first or after the last.
        if (!palmares.autres.empty()) {
            palmares.autres += kFinLigne;
        }
        palmares.autres += *it;
    }
    return palmares;
}

PalmaresEnLecture::PalmaresEnLecture(DossierClasse& dossier, const std::string& bilans)
    : m_lecture(dossier.lis(bilans)) {}

std::optional<Palmares> PalmaresEnLecture::palmares() {
    // Each call moves what arrivees hands over into m_fiches, so the records gather across calls.
    for (auto& fiche : m_lecture->arrivees()) {
        m_fiches.push_back(std::move(fiche));
    }
    // A partial ranking is never given: until the reading is finished, the caller keeps polling.
    if (!m_lecture->finie()) {
        return std::nullopt;
    }
    return Fn_Palmares(m_fiches);
}
