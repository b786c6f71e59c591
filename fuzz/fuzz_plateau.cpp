// A level script of any bytes set up on the board's model and played by a pupil
// whose moves come from the input, with the mouse and with the keyboard, then
// checked. The input is the script, a NUL byte, then one byte per move (see Joue).
// The moves follow what the board window lets a pupil do; after each one the board
// must still obey its rules, and every command of the keyboard names something on it.
#include "catalogue.hpp"
#include "clavier.hpp"
#include "jugement.hpp"
#include "modele_plateau.hpp"
#include "regles_plateau.hpp"
#include "texte_balise.hpp"

#include "exige.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void MetEnPlace(ModelePlateau& modele, const std::string& script) {
    modele.chargeFond();
    modele.chargePersonnages(Fn_LitCle(kCleDistribution, script));
    modele.placeInterdits();
}

// The buttons the board shows: the check once every character stands, Suite and
// STOP after a pass.
std::vector<BoutonPlateau> Fn_Boutons(const ModelePlateau& modele, bool verrouille) {
    if (verrouille) {
        return {BoutonPlateau::Commencer, BoutonPlateau::Quitter};
    }
    if (modele.nombreBoites() > 0 && modele.tousPlaces()) {
        return {BoutonPlateau::Verifier};
    }
    return {};
}

// What the keyboard asks must stand on the board: a box of the row, a scene in
// play, a line of the sheet, a button shown.
void VerifieCommande(const ModelePlateau& modele, const ScriptNiveau& niveau, const Commande& c,
                     const std::vector<BoutonPlateau>& boutons) {
    switch (c.geste) {
    case Geste::Choisit:
        Exige(c.valeur >= 0 && c.valeur < modele.nombreBoites() && modele.dansLaRangee(c.valeur),
              "the keyboard picks a character of the row");
        break;
    case Geste::Survole:
    case Geste::PresseScene:
        Exige(c.valeur >= 0 && c.valeur < kNombreScenes && !modele.horsDuJeu(c.valeur),
              "the keyboard stands on a scene in play");
        break;
    case Geste::Ecoute:
        Exige(c.valeur >= 1 && c.valeur <= kLignesParFiche &&
                  !niveau.ligne(c.valeur).groupe.empty(),
              "the keyboard speaks a line of the sheet");
        break;
    case Geste::Presse:
        Exige(std::find(boutons.begin(), boutons.end(), c.bouton) != boutons.end(),
              "the keyboard presses a button shown");
        break;
    case Geste::Aucun:
        break;
    }
}

// One key, every command it names carried out as the board window carries it out.
void JoueAuClavier(ModelePlateau& modele, Clavier& clavier, const ScriptNiveau& niveau,
                   const std::string& script, Touche touche, bool& verrouille) {
    auto boutons = Fn_Boutons(modele, verrouille);
    for (Commande c = clavier.touche(touche, boutons); c.geste != Geste::Aucun;
         c = clavier.suite(c, boutons)) {
        VerifieCommande(modele, niveau, c, boutons);
        if (c.geste == Geste::Choisit) {
            modele.choisit(c.valeur);
        } else if (c.geste == Geste::Survole) {
            modele.allumeCibles();
        } else if (c.geste == Geste::PresseScene) {
            modele.clicScene(c.valeur);
        } else if (c.geste == Geste::Presse && c.bouton == BoutonPlateau::Commencer) {
            MetEnPlace(modele, script);
            verrouille = false;
        }
        boutons = Fn_Boutons(modele, verrouille);
    }
}

