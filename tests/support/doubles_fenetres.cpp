// Test doubles for the windows.
#include "doubles_fenetres.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

void MessagesEnregistres::affiche(QWidget*, const QString& titre, const QString& texte,
                                  IconeMessage icone) {
    // Recorded as a message, not a question, so it takes no answer.
    montres.push_back({titre, texte, icone, false});
}

bool MessagesEnregistres::demande(QWidget*, const QString& titre, const QString& texte) {
    // A question is recorded, then answered from the scripted answers in order; it gets no when
    // none are left.
    montres.push_back({titre, texte, IconeMessage::Aucune, true});
    if (reponses.empty()) {
        return false;
    }
    const bool reponse = reponses.front();
    reponses.pop_front();
    return reponse;
}

void FenetresEnregistrees::ouvrePlateau(QWidget*, const std::string& fichierJoueur) {
    ouvertes << QStringLiteral("plateau");
    fichier = fichierJoueur;
    // The hook runs at the moment the window would be open, so a test can act during it.
    if (pendantLaFenetre) {
        pendantLaFenetre();
    }
}

void FenetresEnregistrees::ouvreResultats(QWidget*) {
    ouvertes << QStringLiteral("resultats");
    if (pendantLaFenetre) {
        pendantLaFenetre();
    }
}

// Polls every 20 ms for any modal window. It gives up after 250 empty ticks, about five seconds.
// The returned QPointer goes null once the timer is deleted.
QPointer<QTimer> SurProchaineFenetreModale(std::function<void(QWidget*)> action) {
    auto* minuterie = new QTimer;
    auto essais = std::make_shared<int>(0);
    minuterie->setInterval(20);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, essais, action] {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale == nullptr) {
            if (++*essais > 250) {
                minuterie->deleteLater();
                minuterie->stop();
            }
            return;
        }
        // The timer is stopped before the action runs, so the action fires only once even if it
        // starts an event loop.
        minuterie->stop();
        minuterie->deleteLater();
        action(modale);
        // If the action left the dialog open and still active, it is closed here so the test does
        // not hang.
        if (QApplication::activeModalWidget() == modale) {
            modale->close();
        }
    });
    minuterie->start();
    return minuterie;
}

// Waits only for a modal window with the given object name. The shared AttenteFenetre's flag tells
// the test whether that window ever showed.
std::shared_ptr<AttenteFenetre>
SurFenetreModale(const QString& nom, std::function<void(QWidget*)> action, int delaiMs) {
    auto attente = std::make_shared<AttenteFenetre>();
    auto* minuterie = new QTimer;
    auto chrono = std::make_shared<QElapsedTimer>();
    chrono->start();
    minuterie->setInterval(20);
    // The copied shared pointers keep the flag and the elapsed time alive for as long as the
    // timer's lambda is.
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale != nullptr && modale->objectName() == nom) {
            minuterie->stop();
            minuterie->deleteLater();
            attente->vue = true;
            action(modale);
            if (QApplication::activeModalWidget() == modale) {
                modale->close();
            }
            return;
        }
        // After the delay, polling stops. Any other modal window open at that moment is closed, so
        // a wrong dialog cannot block the test.
        if (chrono->elapsed() > delaiMs) {
            minuterie->stop();
            minuterie->deleteLater();
            if (modale != nullptr) {
                modale->close();
            }
        }
    });
    minuterie->start();
    return attente;
}
