// A pupil's journal: its lines, its writing within its bound, and its reading.
#include "journal.hpp"

#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "systeme_fichiers.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

namespace {

struct NomGenre {
    GenreEvenement genre;
    std::string_view nom;
};

// These names are the third field of each line, one per kind. Renaming one makes the older lines
// with it unreadable, so they are skipped.
constexpr std::array<NomGenre, 8> kGenres{{
    {GenreEvenement::Debut, "debut"},
    {GenreEvenement::Reussite, "reussite"},
    {GenreEvenement::Echec, "echec"},
    {GenreEvenement::Indice, "indice"},
    {GenreEvenement::Sortie, "sortie"},
    {GenreEvenement::Pause, "pause"},
    {GenreEvenement::Reprise, "reprise"},
    {GenreEvenement::Niveau, "niveau"},
}};

// Seconds on one level past a century are not a game's.
constexpr std::int64_t kSecondesMax = std::int64_t{100} * 366 * 24 * 3600;

std::string_view Fn_NomGenre(GenreEvenement genre) {
    for (const auto& g : kGenres) {
        if (g.genre == genre) {
            return g.nom;
        }
    }
    // A kind missing from the table is written with an empty name, which no entry matches, so that
    // line is skipped when read back.
    return {};
}

template <typename Entier>
std::optional<Entier> Fn_Entier(std::string_view texte, Entier min, Entier max) {
    Entier valeur{};
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // Rejects empty text, a trailing character ("12x"), an overflow and any value out of range. A
    // sign is accepted, so "-1" parses but then fails min 0.
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() ||
        valeur < min || valeur > max) {
        return std::nullopt;
    }
    return valeur;
}

// The fields of a line between its semicolons.
std::vector<std::string_view> Fn_Champs(std::string_view ligne) {
    // Every semicolon splits: "a;b;" gives three fields, the last one empty. A line with no
    // semicolon gives one field.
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
    // Reads within kGenreJournal's 256 KB, above kBorneJournal's 192 KB, so a journal refused as
    // too long to append to can still be read here.
    const Lecture lu = Fn_LitFichierRegulier(chemin, kGenreJournal);
    if (lu.issue != IssueLecture::Lu) {
        return false;
    }
    const auto evenements = Fn_EvenementsDuTexte(lu.octets);
    std::vector<std::string> lignes;
    std::size_t taille = 0;
    // Goes from the newest event back, keeping whole lines while they total at most kBorneJournal
    // / 2 = 98,304 bytes, about 2,180 lines of 45 bytes. Lines are rebuilt from parsed events, so
    // unreadable ones are dropped. They are then reversed back into file order.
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
    // Written aside and then renamed into place, as a record is, so a crash leaves either the old
    // journal or the shortened one.
    return Fn_RemplaceFichier(chemin, texte).reussi;
}

// Ecrite and Perdue make ecrit stop. AEcrireACote makes it try the next name.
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
        // A journal that cannot be read and shortened sends the event to the name aside.
        return IssueEcriture::AEcrireACote;
    }
    // Only one retry after shortening: if that fails, the event is lost rather than written aside.
    return Fn_AjouteLigne(chemin, ligne, kBorneJournal).issue == IssueAjoutLigne::Ajoutee
               ? IssueEcriture::Ecrite
               : IssueEcriture::Perdue;
}

} // namespace

std::string Fn_LigneJournal(const Evenement& evenement) {
    // The fields are in the order Fn_EvenementDeLigne expects, ending with LF alone, as in the
    // journal's own example line.
    return Fn_TexteMoment(evenement.quand) + ';' + std::to_string(evenement.niveau) + ';' +
           std::string(Fn_NomGenre(evenement.genre)) + ';' + std::to_string(evenement.fausses) +
           ';' + std::to_string(evenement.secondes) + '\n';
}

std::optional<Evenement> Fn_EvenementDeLigne(std::string_view ligne) {
    // One CR is dropped, so a line ending in CR LF still parses.
    if (ligne.ends_with('\r')) {
        ligne.remove_suffix(1);
    }
    const auto champs = Fn_Champs(ligne);
    // Exactly five fields: a line with an extra semicolon is skipped whole.
    if (champs.size() != 5) {
        return std::nullopt;
    }
    const auto quand = Fn_LitMoment(champs[0]);
    const auto niveau = Fn_Entier(champs[1], 0, 999);
    const auto genre = std::find_if(kGenres.begin(), kGenres.end(),
                                    [&](const NomGenre& g) { return g.nom == champs[2]; });
    const auto fausses = Fn_Entier(champs[3], 0, 99);
    // kSecondesMax is 100 × 366 × 24 × 3600 = 3,162,240,000, beyond a 32-bit int's range, hence
    // int64_t.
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
        // Each line is judged alone, so one bad line never loses the rest. A last line without LF
        // is still read.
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
    // Only the last event on that level counts, since its seconds are already a running total. A
    // last "echec" at 340 gives 340; one at 90,000 gives 86,400; a last "reussite" gives 0.
    const auto dernier = std::find_if(evenements.rbegin(), evenements.rend(),
                                      [niveau](const Evenement& e) { return e.niveau == niveau; });
    if (dernier == evenements.rend() || dernier->genre == GenreEvenement::Reussite) {
        return 0;
    }
    return std::min(dernier->secondes, kSecondesNiveauMax);
}

