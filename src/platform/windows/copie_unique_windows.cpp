// The lock of the running copy on Windows: a named mutex, which the kernel drops
// when the last process holding it ends, however it ends.
#include "copie_unique_windows.hpp"

#include <memory>
#include <vector>

// clang-format off
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
// clang-format on

namespace {

// The SID of the account this program runs under; empty when the system does not say.
std::vector<unsigned char> Fn_SidCompte() {
    HANDLE jeton = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &jeton)) {
        return {};
    }
    DWORD taille = 0;
    GetTokenInformation(jeton, TokenUser, nullptr, 0, &taille);
    std::vector<unsigned char> tampon(taille);
    const bool lu = taille > 0 && GetTokenInformation(jeton, TokenUser, tampon.data(), taille, &taille);
    CloseHandle(jeton);
    if (!lu) {
        return {};
    }
    const PSID sid = reinterpret_cast<TOKEN_USER*>(tampon.data())->User.Sid;
    const auto* debut = static_cast<const unsigned char*>(sid);
    return {debut, debut + GetLengthSid(sid)};
}

QString Fn_TexteSid(std::vector<unsigned char>& sid) {
    wchar_t* texte = nullptr;
    if (sid.empty() || !ConvertSidToStringSidW(sid.data(), &texte)) {
        return {};
    }
    const QString resultat = QString::fromWCharArray(texte);
    LocalFree(texte);
    return resultat;
}

// Whether the mutex was made by this account: a name that another account made
// first (anyone can guess a SID) is not a copy of this pupil's game.
bool Fn_EstACeCompte(HANDLE mutex, std::vector<unsigned char>& sid) {
    PSID proprietaire = nullptr;
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (GetSecurityInfo(mutex, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &proprietaire,
                        nullptr, nullptr, nullptr, &descripteur) != ERROR_SUCCESS) {
        return false;
    }
    const bool memeCompte = proprietaire && EqualSid(proprietaire, sid.data());
    LocalFree(descripteur);
    return memeCompte;
}

} // namespace

struct CopieUnique::Verrou {
    explicit Verrou(HANDLE poignee) : mutex(poignee) {}
    ~Verrou() { CloseHandle(mutex); }
    HANDLE mutex;
};

CopieUnique::CopieUnique(const QString& cheminVerrou) : m_chemin(cheminVerrou) {}

CopieUnique::~CopieUnique() = default;

bool CopieUnique::prend() {
    if (m_chemin.isEmpty() || m_verrou) {
        return true;
    }
    std::vector<unsigned char> sid = Fn_SidCompte();
    // Only this account may open it: owner and sole entry of its access list.
    const QString regles = "O:" + Fn_TexteSid(sid) + "D:P(A;;GA;;;" + Fn_TexteSid(sid) + ")";
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (sid.empty() || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
                           reinterpret_cast<const wchar_t*>(regles.utf16()), SDDL_REVISION_1,
                           &descripteur, nullptr)) {
        // No safe lock to be had: the pupil plays unguarded rather than not at all.
        return true;
    }
    SECURITY_ATTRIBUTES attributs{sizeof attributs, descripteur, FALSE};
    const QString nom = Fn_NomObjetVerrou(m_chemin);
    const HANDLE mutex =
        CreateMutexW(&attributs, FALSE, reinterpret_cast<const wchar_t*>(nom.utf16()));
    const DWORD erreur = GetLastError();
    LocalFree(descripteur);
    if (!mutex) {
        // Another account holds the name (ERROR_ACCESS_DENIED): not this pupil's copy.
        return true;
    }
    if (erreur != ERROR_ALREADY_EXISTS) {
        m_verrou = std::make_unique<Verrou>(mutex);
        return true;
    }
    const bool autreCopie = Fn_EstACeCompte(mutex, sid);
    CloseHandle(mutex);
    return !autreCopie;
}

QString CopieUnique::cheminVerrouParDefaut(PorteeVerrou portee) {
    std::vector<unsigned char> sid = Fn_SidCompte();
    const QString texte = Fn_TexteSid(sid);
    return texte.isEmpty() ? QString() : Fn_NomMutex(portee, texte);
}

QString Fn_NomMutex(PorteeVerrou portee, const QString& sid) {
    return (portee == PorteeVerrou::Session ? "Local\\" : "Global\\") + QStringLiteral("Zapelo-") +
           sid;
}

QString Fn_NomObjetVerrou(const QString& nom) {
    if (nom.startsWith(QLatin1String("Global\\")) || nom.startsWith(QLatin1String("Local\\"))) {
        return nom;
    }
    return "Local\\" + QString(nom).replace('\\', '_');
}
