// Loading resource pictures.
#include "ressources_qt.hpp"

#include "fichiers.hpp"

QString Fn_CheminRessource(const std::string& dossier, const std::string& nomFichier) {
    return QString::fromStdString(Fn_CheminFichier(dossier, nomFichier));
}

QPixmap Fn_ImageRessource(const std::string& dossier, const std::string& nomFichier) {
    return QPixmap(Fn_CheminRessource(dossier, nomFichier));
}

QIcon Fn_IconeRessource(const std::string& dossier, const std::string& nomFichier) {
    return QIcon(Fn_CheminRessource(dossier, nomFichier));
}
