// The file system on Windows as the game meets it in a classroom: records in
// accented folders and on a school's share, a folder or a device standing where a
// record should be, a pipe that would make a read wait, a second name a classmate
// gave a file, and the links and junctions a classmate may plant where the system
// lets an account make them.
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "systeme_fichiers.hpp"
#include "utf16_windows.hpp"

#include "fichiers_temporaires.hpp"

#include <chrono>
#include <future>

// clang-format off
#include <windows.h>
#include <winioctl.h>
// clang-format on

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const std::string kTexte = "[nom]Zo\xE9\r\n[courant]12\r\n[score]1512\r\n";

// Whether something stands at the name that the system calls a link or a junction.
bool Fn_EstPointDAnalyse(const std::string& chemin) {
    const DWORD attributs = GetFileAttributesW(Fn_Utf16(chemin).c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A symbolic link, where this account may make one (Windows' developer mode or the
// right to make links); false where the system makes none (an ordinary account, Wine).
bool Fn_PlanteLien(const std::string& lien, const std::string& cible, bool dossier) {
    const DWORD drapeaux =
        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (dossier ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
    CreateSymbolicLinkW(Fn_Utf16(lien).c_str(), Fn_Utf16(cible).c_str(), drapeaux);
    return Fn_EstPointDAnalyse(lien);
}

// A junction (a folder that stands for another), which any account may make on NTFS;
// false where the file system makes none.
bool Fn_PlanteJonction(const std::string& jonction, const std::string& cible) {
    if (!CreateDirectoryW(Fn_Utf16(jonction).c_str(), nullptr)) {
        return false;
    }
    const std::wstring substitut = L"\\??\\" + Fn_Utf16(cible);
    const auto octetsSubstitut = static_cast<USHORT>(substitut.size() * sizeof(wchar_t));
    struct {
        DWORD etiquette;
        USHORT longueurDonnees;
        USHORT reserve;
        USHORT debutSubstitut, longueurSubstitut, debutAffiche, longueurAffiche;
        wchar_t noms[MAX_PATH * 2];
    } donnees{};
    donnees.etiquette = IO_REPARSE_TAG_MOUNT_POINT;
    donnees.longueurSubstitut = octetsSubstitut;
    donnees.debutAffiche = octetsSubstitut + sizeof(wchar_t);
    substitut.copy(donnees.noms, substitut.size());
    donnees.longueurDonnees = static_cast<USHORT>(8 + octetsSubstitut + 2 * sizeof(wchar_t));
    const HANDLE dossier =
        CreateFileW(Fn_Utf16(jonction).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    DWORD rendu = 0;
    const bool fait = dossier != INVALID_HANDLE_VALUE &&
                      DeviceIoControl(dossier, FSCTL_SET_REPARSE_POINT, &donnees,
                                      8 + donnees.longueurDonnees, nullptr, 0, &rendu, nullptr);
    if (dossier != INVALID_HANDLE_VALUE) {
        CloseHandle(dossier);
    }
    return fait && Fn_EstPointDAnalyse(jonction);
}

std::string Fn_Natif(const std::string& chemin) {
    return Fn_TexteChemin(Fn_CheminFs(chemin).make_preferred());
}

TEST(LitFichierRegulierWindows, SeulUnFichierDuDisqueEstLu) {
    DossierTemporaire dossier;
    EcritOctets(dossier.fichier("zoe.txt"), "abc");
    fs::create_directory(dossier.fichier("dossier.txt"));
    EcritOctets(dossier.fichier("gros.txt"), std::string(5000, 'x'));
    const struct {
        std::string chemin;
        IssueLecture attendu;
    } cas[] = {
        {dossier.fichier("zoe.txt"), IssueLecture::Lu},
        {dossier.fichier("absent.txt"), IssueLecture::Absent},
        {dossier.fichier("absent/zoe.txt"), IssueLecture::Absent},
        // A folder named like a record, and a file larger than any record.
        {dossier.fichier("dossier.txt"), IssueLecture::Illisible},
        {dossier.fichier("gros.txt"), IssueLecture::Illisible},
        // Devices, by the names Windows keeps in every folder.
        {dossier.fichier("NUL"), IssueLecture::Illisible},
        {"\\\\.\\NUL", IssueLecture::Illisible},
    };
    for (const auto& c : cas) {
        for (const Liens liens : {Liens::Suivis, Liens::Refuses}) {
            const Lecture lecture = Fn_LitFichierRegulier(c.chemin, 4096, liens);
            EXPECT_EQ(lecture.issue, c.attendu) << c.chemin << " " << lecture.raison;
        }
    }
    EXPECT_EQ(Fn_LitFichierRegulier(dossier.fichier("zoe.txt"), 4096, Liens::Refuses).octets,
              "abc");
}

TEST(LitFichierRegulierWindows, UnTubeNommeNeFaitPasAttendre) {
    const std::wstring nom = L"\\\\.\\pipe\\zapelo-essai-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE tube =
        CreateNamedPipeW(nom.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(tube, INVALID_HANDLE_VALUE);
    auto lecture = std::async(std::launch::async, [&nom] {
        return Fn_LitFichierRegulier(Fn_Utf8(nom), 4096, Liens::Refuses);
    });
    const bool fini = lecture.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    // A read left waiting is ended by the pipe's closing, so that the test ends.
    CloseHandle(tube);
    ASSERT_TRUE(fini) << "la lecture attend un écrivain sur le tube";
    EXPECT_EQ(lecture.get().issue, IssueLecture::Illisible);
}

// A record saved and read again wherever a school keeps them: a folder with accents
// and spaces, the same under the long-path form, and a school's share when the
// machine has one named \\serveur\classe (the tests' Wine prefix makes it).
TEST(FicheWindows, EnregistreeEtRelueDansLesDossiersDeLEcole) {
    DossierTemporaire dossier;
    const std::string accentue = Fn_Natif(dossier.fichier("Élèves de CE2 – année"));
    ASSERT_TRUE(CreateDirectoryW(Fn_Utf16(accentue).c_str(), nullptr));
    std::vector<std::string> dossiers = {accentue + "\\", "\\\\?\\" + accentue + "\\"};
    const std::string partage = "\\\\serveur\\classe\\";
    if (Fn_EstDossier(partage)) {
        dossiers.push_back(partage);
    }
    for (const std::string& d : dossiers) {
        const std::string chemin = Fn_CheminFichier(d, "zo\xE9.txt");
        ASSERT_TRUE(EcritFichierCode(chemin, kTexte).reussi) << chemin;
        ASSERT_TRUE(EcritFichierCode(chemin, kTexte + "[indice]1\r\n").reussi) << chemin;
        EXPECT_EQ(Fn_LitFichierCode(chemin), kTexte + "[indice]1\r\n") << chemin;
        EXPECT_EQ(CreeFichierCode(chemin, kTexte).issue, IssueCreation::NomPris) << chemin;
        std::vector<std::string> noms;
        Fn_ParcourtDossier(
            d, [](std::string_view) { return true; },
            [&noms](const EntreeDossier& entree) {
                if (entree.reguliere && entree.aCeCompte) {
                    noms.emplace_back(entree.nom);
                }
            });
        EXPECT_EQ(noms, std::vector<std::string>{"zoé.txt"}) << d;
        DossierOuvert(d).retireFichier("zoé.txt");
        EXPECT_FALSE(Fn_FichierExiste(chemin)) << chemin;
    }
}

// What a line of the journal is never appended to: anything but this account's own
// file with a single name.
TEST(AjouteLigneWindows, SeulementAuFichierDeCeCompte) {
    DossierTemporaire dossier;
    const std::string journal = Fn_Natif(dossier.fichier("zoe.txt.journal"));
    EXPECT_EQ(Fn_AjouteLigne(journal, "1\n", 100).issue, IssueAjoutLigne::Ajoutee);
    EcritOctets(journal, "1\n2");
    EXPECT_EQ(Fn_AjouteLigne(journal, "3\n", 100).issue, IssueAjoutLigne::Ajoutee);
    EXPECT_EQ(LitOctets(journal), "1\n2\n3\n");
    EXPECT_EQ(Fn_AjouteLigne(journal, std::string(100, 'x') + "\n", 100).issue,
              IssueAjoutLigne::TropLong);
    EXPECT_EQ(LitOctets(journal), "1\n2\n3\n");

    const std::string secret = Fn_Natif(dossier.fichier("secret"));
    EcritOctets(secret, "à moi\n");
    const std::string deuxiemeNom = Fn_Natif(dossier.fichier("lea.txt.journal"));
    ASSERT_TRUE(CreateHardLinkW(Fn_Utf16(deuxiemeNom).c_str(), Fn_Utf16(secret).c_str(), nullptr));
    fs::create_directory(dossier.fichier("dossier.journal"));
    for (const std::string& refuse :
         {deuxiemeNom, Fn_Natif(dossier.fichier("dossier.journal")), std::string("\\\\.\\NUL")}) {
        EXPECT_EQ(Fn_AjouteLigne(refuse, "1\n", 100).issue, IssueAjoutLigne::Refusee) << refuse;
    }
    EXPECT_EQ(LitOctets(secret), "à moi\n");
}

// Links and junctions planted in the records' folder: never read as a record, never
// written through, and replaced themselves by a save. Skipped where the system lets
// this account make none.
TEST(LiensWindows, NiLusNiTraversesCommeFiche) {
    DossierTemporaire bilans;
    DossierTemporaire maison;
    const std::string secret = Fn_Natif(maison.fichier("secret.txt"));
    EcritOctets(secret, "à moi\n");
    const std::string lien = Fn_Natif(bilans.fichier("lea.txt"));
    const std::string jonction = Fn_Natif(bilans.fichier("noe.txt"));
    const bool aLien = Fn_PlanteLien(lien, secret, false);
    const bool aJonction = Fn_PlanteJonction(jonction, Fn_Natif(maison.chemin()));
    if (!aLien && !aJonction) {
        GTEST_SKIP() << "ce système ne laisse ce compte faire ni lien ni jonction";
    }
    if (aLien) {
        EXPECT_EQ(Fn_LitFichierRegulier(lien, 4096, Liens::Suivis).issue, IssueLecture::Lu);
        EXPECT_EQ(Fn_LitFichierRegulier(lien, 4096, Liens::Refuses).issue, IssueLecture::Illisible);
        EXPECT_EQ(Fn_AjouteLigne(lien, "1\n", 100).issue, IssueAjoutLigne::Refusee);
        EXPECT_EQ(CreeFichierCode(lien, kTexte).issue, IssueCreation::NomPris);
        ASSERT_TRUE(EcritFichierCode(lien, kTexte).reussi);
        EXPECT_FALSE(Fn_EstPointDAnalyse(lien));
        EXPECT_EQ(Fn_LitFichierCode(lien), kTexte);
    }
    if (aJonction) {
        EXPECT_EQ(Fn_LitFichierRegulier(jonction, 4096, Liens::Refuses).issue,
                  IssueLecture::Illisible);
        EXPECT_EQ(Fn_AjouteLigne(jonction, "1\n", 100).issue, IssueAjoutLigne::Refusee);
        EXPECT_EQ(CreeFichierCode(jonction, kTexte).issue, IssueCreation::NomPris);
        EXPECT_FALSE(EcritFichierCode(jonction, kTexte).reussi);
        RemoveDirectoryW(Fn_Utf16(jonction).c_str());
    }
    EXPECT_EQ(LitOctets(secret), "à moi\n");
}

} // namespace

// A record and a journal made by this program belong to the person who runs it, even
// elevated, when Windows would give them to the Administrators group: the class sees
// whose they are, and they stay theirs unelevated.
TEST(ProprietaireWindows, FichiersNeufsALaPersonne) {
    DossierTemporaire dossier;
    const CompteCourant courant = Fn_CompteCourant();
    const std::string fiche = Fn_Natif(dossier.fichier("zoe.txt"));
    const std::string journal = Fn_Natif(dossier.fichier("zoe.txt.journal"));
    ASSERT_TRUE(EcritFichierCode(fiche, kTexte).reussi);
    ASSERT_EQ(Fn_AjouteLigne(journal, "1\n", 100).issue, IssueAjoutLigne::Ajoutee);
    for (const std::string& chemin : {fiche, journal}) {
        const Lecture lue = Fn_LitFichierRegulier(chemin, 1000, Liens::Refuses);
        EXPECT_EQ(lue.proprietaire, courant.compte) << chemin;
    }
}
