// A pupil's journal: its lines, its writing within its bound, and its reading.
#include "journal.hpp"

#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

struct NomGenre {
    GenreEvenement genre;
    std::string_view nom;
};

constexpr std::array<NomGenre, 5> kGenres{{
    {GenreEvenement::Debut, "debut"},
    {GenreEvenement::Reussite, "reussite"},
    {GenreEvenement::Echec, "echec"},
    {GenreEvenement::Indice, "indice"},
    {GenreEvenement::Sortie, "sortie"},
}};

// Seconds on one level past a century are not a game's.
constexpr std::int64_t kSecondesMax = std::int64_t{100} * 366 * 24 * 3600;

std::string_view Fn_NomGenre(GenreEvenement genre) {
    for (const auto& g : kGenres) {
        if (g.genre == genre) {
            return g.nom;
        }
    }
    return {};
}

template <typename Entier>
std::optional<Entier> Fn_Entier(std::string_view texte, Entier min, Entier max) {
    Entier valeur{};
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() ||
        valeur < min || valeur > max) {
        return std::nullopt;
    }
    return valeur;
}

// The fields of a line between its semicolons.
std::vector<std::string_view> Fn_Champs(std::string_view ligne) {
    std::vector<std::string_view> champs;
    while (true) {
        const auto fin = ligne.find(';');
        champs.push_back(ligne.substr(0, fin));
        if (fin == std::string_view::npos) {
            return champs;
        }
        ligne.remove_prefix(fin + 1);
    }
}

// The journal's last events within half its bound, when it has grown past it.
// False when it cannot be read or rewritten.
bool Raccourcit(const std::string& chemin) {
    const Lecture lu = Fn_LitFichierRegulier(chemin, kGenreJournal);
    if (lu.issue != IssueLecture::Lu) {
        return false;
    }
    const auto evenements = Fn_EvenementsDuTexte(lu.octets);
    std::vector<std::string> lignes;
    std::size_t taille = 0;
    for (auto it = evenements.rbegin(); it != evenements.rend(); ++it) {
        std::string ligne = Fn_LigneJournal(*it);
        if (taille + ligne.size() > kBorneJournal / 2) {
            break;
        }
        taille += ligne.size();
        lignes.push_back(std::move(ligne));
    }
    std::string texte;
    texte.reserve(taille);
    for (auto it = lignes.rbegin(); it != lignes.rend(); ++it) {
        texte += *it;
    }
    return Fn_RemplaceFichier(chemin, texte).reussi;
}

enum class IssueEcriture { Ecrite, AEcrireACote, Perdue };

// The line appended to the file at that name, or where it must go instead: a disk
// that refuses it here would refuse it aside too.
IssueEcriture Fn_Ajoute(const std::string& chemin, const std::string& ligne) {
    switch (Fn_AjouteLigne(chemin, ligne, kBorneJournal).issue) {
    case IssueAjoutLigne::Ajoutee:
        return IssueEcriture::Ecrite;
    case IssueAjoutLigne::Refusee:
        return IssueEcriture::AEcrireACote;
    case IssueAjoutLigne::Echec:
        return IssueEcriture::Perdue;
    case IssueAjoutLigne::TropLong:
        break;
    }
    // Too large to be read back: not a journal of ours any more.
    if (!Raccourcit(chemin)) {
        return IssueEcriture::AEcrireACote;
    }
    return Fn_AjouteLigne(chemin, ligne, kBorneJournal).issue == IssueAjoutLigne::Ajoutee
               ? IssueEcriture::Ecrite
               : IssueEcriture::Perdue;
}

} // namespace

std::string Fn_LigneJournal(const Evenement& evenement) {
    return Fn_TexteMoment(evenement.quand) + ';' + std::to_string(evenement.niveau) + ';' +
           std::string(Fn_NomGenre(evenement.genre)) + ';' + std::to_string(evenement.fausses) +
           ';' + std::to_string(evenement.secondes) + '\n';
}

std::optional<Evenement> Fn_EvenementDeLigne(std::string_view ligne) {
    if (ligne.ends_with('\r')) {
        ligne.remove_suffix(1);
    }
    const auto champs = Fn_Champs(ligne);
    if (champs.size() != 5) {
        return std::nullopt;
    }
    const auto quand = Fn_LitMoment(champs[0]);
    const auto niveau = Fn_Entier(champs[1], 0, 999);
    const auto genre = std::find_if(kGenres.begin(), kGenres.end(),
                                    [&](const NomGenre& g) { return g.nom == champs[2]; });
    const auto fausses = Fn_Entier(champs[3], 0, 99);
    const auto secondes = Fn_Entier<std::int64_t>(champs[4], 0, kSecondesMax);
    if (!quand || !niveau || genre == kGenres.end() || !fausses || !secondes) {
        return std::nullopt;
    }
    return Evenement{*quand, *niveau, genre->genre, *fausses, *secondes};
}

std::vector<Evenement> Fn_EvenementsDuTexte(std::string_view texte) {
    std::vector<Evenement> evenements;
    while (!texte.empty()) {
        const auto fin = texte.find('\n');
        if (auto evenement = Fn_EvenementDeLigne(texte.substr(0, fin))) {
            evenements.push_back(*evenement);
        }
        if (fin == std::string_view::npos) {
            break;
        }
        texte.remove_prefix(fin + 1);
    }
    return evenements;
}

std::int64_t Fn_SecondesSurNiveau(const std::vector<Evenement>& evenements, int niveau) {
    const auto dernier = std::find_if(evenements.rbegin(), evenements.rend(),
                                      [niveau](const Evenement& e) { return e.niveau == niveau; });
    if (dernier == evenements.rend() || dernier->genre == GenreEvenement::Reussite) {
        return 0;
    }
    return dernier->secondes;
}

void Fusionne(std::vector<Evenement>& evenements, const std::vector<Evenement>& autres) {
    evenements.insert(evenements.end(), autres.begin(), autres.end());
    std::stable_sort(
        evenements.begin(), evenements.end(),
        [](const Evenement& a, const Evenement& b) { return a.quand.instant < b.quand.instant; });
}

Journal::Journal(const std::string& dossier, const std::string& fichierFiche)
    : m_chemins{Fn_CheminFichier(dossier, Fn_NomJournal(fichierFiche, PlaceJournal::Principale)),
                Fn_CheminFichier(dossier, Fn_NomJournal(fichierFiche, PlaceJournal::ACote))} {}

void Journal::ecrit(const Evenement& evenement) const {
    const std::string ligne = Fn_LigneJournal(evenement);
    for (const auto& chemin : m_chemins) {
        if (Fn_Ajoute(chemin, ligne) != IssueEcriture::AEcrireACote) {
            return;
        }
    }
}

std::vector<Evenement> Journal::evenements() const {
    std::vector<Evenement> evenements;
    for (const auto& chemin : m_chemins) {
        Fusionne(evenements,
                 Fn_EvenementsDuTexte(Fn_LitFichierRegulier(chemin, kGenreJournal).octets));
    }
    return evenements;
}

void Journal::efface() const {
    for (const auto& chemin : m_chemins) {
        EffaceFichier(chemin);
    }
}
