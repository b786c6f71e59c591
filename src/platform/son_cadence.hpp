// What every sound player of the game does the same way: read the WAV, beep for
// a missing or broken one, start it, and tell how long its header says it lasts.
#pragma once

#include "entete_wav.hpp"
#include "son_lecteur.hpp"

#include <chrono>
#include <string>

class LecteurSonCadence : public LecteurSon {
public:
    std::chrono::milliseconds joue(const std::string& chemin, Attente attente) final;

protected:
    // `echelleTemps` shortens (below 1) every wait, for long tests only.
    explicit LecteurSonCadence(double echelleTemps = 1.0);

    // Starts a readable sound, stopping the one still playing.
    virtual void demarre(const std::string& chemin, Attente attente, const std::string& octets,
                         const EnteteWav& entete) = 0;
    // Gives the beep of a missing or broken file, stopping the sound still playing.
    virtual void bip(const std::string& chemin, Attente attente) = 0;

    // How long a sound of this length holds the next step.
    std::chrono::milliseconds dureeAttendue(std::chrono::milliseconds duree) const;

private:
    double m_echelleTemps;
};
