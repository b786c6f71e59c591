// Test doubles for the windows: message boxes that answer by script and record
// what they showed, the windows opened recorded, and the closing of real modal windows.
#pragma once

#include "fenetres.hpp"
#include "messages.hpp"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>

class MessagesEnregistres : public Messages {
public:
    struct Message {
        QString titre;
        QString texte;
        IconeMessage icone;
        bool question;
    };
    void affiche(QWidget* parent, const QString& titre, const QString& texte,
                 IconeMessage icone) override;
    bool demande(QWidget* parent, const QString& titre, const QString& texte) override;

    std::deque<bool> reponses; // answers to the coming questions; No when none is left
    std::vector<Message> montres;
};

class FenetresEnregistrees : public Fenetres {
public:
    void ouvrePlateau(QWidget* parent, const std::string& fichier) override;
    void ouvreResultats(QWidget* parent) override;

    QStringList ouvertes;
    std::string fichier;                    // the record of the last board opened
    std::function<void()> pendantLaFenetre; // runs while the window would be open
};

// Calls `action` on the next modal window to open (within a few seconds), which must
// close it; closes it itself if the action did not, so that exec() always returns.
// Gives the timer that waits: stopped, it gives the wait up, as a caller must whose
// action uses its locals when the window may not come.
QPointer<QTimer> SurProchaineFenetreModale(std::function<void(QWidget*)> action);

struct AttenteFenetre {
    bool vue = false;
};

// Calls `action` on the modal window named `nom` once it is the active one. The
// board stays the active modal window while the results are on their way, so the
// window is recognised by name. Whatever modal window is open when the wait runs
// out is closed, so that a wrong turn ends the test instead of hanging it.
std::shared_ptr<AttenteFenetre>
SurFenetreModale(const QString& nom, std::function<void(QWidget*)> action, int delaiMs = 20000);
