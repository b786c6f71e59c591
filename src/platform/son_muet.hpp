// The silent sound player of the tests: the same
// waits as the real one, and a record of every sound asked for.
#pragma once

#include "son_cadence.hpp"
#include "son_joue.hpp"

#include <chrono>
#include <vector>

class LecteurSonMuet : public LecteurSonCadence {
public:
    // `echelleTemps` below 1 shortens the waits, so that a long game can be tested quickly.
    explicit LecteurSonMuet(double echelleTemps = 1.0);

    // In the order asked, beeps included.
    const std::vector<SonJoue>& sons() const { return m_sons; }
    void efface() { m_sons.clear(); }
    // As a machine whose output device is taken away (true) or plugged back: each sound
    // started from then on says so, as the real player does.
    void retireSortie(bool retiree) { m_sortieRetiree = retiree; }

protected:
    void demarre(const std::string& chemin, Attente attente, const std::string& octets,
                 const EnteteWav& entete) override;
    void bip(const std::string& chemin, Attente attente) override;

private:
    SonJoue& ajoute(const std::string& chemin, Attente attente);

    std::vector<SonJoue> m_sons;
    // When the last sound started ends, on the scaled clock.
    std::chrono::steady_clock::time_point m_finDernier;
    bool m_sortieRetiree = false;
};
