// Reading a catalogue from either of its two forms: the plain source that we
// edit (UTF-8, any line ends) or the scrambled Fiches.txt that the game reads.
#pragma once

#include <string>
#include <vector>

struct CatalogueLu {
    bool lisible = false;             // false: missing or unreadable file
    std::string texte;                // the plain catalogue, Windows-1252, CR LF after each line
    std::vector<std::string> erreurs; // lines that Windows-1252 cannot hold (UTF-8 messages)
};

// A plain source: every line converted to Windows-1252 and ended by CR LF.
CatalogueLu Fn_LitSource(const std::string& chemin);

// A scrambled Fiches.txt when the file is one made with this program's key,
// otherwise a plain source.
CatalogueLu Fn_LitCatalogue(const std::string& chemin);

// The plain catalogue back as UTF-8 text with LF line ends, as the source is kept.
std::string Fn_TexteSource(const std::string& catalogue);
