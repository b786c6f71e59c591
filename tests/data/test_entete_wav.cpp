// The WAV header: the length the game waits for, and the files it must refuse.
#include "entete_wav.hpp"
#include "wav_de_test.hpp"

#include "fichiers_temporaires.hpp"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

// How long the player waits for these bytes, as it reads them from the header.
std::optional<milliseconds> Fn_Duree(const std::string& octets) {
    // The duration is kept only when the header is accepted, so a refused file yields an empty
    // optional that equals no expected duration.
    const auto entete = Fn_LitEnteteWav(octets);
    return entete ? std::optional(entete->duree) : std::nullopt;
}

// A chunk as written in a file: id, declared size, contents and the pad byte of an odd size.
std::string Bloc(const std::string& id, const std::string& contenu, std::uint32_t annonce) {
    // The declared size is written apart from the contents so a test can announce more or less
    // than it gives; the pad byte is added but not counted. For example, Bloc("LIST", "abc") is 4
    // + 4 + 3 + 1 = 12 bytes.
    std::string bloc = id + Le(annonce, 4) + contenu;
    if (contenu.size() % 2 == 1) {
        bloc += '\0';
    }
    return bloc;
}

// Overload that announces the true length of the contents.
std::string Bloc(const std::string& id, const std::string& contenu) {
    return Bloc(id, contenu, static_cast<std::uint32_t>(contenu.size()));
}

std::string Riff(const std::string& blocs) {
    // The RIFF size counts everything after its own field: the four bytes of "WAVE" plus the
    // chunks.
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + blocs.size()), 4) + "WAVE" + blocs;
}

std::string Fmt(std::uint16_t code, std::uint16_t canaux, std::uint32_t frequence,
                std::uint16_t bits, std::uint16_t alignement) {
    // The body is 16 bytes: code, channels, frequency, byte rate (frequency × alignment),
    // alignment and bits, in that order. Callers pass odd codes and alignments to build the
    // refused formats.
    return Bloc("fmt ", Le(code, 2) + Le(canaux, 2) + Le(frequence, 4) +
                            Le(frequence * alignement, 4) + Le(alignement, 2) + Le(bits, 2));
}

std::string Fmt(std::uint16_t canaux, std::uint32_t frequence, std::uint16_t bits) {
    // Code 1 with the alignment derived from the other fields. For example, 2 channels of 24 bits
    // give 2 × 24 / 8 = 6 bytes per frame, and mono 16 bits gives 2.
    return Fmt(1, canaux, frequence, bits, static_cast<std::uint16_t>(canaux * bits / 8));
}

// The extensible fmt chunk that some tools write for PCM too: its format is in a GUID.
std::string FmtExtensible(std::uint16_t sousFormat) {
    // The sub-format fills the GUID's first four bytes. The explicit length of 12 keeps the
    // embedded zero bytes that a plain C string would cut off.
    const std::string guid = Le(sousFormat, 4) + std::string("\x00\x00\x10\x00\x80\x00\x00\xAA"
                                                             "\x00\x38\x9B\x71",
                                                             12);
    // The format tag is 0xFFFE for stereo, 44100 Hz, 16 bits with alignment 4. It is followed by
    // an extension size of 22, valid bits, a channel mask and the GUID, giving a 40-byte body.
    // Cutting the body to 26 bytes drops the GUID.
    return Bloc("fmt ", Le(0xFFFE, 2) + Le(2, 2) + Le(44100, 4) + Le(44100 * 4, 4) + Le(4, 2) +
                            Le(16, 2) + Le(22, 2) + Le(16, 2) + Le(3, 4) + guid);
}

std::string Donnees(std::size_t octets) {
    // Filling the data with 0x11 lets a test find the first sample by its value.
    return Bloc("data", std::string(octets, '\x11'));
}

// 0.3 s of 16-bit mono at 22050 Hz, the format of the game's own sounds.
const std::string kFmtJeu = Fmt(1, 22050, 16);
// 0.3 s × 22050 Hz = 6615 frames of 2 bytes each, which is 13230 bytes.
constexpr std::size_t kOctets300ms = 6615 * 2;

