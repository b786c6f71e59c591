// Message boxes shown with QMessageBox.
#include "messages.hpp"

#include <QMessageBox>

namespace {

QMessageBox::Icon Fn_IconeQt(IconeMessage icone) {
    switch (icone) {
    case IconeMessage::Exclamation:
        return QMessageBox::Warning;
    case IconeMessage::Critique:
        return QMessageBox::Critical;
    case IconeMessage::Aucune:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MessagesQt::affiche(QWidget* parent, const QString& titre, const QString& texte,
                         IconeMessage icone) {
    QMessageBox boite(Fn_IconeQt(icone), titre, texte, QMessageBox::Ok, parent);
    boite.exec();
}

bool MessagesQt::demande(QWidget* parent, const QString& titre, const QString& texte) {
    QMessageBox boite(QMessageBox::Question, titre, texte, QMessageBox::Yes | QMessageBox::No,
                      parent);
    // A pupil pressing Enter must not delete a classmate: No is the default, whatever
    // the language the buttons are shown in.
    boite.setDefaultButton(QMessageBox::No);
    return boite.exec() == QMessageBox::Yes;
}
