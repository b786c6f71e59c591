// A class of thirty pupils as the teacher finds it on a Thursday morning (12 March
// 2026, 09:00 in Paris, HorlogeDeTest's moment): their records and journals written
// into a reports folder, and what their rows must show. Some play steadily, some are
// stuck on a level (by failed checks, by time, or both), one is playing now, some
// have not played this week, one never played, two finished the game.
#pragma once

#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "journal.hpp"

#include "texte_de_test.hpp"

#include <chrono>
#include <string>
#include <vector>

struct EleveDeTest {
    const char* nomUtf8;
    const char* fichier;
    int courant; // the level in the record (89: finished)
    int score;
    int joursSansJouer; // since the last event; -1: never played
    int echecsNiveau;   // failed checks on the level in play
    int minutesNiveau;  // time on the level in play, every session counted
    bool enJeu;         // the board is open on the level now (last event 3 minutes ago)
    int niveauxSemaine; // levels passed in the last seven days
};

inline const std::vector<EleveDeTest>& Fn_ClasseDeTrente() {
    static const std::vector<EleveDeTest> classe = {
        {"Adam", "adam.txt", 23, 2950, 0, 1, 6, false, 4},
        {"Alice", "alice.txt", 37, 6420, 1, 6, 14, false, 2},  // stuck: failed checks
        {"Ambre", "ambre.txt", 12, 1010, 9, 0, 3, false, 0},   // idle
        {"Arthur", "arthur.txt", 45, 9800, 0, 2, 24, true, 3}, // stuck: time, playing
        {"Bastien", "bastien.txt", 30, 4020, 2, 0, 2, false, 5},
        {"Camille", "camille.txt", 59, 15800, 0, 7, 31, false, 1}, // stuck: both
        {"Chloé", "chloe.txt", 28, 3890, 1, 1, 8, false, 3},
        {"Clément", "clement.txt", 19, 2160, 15, 0, 0, false, 0}, // idle
        {"Éloïse", "eloise.txt", 41, 8010, 0, 0, 5, true, 6},     // playing
        {"Emma", "emma.txt", 33, 5280, 3, 3, 11, false, 2},
        {"Ethan", "ethan.txt", 26, 3400, 2, 0, 4, false, 3},
        {"Gabriel", "gabriel.txt", 52, 12350, 1, 5, 9, false, 2}, // stuck: failed checks
        {"Hugo", "hugo.txt", 16, 1530, 0, 1, 7, false, 4},
        {"Inès", "ines.txt", 89, 31990, 4, 0, 0, false, 3}, // finished
        {"Jade", "jade.txt", 35, 5900, 1, 2, 13, false, 3},
        {"Jules", "jules.txt", 8, 420, 21, 0, 1, false, 0}, // idle
        {"Léa", "lea.txt", 48, 10640, 0, 4, 19, false, 5},  // just under both
        {"Léo", "leo.txt", 1, 0, -1, 0, 0, false, 0},       // never played
        {"Lina", "lina.txt", 27, 3650, 5, 0, 3, false, 1},
        {"Louis", "louis.txt", 38, 6800, 1, 1, 20, false, 2}, // stuck: exactly 20 min
        {"Manon", "manon.txt", 22, 2730, 2, 0, 6, false, 4},
        {"Mathis", "mathis.txt", 14, 1240, 8, 2, 9, false, 0}, // idle
        {"Nathan", "nathan.txt", 31, 4410, 0, 0, 2, false, 6},
        {"Noé", "noe.txt", 89, 33500, 12, 0, 0, false, 0}, // finished, idle
        {"Paul", "paul.txt", 20, 2480, 1, 0, 5, false, 2},
        {"Raphaël", "raphael.txt", 43, 8800, 3, 0, 7, false, 2},
        {"Rose", "rose.txt", 24, 3120, 0, 1, 3, false, 7},
        {"Sacha", "sacha.txt", 17, 1790, 6, 0, 10, false, 1},
        {"Tom", "tom.txt", 39, 7240, 2, 1, 12, false, 3},
        {"Zoé", "zoe.txt", 46, 9910, 0, 0, 4, false, 5},
    };
    return classe;
}

// Writes the class into `bilans` (with its final separator), as the game would have
// written it by `maintenant`.
inline void EcritClasseDeTrente(const std::string& bilans, const Moment& maintenant) {
    using namespace std::chrono;
    for (const EleveDeTest& eleve : Fn_ClasseDeTrente()) {
        EcritFichierCode(Fn_CheminFichier(bilans, eleve.fichier),
                         Fn_TexteSauvegarde(Cp(eleve.nomUtf8), eleve.courant, eleve.score));
        if (eleve.joursSansJouer < 0) {
            continue;
        }
        const Journal journal(bilans, eleve.fichier);
        const auto a = [&maintenant](sys_time<seconds> instant) {
            return Moment{instant, maintenant.decalage};
        };
        const auto fin = eleve.enJeu ? floor<seconds>(maintenant.instant) - minutes(3)
                                     : floor<seconds>(maintenant.instant) -
                                           days(eleve.joursSansJouer) - hours(1);
        // The levels before: the last ones of the week just before the last play, the
        // others spread over the weeks before, one a school day.
        const int passes = std::min(eleve.courant, 89) - 1;
        const auto debutNiveau = fin - minutes(eleve.minutesNiveau);
        for (int niveau = 1; niveau <= passes; ++niveau) {
            const int avantLaFin = passes - niveau; // 0 for the last level passed
            const auto reussite =
                avantLaFin < std::max(eleve.niveauxSemaine, 1)
                    ? debutNiveau - hours(2) - minutes(10) - hours(avantLaFin * 20)
                    : debutNiveau - days(8) - days(avantLaFin / 2) - hours(avantLaFin % 2);
            const int echecs = (niveau * 7) % 3;
            const int secondes = 180 + 40 * echecs;
            journal.ecrit({a(reussite - seconds(secondes)), niveau, GenreEvenement::Debut, 0, 0});
            for (int e = 1; e <= echecs; ++e) {
                journal.ecrit({a(reussite - seconds(40 * (echecs - e + 1))), niveau,
                               GenreEvenement::Echec, 1 + e % 2, secondes - 40 * (echecs - e + 1)});
            }
            journal.ecrit({a(reussite), niveau, GenreEvenement::Reussite, 0, secondes});
        }
        if (eleve.courant >= 89) {
            continue;
        }
        // The level in play: a first session cut by a close, then the last one.
        const int total = eleve.minutesNiveau * 60;
        const int premiere = total / 2;
        journal.ecrit({a(debutNiveau - hours(2)), eleve.courant, GenreEvenement::Debut, 0, 0});
        journal.ecrit({a(debutNiveau - hours(2) + seconds(premiere)), eleve.courant,
                       GenreEvenement::Sortie, 0, premiere});
        journal.ecrit({a(fin - seconds(total - premiere)), eleve.courant, GenreEvenement::Debut, 0,
                       premiere});
        for (int e = 1; e <= eleve.echecsNiveau; ++e) {
            const int passees = premiere + (total - premiere) * e / (eleve.echecsNiveau + 1);
            journal.ecrit({a(fin - seconds(total - passees)), eleve.courant, GenreEvenement::Echec,
                           1 + e % 3, passees});
        }
        if (!eleve.enJeu) {
            journal.ecrit({a(fin), eleve.courant, GenreEvenement::Sortie, 0, total});
        }
    }
}
