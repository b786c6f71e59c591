// Conversions at the window edge.
#include "texte_qt.hpp"

#include "cp1252.hpp"

// The Windows-1252 bytes are turned into UTF-8 first, because QString::fromStdString reads its
// bytes as UTF-8.
QString Fn_VersQString(const std::string& cp1252) {
    return QString::fromStdString(Fn_Cp1252VersUtf8(cp1252));
}

std::optional<std::string> Fn_VersCp1252(const QString& texte) {
    return Fn_Utf8VersCp1252(texte.toStdString());
}

QString Fn_TexteAffiche(const std::string& cp1252) {
    // Only CR LF pairs are replaced, so a lone CR stays in the text.
    return Fn_VersQString(cp1252).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
