// The computer's settings in the registry's 64-bit view, as the MSI package writes
// them: text values read in UTF-8, other kinds passed over.
#include "reglages_systeme.hpp"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

constexpr const wchar_t* kCle = L"SOFTWARE\\Zapelo";

TEST(ReglagesDuSystemeWindows, ValeursDeLaCle) {
    HKEY cle = nullptr;
    DWORD disposition = 0;
    // The 64-bit view is forced so that a 32-bit test build writes where the reader looks.
    const auto acces = KEY_ALL_ACCESS | KEY_WOW64_64KEY;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kCle, 0, nullptr, 0, acces, nullptr, &cle,
                        &disposition) != ERROR_SUCCESS) {
        GTEST_SKIP() << "HKEY_LOCAL_MACHINE is not writable by this account";
    }
    // A key that already existed is left untouched, since it is deleted below.
    if (disposition != REG_CREATED_NEW_KEY) {
        RegCloseKey(cle);
        GTEST_SKIP() << "an installed Zapelo's settings are left alone";
    }
    const std::wstring bilans = L"\\\\serveur\\classe\\\u00C9l\u00E8ves";
    // The size is in bytes and counts the terminating null: (23 + 1) × 2 = 48.
    RegSetValueExW(cle, L"bilans", 0, REG_SZ, reinterpret_cast<const BYTE*>(bilans.c_str()),
                   static_cast<DWORD>((bilans.size() + 1) * sizeof(wchar_t)));
    // A REG_DWORD value, which is not text, so the reader passes over it and one value remains.
    const DWORD nombre = 3;
    RegSetValueExW(cle, L"nombre", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&nombre),
                   sizeof(nombre));
    RegCloseKey(cle);

    const auto reglages = Fn_ReglagesDuSysteme();
    // The key is deleted before any ASSERT can end the test and leave it behind.
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kCle, KEY_WOW64_64KEY, 0);

    ASSERT_EQ(reglages.size(), 1u);
    EXPECT_EQ(reglages.at("bilans"), "\\\\serveur\\classe\\\xC3\x89l\xC3\xA8ves");
    // Once the key is gone, no settings are read.
    EXPECT_TRUE(Fn_ReglagesDuSysteme().empty());
}

} // namespace
