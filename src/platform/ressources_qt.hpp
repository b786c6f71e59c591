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
QString Fn_CheminRessource(const std::string& dossier, const std::string& nomFichier);
