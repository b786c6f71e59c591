// The file system's primitives on Windows, through the wide-character calls: every
// path is UTF-8 inside the game and UTF-16 at the system, so that accented folders
// and \\server\share paths work.
#include "systeme_fichiers.hpp"

#include "lecture_bornee.hpp"
#include "utf16_windows.hpp"

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

// clang-format off
#include <windows.h>
#include <aclapi.h>
#include <bcrypt.h>
#include <sddl.h>
// clang-format on

namespace {

// A handle closed on every path.
class Poignee {
public:
    explicit Poignee(HANDLE poignee) : m_poignee(poignee) {}
    ~Poignee() {
        if (valide()) {
            CloseHandle(m_poignee);
        }
    }
    Poignee(const Poignee&) = delete;
    Poignee& operator=(const Poignee&) = delete;
    HANDLE get() const { return m_poignee; }
    bool valide() const { return m_poignee != INVALID_HANDLE_VALUE && m_poignee != nullptr; }

private:
    HANDLE m_poignee;
};

// Every sharing allowed: a reader never keeps another copy's save from moving its
// new record over the old one.
constexpr DWORD kPartageTout = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens what stands at the name itself, never what a link (a symbolic link, a
// junction) there leads to; a folder opens too, so that it can be told apart.
HANDLE Fn_OuvreSansSuivre(const std::wstring& chemin, DWORD acces) {
    return CreateFileW(chemin.c_str(), acces, kPartageTout, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// A link of any kind: a reparse point that stands for another name (symbolic link,
// junction). Other reparse points (files kept in the cloud, deduplicated files) are
// the file's own content.
bool Fn_EstLien(HANDLE poignee, DWORD attributs) {
    if ((attributs & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return false;
    }
    FILE_ATTRIBUTE_TAG_INFO etiquette{};
    return !GetFileInformationByHandleEx(poignee, FileAttributeTagInfo, &etiquette,
                                         sizeof etiquette) ||
           IsReparseTagNameSurrogate(etiquette.ReparseTag);
}

IdentiteFichier Fn_Identite(const BY_HANDLE_FILE_INFORMATION& infos) {
    return {infos.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(infos.nFileIndexHigh) << 32) | infos.nFileIndexLow};
}

bool Fn_EstAbsent(DWORD erreur) {
    return erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND;
}

std::chrono::system_clock::time_point Fn_Date(const FILETIME& date) {
    // FILETIME counts 100 ns from 1601-01-01; the system clock from 1970-01-01.
    constexpr std::uint64_t kDe1601A1970 = 116444736000000000ULL;
    const std::uint64_t dixiemes =
        (static_cast<std::uint64_t>(date.dwHighDateTime) << 32) | date.dwLowDateTime;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>(
                static_cast<std::int64_t>(dixiemes - kDe1601A1970))));
}

// A SID in its text form, "S-1-5-21-…"; empty when the system cannot write it.
Compte Fn_TexteSid(PSID sid) {
    LPSTR texte = nullptr;
    if (sid == nullptr || !ConvertSidToStringSidA(sid, &texte)) {
        return {};
    }
    Compte compte(texte);
    LocalFree(texte);
    return compte;
}

// The owner of an open file or folder (opened with READ_CONTROL); empty where the
// file system keeps no owner (FAT, exFAT).
Compte Fn_ProprietaireOuvert(HANDLE poignee) {
    PSID proprietaire = nullptr;
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (GetSecurityInfo(poignee, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &proprietaire, nullptr,
                        nullptr, nullptr, &descripteur) != ERROR_SUCCESS) {
        return {};
    }
    Compte compte = Fn_TexteSid(proprietaire);
    LocalFree(descripteur);
    return compte;
}

// Whether the access list of an open file lets everyone, or every account of the
// computer or the domain, change it: the rights an administrator gives by mistake
// to a whole class. The system's services (TrustedInstaller, SYSTEM) and the
// Administrators are not the class; nor is a file system that keeps no list.
bool Fn_EcritureOuverte(HANDLE poignee) {
    PACL acces = nullptr;
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (GetSecurityInfo(poignee, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                        &acces, nullptr, &descripteur) != ERROR_SUCCESS) {
        return false;
    }
    constexpr DWORD kEcrire =
        FILE_WRITE_DATA | FILE_APPEND_DATA | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;
    constexpr WELL_KNOWN_SID_TYPE kTous[] = {
        WinWorldSid,       WinBuiltinUsersSid,  WinAuthenticatedUserSid,
        WinInteractiveSid, WinBuiltinGuestsSid, WinAnonymousSid};
    // A null list is what FAT and exFAT give (a USB stick): no rights kept, none given
    // by mistake.
    bool ouverte = false;
    for (DWORD i = 0; acces != nullptr && i < acces->AceCount && !ouverte; ++i) {
        void* ace = nullptr;
        if (!GetAce(acces, i, &ace) ||
            static_cast<ACE_HEADER*>(ace)->AceType != ACCESS_ALLOWED_ACE_TYPE ||
            (static_cast<ACCESS_ALLOWED_ACE*>(ace)->Mask & kEcrire) == 0) {
            continue;
        }
        const PSID sid = &static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart;
        ouverte = std::any_of(std::begin(kTous), std::end(kTous), [sid](WELL_KNOWN_SID_TYPE tous) {
            return IsWellKnownSid(sid, tous);
        });
    }
    LocalFree(descripteur);
    return ouverte;
}

// The SID of this process's account, from its token: Utilisateur for the user
// itself, Proprietaire for the owner it gives the files it makes (the user, or the
// Administrators group for an administrator's account).
enum class SidDuJeton { Utilisateur, Proprietaire };

// The token's information of that class (a TOKEN_USER or TOKEN_OWNER); empty when the
// token cannot be read.
std::vector<unsigned char> Fn_InfoJeton(TOKEN_INFORMATION_CLASS classe) {
    HANDLE jeton = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &jeton)) {
        return {};
    }
    const Poignee garde(jeton);
    DWORD taille = 0;
    GetTokenInformation(jeton, classe, nullptr, 0, &taille);
    std::vector<unsigned char> tampon(taille);
    if (taille == 0 || !GetTokenInformation(jeton, classe, tampon.data(), taille, &taille)) {
        return {};
    }
    return tampon;
}

