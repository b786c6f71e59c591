// The installation's settings file on Windows: one whose access list lets the class
// change it is ignored, and the teacher told so.
#include "reglages.hpp"
#include "utf16_windows.hpp"

#include "fichiers_temporaires.hpp"

#include <filesystem>

#include <windows.h>
#include <aclapi.h>

#include <gtest/gtest.h>

namespace {

// Whether the file's access list gives the group any of `droits`.
bool Fn_Garde(const std::wstring& chemin, const BYTE* sid, DWORD droits) {
    // The list pointer points into the descriptor that the same call allocates, so only
    // `descripteur` is freed at the end. A list that cannot be read counts as not giving the
    // rights.
    PACL acces = nullptr;
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (GetNamedSecurityInfoW(chemin.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &acces, nullptr, &descripteur) != ERROR_SUCCESS) {
        return false;
    }
    // The list holds a file's own rights, not the generic ones given.
    GENERIC_MAPPING fichier = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE,
                               FILE_ALL_ACCESS};
    // The list stores file rights, not generic ones, so GENERIC_READ is turned into
    // FILE_GENERIC_READ before the mask test. Bits that are not generic, such as WRITE_DAC, pass
    // through unchanged.
    MapGenericMask(&droits, &fichier);
    bool garde = false;
    // A file with no list at all gives false. Only allow entries for exactly this SID count; deny
    // entries are not weighed. The loop stops at the first entry that shares any bit with
    // `droits`.
    for (DWORD i = 0; acces != nullptr && i < acces->AceCount && !garde; ++i) {
        void* ace = nullptr;
        garde =
            GetAce(acces, i, &ace) &&
            static_cast<ACE_HEADER*>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE &&
            EqualSid(&static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart, const_cast<BYTE*>(sid)) &&
            (static_cast<ACCESS_ALLOWED_ACE*>(ace)->Mask & droits) != 0;
    }
    LocalFree(descripteur);
    return garde;
}

// Gives `droits` on the file to a well-known group, beside what it has; false when the
// file system did not keep them (Wine keeps only what a Unix mode says: everyone's).
bool Fn_Donne(const std::string& chemin, WELL_KNOWN_SID_TYPE groupe, DWORD droits) {
    // SECURITY_MAX_SID_SIZE fits any well-known SID, so `taille` only reports the size actually
    // used.
    BYTE sid[SECURITY_MAX_SID_SIZE];
    DWORD taille = sizeof(sid);
    if (!CreateWellKnownSid(groupe, nullptr, sid, &taille)) {
        return false;
    }
    std::wstring large = Fn_Utf16(chemin);
    PACL ancienne = nullptr;
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (GetNamedSecurityInfoW(large.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &ancienne, nullptr, &descripteur) != ERROR_SUCCESS) {
        return false;
    }
    EXPLICIT_ACCESSW acces{};
    acces.grfAccessPermissions = droits;
    // GRANT_ACCESS merges the new entry with the group's existing rights instead of replacing the
    // list.
    acces.grfAccessMode = GRANT_ACCESS;
    acces.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    // With TRUSTEE_IS_SID, the name field carries a pointer to the SID bytes, hence the cast.
    acces.Trustee.ptstrName = reinterpret_cast<LPWSTR>(sid);
    PACL nouvelle = nullptr;
    // SetEntriesInAclW builds a fresh list from the old one plus this entry. That list is written
    // back only if the build succeeded.
    const bool fait = SetEntriesInAclW(1, &acces, ancienne, &nouvelle) == ERROR_SUCCESS &&
                      SetNamedSecurityInfoW(large.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                            nullptr, nullptr, nouvelle, nullptr) == ERROR_SUCCESS;
    LocalFree(nouvelle);
    LocalFree(descripteur);
    // Reading the list back tells whether the file system kept the grant; where it did not, the
    // caller skips the case.
    return fait && Fn_Garde(large, sid, droits);
}

TEST(ReglagesWindows, OuvertsALaClasseIgnores) {
    DossierTemporaire dossier;
    const std::string chemin =
        std::filesystem::path(dossier.fichier("zapelo.conf")).make_preferred().string();
    const Compte moi = Fn_CompteCourant().compte;
    // `ignore` is the expected outcome. A read grant to Users leaves the setting in force, while
    // write, full control or the right to change the list makes the file refused.
    const struct {
        const char* cas;
        WELL_KNOWN_SID_TYPE groupe;
        DWORD droits;
        bool ignore;
    } cas[] = {
        {"lu par les utilisateurs", WinBuiltinUsersSid, GENERIC_READ, false},
        {"modifiable par les utilisateurs", WinBuiltinUsersSid, FILE_GENERIC_WRITE, true},
        {"modifiable par tous", WinWorldSid, GENERIC_ALL, true},
        {"droits changeables par les comptes authentifiés", WinAuthenticatedUserSid, WRITE_DAC,
         true},
    };
    int essayes = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // The file is remade for each case, so a grant from an earlier case never carries over.
        std::filesystem::remove(chemin);
        EcritOctets(chemin, "bilans=C:\\classe\r\n");
        // A fresh file must read without refusal, so any refusal seen later comes from the grant
        // alone.
        ASSERT_EQ(Fn_LitReglages(chemin, moi).refus, "");
        if (!Fn_Donne(chemin, c.groupe, c.droits)) {
            continue;
        }
        ++essayes;
        const auto reglages = Fn_LitReglages(chemin, moi);
        if (!c.ignore) {
            EXPECT_EQ(Fn_Reglage(reglages, "bilans"), "C:\\classe");
            continue;
        }
        // A refused file yields no values at all, not just the one setting, and the reason names
        // other accounts.
        EXPECT_TRUE(reglages.valeurs.empty());
        EXPECT_NE(reglages.refus.find("d'autres comptes"), std::string::npos) << reglages.refus;
    }
    // The test counts as skipped, not passed, when no case could be tried.
    if (essayes == 0) {
        GTEST_SKIP() << "this file system keeps no access list";
    }
}

} // namespace
