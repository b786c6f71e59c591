// The class's picture drawn with any painter: the table of the pupils with the track
// of the 88 levels, the A4 page that is printed to PDF or saved as PNG, and a pupil's
// path. The window, the PDF and the PNG show the same drawing.
#pragma once

#include "ligne_classe.hpp"
#include "parcours.hpp"
#include "piste.hpp"

#include <QPainter>
#include <QString>

#include <string>
#include <vector>

// What the picture shows.
struct ImageClasse {
    std::vector<LigneClasse> lignes; // in the order shown
    std::vector<Troncon> troncons;
    Moment maintenant;
    QString dossier;
    std::string selection; // the record's file name of the pupil picked, if any
};

// An A4 page in the drawing's own units (96 per inch): 30 pupils hold on it.
inline constexpr QSizeF kPageA4{794, 1123};
inline constexpr double kHauteurEntete = 30;

// The table at (0, 0), `largeur` wide, its rows `hauteurLigne` high under the heading.
void DessineTableau(QPainter& peintre, double largeur, double hauteurLigne,
                    const ImageClasse& image);
// The row under `y` in a table of `lignes` rows; -1 for the heading or below.
int Fn_LigneSous(double y, double hauteurLigne, std::size_t lignes);
// The page: the title, the day, the folder, the table and its legend.
void DessinePage(QPainter& peintre, const ImageClasse& image);
// A pupil's path in `zone`: their level over time from where their journal begins,
// and the failed checks of each level.
void DessineParcours(QPainter& peintre, const QRectF& zone, const LigneClasse& ligne,
                     const std::vector<EtapeParcours>& parcours, const ImageClasse& image);