TEST(EnteteWav, FormatEtPositionDesEchantillons) {
    // The odd LIST chunk comes first, so the data offset is right only if its pad byte is skipped.
    const std::string wav = Riff(Bloc("LIST", "abc") + kFmtJeu + Donnees(kOctets300ms));
    const auto entete = Fn_LitEnteteWav(wav);
    ASSERT_TRUE(entete);
    EXPECT_EQ(entete->canaux, 1);
    EXPECT_EQ(entete->frequence, 22050u);
    EXPECT_EQ(entete->bits, 16);
    EXPECT_EQ(entete->tailleDonnees, kOctets300ms);
    EXPECT_EQ(entete->duree, milliseconds(300));
    // The odd LIST chunk and its pad byte come first: 12 + 12 + 24 + 8.
    ASSERT_EQ(entete->debutDonnees, 56u);
    EXPECT_EQ(wav.substr(entete->debutDonnees, 2), "\x11\x11");
}

TEST(EnteteWav, DureesDesFichiersBienFormes) {
    const struct {
        const char* cas;
        std::string wav;
        milliseconds duree;
    } cas[] = {
        {"mono 16 bits", Riff(kFmtJeu + Donnees(kOctets300ms)), milliseconds(300)},
        {"stereo 8 bits", Riff(Fmt(2, 8000, 8) + Donnees(2 * 1200)), milliseconds(150)},
        {"24 bits", Riff(Fmt(2, 48000, 24) + Donnees(6 * 24000)), milliseconds(500)},
        {"32 bits", Riff(Fmt(1, 44100, 32) + Donnees(4 * 44100)), milliseconds(1000)},
        {"une trame arrondie au-dessus", Riff(Fmt(2, 44100, 16) + Donnees(4)), milliseconds(1)},
        {"aucune trame", Riff(kFmtJeu + Donnees(0)), milliseconds(0)},
        {"donnees avant fmt", Riff(Donnees(kOctets300ms) + kFmtJeu), milliseconds(300)},
        {"blocs impairs avant et apres",
         Riff(Bloc("JUNK", "x") + kFmtJeu + Bloc("bext", "12345") + Donnees(kOctets300ms)),
         milliseconds(300)},
        {"donnees annoncees plus longues que le fichier",
         Riff(kFmtJeu + Bloc("data", std::string(2 * 2205, '\0'), kOctets300ms)),
         milliseconds(100)},
        {"taille de donnees inconnue",
         Riff(kFmtJeu + Bloc("data", std::string(kOctets300ms, '\0'), 0xFFFFFFFF)),
         milliseconds(300)},
        {"demi-trame finale ignoree", Riff(Fmt(1, 1000, 16) + Donnees(2 * 10 + 1)),
         milliseconds(10)},
        {"fichier tronque au milieu des donnees",
         Riff(kFmtJeu + Donnees(kOctets300ms)).substr(0, 44 + kOctets300ms / 3), milliseconds(100)},
        {"second bloc data ignore", Riff(kFmtJeu + Donnees(2 * 2205) + Donnees(kOctets300ms)),
         milliseconds(100)},
        {"taille RIFF fausse", "RIFF" + Le(4, 4) + "WAVE" + kFmtJeu + Donnees(kOctets300ms),
         milliseconds(300)},
        {"fmt de 18 octets",
         Riff(Bloc("fmt ", kFmtJeu.substr(8) + Le(0, 2)) + Donnees(kOctets300ms)),
         milliseconds(300)},
        {"extensible PCM", Riff(FmtExtensible(1) + Donnees(4 * 4410)), milliseconds(100)},
    };
    // Worked cases: 4 bytes of stereo 16 bits at 44100 Hz make one frame of about 0.023 ms,
    // expected as 1 ms. 21 bytes at 1000 Hz hold 10 whole frames, giving 10 ms. The truncated file
    // keeps 4410 data bytes, which is 100 ms, so the bytes actually present win over the announced
    // size.
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_Duree(c.wav), c.duree) << c.cas;
    }
}

