// The class folder as a test hands it to a session: every write done at once on the
// test's own thread, so that a check's save is on the disk when its click returns;
// or, once held, kept back until the test lets it through, as a share that stops
// answering would keep it.
#pragma once

#include "dossier_classe.hpp"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class DossierClasseDeTest : public DossierClasse {
public:
    // From now on every write waits for relache().
    void retiens() { m_retenu = true; }
    // Does every write held, in the order asked; the later ones are done at once again.
    void relache() {
        m_retenu = false;
        for (auto& ecriture : std::exchange(m_retenues, {})) {
            ecriture();
        }
        m_attendue.reset();
    }
    std::size_t retenues() const { return m_retenues.size(); }

    Envoi sauve(const std::string& chemin, const Progression& progression) override {
        auto promesse = std::make_shared<std::promise<ResultatEcriture>>();
        Envoi envoi = promesse->get_future().share();
        fais([chemin, progression, promesse] {
            promesse->set_value(SauveCourant(chemin, progression));
        });
        if (m_retenu) {
            m_attendue = std::make_pair(chemin, progression);
        }
        return envoi;
    }
    void note(const Journal& journal, const Evenement& evenement) override {
        fais([journal, evenement] { journal.ecrit(evenement); });
    }
    void charge(const std::string& chemin, Progression& progression) override {
        if (m_attendue && m_attendue->first == chemin) {
            progression = m_attendue->second;
            return;
        }
        ChargeCourant(chemin, progression);
    }

private:
    void fais(std::function<void()> ecriture) {
        if (m_retenu) {
            m_retenues.push_back(std::move(ecriture));
        } else {
            ecriture();
        }
    }

    bool m_retenu = false;
    std::vector<std::function<void()>> m_retenues;
    std::optional<std::pair<std::string, Progression>> m_attendue;
};