JournalRetenu Fn_JournalRetenu(const std::vector<NomJournalLu>& noms, const Compte& proprietaire,
                               bool partage, std::chrono::system_clock::time_point maintenant) {
    JournalRetenu retenu;
    const auto futur = [limite = maintenant + kAvanceHorlogeMax](const Evenement& e) {
        return e.quand.instant > limite;
    };
    std::vector<std::shared_ptr<const std::vector<Evenement>>> gardes;
    for (const auto& lu : noms) {
        // An empty owner means the file could not be opened: such a name is not called foreign.
        if (partage && !lu.proprietaire.empty() && lu.proprietaire != proprietaire) {
            retenu.etrangers.push_back(lu.nom);
            continue;
        }
        if (!lu.evenements || lu.evenements->empty()) {
            continue;
        }
        const auto futurs = std::count_if(lu.evenements->begin(), lu.evenements->end(), futur);
        if (futurs == 0) {
            // A name with no future event is kept as its shared vector, uncopied. Only a name with
            // future events gets a filtered copy.
            gardes.push_back(lu.evenements);
            continue;
        }
        retenu.futurs += static_cast<int>(futurs);
        auto dates = std::make_shared<std::vector<Evenement>>();
        std::remove_copy_if(lu.evenements->begin(), lu.evenements->end(),
                            std::back_inserter(*dates), futur);
        gardes.push_back(std::move(dates));
    }
    // With one name kept, its events are returned as they are, in file order and not sorted. With
    // none or several, a new merged vector is built, which is empty for none.
    if (gardes.size() == 1) {
        retenu.evenements = gardes.front();
        return retenu;
    }
    auto fusion = std::make_shared<std::vector<Evenement>>();
    for (const auto& garde : gardes) {
        Fusionne(*fusion, *garde);
    }
    retenu.evenements = std::move(fusion);
    return retenu;
}

void Fusionne(std::vector<Evenement>& evenements, const std::vector<Evenement>& autres) {
    evenements.insert(evenements.end(), autres.begin(), autres.end());
    // The stable sort keeps each file's order for equal moments and puts the events already held
    // before the ones added.
    std::stable_sort(
        evenements.begin(), evenements.end(),
        [](const Evenement& a, const Evenement& b) { return a.quand.instant < b.quand.instant; });
}

// ecrit relies on this order: the journal's own name first, then the one aside.
Journal::Journal(const std::string& dossier, const std::string& fichierFiche)
    : m_dossier(dossier), m_noms{Fn_NomJournal(fichierFiche, PlaceJournal::Principale),
                                 Fn_NomJournal(fichierFiche, PlaceJournal::ACote)} {}

void Journal::ecrit(const Evenement& evenement) const {
    const std::string ligne = Fn_LigneJournal(evenement);
    for (const auto& nom : m_noms) {
        // Moves on only for AEcrireACote: an event written, or lost on a failing disk, is never
        // written aside too.
        if (Fn_Ajoute(Fn_CheminFichier(m_dossier, nom), ligne) != IssueEcriture::AEcrireACote) {
            return;
        }
    }
}

std::vector<Evenement> Journal::evenements() const {
    const CompteCourant courant = Fn_CompteCourant();
    std::vector<Evenement> evenements;
    for (const auto& lu : noms()) {
        // noms() always gives a non-null events vector, so the dereference below is valid even for
        // a name that could not be read.
        if (lu.proprietaire.empty() || lu.proprietaire == courant.compte ||
            lu.proprietaire == courant.proprietaireDesFichiers) {
            Fusionne(evenements, *lu.evenements);
        }
    }
    return evenements;
}

std::vector<NomJournalLu> Journal::noms() const {
    std::vector<NomJournalLu> noms;
    for (const auto& nom : m_noms) {
        // A read that fails gives no bytes, so that name has an empty but non-null events vector.
        Lecture lu = Fn_LitFichierRegulier(Fn_CheminFichier(m_dossier, nom), kGenreJournal);
        noms.push_back(
            {nom, std::make_shared<const std::vector<Evenement>>(Fn_EvenementsDuTexte(lu.octets)),
             std::move(lu.proprietaire)});
    }
    return noms;
}

void Journal::efface(const DossierOuvert& dossier) const {
    for (const auto& nom : m_noms) {
        // An empty folder prefix makes the path relative to `dossier`; only the name is converted.
        dossier.retireFichier(Fn_CheminFichier("", nom));
    }
}
