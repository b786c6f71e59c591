// The shared course of a sound: read, start, tell its length.
#include "son_cadence.hpp"

#include <cmath>

LecteurSonCadence::LecteurSonCadence(double echelleTemps) : m_echelleTemps(echelleTemps) {}

// The bytes are read, then their header; a missing file and an unreadable header both end in bip()
// with a zero wait. A readable sound always starts, but only JusquAuBout hands its length back as
// the wait: SansAttendre gives zero.
std::chrono::milliseconds LecteurSonCadence::joue(const std::string& chemin, Attente attente) {
    const auto octets = Fn_LitFichierWav(chemin);
    const auto entete = octets ? Fn_LitEnteteWav(*octets) : std::nullopt;
    if (!entete) {
        bip(chemin, attente);
        return std::chrono::milliseconds::zero();
    }
    demarre(chemin, attente, *octets, *entete);
    return attente == Attente::JusquAuBout ? dureeAttendue(entete->duree)
                                           : std::chrono::milliseconds::zero();
}

// Rounds the scaled length up, so the wait never ends before the scaled sound. For example, 1001
// ms at a scale of 0.5 is 500.5, giving 501 ms.
std::chrono::milliseconds LecteurSonCadence::dureeAttendue(std::chrono::milliseconds duree) const {
    return std::chrono::milliseconds(
        static_cast<std::chrono::milliseconds::rep>(std::ceil(duree.count() * m_echelleTemps)));
}
