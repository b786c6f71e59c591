// Qt's dialogs for the teacher's actions on the class.
#include "dialogues_gestion.hpp"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

QString DialoguesGestionQt::fichierAOuvrir(QWidget* parent, const QString& titre,
                                           const QString& filtre) {
    return QFileDialog::getOpenFileName(parent, titre, QDir::homePath(), filtre);
}

QString DialoguesGestionQt::fichierAEnregistrer(QWidget* parent, const QString& titre,
                                                const QString& propose, const QString& filtre) {
    // An archive is written only where nothing stands: the core says so rather than
    // the dialog offering to replace it.
    return QFileDialog::getSaveFileName(parent, titre, QDir::home().filePath(propose), filtre,
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

int DialoguesGestionQt::choisit(QWidget* parent, const QString& titre, const QString& libelle,
                                const QStringList& choix) {
    bool choisi = false;
    const QString texte = QInputDialog::getItem(parent, titre, libelle, choix, 0, false, &choisi);
    return choisi ? static_cast<int>(choix.indexOf(texte)) : -1;
}

bool DialoguesGestionQt::confirme(QWidget* parent, const QString& titre, const QString& texte) {
    return QMessageBox::question(parent, titre, texte, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
