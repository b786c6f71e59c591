// Reading a class list, and the names of the pupils' records.
#include "liste_eleves.hpp"

#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "lecture_bornee.hpp"
#include "systeme_fichiers.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace {

// The UTF-8 byte order mark. It is skipped before the encoding is judged, and a file holding only
// it counts as empty.
constexpr std::string_view kMarqueUtf8 = "\xEF\xBB\xBF";

// The four columns an extraction is read for; Prenom is the only one required.
enum class Colonne { Prenom, Nom, NomUsage, Classe };

// One accepted heading for a column. A column can have several, and Fn_Colonne takes the first
// entry whose form matches.
struct FormeColonne {
    Colonne colonne;
    std::string_view forme; // folded by Fn_NomReplie, without "élève" at its end
};

// The headings of the columns read, as ONDE's versions and a spreadsheet's retyping
// write them ("Prénom élève", " Prénom ", "Nom d'usage élève", "Libellé classe"...).
constexpr std::array<FormeColonne, 10> kFormes{{
    {Colonne::Prenom, "prenom"},
    {Colonne::Prenom, "premierprenom"},
    {Colonne::Nom, "nom"},
    {Colonne::Nom, "nomdefamille"},
    {Colonne::Nom, "nomdenaissance"},
    {Colonne::NomUsage, "nomdusage"},
    {Colonne::NomUsage, "nomusage"},
    {Colonne::Classe, "libelleclasse"},
    {Colonne::Classe, "libelledelaclasse"},
    {Colonne::Classe, "classe"},
}};

// The error prefix, with the 1-based number of the line. Lines are counted after the byte order
// mark, and a CR LF counts once.
std::string Fn_Ligne(int numero) {
    return "ligne " + std::to_string(numero) + " : ";
}

// The heading is folded, then loses one ending: "deleleve" is tried first, then "eleve". Trying
// the longer ending first keeps "del" from being left behind. An ending that is the whole heading
// stays, so a heading of only "élève" matches nothing.
std::optional<Colonne> Fn_Colonne(const std::string& titre) {
    std::string forme = Fn_NomReplie(titre);
    for (const std::string_view eleve : {"deleleve", "eleve"}) {
        if (forme.size() > eleve.size() && forme.ends_with(eleve)) {
            forme.resize(forme.size() - eleve.size());
            break;
        }
    }
    const auto trouvee = std::find_if(kFormes.begin(), kFormes.end(),
                                      [&forme](const FormeColonne& f) { return f.forme == forme; });
    return trouvee == kFormes.end() ? std::nullopt : std::optional(trouvee->colonne);
}

// Why the bytes are no list at all; empty when they may be one.
std::string Fn_DefautFichier(const std::string& octets) {
    // Container files and UTF-16 marks are sorted out first. UTF-16 text is full of zero bytes,
    // which the control test below would otherwise report with a less helpful message.
    if (octets.starts_with("PK\x03\x04") || octets.starts_with("\xD0\xCF\x11\xE0")) {
        return "c'est un classeur ou une archive (.ods, .xlsx, .xls, .zip), pas une liste en "
               "texte : ouvrez-le dans votre tableur et enregistrez-le au format CSV, avec « ; » "
               "entre les colonnes.";
    }
    if (octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF")) {
        return "ce fichier est en UTF-16 : enregistrez-le en UTF-8 ou en ANSI (Windows-1252).";
    }
    // Tab, CR and LF are allowed; any other byte under 32, and DEL, mark a file that is not text.
    const bool controle = std::any_of(octets.begin(), octets.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return (octet < 32 && c != '\t' && c != '\n' && c != '\r') || octet == 0x7F;
    });
    if (controle) {
        return "ce n'est pas un fichier texte (il contient des octets de contrôle) : ce n'est "
               "pas une liste de classe.";
    }
    // Empty covers no bytes at all, only spaces and line ends, or the byte order mark alone.
    if (octets.find_first_not_of(" \t\r\n") == std::string::npos || octets == kMarqueUtf8) {
        return "ce fichier est vide.";
    }
    return {};
}