TEST(EnteteWav, FichiersRefuses) {
    const std::string donnees = Donnees(kOctets300ms);
    // The header is 12 + 24 + 8 = 44 bytes; the cuts below are offsets into it.
    const std::string complet = Riff(kFmtJeu + donnees);
    const struct {
        const char* cas;
        std::string wav;
    } cas[] = {
        {"vide", ""},
        {"en-tete RIFF coupe", complet.substr(0, 11)},
        {"pas RIFF", "RIFX" + complet.substr(4)},
        {"pas WAVE", complet.substr(0, 8) + "AVI " + complet.substr(12)},
        {"en-tete seul", complet.substr(0, 12)},
        {"sans fmt", Riff(donnees)},
        {"sans data", Riff(kFmtJeu)},
        {"sans data, bloc data coupe avant sa taille", complet.substr(0, 40)},
        {"fmt coupe", Riff(donnees + kFmtJeu).substr(0, 12 + donnees.size() + 20)},
        {"fmt trop court", Riff(Bloc("fmt ", kFmtJeu.substr(8, 14)) + donnees)},
        {"flottant", Riff(Fmt(3, 1, 44100, 32, 4) + donnees)},
        {"ADPCM", Riff(Fmt(2, 1, 22050, 4, 512) + donnees)},
        {"mu-law", Riff(Fmt(7, 1, 8000, 8, 1) + donnees)},
        {"extensible flottant", Riff(FmtExtensible(3) + donnees)},
        {"extensible sans GUID", Riff(Bloc("fmt ", FmtExtensible(1).substr(8, 26)) + donnees)},
        {"aucun canal", Riff(Fmt(1, 0, 22050, 16, 2) + donnees)},
        {"frequence nulle", Riff(Fmt(1, 1, 0, 16, 2) + donnees)},
        {"12 bits", Riff(Fmt(1, 1, 22050, 12, 2) + donnees)},
        {"0 bit", Riff(Fmt(1, 1, 22050, 0, 1) + donnees)},
        {"alignement incoherent", Riff(Fmt(1, 2, 22050, 16, 2) + donnees)},
        {"alignement nul", Riff(Fmt(1, 1, 22050, 16, 0) + donnees)},
        {"bloc geant avant fmt", Riff(Bloc("JUNK", "", 0xFFFFFFF0) + kFmtJeu + donnees)},
    };
    // In the "fmt coupe" case, the data comes first and the file stops 20 bytes into the fmt
    // chunk: its 8-byte header plus only 12 of its 16 body bytes.
    for (const auto& c : cas) {
        EXPECT_FALSE(Fn_LitEnteteWav(c.wav)) << c.cas;
    }
}

TEST(FichierWav, LectureDepuisLeDisque) {
    DossierTemporaire dossier;
    const std::string wav = Riff(kFmtJeu + Donnees(kOctets300ms));
    EcritOctets(dossier.fichier("Réussi.wav"), wav);
    // 30 bytes stop inside the fmt body (12 + 8 + 10), so the file reads from disk but its header
    // is refused.
    EcritOctets(dossier.fichier("casse.wav"), wav.substr(0, 30));

    // The file's bytes come back unchanged, whatever its accented name.
    EXPECT_EQ(Fn_LitFichierWav(dossier.fichier("Réussi.wav")), wav);
    EXPECT_EQ(Fn_Duree(Fn_LitFichierWav(dossier.fichier("Réussi.wav")).value_or("")),
              milliseconds(300));
    EXPECT_FALSE(Fn_Duree(Fn_LitFichierWav(dossier.fichier("casse.wav")).value_or("")));
    // A missing file and a folder both give an empty optional rather than text.
    EXPECT_FALSE(Fn_LitFichierWav(dossier.fichier("absent.wav")));
    EXPECT_FALSE(Fn_LitFichierWav(dossier.chemin()));
}

} // namespace