// A move byte: the two high bits choose the move, the six low bits its argument.
//   0: the pointer goes over the window to the row and picks box (argument - 1);
//   1: the pointer goes over a scene and presses it (argument mod 12);
//   2: a press on the scene where the pointer already is (argument mod 12);
//   3: a mark of the check on line (argument mod 11) + 1, a blink, a key of the
//      keyboard, the level locked as after a pass, or the level started again.
void Joue(ModelePlateau& modele, Clavier& clavier, const ScriptNiveau& niveau,
          const std::string& script, std::uint8_t octet, bool& verrouille) {
    const int argument = octet & 0x3F;
    switch (octet >> 6) {
    case 0: {
        const int k = argument - 1;
        modele.eteintCibles();
        // Boxes already placed are hidden: only those of the row can be clicked,
        // and numbers outside the row test the model's own guard.
        if (k < 0 || k >= modele.nombreBoites() || modele.dansLaRangee(k)) {
            modele.choisit(k);
        }
        break;
    }
    case 1:
        modele.allumeCibles();
        modele.clicScene(argument % kNombreScenes);
        break;
    case 2:
        modele.clicScene(argument % kNombreScenes);
        break;
    default:
        if (argument < 2 * kLignesParFiche) {
            modele.metMarque(argument / 2 + 1, argument % 2 == 0 ? Marque::Oui : Marque::Non);
        } else if (argument < 40) {
            modele.clignote();
        } else if (argument < 60) {
            JoueAuClavier(modele, clavier, niveau, script, static_cast<Touche>((argument - 40) % 7),
                          verrouille);
        } else if (argument < 62) {
            modele.verrouille();
            verrouille = true;
        } else {
            MetEnPlace(modele, script);
            verrouille = false;
        }
        break;
    }
}

void VerifieRegles(const ModelePlateau& modele, bool verrouille) {
    const int n = modele.nombreBoites();
    int horsRangee = 0;
    for (int k = 0; k < n; ++k) {
        horsRangee += modele.dansLaRangee(k) ? 0 : 1;
    }
    int scenesEnJeu = 0;
    int occupees = 0;
    for (int s = 0; s < kNombreScenes; ++s) {
        const int etat = modele.etatScene(s);
        Exige(etat >= kSceneInterdite && etat < n, "a scene holds a known box");
        Exige(!modele.cibleAllumee(s) || etat == kSceneLibre, "only free scenes are lit");
        scenesEnJeu += etat == kSceneInterdite ? 0 : 1;
        if (etat < 0) {
            continue;
        }
        ++occupees;
        Exige(!Fn_SceneInterdite(s, modele.taille()), "nobody on a scene the cast leaves out");
        const auto permises = Fn_ScenesPermises(modele.lettre(etat));
        Exige(std::find(permises.begin(), permises.end(), s) != permises.end(),
              "each character at its own height");
        for (int autre = s + 1; autre < kNombreScenes; ++autre) {
            Exige(modele.etatScene(autre) != etat, "a character stands on one scene only");
        }
    }
    if (verrouille) {
        return;
    }
    Exige(occupees == horsRangee, "a box leaves the row only to stand on a scene");
    Exige(modele.tousPlaces() == (horsRangee == n), "all placed when the row is empty");
    if (n > 0) {
        Exige(modele.chaine().size() == static_cast<std::size_t>(scenesEnJeu),
              "one letter per scene in play");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string entree(reinterpret_cast<const char*>(donnees), taille);
    const auto nul = entree.find('\0');
    // The board reads a script without its '|' marks.
    const std::string script = Fn_SansBarres(entree.substr(0, nul));
    const std::string coups = nul == std::string::npos ? std::string{} : entree.substr(nul + 1);

    ModelePlateau modele;
    const ScriptNiveau niveau = Fn_ScriptNiveau(script);
    Clavier clavier(modele, niveau);
    MetEnPlace(modele, script);
    bool verrouille = false;
    VerifieRegles(modele, verrouille);
    for (const char coup : coups) {
        Joue(modele, clavier, niveau, script, static_cast<std::uint8_t>(coup), verrouille);
        VerifieRegles(modele, verrouille);
    }

    const auto verdicts = Fn_JugeScript(modele.chaine(), niveau);
    for (int i = 1; i <= kLignesParFiche; ++i) {
        const bool absente = Fn_LitCle(Fn_CleLigne(i), script).empty();
        Exige((verdicts[static_cast<std::size_t>(i - 1)] == Verdict::Absent) == absente,
              "a verdict for every line of the sheet, and only for those");
        for (int l = 1; l <= kLignesParFiche; ++l) {
            (void)modele.marqueVisible(l);
        }
    }
    // The sheet is drawn from the letters of each line's symbol group.
    for (int i = 1; i <= kLignesParFiche; ++i) {
        for (const char c : niveau.ligne(i).code) {
            const int k = modele.Fn_IndicePersonnage(c);
            Exige(k >= 0 && (k < modele.nombreBoites() || k == 0), "a box for every letter");
        }
    }
    return 0;
}