// "a\r\nb\rc\n" gives "a", "b", "c", since a final line end adds no empty line. "a\n\nb" keeps the
// empty middle line, so line numbers match an editor's.
std::vector<std::string_view> Fn_Lignes(std::string_view texte) {
    std::vector<std::string_view> lignes;
    while (!texte.empty()) {
        const auto fin = texte.find_first_of("\r\n");
        lignes.push_back(texte.substr(0, fin));
        if (fin == std::string_view::npos) {
            break;
        }
        // CR LF is one end of line; a lone CR or LF is one too.
        const bool crlf = texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n';
        texte.remove_prefix(fin + (crlf ? 2 : 1));
    }
    return lignes;
}

// A spreadsheet's empty row comes out as semicolons only, so it counts as blank.
bool Fn_EstBlanche(std::string_view ligne) {
    return ligne.find_first_not_of(" \t;") == std::string_view::npos;
}

// The fields of a line between its ";", a field in double quotes holding ";" or a
// doubled quote; nothing when a quote is left open or followed by more than ";".
std::optional<std::vector<std::string>> Fn_Champs(std::string_view ligne) {
    // `"Dupont; Jr";Léa;` gives "Dupont; Jr", "Léa" and an empty last field, and an empty line
    // gives one empty field. A quote counts only at a field's start; inside an unquoted field it
    // is plain text.
    std::vector<std::string> champs;
    std::size_t i = 0;
    while (true) {
        std::string champ;
        if (i < ligne.size() && ligne[i] == '"') {
            for (++i;; ++i) {
                if (i >= ligne.size()) {
                    return std::nullopt;
                }
                if (ligne[i] == '"' && (i + 1 >= ligne.size() || ligne[i + 1] != '"')) {
                    break;
                }
                // On a doubled quote, skip the first and keep the second.
                i += ligne[i] == '"' ? 1 : 0;
                champ += ligne[i];
            }
            // After the closing quote, only the line's end or a ";" may follow.
            if (++i < ligne.size() && ligne[i] != ';') {
                return std::nullopt;
            }
        } else {
            const auto fin = std::min(ligne.find(';', i), ligne.size());
            champ = std::string(ligne.substr(i, fin - i));
            i = fin;
        }
        champs.push_back(std::move(champ));
        if (i >= ligne.size()) {
            return champs;
        }
        ++i;
    }
}

// A field in Windows-1252 without the spaces around it; nothing when it holds a sign
// that Windows-1252 cannot.
std::optional<std::string> Fn_Texte(const std::string& champ, bool utf8) {
    // Only a UTF-8 file is converted; a Windows-1252 file's bytes are taken as they are.
    const auto texte = utf8 ? Fn_Utf8VersCp1252(champ) : std::optional(champ);
    return texte ? std::optional(Fn_NomSansBlancs(*texte)) : std::nullopt;
}

// Why a name cannot be a record's; empty when it can.
std::string Fn_DefautPrenom(const std::string& nom) {
    // FichierTropLong is not reported here; the import refuses it with a reason that names the
    // folder. The length limit counts Windows-1252 bytes, one per sign, for every name that gets
    // this far.
    switch (Fn_DefautNom(nom)) {
    case DefautNom::Vide:
        return "pas de prénom.";
    case DefautNom::SigneInvisible:
        return "un signe invisible (une tabulation, un caractère de contrôle) dans le nom.";
    case DefautNom::Crochet:
        return "« [ » ou « ] » dans le nom : les fiches du jeu ne peuvent pas les garder.";
    case DefautNom::FichierTropLong:
    case DefautNom::Aucun:
        break;
    }
    if (nom.size() > kLongueurNomMax) {
        return "« " + Fn_Cp1252VersUtf8(nom) + " » a plus de " + std::to_string(kLongueurNomMax) +
               " signes.";
    }
    return {};
}

constexpr const char* kIntraduisible =
    "un signe que le jeu ne peut pas écrire (hors de Windows-1252).";

