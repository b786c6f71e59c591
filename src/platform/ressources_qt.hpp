// Pictures of the resource folder, loaded by file name at the moment of use.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string>

// A picture of the resource folder (whose path ends with its separator) by its
// Windows-1252 name. A missing or unreadable picture gives a null pixmap: the
// window shows nothing there.
QPixmap Fn_ImageRessource(const std::string& dossier, const std::string& nomFichier);
QIcon Fn_IconeRessource(const std::string& dossier, const std::string& nomFichier);
// A window's icon from a ".ico" of several sizes: only the frames a task bar or a
// title bar shows (up to 48 pixels at the screen's pixel ratio), so that the larger
// ones are neither decoded nor sent to the display.
QIcon Fn_IconeFenetre(const std::string& dossier, const std::string& nomFichier,
                      double ratioPixels);
QString Fn_CheminRessource(const std::string& dossier, const std::string& nomFichier);
