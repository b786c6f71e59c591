// Conversions between UTF-8 and Windows' UTF-16.
#include "utf16_windows.hpp"

#include <windows.h>

std::wstring Fn_Utf16(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int n = static_cast<int>(utf8.size());
    // Sizing call: with no buffer the system returns the number of UTF-16 units needed. Passing
    // the length n rather than -1 means no terminating null is counted, so the string holds
    // exactly the text.
    const int taille = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, nullptr, 0);
    std::wstring large(static_cast<std::size_t>(taille), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, large.data(), taille);
    return large;
}

std::string Fn_Utf8(std::wstring_view utf16) {
    if (utf16.empty()) {
        return {};
    }
    const int n = static_cast<int>(utf16.size());
    const int taille = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), n, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(taille), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), n, utf8.data(), taille, nullptr, nullptr);
    return utf8;
}

std::string Fn_RaisonSysteme(unsigned long erreur) {
    wchar_t* texte = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its address
    // through the buffer argument, hence &texte cast to wchar_t*. LocalFree below releases it, and
    // n counts its characters.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, erreur, 0, reinterpret_cast<wchar_t*>(&texte), 0, nullptr);
    std::wstring raison(texte ? std::wstring_view(texte, n) : std::wstring_view());
    LocalFree(texte);
    // The system's sentence ends with a full stop and a line break.
    while (!raison.empty() && (raison.back() == L'\n' || raison.back() == L'\r' ||
                               raison.back() == L' ' || raison.back() == L'.')) {
        raison.pop_back();
    }
    // When the system gives no words, the code itself is shown, as "erreur 5" for 5.
    return raison.empty() ? "erreur " + std::to_string(erreur) : Fn_Utf8(raison);
}
