// The fonts the game ships for a system that lacks the ones its windows are drawn
// with: Wine, or a stripped-down Windows, has no Arial or Courier New, and the
// game then draws with the DejaVu faces it brings in ressources/polices/.
#pragma once

#include <string>

// Loads into the application the shipped faces that stand in for a missing
// family (Arial, Courier New). Nothing to do where the system has them, or where
// no font is shipped (Linux, where the package installs DejaVu). Call it once the
// QGuiApplication exists; `dossierPolices` is a native folder path in UTF-8,
// ending with its separator.
void ChargePolicesLivrees(const std::string& dossierPolices);
