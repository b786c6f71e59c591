// The fonts the game's windows are drawn with, Arial and Courier New, or the
// DejaVu faces that stand in for them where they are not installed.
#pragma once

#include <QFont>

#include <thread>

// Arial where it is installed, else DejaVu Sans, at a size in points.
QFont Fn_PoliceArial(double points, bool gras = false, bool italique = false);

// Courier New where it is installed, else DejaVu Sans Mono, at a size in points.
QFont Fn_PoliceCourierNew(double points);

// On Linux, starts fontconfig's set-up (its configuration read and its caches opened)
// on a thread of its own, to be called before the QApplication is made: the first
// text widget then finds it done instead of doing it, a quarter of the work before
// the roster shows. The thread ends by itself once done. Windows has nothing to set
// up (src/platform/windows/polices_qt_windows.cpp): no thread.
std::jthread Fn_PolicesEnFond();
