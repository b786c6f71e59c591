// The teacher's window's questions answered by script: the files and choices given
// in turn, the yes or no to come, and what was asked recorded.
#pragma once

#include "dialogues_gestion.hpp"

#include <deque>

class DialoguesDeTest : public DialoguesGestion {
public:
    QString fichierAOuvrir(QWidget*, const QString& titre, const QString&) override {
        demandes << titre;
        return suivant(fichiers);
    }
    QString fichierAEnregistrer(QWidget*, const QString& titre, const QString& propose,
                                const QString&) override {
        demandes << titre;
        proposes << propose;
        return suivant(fichiers);
    }
    int choisit(QWidget*, const QString& titre, const QString&, const QStringList& liste) override {
        demandes << titre;
        offerts = liste;
        return choix.empty() ? -1 : suivant(choix);
    }
    bool confirme(QWidget*, const QString&, const QString& texte) override {
        demandes << texte;
        return !reponses.empty() && suivant(reponses);
    }

    std::deque<QString> fichiers; // an empty name gives up
    std::deque<int> choix;
    std::deque<bool> reponses; // No when none is left
    QStringList demandes;      // titles of the dialogs, texts of the questions
    QStringList proposes;      // the names offered for a new file
    QStringList offerts;       // the last choice's items

private:
    template <typename T> static T suivant(std::deque<T>& file) {
        if (file.empty()) {
            return T{};
        }
        T premier = file.front();
        file.pop_front();
        return premier;
    }
};
