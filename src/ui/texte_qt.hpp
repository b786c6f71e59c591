// Windows-1252 texts of the game to and from Qt's Unicode strings.
#pragma once

#include <QString>

#include <optional>
#include <string>

QString Fn_VersQString(const std::string& cp1252);

// Nothing when the text holds a character that Windows-1252 cannot hold.
std::optional<std::string> Fn_VersCp1252(const QString& texte);

// A game text for display: its CR LF line breaks become Qt's.
QString Fn_TexteAffiche(const std::string& cp1252);