void LisExtraction(const std::vector<std::string_view>& lignes, std::size_t premiere, bool utf8,
                   ListeEleves& liste) {
    // Line numbers are 1-based, and the heading's line is counted.
    const int numeroEntete = static_cast<int>(premiere) + 1;
    const auto entete = Fn_Champs(lignes[premiere]);
    if (!entete) {
        liste.erreurs.push_back(Fn_Ligne(numeroEntete) + "un guillemet n'est pas refermé.");
        return;
    }
    std::map<Colonne, std::size_t> colonnes;
    for (std::size_t i = 0; i < entete->size(); ++i) {
        const auto titre = Fn_Texte((*entete)[i], utf8);
        if (const auto colonne = titre ? Fn_Colonne(*titre) : std::nullopt) {
            // emplace keeps the first column of a kind when a heading repeats, as with "Nom" and
            // "Nom de famille" both present.
            colonnes.emplace(*colonne, i);
        }
    }
    if (!colonnes.contains(Colonne::Prenom)) {
        liste.erreurs.push_back(
            Fn_Ligne(numeroEntete) +
            "la première ligne ne nomme pas de colonne « Prénom élève » : ce n'est pas une "
            "extraction d'ONDE. Une liste simple a un prénom par ligne, sans « ; ».");
        return;
    }
    liste.parClasse = colonnes.contains(Colonne::Classe);
    // A line only needs to reach the last column read. With Prenom at index 2 and Nom at 0, 3
    // fields are enough, and unused trailing columns may be missing.
    std::size_t necessaires = 0;
    for (const auto& [colonne, rang] : colonnes) {
        necessaires = std::max(necessaires, rang + 1);
    }
    for (std::size_t i = premiere + 1; i < lignes.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        if (Fn_EstBlanche(lignes[i])) {
            continue;
        }
        const auto champs = Fn_Champs(lignes[i]);
        if (!champs) {
            liste.erreurs.push_back(Fn_Ligne(numero) + "un guillemet n'est pas refermé.");
            continue;
        }
        if (champs->size() < necessaires) {
            liste.erreurs.push_back(Fn_Ligne(numero) + std::to_string(champs->size()) +
                                    " colonne(s) au lieu de " + std::to_string(entete->size()) +
                                    " : chaque ligne d'une extraction a les colonnes de la "
                                    "première.");
            continue;
        }
        EleveListe eleve{numero, {}, {}, {}, {}};
        const std::array<std::pair<Colonne, std::string*>, 4> cibles{{
            {Colonne::Prenom, &eleve.prenom},
            {Colonne::Nom, &eleve.nom},
            {Colonne::NomUsage, &eleve.nomUsage},
            {Colonne::Classe, &eleve.classe},
        }};
        // Every target is still filled, but one field outside Windows-1252 refuses the whole line.
        bool traduit = true;
        for (const auto& [colonne, cible] : cibles) {
            if (const auto rang = colonnes.find(colonne); rang != colonnes.end()) {
                const auto texte = Fn_Texte((*champs)[rang->second], utf8);
                traduit = traduit && texte.has_value();
                *cible = texte.value_or(std::string());
            }
        }
        std::string defaut = traduit ? Fn_DefautPrenom(eleve.prenom) : kIntraduisible;
        // When the list has a class column, each pupil must name a class.
        if (defaut.empty() && liste.parClasse && eleve.classe.empty()) {
            defaut = "pas de classe (la colonne « Libellé classe » est vide).";
        }
        if (!defaut.empty()) {
            liste.erreurs.push_back(Fn_Ligne(numero) + defaut);
            continue;
        }
        liste.eleves.push_back(std::move(eleve));
    }
}

void LisListeSimple(const std::vector<std::string_view>& lignes, std::size_t premiere, bool utf8,
                    ListeEleves& liste) {
    // Each line is one first name, taken whole once trimmed.
    for (std::size_t i = premiere; i < lignes.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        const auto prenom = Fn_Texte(std::string(lignes[i]), utf8);
        if (!prenom) {
            liste.erreurs.push_back(Fn_Ligne(numero) + kIntraduisible);
            continue;
        }
        // A heading over the names, as a spreadsheet's column gives it.
        const bool titre = i == premiere && Fn_Colonne(*prenom) == Colonne::Prenom;
        // Only the first non-blank line can be such a heading; a "Prénom" further down is read as
        // a name. Lines empty after trimming are skipped.
        if (prenom->empty() || titre) {
            continue;
        }
        if (const std::string defaut = Fn_DefautPrenom(*prenom); !defaut.empty()) {
            liste.erreurs.push_back(Fn_Ligne(numero) + defaut);
            continue;
        }
        liste.eleves.push_back({numero, *prenom, {}, {}, {}});
    }
}

