// Pictures of the resource folder, loaded by file name at the moment of use, at
// the finesse of the screen: a screen that doubles everything gets the pictures
// drawn at twice the size ("name@2x.png" beside "name.bmp"). Every picture is read
// by the game's one reader and decoded from its bytes: a named pipe or a huge file
// in its place is a missing picture at once, never a wait.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <string>

// How many device pixels a window's own pixel takes, as the pictures are chosen:
// 2 from a ratio of 1.5 up, 1 below.
int Fn_Finesse(double pixelsParPoint);

// A picture of the resource folder (whose path ends with its separator) by its
// Windows-1252 name; at finesse 2 its "@2x" file when there is one, which Qt draws
// at the picture's own size. A missing or unreadable picture gives a null pixmap:
// the window shows nothing there.
QPixmap Fn_ImageRessource(const std::string& dossier, const std::string& nomFichier,
                          int finesse = 1);
// The file Fn_ImageRessource loads: its "@2x" file at finesse 2 when there is one. It
// can be decoded (Fn_LitImage) on another thread while a window is built.
QString Fn_CheminImage(const std::string& dossier, const std::string& nomFichier, int finesse);
// The picture of a file, at the pixel ratio its name gives ("@2x": 2); null when the
// file is not a regular file, is larger than a picture of ours, or is no picture.
QImage Fn_LitImage(const QString& chemin);
// Both sizes when the "@2x" file is there: Qt takes the one the screen needs.
QIcon Fn_IconeRessource(const std::string& dossier, const std::string& nomFichier);
// A window's icon from a ".ico" of several sizes: only the frames a task bar or a
// title bar shows (up to 48 pixels at the screen's pixel ratio), so that the larger
// ones are neither decoded nor sent to the display.
QIcon Fn_IconeFenetre(const std::string& dossier, const std::string& nomFichier,
                      double ratioPixels);
// The pixels of a picture at that finesse, for the board's pixel by pixel drawing:
// its "@2x" file at finesse 2, else the picture with each pixel doubled; null when
// the picture is missing.
QImage Fn_PixelsRessource(const std::string& dossier, const std::string& nomFichier, int finesse);
QString Fn_CheminRessource(const std::string& dossier, const std::string& nomFichier);
