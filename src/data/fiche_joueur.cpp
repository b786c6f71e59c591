// The player record and the naming of its file.
#include "fiche_joueur.hpp"

#include "cp1252.hpp"
#include "texte_balise.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

// What the name of a journal written aside adds to the record's.
constexpr std::string_view kBis = ".bis";

// Runs on bytes already lower-cased, so only lower-case accents appear. Accented letters not
// listed, such as ñ, pass through unchanged.
char Fn_RemplacementNom(unsigned char c) {
    switch (c) {
    case ' ':
    case 0xA0: // a no-break space: "Léa Martin" whichever space was typed
    case '-':
    case '*':
    case '.':
    case ':':
    case '/':
    case '\\':
    case '?':
    case '!':
        return '_';
    case 0xE0: // à
    case 0xE2: // â
    case 0xE4: // ä
        return 'a';
    case 0xE9: // é
    case 0xE8: // è
    case 0xEA: // ê
    case 0xEB: // ë
        return 'e';
    case 0xEE: // î
    case 0xEF: // ï
        return 'i';
    case 0xF4: // ô
        return 'o';
    case 0xFB: // û
    case 0xF9: // ù
        return 'u';
    case 0xE7: // ç
        return 'c';
    default:
        return static_cast<char>(c);
    }
}

// Reads a sign, digits and an optional fraction, and stops at the first other character. "12.5kg"
// gives 12.5 and "abc" gives 0; there is no exponent form.
double Fn_Valeur(const std::string& texte) {
    std::size_t i = 0;
    double signe = 1.0;
    if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) {
        signe = texte[i] == '-' ? -1.0 : 1.0;
        ++i;
    }
    double valeur = 0.0;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i) {
        valeur = valeur * 10.0 + (texte[i] - '0');
    }
    if (i < texte.size() && texte[i] == '.') {
        double poids = 0.1;
        for (++i; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i) {
            valeur += (texte[i] - '0') * poids;
            poids /= 10.0;
        }
    }
    return signe * valeur;
}

template <typename Entier> Entier Fn_Arrondi(const std::string& valeur) {
    // nearbyint rounds under the current rounding mode, halves to even by default: "2.5" gives 2
    // and "3.5" gives 4. Clamping before the cast turns "99999" into 32767 for 16 bits.
    const double arrondi = std::nearbyint(Fn_Valeur(Fn_SansEspaces(valeur)));
    constexpr double bas = std::numeric_limits<Entier>::min();
    constexpr double haut = std::numeric_limits<Entier>::max();
    return static_cast<Entier>(std::clamp(arrondi, bas, haut));
}

} // namespace

std::string Fn_NomSansBlancs(const std::string& saisie) {
    // Both the ordinary and the no-break space are trimmed; a text of blanks alone gives empty.
    constexpr char kBlancs[] = " \xA0";
    const auto debut = saisie.find_first_not_of(kBlancs);
    if (debut == std::string::npos) {
        return {};
    }
    return saisie.substr(debut, saisie.find_last_not_of(kBlancs) - debut + 1);
}

bool Fn_EstSigneInvisible(char c) {
    const auto octet = static_cast<unsigned char>(c);
    return octet < 32 || octet == 0x7F || octet == 0x81 || octet == 0x8D || octet == 0x8F ||
           octet == 0x90 || octet == 0x9D || octet == 0xAD;
}

std::string Fn_NomVu(const std::string& nom) {
    std::string vu;
    for (const char c : nom) {
        if (!Fn_EstSigneInvisible(c)) {
            // A no-break space becomes an ordinary one, so the two spellings of one name look
            // alike.
            vu += static_cast<unsigned char>(c) == 0xA0 ? ' ' : c;
        }
    }
    return vu;
}

