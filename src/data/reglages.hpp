// The installation's settings: one small file of "key=value" lines beside the
// program, which the teacher or the administrator writes once for every pupil.
#pragma once

#include <map>
#include <string>

// Its name in the program's folder.
inline constexpr const char* kFichierReglages = "zapelo.conf";

#include "systeme_fichiers.hpp"

// The keys of the file and their values in UTF-8, spaces around both removed. Empty
// lines and lines starting with "#" are comments; a line without "=" is ignored, and
// of a key given twice the last value counts. Lines end with LF or CR LF; a UTF-8
// byte-order mark is skipped, and a key or a value that is not UTF-8 is read as
// Windows-1252.
struct Reglages {
    std::map<std::string, std::string> valeurs;
    // Why the file, which stands there, is ignored (French, for the teacher); empty
    // when it was read or is missing.
    std::string refus;
};

// The settings at `chemin`. Ignored, and said why: a file that cannot be read, one too
// large to be settings, and one that a pupil's account could have written (writable
// by its group or everyone, or owned by another account than the administrator or
// `proprietaireProgramme`, the owner of the program's folder): a classmate's setting
// would send every pupil's records to a folder of the classmate's choosing.
Reglages Fn_LitReglages(const std::string& chemin, const Compte& proprietaireProgramme);

// The settings of the file, and over them those the system keeps for the whole computer
// (Fn_ReglagesDuSysteme, spaces around names and values removed): the MSI package and
// Group Policy write there, and a computer's policy goes before the file beside one
// copy of the program.
Reglages Fn_AvecReglagesDuSysteme(Reglages reglages,
                                  const std::map<std::string, std::string>& systeme);

// The value of `cle`; empty when the settings do not give it.
std::string Fn_Reglage(const Reglages& reglages, const std::string& cle);
