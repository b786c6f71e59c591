// A class's archive: a plain tar (POSIX ustar) of its records and journals, which
// any archive tool of Linux or Windows opens, written and read here without a
// library of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct MembreArchive {
    std::string nom;               // the file's name in the archive, with no folder
    std::string octets;            // its bytes
    std::int64_t modification = 0; // seconds since 1970
    bool operator==(const MembreArchive&) const = default;
};

// The longest name a member may have in the header's one field.
inline constexpr std::size_t kLongueurNomMembreMax = 99;

// The archive's bytes: one header and the bytes of each member, then the end.
std::string Fn_Tar(const std::vector<MembreArchive>& membres);

struct ArchiveLue {
    // The regular files of the archive; anything else in it (a folder, a link) is
    // left out. Their names are the archive's, outside input: compared, never used
    // as a path.
    std::vector<MembreArchive> membres;
    std::string erreur; // why the bytes are no archive of ours (French), or empty
};
ArchiveLue Fn_LitTar(std::string_view octets);
