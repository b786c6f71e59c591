// Pictures of the resource folder, loaded by file name at the moment of use.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string>

// A missing or unreadable picture gives a null pixmap: the window shows nothing there.
QPixmap Fn_ImageRessource(const std::string& nomFichier);
QIcon Fn_IconeRessource(const std::string& nomFichier);
QString Fn_CheminRessource(const std::string& nomFichier);
