// Opening the board and the results window modally, and following the saves a
// closed board left on their way.
#include "fenetres_jeu.hpp"

#include "final.hpp"
#include "logique.hpp"
#include "messages.hpp"

FenetresJeu::FenetresJeu(LecteurSon& son, Messages& messages, const Horloge& horloge,
                         DossierClasse& dossier, const Chemins& chemins, QSize ecran,
                         std::chrono::milliseconds balayage, StyleTexte style)
    : m_son(son), m_messages(messages), m_horloge(horloge), m_dossier(dossier), m_chemins(chemins),
      m_ecran(ecran), m_balayage(balayage), m_style(style) {
    m_suiviEnvois.setInterval(kPasEnvoisLaisses);
    QObject::connect(&m_suiviEnvois, &QTimer::timeout, [this] { releveEnvoisLaisses(); });
}

void FenetresJeu::ouvrePlateau(QWidget* parent, const std::string& fichier) {
    Logique plateau(m_son, m_messages, *this, m_horloge, m_dossier, m_chemins, fichier, parent,
                    m_ecran, m_balayage, m_style);
    plateau.exec();
    // The board followed its saves while it was open; what it had not told yet, a
    // save still on a share that answers late, is followed from here.
    for (const Envoi& envoi : plateau.partie().envoisNonReleves()) {
        m_envoisLaisses.emplace_back(envoi, plateau.partie().cheminFiche());
    }
    m_temoin = parent;
    if (!m_envoisLaisses.empty()) {
        m_suiviEnvois.start();
        releveEnvoisLaisses();
    }
}

void FenetresJeu::ouvreResultats(QWidget* parent) {
    Final resultats(m_chemins, m_dossier, parent, m_style, m_balayage);
    resultats.exec();
}

void FenetresJeu::releveEnvoisLaisses() {
    std::vector<std::pair<ResultatEcriture, std::string>> echecs;
    std::erase_if(m_envoisLaisses, [&echecs](const std::pair<Envoi, std::string>& envoi) {
        if (!Fn_Fini(envoi.first)) {
            return false;
        }
        if (const ResultatEcriture& resultat = envoi.first.get(); !resultat.reussi) {
            echecs.emplace_back(resultat, envoi.second);
        }
        return true;
    });
    if (m_envoisLaisses.empty()) {
        m_suiviEnvois.stop();
    }
    // Told once the list is settled: the message's own loop runs this timer again.
    for (const auto& [echec, chemin] : echecs) {
        m_messages.affiche(m_temoin, QStringLiteral("Zapelo"),
                           Logique::messageSauvegarde(chemin, echec.raison),
                           IconeMessage::Exclamation);
    }
}
