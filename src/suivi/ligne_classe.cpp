// One pupil's row of the class's picture, and the orders of the rows.
#include "ligne_classe.hpp"

#include "cp1252.hpp"
#include "progression.hpp"

#include <algorithm>

namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;

// The teacher's level line (zapelo-classe niveau, the teacher's window) tells of no
// board: a pupil just set at a level is not playing it, and their time does not run.
bool Fn_Ouvert(GenreEvenement genre) {
    return genre != GenreEvenement::Reussite && genre != GenreEvenement::Sortie &&
           genre != GenreEvenement::Niveau;
}

// The time, the failed checks and the hints on the level in play, and whether it is
// being played.
void RemplitNiveauEnJeu(LigneClasse& ligne, const std::vector<Evenement>& evenements,
                        const Moment& maintenant) {
    for (const Evenement& e : evenements) {
        if (e.niveau != ligne.niveau.numero()) {
            continue;
        }
        // A level passed before and played again (a restored backup) starts afresh.
        if (e.genre == GenreEvenement::Reussite) {
            ligne.echecsNiveau = 0;
            ligne.indicesNiveau = 0;
        }
        ligne.echecsNiveau += e.genre == GenreEvenement::Echec;
        ligne.indicesNiveau += e.genre == GenreEvenement::Indice;
    }
    ligne.secondesNiveau = Fn_SecondesSurNiveau(evenements, ligne.niveau.numero());
    if (evenements.empty()) {
        return;
    }
    const Evenement& dernier = evenements.back();
    const auto depuis = maintenant.instant - dernier.quand.instant;
    ligne.enJeu = dernier.niveau == ligne.niveau.numero() && Fn_Ouvert(dernier.genre) &&
                  depuis >= seconds(0) && depuis < kPauseMax;
    ligne.enPause = ligne.enJeu && dernier.genre == GenreEvenement::Pause;
    // The game writes a pause once the board is left kPauseSansGeste: until then, the
    // pupil is at it, placing characters without a check.
    if (ligne.enJeu && !ligne.enPause) {
        ligne.secondesNiveau += duration_cast<seconds>(depuis).count();
    }
}

} // namespace

LigneClasse Fn_LigneClasse(const std::string& fichier, const std::string& texteFiche,
                           const std::vector<Evenement>& evenements,
                           std::optional<std::chrono::system_clock::time_point> sauvegarde,
                           const Moment& maintenant) {
    LigneClasse ligne;
    Ecrits ecrits;
    const Progression lue = Fn_ProgressionLue(texteFiche, &ecrits);
    ligne.nom = lue.nom;
    ligne.fichier = fichier;
    ligne.niveau = lue.courant;
    ligne.niveauEcrit = std::move(ecrits.courant);
    ligne.score = lue.score;
    ligne.scoreEcrit = std::move(ecrits.score);
    // The pupil's last event, not the teacher's level line.
    const auto joue = std::find_if(evenements.rbegin(), evenements.rend(), [](const Evenement& e) {
        return e.genre != GenreEvenement::Niveau;
    });
    if (joue != evenements.rend()) {
        ligne.dernierJeu = joue->quand;
    } else if (evenements.empty() && sauvegarde && (ligne.niveau != Niveau(1) || ligne.score != 0)) {
        // A record saved at least once: a check was made then. A new pupil's record
        // only says they were added, and one whose journal holds only the teacher's
        // level line was saved by the teacher.
        ligne.dernierJeu = Moment{*sauvegarde, maintenant.decalage};
    }
    const auto semaine = maintenant.instant - kDureeInactivite;
    ligne.niveauxSemaine = static_cast<int>(
        std::count_if(evenements.begin(), evenements.end(), [semaine](const Evenement& e) {
            return e.genre == GenreEvenement::Reussite && e.quand.instant > semaine;
        }));
    if (ligne.niveau.enJeu()) {
        RemplitNiveauEnJeu(ligne, evenements, maintenant);
        ligne.blocage = Fn_Blocage(ligne.echecsNiveau, ligne.secondesNiveau);
    }
    ligne.inactif = !ligne.dernierJeu || ligne.dernierJeu->instant <= semaine;
    return ligne;
}

void Trie(std::vector<LigneClasse>& lignes, Tri tri) {
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneClasse& a, const LigneClasse& b) {
        const int ordre = Fn_CompareAlphabetique(a.nom, b.nom);
        return ordre != 0 ? ordre < 0 : a.fichier < b.fichier;
    });
    const auto jamais = std::chrono::system_clock::time_point::min();
    const auto dernier = [jamais](const LigneClasse& l) {
        return l.dernierJeu ? l.dernierJeu->instant : jamais;
    };
    switch (tri) {
    case Tri::Nom:
        return;
    case Tri::Niveau:
        std::stable_sort(lignes.begin(), lignes.end(),
                         [](const LigneClasse& a, const LigneClasse& b) {
                             return a.niveau.numero() < b.niveau.numero();
                         });
        return;
    case Tri::DernierJeu:
        std::stable_sort(lignes.begin(), lignes.end(),
                         [&dernier](const LigneClasse& a, const LigneClasse& b) {
                             return dernier(a) < dernier(b);
                         });
        return;
    case Tri::BloquesDAbord:
        std::stable_sort(lignes.begin(), lignes.end(),
                         [](const LigneClasse& a, const LigneClasse& b) {
                             const bool bloqueA = a.blocage != Blocage::Aucun;
                             const bool bloqueB = b.blocage != Blocage::Aucun;
                             if (bloqueA != bloqueB) {
                                 return bloqueA;
                             }
                             return bloqueA && a.secondesNiveau > b.secondesNiveau;
                         });
        return;
    }
}
