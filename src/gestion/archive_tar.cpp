// Writing and reading a plain tar.
#include "archive_tar.hpp"

#include <algorithm>
#include <cstdio>

namespace {

// Every header and every member's data take whole blocks of this size.
constexpr std::size_t kBloc = 512;

// Header fields: offset and width.
struct Champ {
    std::size_t debut;
    std::size_t largeur;
};
// Offsets and widths of the ustar header: name, mode, owner, group, size, modification time,
// checksum, type flag, magic with version, and name prefix.
constexpr Champ kNom{0, 100};
constexpr Champ kMode{100, 8};
constexpr Champ kProprietaire{108, 8};
constexpr Champ kGroupe{116, 8};
constexpr Champ kTaille{124, 12};
constexpr Champ kDate{136, 12};
constexpr Champ kSomme{148, 8};
constexpr Champ kGenre{156, 1};
constexpr Champ kMagie{257, 8};
constexpr Champ kPrefixe{345, 155};

// Text longer than the field is cut to its width; shorter text leaves the rest as it was, NUL in a
// fresh header.
void Ecrit(std::string& entete, Champ champ, std::string_view texte) {
    std::copy_n(texte.begin(), std::min(texte.size(), champ.largeur),
                entete.begin() + static_cast<std::ptrdiff_t>(champ.debut));
}

// A number in octal on width - 1 digits, then NUL.
void EcritOctal(std::string& entete, Champ champ, std::uint64_t valeur) {
    // Digits are written from the right; e.g. a size of 1000 in the 12-byte field gives
    // "00000001750", with the header's NUL after it.
    std::string chiffres(champ.largeur - 1, '0');
    for (auto it = chiffres.rbegin(); it != chiffres.rend() && valeur != 0; ++it, valeur /= 8) {
        *it = static_cast<char>('0' + valeur % 8);
    }
    Ecrit(entete, champ, chiffres);
}

// The sum of every header byte read as unsigned; writing and checking both go through here, so
// both treat the checksum field as eight spaces.
std::uint64_t Fn_Somme(std::string_view entete) {
    std::uint64_t somme = 0;
    for (std::size_t i = 0; i < entete.size(); ++i) {
        // The checksum's own field counts as spaces.
        const bool champSomme = i >= kSomme.debut && i < kSomme.debut + kSomme.largeur;
        somme += champSomme ? ' ' : static_cast<unsigned char>(entete[i]);
    }
    return somme;
}

std::string_view Fn_TexteDuChamp(std::string_view entete, Champ champ) {
    std::string_view texte = entete.substr(champ.debut, champ.largeur);
    // Stops at the first NUL, or takes the whole field when there is none.
    return texte.substr(0, std::min(texte.find('\0'), texte.size()));
}

// An octal field, spaces and NULs around it allowed; nothing for anything else.
bool Fn_LitOctal(std::string_view entete, Champ champ, std::uint64_t& valeur) {
    std::string_view texte = Fn_TexteDuChamp(entete, champ);
    // Leading and trailing spaces are trimmed; a field that is empty or all spaces gives false.
    const auto debut = texte.find_first_not_of(' ');
    const auto fin = texte.find_last_not_of(' ');
    if (debut == std::string_view::npos) {
        return false;
    }
    texte = texte.substr(debut, fin - debut + 1);
    valeur = 0;
    for (const char c : texte) {
        // Refuses a value before multiplying by 8 could overflow 64 bits.
        if (c < '0' || c > '7' || valeur > (std::uint64_t{1} << 60)) {
            return false;
        }
        valeur = valeur * 8 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

std::size_t Fn_ArrondiAuBloc(std::size_t taille) {
    // E.g. 1000 bytes round up to 1024; 512 stays 512, and 0 stays 0.
    return (taille + kBloc - 1) / kBloc * kBloc;
}

} // namespace

std::string Fn_Tar(const std::vector<MembreArchive>& membres) {
    std::string archive;
    for (const auto& membre : membres) {
        std::string entete(kBloc, '\0');
        // Names longer than kLongueurNomMembreMax are cut; the prefix field is never written.
        Ecrit(entete, kNom, membre.nom.substr(0, kLongueurNomMembreMax));
        EcritOctal(entete, kMode, 0644);
        EcritOctal(entete, kProprietaire, 0);
        EcritOctal(entete, kGroupe, 0);
        EcritOctal(entete, kTaille, membre.octets.size());
        EcritOctal(entete, kDate,
                   static_cast<std::uint64_t>(std::max<std::int64_t>(0, membre.modification)));
        Ecrit(entete, kGenre, "0");
        // The magic "ustar" with its NUL, then the version "00".
        Ecrit(entete, kMagie,
              std::string_view("ustar\0"
                               "00",
                               8));
        std::string somme(kSomme.largeur, '\0');
        // The checksum is six octal digits, the NUL snprintf ends them with, then a space; it is
        // summed while the field is still NUL, which Fn_Somme counts as spaces anyway.
        std::snprintf(somme.data(), somme.size(), "%06llo",
                      static_cast<unsigned long long>(Fn_Somme(entete)));
        somme[7] = ' ';
        Ecrit(entete, kSomme, somme);
        archive += entete;
        archive += membre.octets;
        // Pads the member's data with NULs up to the next block boundary.
        archive.resize(Fn_ArrondiAuBloc(archive.size()), '\0');
    }
    // The end: two empty blocks.
    archive.resize(archive.size() + 2 * kBloc, '\0');
    return archive;
}

ArchiveLue Fn_LitTar(std::string_view octets) {
    ArchiveLue lue;
    const std::string pasUneArchive = "ce n'est pas une archive de classe (tar) : ";
    std::size_t position = 0;
    while (true) {
        // Running out of bytes before an all-zero block is an error, an empty input included.
        if (position + kBloc > octets.size()) {
            lue.erreur = pasUneArchive + "elle s'arrête avant sa fin.";
            break;
        }
        const std::string_view entete = octets.substr(position, kBloc);
        // The first all-zero block ends the reading; a second end block is not looked for.
        if (entete.find_first_not_of('\0') == std::string_view::npos) {
            break;
        }
        std::uint64_t somme = 0;
        std::uint64_t taille = 0;
        std::uint64_t date = 0;
        // The checksum is verified before the size is trusted, and the size is bounded by the
        // bytes left after the header, so the data taken below stays within octets.
        if (!Fn_LitOctal(entete, kSomme, somme) || somme != Fn_Somme(entete) ||
            !Fn_LitOctal(entete, kTaille, taille) || taille > octets.size() - position - kBloc) {
            lue.erreur =
                pasUneArchive + "un en-tête est abîmé à l'octet " + std::to_string(position) + ".";
            break;
        }
        // The date's read is not required to succeed.
        Fn_LitOctal(entete, kDate, date);
        const char genre = entete[kGenre.debut];
        std::string nom(Fn_TexteDuChamp(entete, kNom));
        // A non-empty prefix is joined to the name with "/".
        if (const auto prefixe = Fn_TexteDuChamp(entete, kPrefixe); !prefixe.empty()) {
            nom = std::string(prefixe) + "/" + nom;
        }
        // Only regular files (type '0', or NUL) become members; other entries are skipped, though
        // their data is still stepped over.
        if (genre == '0' || genre == '\0') {
            lue.membres.push_back({std::move(nom),
                                   std::string(octets.substr(position + kBloc, taille)),
                                   static_cast<std::int64_t>(date)});
        }
        position += kBloc + Fn_ArrondiAuBloc(static_cast<std::size_t>(taille));
    }
    if (!lue.erreur.empty()) {
        // Any error discards every member read so far, so a caller gets the whole archive or none
        // of it.
        lue.membres.clear();
    }
    return lue;
}
