// The table of the class for a screen reader.
#include "acces_suivi.hpp"

#include "libelles.hpp"
#include "acces.hpp"
#include "texte_qt.hpp"
#include "vues_suivi.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

namespace {

// Declared ahead because each row keeps a reference to its table.
class AccesTableau;

// The row of pupil `rang`, in the order shown.
class AccesEleve : public ElementDeListe {
public:
    AccesEleve(AccesTableau& tableau, int rang);

    QString text(QAccessible::Text genre) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

private:
    // The table outlives its rows, since its destructor removes the interfaces it registered for
    // them.
    AccesTableau& m_tableau;
    // A rank in the rows shown; once the class gets smaller it can point past the end, which text
    // and state check.
    int m_rang;
};

class AccesTableau : public QAccessibleWidget {
public:
    explicit AccesTableau(VueClasse* vue) : QAccessibleWidget(vue, QAccessible::List) {}
    // The rows were registered with QAccessible, which owns them, so they are removed through
    // their ids rather than deleted directly.
    ~AccesTableau() override {
        for (const QAccessible::Id id : m_ids) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // The rows are read from the view's current picture on every call, so the list follows the
    // latest reading; a null picture gives no rows.
    const ImageClasse* image() const { return static_cast<const VueClasse*>(widget())->image(); }

    QString text(QAccessible::Text genre) const override {
        if (genre == QAccessible::Name) {
            return QStringLiteral("Les élèves de la classe");
        }
        return QAccessibleWidget::text(genre);
    }
    int childCount() const override {
        return image() == nullptr ? 0 : static_cast<int>(image()->lignes.size());
    }
    QAccessibleInterface* child(int rang) const override {
        if (rang < 0 || rang >= childCount()) {
            return nullptr;
        }
        // A row's interface is made the first time a reader asks for it, and kept.
        while (static_cast<int>(m_eleves.size()) <= rang) {
            // child is const but caches into the mutable vectors, and each row needs a non-const
            // table to reach image and rect.
            auto* eleve =
                new AccesEleve(const_cast<AccesTableau&>(*this), static_cast<int>(m_eleves.size()));
            m_eleves.push_back(eleve);
            m_ids.push_back(QAccessible::registerAccessibleInterface(eleve));
        }
        return m_eleves[static_cast<std::size_t>(rang)];
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        for (std::size_t rang = 0; rang < m_eleves.size(); ++rang) {
            // A cached row beyond the current count (the class got smaller) is reported as no
            // child.
            if (m_eleves[rang] == enfant && static_cast<int>(rang) < childCount()) {
                return static_cast<int>(rang);
            }
        }
        return -1;
    }

private:
    mutable std::vector<AccesEleve*> m_eleves;
    mutable std::vector<QAccessible::Id> m_ids;
};

AccesEleve::AccesEleve(AccesTableau& tableau, int rang)
    : ElementDeListe(tableau), m_tableau(tableau), m_rang(rang) {}

QString AccesEleve::text(QAccessible::Text genre) const {
    const ImageClasse* image = m_tableau.image();
    // Only the name is given; any other text, a missing picture or a rank past the rows gives an
    // empty string.
    if (genre != QAccessible::Name || image == nullptr ||
        m_rang >= static_cast<int>(image->lignes.size())) {
        return {};
    }
    return Fn_MotsEleve(image->lignes[static_cast<std::size_t>(m_rang)], image->maintenant);
}

QRect AccesEleve::rect() const {
    const QRect tableau = m_tableau.rect();
    // Rows are stacked under the header at the view's row height: rank 2 starts kHauteurEntete + 2
    // × kHauteurLigne below the table's top.
    return QRect(tableau.left(),
                 tableau.top() +
                     static_cast<int>(kHauteurEntete + VueClasse::kHauteurLigne * m_rang),
                 tableau.width(), static_cast<int>(VueClasse::kHauteurLigne));
}

QAccessible::State AccesEleve::state() const {
    QAccessible::State etat;
    etat.selectable = true;
    const ImageClasse* image = m_tableau.image();
    // A cached row past the current rows is marked invisible, because it is kept rather than
    // removed.
    if (image == nullptr || m_rang >= static_cast<int>(image->lignes.size())) {
        etat.invisible = true;
        return etat;
    }
    // The selection is matched by record file name rather than by rank.
    etat.selected = image->lignes[static_cast<std::size_t>(m_rang)].fichier == image->selection;
    return etat;
}

// For a VueClasse this returns the table's interface; for any other object it returns null, so Qt
// asks its other factories.
QAccessibleInterface* Fn_InterfaceSuivi(const QString&, QObject* objet) {
    if (auto* vue = qobject_cast<VueClasse*>(objet)) {
        return new AccesTableau(vue);
    }
    return nullptr;
}

} // namespace

void InstalleAccesSuivi() {
    QAccessible::installFactory(Fn_InterfaceSuivi);
}

QString Fn_MotsEleve(const LigneClasse& ligne, const Moment& maintenant) {
    QString mots = QStringLiteral("%1 : niveau %2, score %3, dernier jeu %4")
                       .arg(Fn_VersQString(ligne.nom), Fn_VersQString(Fn_LibelleNiveau(ligne)))
                       .arg(ligne.score)
                       .arg(Fn_VersQString(Fn_LibelleJour(ligne.dernierJeu, maintenant)));
    // Time and failed checks are said only while a level is in play, as the table leaves those
    // columns blank otherwise.
    if (ligne.niveau.enJeu()) {
        mots += QStringLiteral(", temps %1, échecs %2")
                    .arg(Fn_VersQString(Fn_LibelleDuree(ligne.secondesNiveau)))
                    .arg(ligne.echecsNiveau);
    }
    mots += QStringLiteral(", %1 niveaux en 7 jours").arg(ligne.niveauxSemaine);
    // The state is added only when its label is not empty.
    if (const std::string etat = Fn_LibelleEtat(ligne); !etat.empty()) {
        mots += QStringLiteral(", ") + Fn_VersQString(etat);
    }
    return mots;
}