// The first `lettres` letters of a family name as a name's end: "MARTIN", 3: "Mar".
std::string Fn_DebutDuNom(const std::string& famille, std::size_t lettres) {
    // Letters are Windows-1252 bytes. The first letter keeps its case, the rest are lowered, and
    // the blanks around are then dropped: "LE GALL" with 3 gives "LE ", then "Le ", then "Le".
    std::string debut = famille.substr(0, lettres);
    if (debut.size() > 1) {
        debut = debut.front() + Fn_MinusculesCp1252(debut.substr(1));
    }
    return Fn_NomSansBlancs(debut);
}

std::string Fn_NumerosDeLignes(const NomsClasse& noms, const std::vector<std::size_t>& membres) {
    std::string lignes;
    for (const auto m : membres) {
        // The group's line numbers, as "3, 7", for the messages.
        lignes += (lignes.empty() ? "" : ", ") + std::to_string(noms.eleves[m].ligne);
    }
    return lignes;
}

// The names of pupils whose first names share a record file, each with as many
// letters of their family name as it takes to differ from the others.
void Departage(NomsClasse& noms, const std::vector<std::size_t>& membres) {
    // The usage name wins over the birth name when it is given.
    std::vector<std::string> familles;
    for (const auto m : membres) {
        const EleveListe& eleve = noms.eleves[m];
        familles.push_back(eleve.nomUsage.empty() ? eleve.nom : eleve.nomUsage);
    }
    // Without a family name for every member, none can be told apart. Each member gets an error
    // and keeps an empty name, so Fn_NomsClasse's final check skips it.
    if (std::any_of(familles.begin(), familles.end(), [](const auto& f) { return f.empty(); })) {
        for (const auto m : membres) {
            noms.erreurs.push_back(
                Fn_Ligne(noms.eleves[m].ligne) + "plusieurs élèves s'appellent « " +
                Fn_Cp1252VersUtf8(noms.eleves[m].prenom) + " » (lignes " +
                Fn_NumerosDeLignes(noms, membres) +
                ") et la liste ne donne pas leur nom : ajoutez-y l'initiale du nom (« " +
                Fn_Cp1252VersUtf8(noms.eleves[m].prenom) + " M »).");
        }
        return;
    }
    // Each member starts at one letter. At every round, a member still sharing a file gains a
    // letter while its family name has more. Léa Martin and Léa Moreau are both "Léa M", then
    // become "Léa Ma" and "Léa Mo", two files, and the loop returns.
    std::vector<std::size_t> lettres(membres.size(), 1);
    while (true) {
        std::map<std::string, std::vector<std::size_t>> parFichier;
        for (std::size_t i = 0; i < membres.size(); ++i) {
            noms.noms[membres[i]] =
                noms.eleves[membres[i]].prenom + " " + Fn_DebutDuNom(familles[i], lettres[i]);
            parFichier[Fn_NomFichier(noms.noms[membres[i]])].push_back(i);
        }
        bool avance = false;
        for (const auto& [fichier, memes] : parFichier) {
            for (const auto i : memes) {
                if (memes.size() > 1 && lettres[i] < familles[i].size()) {
                    ++lettres[i];
                    avance = true;
                }
            }
        }
        // All files differ when there are as many of them as members.
        if (parFichier.size() == membres.size()) {
            return;
        }
        // No one could gain a letter, so names are used up and some still clash. Letters are
        // bounded by the family names' lengths, so this round always comes if the names never
        // part.
        if (!avance) {
            break;
        }
    }
    // Every member of the group is reported, not only those still alike.
    for (const auto m : membres) {
        noms.erreurs.push_back(Fn_Ligne(noms.eleves[m].ligne) +
                               "même prénom et même nom qu'un autre élève de la classe (lignes " +
                               Fn_NumerosDeLignes(noms, membres) +
                               ") : le jeu ne peut pas les distinguer.");
    }
}

} // namespace

