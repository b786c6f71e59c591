// The class folder as a test hands it to a session: every write done at once on the
// test's own thread, so that a check's save is on the disk when its click returns;
// or, once held, kept back until the test lets it through, as a share that stops
// answering would keep it. Reads the same: from the disk, or held until let through.
#pragma once

#include "dossier_classe.hpp"
#include "liste_fiches.hpp"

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

    // From now on every read, a folder's listing included, waits for relacheLectures().
    void retiensLectures() { m_vanne = std::make_shared<bool>(false); }
    // Lets every read held go on; the later ones go at once again.
    void relacheLectures() {
        if (m_vanne) {
            *m_vanne = true;
        }
        m_vanne.reset();
        for (auto& [chemin, promesse] : std::exchange(m_fichesRetenues, {})) {
            promesse->set_value(Fn_LectureFichierCode(chemin));
        }
        for (auto& lecture : std::exchange(m_lancees, {})) {
            lecture();
        }
    }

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

    std::unique_ptr<LectureClasse> lis(const std::string& dossier) override {
        if (m_vanne) {
            return std::make_unique<LectureRetenue>(m_vanne, dossier);
        }
        return std::make_unique<FichesEnLecture>(dossier);
    }
    LectureEnvoyee lisFiche(const std::string& chemin) override {
        auto promesse = std::make_shared<std::promise<Lecture>>();
        LectureEnvoyee lue = promesse->get_future().share();
        if (m_vanne) {
            m_fichesRetenues.emplace_back(chemin, promesse);
        } else {
            promesse->set_value(Fn_LectureFichierCode(chemin));
        }
        return lue;
    }

    void lance(std::function<void()> lecture) override {
        if (m_vanne) {
            m_lancees.push_back(std::move(lecture));
        } else {
            lecture();
        }
    }

private:
    // A folder's reading that lists nothing and reads nothing until let through, as
    // a share whose listing hangs; then the folder as it is by then.
    class LectureRetenue : public LectureClasse {
    public:
        LectureRetenue(std::shared_ptr<const bool> vanne, std::string dossier)
            : m_vanne(std::move(vanne)), m_dossier(std::move(dossier)) {}
        bool attends(std::chrono::milliseconds delai) const override {
            return ouverte() && m_lecture->attends(delai);
        }
        std::vector<FicheLue> arrivees() override {
            return ouverte() ? m_lecture->arrivees() : std::vector<FicheLue>();
        }
        std::vector<std::string> enAttente() const override {
            return ouverte() ? m_lecture->enAttente() : std::vector<std::string>();
        }
        bool finie() const override { return ouverte() && m_lecture->finie(); }

    private:
        bool ouverte() const {
            if (*m_vanne && !m_lecture) {
                m_lecture = std::make_unique<FichesEnLecture>(m_dossier);
            }
            return *m_vanne;
        }
        std::shared_ptr<const bool> m_vanne;
        std::string m_dossier;
        mutable std::unique_ptr<FichesEnLecture> m_lecture;
    };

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
    // Whether the reads held are let through; none while reads go at once.
    std::shared_ptr<bool> m_vanne;
    std::vector<std::pair<std::string, std::shared_ptr<std::promise<Lecture>>>> m_fichesRetenues;
    std::vector<std::function<void()>> m_lancees;
};
