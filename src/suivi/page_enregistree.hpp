// The class's page saved where the teacher chooses, as PDF or PNG: a folder of their
// own, or one the class may write too (a shared desktop, a class's folder).
#pragma once

#include <string>

// What stands at the name `nom` of `dossier` (the file system's encoding), a link not
// followed: only a regular file of the teacher's own may be replaced, after asking.
enum class PlacePage { Libre, FichierDeLEnseignant, Autre };
PlacePage Fn_PlacePage(const std::string& dossier, const std::string& nom);

// Writes the page's bytes to a new file made for them alone, then puts it at
// `chemin` in one step: whatever stood there (a link included) is replaced, never
// written through. False when it could not be written.
bool Fn_EnregistrePage(const std::string& chemin, const std::string& octets);
