// The silent sound player.
#include "son_muet.hpp"

LecteurSonMuet::LecteurSonMuet(double echelleTemps) : LecteurSonCadence(echelleTemps) {}

void LecteurSonMuet::demarre(const std::string& chemin, Attente attente, const std::string&,
                             const EnteteWav& entete) {
    // Each started sound reports the simulated device state, as the real player does.
    // signaleSortie only emits when the state changes, and a beep reports nothing.
    signaleSortie(m_sortieRetiree);
    SonJoue& son = ajoute(chemin, attente);
    son.duree = entete.duree;
    // The end is measured on the scaled clock, so the next sound is marked cut only if it starts
    // before this scaled end.
    m_finDernier = son.debut + dureeAttendue(entete.duree);
}

void LecteurSonMuet::bip(const std::string& chemin, Attente attente) {
    ajoute(chemin, attente).bip = true;
}

SonJoue& LecteurSonMuet::ajoute(const std::string& chemin, Attente attente) {
    const auto maintenant = std::chrono::steady_clock::now();
    // A beep leaves m_finDernier at its own start, so it is never marked as cut.
    if (!m_sons.empty() && maintenant < m_finDernier) {
        m_sons.back().coupe = true;
    }
    m_finDernier = maintenant;
    m_sons.push_back({chemin, attente, false, false, maintenant, {}});
    return m_sons.back();
}
