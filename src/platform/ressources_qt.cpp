// Loading resource pictures.
#include "ressources_qt.hpp"

#include "chemins.hpp"

QString Fn_CheminRessource(const std::string& nomFichier) {
    return QString::fromStdString(Fn_CheminFichier(CheminRessources, nomFichier));
}

QPixmap Fn_ImageRessource(const std::string& nomFichier) {
    return QPixmap(Fn_CheminRessource(nomFichier));
}

QIcon Fn_IconeRessource(const std::string& nomFichier) {
    return QIcon(Fn_CheminRessource(nomFichier));
}
