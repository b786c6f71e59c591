// The computer's settings in the registry, read in its 64-bit view: the one the MSI
// package writes to, whatever the program's own build.
#include "reglages_systeme.hpp"

#include "utf16_windows.hpp"

#include <windows.h>

#include <array>

namespace {

constexpr const wchar_t* kCleReglages = L"SOFTWARE\\Zapelo";

} // namespace

std::map<std::string, std::string> Fn_ReglagesDuSysteme() {
    std::map<std::string, std::string> reglages;
    HKEY cle = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kCleReglages, 0, KEY_READ | KEY_WOW64_64KEY, &cle) !=
        ERROR_SUCCESS) {
        return reglages;
    }
    // A setting is a short text: longer values are not ours and are passed over.
    std::array<wchar_t, 256> nom{};
    std::array<wchar_t, 1024> valeur{};
    for (DWORD i = 0;; ++i) {
        DWORD tailleNom = static_cast<DWORD>(nom.size());
        DWORD octets = static_cast<DWORD>(valeur.size() * sizeof(wchar_t));
        DWORD type = 0;
        const LSTATUS issue = RegEnumValueW(cle, i, nom.data(), &tailleNom, nullptr, &type,
                                            reinterpret_cast<BYTE*>(valeur.data()), &octets);
        if (issue == ERROR_NO_MORE_ITEMS) {
            break;
        }
        if (issue != ERROR_SUCCESS || type != REG_SZ) {
            continue;
        }
        // The registry does not promise the closing zero.
        std::wstring_view texte(valeur.data(), octets / sizeof(wchar_t));
        if (const auto zero = texte.find(L'\0'); zero != std::wstring_view::npos) {
            texte = texte.substr(0, zero);
        }
        reglages[Fn_Utf8(std::wstring_view(nom.data(), tailleNom))] = Fn_Utf8(texte);
    }
    RegCloseKey(cle);
    return reglages;
}
