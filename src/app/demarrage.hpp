// The game's start: one running copy per user, the folders beside the program,
// then the roster until it is closed.
#pragma once

#include "chemins.hpp"
#include "copie_unique.hpp"
#include "liste_fiches.hpp"
#include "reglages.hpp"

#include <QString>

#include <chrono>
#include <memory>

class Messages;

// While another copy holds the lock at `cheminVerrou` (a lock of that scope), says so
// and returns 0 without opening any window. Otherwise opens the roster on `chemins`,
// listing `fiches` (the records of Fn_DossierSansChoix, being read by the class
// folder's readers, Fn_LecteursEnFond), and runs the
// application until it is closed; returns the application's exit code. With several
// classes, the class is chosen first, and the roster opens on its folder; closing that
// choice returns 0. A QApplication must exist.
// `balayage`: the pace of the scan for one switch in every window, zero for none.
// `poste`: the text settings of this computer (its command line's), which go over the
// class's; what it refused is said to the teacher.
int Fn_Demarre(Messages& messages, const QString& cheminVerrou, const Chemins& chemins,
               std::unique_ptr<LectureClasse> fiches, PorteeVerrou portee = PorteeVerrou::Poste,
               std::chrono::milliseconds balayage = {}, const Reglages& poste = {});
