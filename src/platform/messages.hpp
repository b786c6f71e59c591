// Message boxes behind a small interface, so that the windows can be driven by
// tests without a modal box waiting for a click.
#pragma once

#include <QString>

class QWidget;

enum class IconeMessage { Aucune, Exclamation, Critique };

class Messages {
public:
    virtual ~Messages() = default;
    virtual void affiche(QWidget* parent, const QString& titre, const QString& texte,
                         IconeMessage icone) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool demande(QWidget* parent, const QString& titre, const QString& texte) = 0;
};

class MessagesQt : public Messages {
public:
    void affiche(QWidget* parent, const QString& titre, const QString& texte,
                 IconeMessage icone) override;
    bool demande(QWidget* parent, const QString& titre, const QString& texte) override;
};
