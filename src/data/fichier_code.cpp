// The scrambled one-line file store.
#include "fichier_code.hpp"

#include "cle_donnees.hpp"
#include "crypte.hpp"
#include "fiche_joueur.hpp"
#include "texte_balise.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int kEssaisNomProvisoire = 16;
constexpr std::size_t kLettresAleatoires = 12;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// What a temporary name adds to the record's: a dot, the letters and ".part".
constexpr std::size_t kSuffixeProvisoire = 1 + kLettresAleatoires + 5;

// Twelve letters or digits from the system's random source (71 bits): the name
// must be unknown to a classmate before it exists, so no seed of ours is used.
std::string Fn_LettresAleatoires() {
    std::array<unsigned char, kLettresAleatoires> octets{};
    if (!Fn_OctetsAleatoires(octets)) {
        return {};
    }
    std::string lettres;
    for (const unsigned char o : octets) {
        lettres += kAlphabet[o % kAlphabet.size()];
    }
    return lettres;
}

struct Provisoire {
    FichierNeuf fichier;
    std::string chemin;
    bool cree = false;
};

// A new file beside the record, made by this call and by no one else.
Provisoire Fn_CreeProvisoire(const std::string& chemin) {
    Provisoire provisoire;
    for (int essai = 0; essai < kEssaisNomProvisoire; ++essai) {
        const std::string lettres = Fn_LettresAleatoires();
        if (lettres.empty()) {
            provisoire.fichier.raison = "pas de source de hasard";
            return provisoire;
        }
        provisoire.chemin = chemin + "." + lettres + kExtensionProvisoire;
        provisoire.fichier = Fn_CreeFichierNeuf(provisoire.chemin);
        provisoire.cree = provisoire.fichier.poignee >= 0;
        if (provisoire.cree || !provisoire.fichier.nomPris) {
            return provisoire;
        }
    }
    return provisoire;
}

// The temporary file written whole and on the disk, still under its own name, and
// checked to be this call's own: in a folder every account may write, another one
// could have put something else at its name. Empty when it is ready, else the reason.
std::string Fn_PrepareProvisoire(Provisoire& provisoire, const std::string& octets) {
    if (!provisoire.cree) {
        return provisoire.fichier.raison;
    }
    std::string raison = Fn_TermineFichierNeuf(provisoire.fichier, octets);
    if (raison.empty() && !Fn_EstCeFichier(provisoire.chemin, provisoire.fichier.identite)) {
        // Nothing to remove: the name is no longer this save's file.
        return "le fichier provisoire " + provisoire.chemin + " a été remplacé";
    }
    return raison;
}

// Only this save's own file is removed, never what another account put in its place.
void RetireProvisoire(const Provisoire& provisoire) {
    if (provisoire.cree && Fn_EstCeFichier(provisoire.chemin, provisoire.fichier.identite)) {
        Retire(provisoire.chemin);
    }
}

// Exactly what Fn_CreeProvisoire names: a record's or a journal's name, a dot,
// twelve letters or digits, ".part".
bool Fn_EstNomProvisoire(std::string_view nom) {
    const std::string_view extension = kExtensionProvisoire;
    if (nom.size() <= kSuffixeProvisoire || !nom.ends_with(extension)) {
        return false;
    }
    const std::string_view lettres =
        nom.substr(nom.size() - extension.size() - kLettresAleatoires, kLettresAleatoires);
    const std::string_view fiche = nom.substr(0, nom.size() - kSuffixeProvisoire);
    return nom[fiche.size()] == '.' &&
           std::all_of(lettres.begin(), lettres.end(),
                       [](char c) { return kAlphabet.find(c) != std::string_view::npos; }) &&
           (Fn_EstNomDeFiche(std::string(fiche)) || Fn_EstNomDeJournal(std::string(fiche)));
}

// A record's bytes: its scrambled line.
std::string Fn_Stocke(const std::string& clair) {
    return Fn_Crypte(clair, Fn_CleDonnees()) + kFinLigne;
}

} // namespace

ResultatEcriture Fn_RemplaceFichier(const std::string& chemin, const std::string& octets) {
    Provisoire provisoire = Fn_CreeProvisoire(chemin);
    std::string raison = Fn_PrepareProvisoire(provisoire, octets);
    if (raison.empty() &&
        Fn_Renomme(provisoire.chemin, chemin, true, raison) == IssueRenommage::Fait) {
        return {};
    }
    RetireProvisoire(provisoire);
    return {false, raison};
}

ResultatEcriture EcritFichierCode(const std::string& chemin, const std::string& clair) {
    return Fn_RemplaceFichier(chemin, Fn_Stocke(clair));
}

ResultatNouvelleFiche CreeFichierCode(const std::string& chemin, const std::string& clair) {
    // Written whole aside first, as every save: the name appears with its record in it.
    Provisoire provisoire = Fn_CreeProvisoire(chemin);
    std::string raison = Fn_PrepareProvisoire(provisoire, Fn_Stocke(clair));
    IssueRenommage issue = IssueRenommage::Echec;
    if (raison.empty()) {
        issue = Fn_Renomme(provisoire.chemin, chemin, false, raison);
        if (issue == IssueRenommage::Fait) {
            return {};
        }
    }
    RetireProvisoire(provisoire);
    return {issue == IssueRenommage::NomPris ? IssueCreation::NomPris : IssueCreation::Echec,
            raison};
}

Lecture Fn_LectureFichierCode(const std::string& chemin, GenreFichier genre) {
    Lecture lu = Fn_LitFichierRegulier(chemin, genre);
    if (lu.issue == IssueLecture::Lu) {
        lu.octets = Fn_TexteDesOctets(lu.octets);
    }
    return lu;
}

std::string Fn_TexteDesOctets(const std::string& octets) {
    // Only the first line holds the scrambled text.
    return Fn_Decrypte(octets.substr(0, octets.find_first_of("\r\n")), Fn_CleDonnees());
}

std::string Fn_LitFichierCode(const std::string& chemin, GenreFichier genre) {
    return Fn_LectureFichierCode(chemin, genre).octets;
}

std::size_t Fn_LongueurNomFicheMax(const std::string& dossier) {
    const std::size_t place =
        std::min(Fn_LongueurNomMax(dossier),
                 Fn_LongueurCheminMax() - std::min(dossier.size(), Fn_LongueurCheminMax()));
    return place > kSuffixeProvisoire ? place - kSuffixeProvisoire : 0;
}

void EffaceProvisoiresAbandonnes(const std::string& dossier,
                                 std::chrono::system_clock::time_point maintenant) {
    Fn_RetireEntrees(dossier, Fn_EstNomProvisoire, [maintenant](const EntreeDossier& entree) {
        return entree.reguliere && entree.aCeCompte &&
               maintenant - entree.modification > kAgeProvisoireAbandonne;
    });
}
