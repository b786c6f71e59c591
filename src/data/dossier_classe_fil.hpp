// The class's records folder served by a thread of its own: the writes land one
// after the other in the order they were asked, never on the caller's thread; the
// reads go to the reader pool it is given, which nobody waits for.
#pragma once

#include "dossier_classe.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

class DossierClasseFil : public DossierClasse {
public:
    explicit DossierClasseFil(Lecteurs lecteurs);
    // Waits for every write asked: a save is never lost when the game ends, even when
    // the share answers late.
    ~DossierClasseFil() override;

    Envoi sauve(const std::string& chemin, const Progression& progression) override;
    void note(const Journal& journal, const Evenement& evenement) override;
    void charge(const std::string& chemin, Progression& progression) override;
    std::unique_ptr<LectureClasse> lis(const std::string& dossier) override;
    LectureEnvoyee lisFiche(const std::string& chemin) override;
    void lance(std::function<void()> lecture) override;

private:
    void pousse(std::function<void()> ecriture);
    void travaille();

    const Lecteurs m_lecteurs;
    std::mutex m_verrou;
    std::condition_variable m_reveil;
    std::deque<std::function<void()>> m_file;
    bool m_fin = false;
    // The records whose save has not ended yet, and what they will hold.
    std::map<std::string, std::pair<Progression, int>> m_enRoute;
    std::thread m_fil;
};