// A file fault stops at once with its one error. Otherwise the first non-blank line decides the
// reading. A ";" in it makes the file an extraction with that line as heading; without one, the
// file is a simple list starting there.
ListeEleves Fn_ListeEleves(const std::string& octets) {
    ListeEleves liste;
    if (std::string defaut = Fn_DefautFichier(octets); !defaut.empty()) {
        liste.erreurs.push_back(std::move(defaut));
        return liste;
    }
    std::string_view texte = octets;
    if (texte.starts_with(kMarqueUtf8)) {
        texte.remove_prefix(kMarqueUtf8.size());
    }
    // ONDE's files come in either encoding, and a spreadsheet may have saved it again.
    const bool utf8 = Fn_EstUtf8(std::string(texte));
    const auto lignes = Fn_Lignes(texte);
    const auto premiere = static_cast<std::size_t>(
        std::find_if(lignes.begin(), lignes.end(),
                     [](std::string_view l) { return !Fn_EstBlanche(l); }) -
        lignes.begin());
    if (lignes[premiere].find(';') != std::string_view::npos) {
        LisExtraction(lignes, premiere, utf8, liste);
    } else {
        LisListeSimple(lignes, premiere, utf8, liste);
    }
    // A file that gave neither pupils nor errors still reports why nothing came of it.
    if (liste.eleves.empty() && liste.erreurs.empty()) {
        liste.erreurs.push_back("aucun élève dans ce fichier.");
    }
    return liste;
}

// Exact duplicates, with the same first, family and usage names, are dropped and the first is
// kept, so a pupil listed twice counts once.
NomsClasse Fn_NomsClasse(const std::vector<EleveListe>& eleves) {
    NomsClasse noms;
    for (const auto& eleve : eleves) {
        const bool dejaVu =
            std::any_of(noms.eleves.begin(), noms.eleves.end(), [&eleve](const EleveListe& e) {
                return e.prenom == eleve.prenom && e.nom == eleve.nom &&
                       e.nomUsage == eleve.nomUsage;
            });
        if (!dejaVu) {
            noms.eleves.push_back(eleve);
        }
    }
    noms.noms.resize(noms.eleves.size());
    // Pupils are grouped by their first name's file name, not by the name itself, since two names
    // can differ yet share a file. A group of one keeps the bare first name; larger groups get
    // family letters.
    std::map<std::string, std::vector<std::size_t>> parFichier;
    for (std::size_t i = 0; i < noms.eleves.size(); ++i) {
        parFichier[Fn_NomFichier(noms.eleves[i].prenom)].push_back(i);
    }
    for (const auto& [fichier, membres] : parFichier) {
        if (membres.size() == 1) {
            noms.noms[membres.front()] = noms.eleves[membres.front()].prenom;
        } else {
            Departage(noms, membres);
        }
    }
    // The final names are checked again, since added letters can push one past the length limit.
    // Names left empty were already reported by Departage.
    for (std::size_t i = 0; i < noms.noms.size(); ++i) {
        if (noms.noms[i].empty()) {
            continue;
        }
        if (const std::string defaut = Fn_DefautPrenom(noms.noms[i]); !defaut.empty()) {
            noms.erreurs.push_back(Fn_Ligne(noms.eleves[i].ligne) + defaut);
        }
    }
    return noms;
}

ListeLue Fn_LisListeEleves(const std::string& fichier) {
    // Links are followed, and the read is bounded by kTailleListeMax.
    const Lecture lu = Fn_LitFichierRegulier(fichier, kTailleListeMax, Liens::Suivis);
    if (lu.issue == IssueLecture::Absent) {
        return {IssueListe::Absente, {}, fichier + " : ce fichier n'existe pas."};
    }
    // A file that is too large is recognized by its reason matching Fn_TropGrand's text, and is
    // answered apart from other read failures.
    if (lu.issue == IssueLecture::Illisible && lu.raison == Fn_TropGrand(kTailleListeMax)) {
        return {IssueListe::TropGrande,
                {},
                fichier + " : ce fichier est bien trop grand pour une liste de classe (plus de "
                          "4 Mo) : rien n'a été changé."};
    }
    if (lu.issue == IssueLecture::Illisible) {
        return {IssueListe::Illisible,
                {},
                fichier + " : ce fichier ne peut pas être lu (" + lu.raison + ")."};
    }
    return {IssueListe::Lue, Fn_ListeEleves(lu.octets)};
}
