// The fonts the game's windows are drawn with, Arial and Courier New, or the
// DejaVu faces that stand in for them where they are not installed.
#pragma once

#include <QFont>

// Arial where it is installed, else DejaVu Sans, at a size in points.
QFont Fn_PoliceArial(double points, bool gras = false, bool italique = false);

// Courier New where it is installed, else DejaVu Sans Mono, at a size in points.
QFont Fn_PoliceCourierNew(double points);
