// What a screen reader reads of the table of the class, which the window draws: a
// list with one item per pupil, said in the words the table shows.
#pragma once

#include <QString>

struct LigneClasse;
struct Moment;

// Makes Qt ask this file for the interface of the table; the window calls it when it opens.
void InstalleAccesSuivi();

// "Camille : niveau 12, score 300, dernier jeu hier, temps 23 min, échecs 4,
// 7 jours 2, bloqué".
QString Fn_MotsEleve(const LigneClasse& ligne, const Moment& maintenant);
