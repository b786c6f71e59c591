// The teacher's actions on the class shown, a window beside zapelo-suivi's: a list
// brought in, a pupil's level, a record deleted, the archive, one pupil restored from
// it, the new year and the class's settings. The panel asks and shows; ActionsClasse
// does what zapelo-classe's commands do.
#pragma once

#include "actions_classe.hpp"
#include "ligne_classe.hpp"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class DialoguesGestion;

class PanneauGestion : public QWidget {
    Q_OBJECT
public:
    explicit PanneauGestion(DialoguesGestion& dialogues, QWidget* parent = nullptr);

    // The class the actions apply to, named in the title; its settings shown afresh.
    void changeClasse(ActionsClasse actions);
    // The pupils of the last reading, for the level and the deletion; the pupil
    // picked stays picked while they are there.
    void montreEleves(const std::vector<LigneClasse>& lignes);
    // The pupil of that record picked (a click in the table).
    void choisitEleve(const std::string& fichier);

signals:
    // An action changed the class's folder: the table reads it again.
    void classeChangee();

private:
    void importe();
    void fixeNiveau();
    void efface();
    void archive(bool nouvelleAnnee);
    void restaure();
    // Shows what the action did, and has the table read again.
    void rend(const CompteRendu& compte);
    void montreReglages();

    DialoguesGestion& m_dialogues;
    std::unique_ptr<ActionsClasse> m_actions;
    std::vector<LigneClasse> m_eleves;
    QLabel* m_classe = nullptr;
    QComboBox* m_eleve = nullptr;
    QSpinBox* m_niveau = nullptr;
    QPushButton* m_btnNiveau = nullptr;
    QPushButton* m_btnEffacer = nullptr;
    QCheckBox* m_indices = nullptr;
    QCheckBox* m_effacement = nullptr;
    QPlainTextEdit* m_compteRendu = nullptr;
};