Compte Fn_SidDuJeton(SidDuJeton quel) {
    const bool utilisateur = quel == SidDuJeton::Utilisateur;
    const auto tampon = Fn_InfoJeton(utilisateur ? TokenUser : TokenOwner);
    if (tampon.empty()) {
        return {};
    }
    return Fn_TexteSid(utilisateur ? reinterpret_cast<const TOKEN_USER*>(tampon.data())->User.Sid
                                   : reinterpret_cast<const TOKEN_OWNER*>(tampon.data())->Owner);
}

// What a new file is made with: owned by the person at the keyboard. Windows gives the
// files an elevated administrator makes to the Administrators group, so the teacher's
// own record would show the class « BUILTIN\Administrateurs » and stop being theirs once
// they run unelevated. Only then is an owner given; no access list is: the file takes
// the folder's inherited one, as any other.
class AttributsALaPersonne {
public:
    AttributsALaPersonne() : m_utilisateur(Fn_InfoJeton(TokenUser)) {
        const auto proprietaire = Fn_InfoJeton(TokenOwner);
        if (m_utilisateur.empty() || proprietaire.empty()) {
            return;
        }
        const PSID utilisateur = reinterpret_cast<TOKEN_USER*>(m_utilisateur.data())->User.Sid;
        if (EqualSid(utilisateur,
                     reinterpret_cast<const TOKEN_OWNER*>(proprietaire.data())->Owner) ||
            !InitializeSecurityDescriptor(&m_descripteur, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorOwner(&m_descripteur, utilisateur, FALSE)) {
            return;
        }
        m_attributs = {sizeof(SECURITY_ATTRIBUTES), &m_descripteur, FALSE};
        m_donnes = true;
    }
    AttributsALaPersonne(const AttributsALaPersonne&) = delete;
    AttributsALaPersonne& operator=(const AttributsALaPersonne&) = delete;

    // Null when the system's own owner is the person already.
    SECURITY_ATTRIBUTES* get() { return m_donnes ? &m_attributs : nullptr; }

private:
    std::vector<unsigned char> m_utilisateur;
    SECURITY_DESCRIPTOR m_descripteur{};
    SECURITY_ATTRIBUTES m_attributs{};
    bool m_donnes = false;
};

// CreateFileW making a new file owned by the person. A server that will not take the
// owner given (some NAS shares) makes it as it would any file: the save goes first.
HANDLE Fn_CreeALaPersonne(const std::wstring& chemin, DWORD acces, DWORD partage, DWORD drapeaux) {
    HANDLE poignee = INVALID_HANDLE_VALUE;
    DWORD erreur = ERROR_SUCCESS;
    {
        AttributsALaPersonne attributs;
        if (attributs.get() == nullptr) {
            return CreateFileW(chemin.c_str(), acces, partage, nullptr, CREATE_NEW, drapeaux,
                               nullptr);
        }
        poignee = CreateFileW(chemin.c_str(), acces, partage, attributs.get(), CREATE_NEW, drapeaux,
                              nullptr);
        erreur = GetLastError();
    }
    if (poignee == INVALID_HANDLE_VALUE &&
        (erreur == ERROR_INVALID_OWNER || erreur == ERROR_ACCESS_DENIED ||
         erreur == ERROR_PRIVILEGE_NOT_HELD || erreur == ERROR_NOT_SUPPORTED)) {
        return CreateFileW(chemin.c_str(), acces, partage, nullptr, CREATE_NEW, drapeaux, nullptr);
    }
    // The caller reads why it failed: freeing the attributes must not have changed it.
    SetLastError(erreur);
    return poignee;
}

// Whether a file's owner is this account: the user itself, or the owner its token
// gives the files it makes (an elevated administrator's are the Administrators
// group's). Where the file system keeps no owner, every account is the same to the game.
bool Fn_EstACeCompte(const Compte& proprietaire) {
    return proprietaire.empty() || proprietaire == Fn_SidDuJeton(SidDuJeton::Utilisateur) ||
           proprietaire == Fn_SidDuJeton(SidDuJeton::Proprietaire);
}

// A file just written is often opened for a moment by an antivirus or an indexer,
// which keeps it from being renamed: the rename is tried again for about a second.
bool Fn_EstPassager(DWORD erreur) {
    return erreur == ERROR_SHARING_VIOLATION || erreur == ERROR_LOCK_VIOLATION ||
           erreur == ERROR_ACCESS_DENIED;
}

} // namespace

