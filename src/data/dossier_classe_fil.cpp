// The class's records folder served by a thread of its own.
#include "dossier_classe_fil.hpp"

#include <memory>
#include <utility>

// m_fil is declared last, so the thread starts only after the lock, the queue and m_enRoute it
// uses are built.
DossierClasseFil::DossierClasseFil(Lecteurs lecteurs)
    : m_lecteurs(std::move(lecteurs)), m_fil([this] { travaille(); }) {}

// The flag is set under the lock so that the wait's predicate sees it. join then returns only
// after travaille has emptied the queue.
DossierClasseFil::~DossierClasseFil() {
    {
        const std::lock_guard garde(m_verrou);
        m_fin = true;
    }
    m_reveil.notify_one();
    m_fil.join();
}

void DossierClasseFil::pousse(std::function<void()> ecriture) {
    {
        const std::lock_guard garde(m_verrou);
        m_file.push_back(std::move(ecriture));
    }
    m_reveil.notify_one();
}

void DossierClasseFil::travaille() {
    for (;;) {
        std::function<void()> ecriture;
        {
            std::unique_lock garde(m_verrou);
            // The predicate covers spurious wakeups; the thread sleeps until there is work or the
            // end is asked.
            m_reveil.wait(garde, [this] { return m_fin || !m_file.empty(); });
            if (m_file.empty()) {
                return; // asked to end, and nothing left to write
            }
            ecriture = std::move(m_file.front());
            m_file.pop_front();
        }
        // The write runs outside the lock, so a slow share never holds sauve, note or charge.
        ecriture();
    }
}

Envoi DossierClasseFil::sauve(const std::string& chemin, const Progression& progression) {
    auto promesse = std::make_shared<std::promise<ResultatEcriture>>();
    Envoi envoi = promesse->get_future().share();
    {
        const std::lock_guard garde(m_verrou);
        // Each save of one path bumps the count, and the entry holds the latest progression asked.
        // Writes run in order, so that is what the record will end with.
        auto& [attendue, nombre] = m_enRoute[chemin];
        attendue = progression;
        ++nombre;
    }
    pousse([this, chemin, progression, promesse] {
        const ResultatEcriture resultat = SauveCourant(chemin, progression);
        {
            const std::lock_guard garde(m_verrou);
            const auto enRoute = m_enRoute.find(chemin);
            // With two saves pending the count is 2. When the first ends it drops to 1, and the
            // entry stays, holding the second save's progression.
            if (--enRoute->second.second == 0) {
                m_enRoute.erase(enRoute);
            }
        }
        // The value is set after the entry is gone, so a caller who sees the save finished and
        // calls charge reads the disk.
        promesse->set_value(resultat);
    });
    return envoi;
}

void DossierClasseFil::note(const Journal& journal, const Evenement& evenement) {
    pousse([journal, evenement] { journal.ecrit(evenement); });
}

// A pending save answers from memory; otherwise ChargeCourant reads the record on the caller's
// thread.
void DossierClasseFil::charge(const std::string& chemin, Progression& progression) {
    {
        const std::lock_guard garde(m_verrou);
        if (const auto enRoute = m_enRoute.find(chemin); enRoute != m_enRoute.end()) {
            progression = enRoute->second.first;
            return;
        }
    }
    ChargeCourant(chemin, progression);
}

std::unique_ptr<LectureClasse> DossierClasseFil::lis(const std::string& dossier) {
    return m_lecteurs.classe(dossier);
}

LectureEnvoyee DossierClasseFil::lisFiche(const std::string& chemin) {
    return m_lecteurs.fiche(chemin);
}

void DossierClasseFil::lance(std::function<void()> lecture) {
    m_lecteurs.lance(std::move(lecture));
}
