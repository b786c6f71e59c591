// The shared course of a sound: read, start, wait.
#include "son_cadence.hpp"

#include "son_attente.hpp"

#include <cmath>

LecteurSonCadence::LecteurSonCadence(double echelleTemps) : m_echelleTemps(echelleTemps) {}

void LecteurSonCadence::joue(const std::string& chemin, Attente attente) {
    const auto octets = Fn_LitFichierWav(chemin);
    const auto entete = octets ? Fn_LitEnteteWav(*octets) : std::nullopt;
    if (!entete) {
        bip(chemin, attente);
        return;
    }
    demarre(chemin, attente, *octets, *entete);
    if (attente == Attente::JusquAuBout) {
        AttenteSansSaisie::attends(dureeAttendue(entete->duree));
    }
}

std::chrono::milliseconds LecteurSonCadence::dureeAttendue(std::chrono::milliseconds duree) const {
    return std::chrono::milliseconds(
        static_cast<std::chrono::milliseconds::rep>(std::ceil(duree.count() * m_echelleTemps)));
}
