// Qt's own words in French: the buttons of the message boxes ("Oui", "Non"), the
// menus of the text boxes and scroll bars. The game is French whatever the
// computer's language.
#pragma once

#include <QTranslator>

#include <memory>

// Installs Qt's French translation in the application and returns it, to be kept
// for the application's life; nothing when the translation files are not installed
// (Qt's texts then stay in English and nothing else changes).
std::unique_ptr<QTranslator> Fn_TraductionsQt();
