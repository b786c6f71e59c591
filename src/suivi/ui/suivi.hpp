// The teacher's window on the class, "Zapelo — suivi de la classe": one row per
// pupil, read from the reports folder every few seconds while the pupils play,
// sorted as the teacher chooses; a click shows a pupil's path; the picture prints to
// a PDF page or saves as PNG. The reading writes nothing; the teacher's actions on the
// class (PanneauGestion) are asked for, and the class shown is chosen among the
// installation's.
#pragma once

#include "chemins.hpp"
#include "dessin_classe.hpp"
#include "releve_classe.hpp"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <future>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class DialoguesGestion;
class Horloge;
class PanneauGestion;
class VueClasse;
class VueParcours;

class Suivi : public QWidget {
    Q_OBJECT
public:
    // A reading every five seconds: the teacher sees a pupil stuck while it is so.
    static constexpr int kIntervalleMs = 5000;
    // How often the window looks whether a reading came back.
    static constexpr int kAttenteMs = 50;

    // The class `classes[choisie]` first (its folder a path with its final separator),
    // the others a choice away, read where the class folder `dossier` runs its reads;
    // the catalogue's track from `ressources`; each reading is dated by `horloge`; the
    // actions ask through `dialogues`.
    Suivi(const Horloge& horloge, DossierClasse& dossier, std::vector<ClasseInstallee> classes,
          std::size_t choisie, const std::string& ressources, DialoguesGestion& dialogues,
          QWidget* parent = nullptr);

    // Reads again what changed in the folder, away from the window, and shows it
    // once read; nothing when the last reading has not come back yet.
    void actualise();
    // The picture as one A4 page; false when the file cannot be written. The window
    // names the file written, or says it could not be.
    bool exportePdf(const QString& chemin);
    bool exportePng(const QString& chemin);

signals:
    // A reading came back and is shown.
    void lu();

private:
    // Shows the class `classes[rang]`: its reading, its title, its actions.
    void ouvreClasse(std::size_t rang);
    // Looks whether the reading in flight came back.
    void attendLecture();
    void montre();
    // A click on a pupil: shows their path, or closes it when it is theirs already.
    void bascule(const std::string& fichier);
    void choisit(const std::string& fichier);
    void demandeExport(bool pdf);
    // Tells the teacher where the page was saved, or that it was not; gives `ecrite`.
    bool confirme(const QString& chemin, bool ecrite);

    DossierClasse& m_dossier;
    const Horloge& m_horloge;
    std::vector<ClasseInstallee> m_classes;
    // Read on another thread, which a hung share may keep for good: the thread
    // shares it, and the window only ever sees what a reading handed back.
    std::shared_ptr<ReleveClasse> m_releve;
    std::future<ReleveVu> m_lecture;
    std::chrono::steady_clock::time_point m_debutLecture;
    QTimer m_attente;
    ReleveVu m_vu;
    ImageClasse m_image;
    QComboBox* m_tri = nullptr;
    QComboBox* m_classe = nullptr;
    PanneauGestion* m_gestion = nullptr;
    QLabel* m_etat = nullptr;
    QLabel* m_enregistrement = nullptr;
    VueClasse* m_vue = nullptr;
    QScrollArea* m_defilement = nullptr;
    VueParcours* m_parcours = nullptr;
    QTimer m_minuterie;
};