DefautNom Fn_DefautNom(const std::string& nom) {
    if (nom.empty()) {
        return DefautNom::Vide;
    }
    // The checks run in order, so a name holding both a control and a bracket reports
    // SigneInvisible.
    if (std::any_of(nom.begin(), nom.end(), Fn_EstSigneInvisible)) {
        return DefautNom::SigneInvisible;
    }
    if (nom.find_first_of("[]") != std::string::npos) {
        return DefautNom::Crochet;
    }
    return DefautNom::Aucun;
}

bool Fn_EstNomDeFiche(const std::string& nom) {
    const std::string_view extension = kExtensionFiche;
    // The ending is lower-cased before comparing, so ".TXT" counts. A bare ".txt" fails on both
    // length and the leading dot.
    return nom.size() > extension.size() && nom[0] != '.' &&
           Fn_MinusculesCp1252(nom.substr(nom.size() - extension.size())) == extension;
}

std::string Fn_NomJournal(const std::string& fichierFiche, PlaceJournal place) {
    return fichierFiche + (place == PlaceJournal::ACote ? std::string(kBis) : std::string()) +
           kExtensionJournal;
}

bool Fn_EstNomDeJournal(const std::string& nom, std::string* fichierFiche, PlaceJournal* place) {
    const std::string_view extension = kExtensionJournal;
    // Unlike the record's extension, this ending is matched in exact case.
    if (!std::string_view(nom).ends_with(extension)) {
        return false;
    }
    std::string fiche = nom.substr(0, nom.size() - extension.size());
    PlaceJournal ou = PlaceJournal::Principale;
    // One ".bis" is stripped, and what remains must be a record name: "lea.txt.bis.journal" gives
    // "lea.txt", ACote.
    if (std::string_view(fiche).ends_with(kBis)) {
        fiche.resize(fiche.size() - kBis.size());
        ou = PlaceJournal::ACote;
    }
    if (!Fn_EstNomDeFiche(fiche)) {
        return false;
    }
    // The outputs are written only when the name is accepted.
    if (fichierFiche != nullptr) {
        *fichierFiche = std::move(fiche);
    }
    if (place != nullptr) {
        *place = ou;
    }
    return true;
}

std::string Fn_NomFichier(const std::string& nom) {
    std::string souche;
    for (const char c : Fn_MinusculesCp1252(nom)) {
        const char remplace = Fn_RemplacementNom(static_cast<unsigned char>(c));
        // Runs of '_' collapse into one. "Léa - Martin" is lower-cased, its space, hyphen and
        // space give a single '_', and the result is "lea_martin".
        if (remplace == '_' && !souche.empty() && souche.back() == '_') {
            continue;
        }
        souche += remplace;
    }
    return souche;
}

std::string Fn_NomReplie(const std::string& nom) {
    std::string replie = Fn_NomFichier(nom);
    // Keeps a-z, 0-9 and bytes from 0xC0 up, which are the accented letters left unreplaced. The
    // '_' separators and every other sign are dropped.
    std::erase_if(replie, [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        const bool lettre =
            (octet >= 'a' && octet <= 'z') || (octet >= '0' && octet <= '9') || octet >= 0xC0;
        return !lettre;
    });
    return replie;
}

std::string Fn_TexteNouveauJoueur(const std::string& nom) {
    // The new record writes the name, then score 0, then level 1, each followed by a line end.
    return std::string(kCleNom) + nom + kFinLigne + kCleScore + "0" + kFinLigne + kCleCourant +
           "1" + kFinLigne;
}

std::string Fn_TexteSauvegarde(const std::string& nom, int courant, std::int32_t score) {
    // The save writes the level before the score, and no line end follows the score.
    return std::string(kCleNom) + nom + kFinLigne + kCleCourant + std::to_string(courant) +
           kFinLigne + kCleScore + std::to_string(score);
}

std::int16_t Fn_Entier16(const std::string& valeur) {
    return Fn_Arrondi<std::int16_t>(valeur);
}

std::int32_t Fn_Entier32(const std::string& valeur) {
    return Fn_Arrondi<std::int32_t>(valeur);
}
