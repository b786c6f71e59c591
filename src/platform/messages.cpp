// Message boxes shown with QMessageBox.
#include "messages.hpp"

#include <QLabel>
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

QString Fn_MotDuSigne(IconeMessage icone) {
    switch (icone) {
    case IconeMessage::Exclamation:
        return QStringLiteral("Attention");
    case IconeMessage::Critique:
        return QStringLiteral("Erreur");
    case IconeMessage::Aucune:
        break;
    }
    return {};
}

// The box's sign in words, for a screen reader: the picture says nothing to it.
void NommeSigne(QMessageBox& boite, const QString& mot) {
    for (auto* image : boite.findChildren<QLabel*>()) {
        if (!image->pixmap().isNull()) {
            image->setAccessibleName(mot);
        }
    }
}

// The box reads as the window it opens over: larger, spaced or in capitals where
// the class or the computer chose it.
void PrendLaPolice(QMessageBox& boite, const QWidget* parent) {
    if (parent != nullptr) {
        boite.setFont(parent->window()->font());
    }
}

} // namespace

void MessagesQt::affiche(QWidget* parent, const QString& titre, const QString& texte,
                         IconeMessage icone) {
    QMessageBox boite(Fn_IconeQt(icone), titre, texte, QMessageBox::Ok, parent);
    NommeSigne(boite, Fn_MotDuSigne(icone));
    PrendLaPolice(boite, parent);
    boite.exec();
}

bool MessagesQt::demande(QWidget* parent, const QString& titre, const QString& texte) {
    QMessageBox boite(QMessageBox::Question, titre, texte, QMessageBox::Yes | QMessageBox::No,
                      parent);
    NommeSigne(boite, QStringLiteral("Question"));
    PrendLaPolice(boite, parent);
    // A pupil pressing Enter must not delete a classmate: No is the default, whatever
    // the language the buttons are shown in.
    boite.setDefaultButton(QMessageBox::No);
    return boite.exec() == QMessageBox::Yes;
}
