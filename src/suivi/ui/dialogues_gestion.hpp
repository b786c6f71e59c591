// The questions the teacher's window asks while it runs an action on the class (a
// file to read or write, a pupil to pick, a yes or no), behind a small interface so
// that tests answer them without a modal window.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class DialoguesGestion {
public:
    virtual ~DialoguesGestion() = default;
    // A file to read; empty when the teacher gives up.
    virtual QString fichierAOuvrir(QWidget* parent, const QString& titre,
                                   const QString& filtre) = 0;
    // A new file's name, `propose` offered; empty when the teacher gives up.
    virtual QString fichierAEnregistrer(QWidget* parent, const QString& titre,
                                        const QString& propose, const QString& filtre) = 0;
    // One of `choix`; -1 when the teacher gives up.
    virtual int choisit(QWidget* parent, const QString& titre, const QString& libelle,
                        const QStringList& choix) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool confirme(QWidget* parent, const QString& titre, const QString& texte) = 0;
};

// Qt's own dialogs.
class DialoguesGestionQt : public DialoguesGestion {
public:
    QString fichierAOuvrir(QWidget* parent, const QString& titre, const QString& filtre) override;
    QString fichierAEnregistrer(QWidget* parent, const QString& titre, const QString& propose,
                                const QString& filtre) override;
    int choisit(QWidget* parent, const QString& titre, const QString& libelle,
                const QStringList& choix) override;
    bool confirme(QWidget* parent, const QString& titre, const QString& texte) override;
};