Lecture Fn_LitFichierRegulier(const std::string& chemin, std::size_t tailleMax, Liens liens) {
    const std::wstring large = Fn_Utf16(chemin);
    const DWORD drapeaux = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN |
                           (liens == Liens::Refuses ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const Poignee fichier(CreateFileW(large.c_str(), GENERIC_READ, kPartageTout, nullptr,
                                      OPEN_EXISTING, drapeaux, nullptr));
    if (!fichier.valide()) {
        const DWORD erreur = GetLastError();
        return Fn_EstAbsent(erreur) ? Lecture{} : Fn_Illisible(Fn_RaisonSysteme(erreur));
    }
    // Every check on the open file: a pipe, a console or a device is never read.
    if (GetFileType(fichier.get()) != FILE_TYPE_DISK) {
        return Fn_Illisible("pas un fichier ordinaire");
    }
    BY_HANDLE_FILE_INFORMATION infos{};
    if (!GetFileInformationByHandle(fichier.get(), &infos)) {
        return Fn_Illisible(Fn_RaisonSysteme(GetLastError()));
    }
    if (liens == Liens::Refuses && Fn_EstLien(fichier.get(), infos.dwFileAttributes)) {
        return Fn_Illisible("lien symbolique");
    }
    if (infos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        return Fn_Illisible("dossier");
    }
    const std::uint64_t annonce =
        (static_cast<std::uint64_t>(infos.nFileSizeHigh) << 32) | infos.nFileSizeLow;
    Lecture lecture =
        Fn_LitBorne(static_cast<std::size_t>(std::min<std::uint64_t>(annonce, SIZE_MAX)), tailleMax,
                    [&fichier](char* tampon, std::size_t taille, std::string& raison) {
                        DWORD n = 0;
                        const auto voulu =
                            static_cast<DWORD>(std::min<std::size_t>(taille, 1u << 30));
                        if (!ReadFile(fichier.get(), tampon, voulu, &n, nullptr)) {
                            raison = Fn_RaisonSysteme(GetLastError());
                            return -1LL;
                        }
                        return static_cast<long long>(n);
                    });
    if (lecture.issue == IssueLecture::Lu) {
        lecture.proprietaire = Fn_ProprietaireOuvert(fichier.get());
        lecture.ecritureOuverte = Fn_EcritureOuverte(fichier.get());
    }
    return lecture;
}

FichierNeuf Fn_CreeFichierNeuf(const std::string& chemin) {
    FichierNeuf neuf;
    // CREATE_NEW refuses a name where anything stands, a link included (dangling or
    // not: with OPEN_REPARSE_POINT it is not followed), and shares nothing while
    // this program writes. The folder's rights decide who reads the record.
    const HANDLE poignee = Fn_CreeALaPersonne(Fn_Utf16(chemin), GENERIC_WRITE, 0,
                                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    if (poignee == INVALID_HANDLE_VALUE) {
        const DWORD erreur = GetLastError();
        neuf.nomPris = erreur == ERROR_FILE_EXISTS || erreur == ERROR_ALREADY_EXISTS;
        neuf.raison = Fn_RaisonSysteme(erreur);
        return neuf;
    }
    neuf.poignee = reinterpret_cast<std::intptr_t>(poignee);
    BY_HANDLE_FILE_INFORMATION infos{};
    // Cannot fail on a file just made; if it did, the identity would match nothing and
    // the save would fail safely.
    GetFileInformationByHandle(poignee, &infos);
    neuf.identite = Fn_Identite(infos);
    return neuf;
}

std::string Fn_TermineFichierNeuf(FichierNeuf& fichier, const std::string& octets) {
    const Poignee poignee(reinterpret_cast<HANDLE>(fichier.poignee));
    fichier.poignee = -1;
    for (std::size_t ecrit = 0; ecrit < octets.size();) {
        DWORD n = 0;
        const DWORD voulu =
            static_cast<DWORD>(std::min<std::size_t>(octets.size() - ecrit, 1u << 30));
        if (!WriteFile(poignee.get(), octets.data() + ecrit, voulu, &n, nullptr)) {
            return Fn_RaisonSysteme(GetLastError());
        }
        if (n == 0) {
            return Fn_RaisonSysteme(ERROR_DISK_FULL);
        }
        ecrit += n;
    }
    if (!FlushFileBuffers(poignee.get())) {
        return Fn_RaisonSysteme(GetLastError());
    }
    return {};
}

namespace {

// The file at the name, for appending: made now when nothing stands there, else the
// one that stands there, never through a link. Only FILE_APPEND_DATA among the
// writing rights: every write goes to the end, whatever another copy wrote meanwhile.
HANDLE Fn_OuvrePourAjouter(const std::wstring& chemin, bool& cree) {
    constexpr DWORD kAcces =
        FILE_READ_DATA | FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | READ_CONTROL | SYNCHRONIZE;
    constexpr DWORD kDrapeaux = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    // Two tries: a file removed between the two opens is made by the second.
    for (int essai = 0; essai < 2; ++essai) {
        HANDLE poignee = Fn_CreeALaPersonne(chemin, kAcces, kPartageTout, kDrapeaux);
        if (poignee != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            cree = poignee != INVALID_HANDLE_VALUE;
            return poignee;
        }
        poignee = CreateFileW(chemin.c_str(), kAcces, kPartageTout, nullptr, OPEN_EXISTING,
                              kDrapeaux, nullptr);
        if (poignee != INVALID_HANDLE_VALUE || !Fn_EstAbsent(GetLastError())) {
            cree = false;
            return poignee;
        }
    }
    return INVALID_HANDLE_VALUE;
}

// Why a file that stands at the name is not one to write into; empty when it is.
std::string Fn_RefusAjout(HANDLE fichier, const BY_HANDLE_FILE_INFORMATION& infos) {
    if (Fn_EstLien(fichier, infos.dwFileAttributes)) {
        return "lien symbolique";
    }
    if ((infos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return "pas un fichier ordinaire";
    }
    // A second name would be a hard link a classmate made to one of this account's
    // files, elsewhere: written into, it would change that file.
    if (infos.nNumberOfLinks != 1) {
        return "fichier à plusieurs noms";
    }
    if (!Fn_EstACeCompte(Fn_ProprietaireOuvert(fichier))) {
        return "fichier d'un autre compte";
    }
    return {};
}

} // namespace

AjoutLigne Fn_AjouteLigne(const std::string& chemin, std::string_view ligne,
                          std::size_t tailleMax) {
    bool cree = false;
    const Poignee fichier(Fn_OuvrePourAjouter(Fn_Utf16(chemin), cree));
    if (!fichier.valide()) {
        const DWORD erreur = GetLastError();
        // A folder, or a file this account may not write: not a file of ours.
        const bool refusee = erreur == ERROR_ACCESS_DENIED || erreur == ERROR_SHARING_VIOLATION;
        return {refusee ? IssueAjoutLigne::Refusee : IssueAjoutLigne::Echec,
                Fn_RaisonSysteme(erreur)};
    }
    // A device (NUL, a port) says nothing of itself to GetFileInformationByHandle:
    // told apart before it is asked.
    if (GetFileType(fichier.get()) != FILE_TYPE_DISK) {
        return {IssueAjoutLigne::Refusee, "pas un fichier ordinaire"};
    }
    BY_HANDLE_FILE_INFORMATION infos{};
    if (!GetFileInformationByHandle(fichier.get(), &infos)) {
        return {IssueAjoutLigne::Echec, Fn_RaisonSysteme(GetLastError())};
    }
    if (!cree) {
        if (std::string refus = Fn_RefusAjout(fichier.get(), infos); !refus.empty()) {
            return {IssueAjoutLigne::Refusee, std::move(refus)};
        }
    }
    const std::uint64_t taille =
        (static_cast<std::uint64_t>(infos.nFileSizeHigh) << 32) | infos.nFileSizeLow;
    // Built by reserve, push_back and append: GCC 12 sees a false overlap in "\n" + ligne.
    std::string octets;
    octets.reserve(ligne.size() + 1);
    if (taille > 0) {
        // The last byte, read at its offset: the file's own position is not moved.
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(taille - 1);
        position.OffsetHigh = static_cast<DWORD>((taille - 1) >> 32);
        char dernier = '\n';
        DWORD lu = 0;
        if (ReadFile(fichier.get(), &dernier, 1, &lu, &position) && lu == 1 && dernier != '\n') {
            octets.push_back('\n');
        }
    }
    octets.append(ligne);
    if (taille + octets.size() > tailleMax) {
        return {IssueAjoutLigne::TropLong, Fn_TropGrand(tailleMax)};
    }
    DWORD ecrits = 0;
    if (!WriteFile(fichier.get(), octets.data(), static_cast<DWORD>(octets.size()), &ecrits,
                   nullptr)) {
        return {IssueAjoutLigne::Echec, Fn_RaisonSysteme(GetLastError())};
    }
    if (ecrits != octets.size()) {
        return {IssueAjoutLigne::Echec, Fn_RaisonSysteme(ERROR_DISK_FULL)};
    }
    return {};
}

bool Fn_EstCeFichier(const std::string& chemin, const IdentiteFichier& identite) {
    const Poignee fichier(Fn_OuvreSansSuivre(Fn_Utf16(chemin), FILE_READ_ATTRIBUTES));
    BY_HANDLE_FILE_INFORMATION infos{};
    return fichier.valide() && GetFileInformationByHandle(fichier.get(), &infos) &&
           Fn_Identite(infos) == identite;
}

IssueRenommage Fn_Renomme(const std::string& source, const std::string& cible, bool remplace,
                          std::string& raison) {
    const std::wstring de = Fn_Utf16(source);
    const std::wstring vers = Fn_Utf16(cible);
    // Write-through: the call returns once the new entry is on the disk. Replacing
    // a link replaces the link itself, never what it points to.
    const DWORD drapeaux = MOVEFILE_WRITE_THROUGH | (remplace ? MOVEFILE_REPLACE_EXISTING : 0);
    constexpr int kEssais = 20;
    DWORD erreur = ERROR_SUCCESS;
    for (int essai = 0; essai < kEssais; ++essai) {
        if (MoveFileExW(de.c_str(), vers.c_str(), drapeaux)) {
            return IssueRenommage::Fait;
        }
        erreur = GetLastError();
        if (erreur == ERROR_ALREADY_EXISTS || erreur == ERROR_FILE_EXISTS) {
            if (!remplace) {
                raison = Fn_RaisonSysteme(erreur);
                return IssueRenommage::NomPris;
            }
        }
        // A folder at the name is never replaced: no use trying again.
        const DWORD attributs = GetFileAttributesW(vers.c_str());
        if (!Fn_EstPassager(erreur) ||
            (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY))) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    raison = Fn_RaisonSysteme(erreur);
    return IssueRenommage::Echec;
}

void Retire(const std::string& chemin) {
    DeleteFileW(Fn_Utf16(chemin).c_str());
}

Compte Fn_CompteAdministrateur() {
    return "S-1-5-32-544";
}

DossierOuvert::DossierOuvert(const std::string& chemin) : m_chemin(chemin) {
    const HANDLE dossier = CreateFileW(Fn_Utf16(chemin).c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION infos{};
    if (dossier == INVALID_HANDLE_VALUE) {
        return;
    }
    if (!GetFileInformationByHandle(dossier, &infos) ||
        (infos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        CloseHandle(dossier);
        return;
    }
    m_poignee = reinterpret_cast<std::intptr_t>(dossier);
    m_identite = Fn_Identite(infos);
}

DossierOuvert::~DossierOuvert() {
    if (m_poignee != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(m_poignee));
    }
}

bool DossierOuvert::estToujoursLa() const {
    const Poignee dossier(CreateFileW(Fn_Utf16(m_chemin).c_str(), FILE_READ_ATTRIBUTES,
                                      kPartageTout, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION infos{};
    return m_poignee != -1 && dossier.valide() &&
           GetFileInformationByHandle(dossier.get(), &infos) && Fn_Identite(infos) == m_identite;
}

void DossierOuvert::retireFichier(const std::string& nom) const {
    if (m_poignee == -1) {
        return;
    }
    std::wstring chemin = Fn_Utf16(m_chemin);
    if (!chemin.empty() && chemin.back() != L'\\' && chemin.back() != L'/') {
        chemin += L'\\';
    }
    const Poignee fichier(
        Fn_OuvreSansSuivre(chemin + Fn_Utf16(nom), DELETE | FILE_READ_ATTRIBUTES));
    BY_HANDLE_FILE_INFORMATION infos{};
    if (!fichier.valide() || !GetFileInformationByHandle(fichier.get(), &infos) ||
        (infos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        Fn_EstLien(fichier.get(), infos.dwFileAttributes)) {
        return;
    }
    FILE_DISPOSITION_INFO effacer{TRUE};
    SetFileInformationByHandle(fichier.get(), FileDispositionInfo, &effacer, sizeof effacer);
}

bool Fn_OctetsAleatoires(std::span<unsigned char> octets) {
    return BCryptGenRandom(nullptr, octets.data(), static_cast<ULONG>(octets.size()),
                           BCRYPT_USE_SYSTEM_PREFERRED_RNG) >= 0;
}

std::string Fn_RetireEntrees(const std::string& dossier,
                             const std::function<bool(std::string_view)>& retenu,
                             const std::function<bool(const EntreeDossier&)>& aRetirer) {
    std::wstring prefixe = Fn_Utf16(dossier);
    if (!prefixe.empty() && prefixe.back() != L'\\' && prefixe.back() != L'/') {
        prefixe += L'\\';
    }
    WIN32_FIND_DATAW trouve{};
    const HANDLE recherche =
        FindFirstFileExW((prefixe + L"*").c_str(), FindExInfoBasic, &trouve, FindExSearchNameMatch,
                         nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (recherche == INVALID_HANDLE_VALUE) {
        return Fn_RaisonSysteme(GetLastError());
    }
    const std::unique_ptr<void, decltype(&FindClose)> garde(recherche, &FindClose);
    do {
        const std::string nom = Fn_Utf8(trouve.cFileName);
        if (!retenu(nom)) {
            continue;
        }
        const std::wstring chemin = prefixe + trouve.cFileName;
        // The entry itself, a link not followed: its identity and owner are asked of it.
        const Poignee entree(Fn_OuvreSansSuivre(chemin, READ_CONTROL | FILE_READ_ATTRIBUTES));
        BY_HANDLE_FILE_INFORMATION infos{};
        if (!entree.valide() || !GetFileInformationByHandle(entree.get(), &infos)) {
            continue;
        }
        constexpr DWORD kPasUnFichier =
            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
        const bool reguliere = (infos.dwFileAttributes & kPasUnFichier) == 0 &&
                               GetFileType(entree.get()) == FILE_TYPE_DISK;
        const EntreeDossier description{
            nom,
            reguliere,
            reguliere && Fn_EstACeCompte(Fn_ProprietaireOuvert(entree.get())),
            Fn_Date(infos.ftLastWriteTime),
            (static_cast<std::uint64_t>(infos.nFileSizeHigh) << 32) | infos.nFileSizeLow,
            Fn_Identite(infos)};
        if (aRetirer(description)) {
            DeleteFileW(chemin.c_str());
        }
    } while (FindNextFileW(recherche, &trouve));
    return {};
}

std::size_t Fn_LongueurNomMax(const std::string& dossier) {
    // What the volume says, in UTF-16 units (255 on NTFS and FAT32's long names); a
    // name counted in bytes of UTF-8 is never shorter, so the bound errs on the safe side.
    wchar_t racine[MAX_PATH] = {};
    DWORD longueur = 0;
    if (GetVolumePathNameW(Fn_Utf16(dossier).c_str(), racine, MAX_PATH) &&
        GetVolumeInformationW(racine, nullptr, 0, nullptr, &longueur, nullptr, nullptr, 0) &&
        longueur > 0) {
        return longueur;
    }
    return 255;
}

std::size_t Fn_LongueurCheminMax() {
    // MAX_PATH counts the final NUL; longer paths need a prefix the game does not use.
    return MAX_PATH - 1;
}

CompteCourant Fn_CompteCourant() {
    // The Administrators group, enabled in the token only when the program runs
    // elevated.
    SID_IDENTIFIER_AUTHORITY autorite = SECURITY_NT_AUTHORITY;
    PSID administrateurs = nullptr;
    BOOL membre = FALSE;
    if (AllocateAndInitializeSid(&autorite, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                 0, 0, 0, 0, 0, 0, &administrateurs)) {
        if (!CheckTokenMembership(nullptr, administrateurs, &membre)) {
            membre = FALSE;
        }
        FreeSid(administrateurs);
    }
    const Compte compte = Fn_SidDuJeton(SidDuJeton::Utilisateur);
    const Compte proprietaire = Fn_SidDuJeton(SidDuJeton::Proprietaire);
    return {compte, membre != FALSE, proprietaire == compte ? Compte() : proprietaire};
}

namespace {

// Whether the access list lets a group other than Administrators and SYSTEM (the
// class's group, the machine's Users) create files in the folder.
bool Fn_GroupeYCree(PACL acces) {
    if (acces == nullptr) {
        // No list at all: everyone may do everything.
        return true;
    }
    constexpr DWORD kCreer = FILE_ADD_FILE | GENERIC_WRITE | GENERIC_ALL;
    for (DWORD i = 0; i < acces->AceCount; ++i) {
        void* ace = nullptr;
        if (!GetAce(acces, i, &ace) ||
            static_cast<ACE_HEADER*>(ace)->AceType != ACCESS_ALLOWED_ACE_TYPE ||
            (static_cast<ACE_HEADER*>(ace)->AceFlags & INHERIT_ONLY_ACE) != 0) {
            continue;
        }
        auto* permis = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        const PSID sid = &permis->SidStart;
        if ((permis->Mask & kCreer) == 0 || IsWellKnownSid(sid, WinBuiltinAdministratorsSid) ||
            IsWellKnownSid(sid, WinLocalSystemSid) || IsWellKnownSid(sid, WinCreatorOwnerSid)) {
            continue;
        }
        wchar_t nom[256];
        wchar_t domaine[256];
        DWORD longueurNom = 256;
        DWORD longueurDomaine = 256;
        SID_NAME_USE genre = SidTypeUnknown;
        if (LookupAccountSidW(nullptr, sid, nom, &longueurNom, domaine, &longueurDomaine, &genre) &&
            (genre == SidTypeGroup || genre == SidTypeWellKnownGroup || genre == SidTypeAlias)) {
            return true;
        }
    }
    return false;
}

} // namespace

DescriptionDossier Fn_DecritDossier(const std::string& dossier) {
    // A link to the folder followed: no FILE_FLAG_OPEN_REPARSE_POINT.
    const Poignee poignee(CreateFileW(Fn_Utf16(dossier).c_str(),
                                      READ_CONTROL | FILE_READ_ATTRIBUTES, kPartageTout, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION infos{};
    if (!poignee.valide() || !GetFileInformationByHandle(poignee.get(), &infos) ||
        (infos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return {};
    }
    PSID proprietaire = nullptr;
    PACL acces = nullptr;
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (GetSecurityInfo(poignee.get(), SE_FILE_OBJECT,
                        OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &proprietaire,
                        nullptr, &acces, nullptr, &descripteur) != ERROR_SUCCESS) {
        return {};
    }
    DescriptionDossier description{Fn_TexteSid(proprietaire), Fn_GroupeYCree(acces)};
    LocalFree(descripteur);
    return description;
}

std::string Fn_NomCompte(const Compte& compte) {
    PSID sid = nullptr;
    if (compte.empty() || !ConvertStringSidToSidA(compte.c_str(), &sid)) {
        return {};
    }
    wchar_t nom[256];
    wchar_t domaine[256];
    DWORD longueurNom = 256;
    DWORD longueurDomaine = 256;
    SID_NAME_USE genre = SidTypeUnknown;
    const bool trouve =
        LookupAccountSidW(nullptr, sid, nom, &longueurNom, domaine, &longueurDomaine, &genre);
    LocalFree(sid);
    if (!trouve) {
        return {};
    }
    const std::wstring domaineTexte(domaine, longueurDomaine);
    return Fn_Utf8(domaineTexte.empty() ? std::wstring(nom, longueurNom)
                                        : domaineTexte + L"\\" + std::wstring(nom, longueurNom));
}
