// The game's start: one running copy per user, the folders beside the program,
// then the roster until it is closed.
#pragma once

#include <QString>

#include <string>

class Messages;

// While another copy holds the lock at `cheminVerrou`, says so and returns 0
// without opening any window. Otherwise sets the folders from the program's own
// folder, opens the roster and runs the application until it is closed; returns
// the application's exit code. A QApplication must exist.
int Fn_Demarre(Messages& messages, const QString& cheminVerrou,
               const std::string& dossierProgramme);
