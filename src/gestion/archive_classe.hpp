// A class's archive as a file: its name for the day, and its writing where nothing
// stood.
#pragma once

#include "archive_tar.hpp"
#include "fichiers.hpp"
#include "moment.hpp"

#include <string>
#include <vector>

// A whole class's archive stays far below this: 40 pupils with journals at their
// bound make 10 MB.
inline constexpr GenreFichier kGenreArchive{64 << 20, Liens::Suivis};

// The archive's file name for the class named `classe` (UTF-8) on the day of
// `maintenant`: "zapelo-cm1a-2026-06-09.tar", "-2" and on for the day's `rang`-th.
std::string Fn_NomArchive(const std::string& classe, const Moment& maintenant, int rang = 1);

struct ArchiveEcrite {
    bool nomPris = false; // something stood at that name: nothing written
    std::string raison;   // why it could not be written; empty when it was
    bool reussie() const { return !nomPris && raison.empty(); }
};

// Writes the tar of `membres` at `chemin`, a new file: what stands there is never
// replaced, and a file half written is taken away.
ArchiveEcrite Fn_EcritArchive(const std::string& chemin, const std::vector<MembreArchive>& membres);
