// The board's drawn parts for a screen reader.
#include "acces_plateau.hpp"

#include "clavier.hpp"
#include "partie.hpp"
#include "acces.hpp"
#include "texte_qt.hpp"
#include "vues_plateau.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The board a drawn part belongs to: up its parents, and out of the graphics view
// where a board drawn smaller stands.
const PlateauLu* Fn_PlateauDe(const QWidget* vue) {
    // Only a widget with no parent is checked for a proxy. The walk then jumps to the first view
    // of the proxy's scene and climbs on from there; a top widget with no proxy or no view ends
    // the walk at nullptr.
    for (const QWidget* w = vue; w != nullptr;) {
        if (const auto* plateau = dynamic_cast<const PlateauLu*>(w)) {
            return plateau;
        }
        if (w->parentWidget() == nullptr && w->graphicsProxyWidget() != nullptr &&
            w->graphicsProxyWidget()->scene() != nullptr &&
            !w->graphicsProxyWidget()->scene()->views().isEmpty()) {
            w = w->graphicsProxyWidget()->scene()->views().constFirst();
        } else {
            w = w->parentWidget();
        }
    }
    return nullptr;
}

QString Fn_Hauteur(int s) {
    // Four scenes per height, as in Fn_EtageDeScene: scene 9 gives 2, "en haut". Any quotient
    // above 1 reads as the top.
    switch (s / 4) {
    case 0:
        return QStringLiteral("en bas");
    case 1:
        return QStringLiteral("au milieu");
    default:
        return QStringLiteral("en haut");
    }
}

// "ligne 3 : Zapelo est dans l'arbre 1", as the sheet's tool tip reads it.
QString Fn_Phrase(const Partie& partie, int ligne) {
    // simplified folds the bubble's line breaks and runs of spaces into single spaces, so the line
    // is spoken as one sentence.
    return QStringLiteral("ligne %1 : %2")
        .arg(ligne)
        .arg(Fn_VersQString(partie.bulle(ligne)).simplified());
}

// "arbre 2, en bas".
QString Fn_Place(int s) {
    // Scene 6 gives tree 6 % 4 + 1 = 3 and height 6 / 4 = 1: "arbre 3, au milieu".
    return QStringLiteral("arbre %1, %2").arg(s % 4 + 1).arg(Fn_Hauteur(s));
}

QString Fn_MotMarque(Marque marque) {
    switch (marque) {
    case Marque::Oui:
        return QStringLiteral("juste");
    case Marque::Non:
        return QStringLiteral("fausse");
    case Marque::Aucune:
        break;
    }
    // An unmarked line gives an empty string, which Fn_MotsLigne takes as nothing to add.
    return {};
}

// The lines the sheet shows, in order: those of the level's script.
std::vector<int> Fn_LignesDessinees(const Partie& partie) {
    std::vector<int> lignes;
    for (int i = 1; i <= kLignesParFiche; ++i) {
        // A line whose group is empty is not drawn and gets no place in the list. The numbers stay
        // ascending, and both child order and AccesCarte::rang depend on that.
        if (!partie.groupe(i).empty()) {
            lignes.push_back(i);
        }
    }
    return lignes;
}

// A name that follows the board: a screen reader keeps the names it has read, and
// reads one again when it is told that it changed.
class NomSuivi {
public:
    // Tells a screen reader when the name it read last is no longer the name.
    void signaleSiChange(QAccessibleInterface* element) {
        // avant is copied first because text(), for the interfaces here, goes through lu and
        // overwrites m_nomLu with the new name. That same overwrite keeps the next call quiet
        // until the name changes again. An empty m_nomLu means nothing was read yet, so there is
        // nothing to correct.
        const QString avant = m_nomLu;
        if (avant.isEmpty() || element->text(QAccessible::Name) == avant) {
            return;
        }
        QAccessibleEvent changement(element, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changement);
    }

protected:
    // The destructor is protected and non-virtual, so a NomSuivi pointer cannot be used to delete
    // the interface it is mixed into.
    ~NomSuivi() = default;
    // The name as it is read now.
    QString lu(QString nom) const {
        m_nomLu = nom;
        return nom;
    }

private:
    // mutable so that the const text() overrides can record what they return.
    mutable QString m_nomLu;
};

// ------------------------------------------------------------ a scene

class AccesScene : public QAccessibleWidget, public NomSuivi {
public:
    AccesScene(VueScene* scene, int index)
        : QAccessibleWidget(scene, QAccessible::Button), m_index(index) {}

    QString text(QAccessible::Text genre) const override {
        const PlateauLu* plateau = Fn_PlateauDe(widget());
        // Only the name is computed here; other texts, and a widget not yet inside a board, fall
        // back to the widget's own.
        if (genre != QAccessible::Name || plateau == nullptr) {
            return QAccessibleWidget::text(genre);
        }
        return lu(Fn_MotsScene(plateau->partie(), m_index));
    }
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        if (const PlateauLu* plateau = Fn_PlateauDe(widget())) {
            // A scene out of play is greyed out. It counts as focused only while the keyboard is
            // on the board and on this very scene.
            etat.disabled = plateau->partie().modele().horsDuJeu(m_index);
            etat.focused = plateau->clavier().zone() == ZoneClavier::Plateau &&
                           plateau->clavier().scene() == m_index;
        }
        return etat;
    }

private:
    int m_index;
};

// ------------------------------------------------------------ a character of the row

class AccesPersonnage : public QAccessibleWidget, public NomSuivi {
public:
    AccesPersonnage(VuePersonnage* boite, int index)
        : QAccessibleWidget(boite, QAccessible::Button), m_index(index) {}

    QString text(QAccessible::Text genre) const override {
        const PlateauLu* plateau = Fn_PlateauDe(widget());
        if (genre != QAccessible::Name || plateau == nullptr) {
            return QAccessibleWidget::text(genre);
        }
        const ModelePlateau& modele = plateau->partie().modele();
        // A box past the cast's size shows no character, so it gets a generic name.
        if (m_index >= modele.nombreBoites()) {
            return lu(QStringLiteral("personnage"));
        }
        const char lettre = modele.lettre(m_index);
        // For example "Zapelo, à placer, choisi, c'est l'indice" for a picked character that the
        // placement hint names.
        QString nom = Fn_MotsPersonnage(plateau->partie(), lettre) + QStringLiteral(", à placer");
        if (modele.personnageChoisi() == m_index) {
            nom += QStringLiteral(", choisi");
        }
        if (modele.indice().genre == GenreIndice::Place && modele.indice().personnage == lettre) {
            nom += QStringLiteral(", c'est l'indice");
        }
        return lu(nom);
    }
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        if (const PlateauLu* plateau = Fn_PlateauDe(widget())) {
            const ModelePlateau& modele = plateau->partie().modele();
            // A picked character blinks: to a screen reader it stays in the row.
            etat.invisible = !widget()->window()->isVisible() || m_index >= modele.nombreBoites() ||
                             !modele.dansLaRangee(m_index);
            etat.selected = modele.personnageChoisi() == m_index;
            // Keyboard focus in the row follows the picked character.
            etat.focused = plateau->clavier().zone() == ZoneClavier::Rangee && etat.selected;
        }
        // Set even when no board is found, so every box can be selected.
        etat.selectable = true;
        return etat;
    }

private:
    int m_index;
};

// ------------------------------------------------------------ the sheet and its lines

class AccesCarte;

// Line `ligne` of the sheet: its sentence, and its mark once checked.
class AccesLigne : public ElementDeListe, public NomSuivi {
public:
    AccesLigne(AccesCarte& carte, int ligne);

    int ligne() const { return m_ligne; }
    QString text(QAccessible::Text genre) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

private:
    AccesCarte& m_carte;
    int m_ligne;
};

class AccesCarte : public QAccessibleWidget {
public:
    // All eleven line interfaces are made up front, drawn or not, and registered so that each has
    // an Id. The interfaces are kept in m_lignes by line number, not by rank.
    explicit AccesCarte(VueCarte* carte) : QAccessibleWidget(carte, QAccessible::List) {
        for (int i = 0; i < kLignesParFiche; ++i) {
            auto* ligne = new AccesLigne(*this, i + 1);
            m_lignes[static_cast<std::size_t>(i)] = ligne;
            m_ids[static_cast<std::size_t>(i)] = QAccessible::registerAccessibleInterface(ligne);
        }
    }
    ~AccesCarte() override {
        // Each registered line interface is deleted through its Id when the sheet's own interface
        // goes.
        for (const QAccessible::Id id : m_ids) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    const PlateauLu* plateau() const { return Fn_PlateauDe(widget()); }

    QString text(QAccessible::Text genre) const override {
        if (genre == QAccessible::Name) {
            return QStringLiteral("la fiche codée");
        }
        return QAccessibleWidget::text(genre);
    }
    // The help text first (a label of its own), then the lines drawn.
    int childCount() const override {
        // The sheet's child widgets come first, then one child per drawn line.
        return QAccessibleWidget::childCount() + static_cast<int>(lignes().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        const auto dessinees = lignes();
        const auto rang = static_cast<std::size_t>(index - widgets);
        if (rang >= dessinees.size()) {
            return nullptr;
        }
        return m_lignes[static_cast<std::size_t>(dessinees[rang] - 1)];
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        const auto dessinees = lignes();
        for (std::size_t rang = 0; rang < dessinees.size(); ++rang) {
            if (m_lignes[static_cast<std::size_t>(dessinees[rang] - 1)] == enfant) {
                // The inverse of child: rank plus the widget count. A line that is not drawn falls
                // through to the widget's own lookup.
                return QAccessibleWidget::childCount() + static_cast<int>(rang);
            }
        }
        return QAccessibleWidget::indexOfChild(enfant);
    }
    // Takes a line number from 1 to 11 and returns the interface whether or not the line is drawn.
    QAccessibleInterface* ligne(int i) const { return m_lignes[static_cast<std::size_t>(i - 1)]; }
    // The rank of line i among those drawn: rows are drawn one under the other.
    int rang(int i) const {
        const auto dessinees = lignes();
        const auto trouvee = std::find(dessinees.begin(), dessinees.end(), i);
        return trouvee == dessinees.end() ? -1 : static_cast<int>(trouvee - dessinees.begin());
    }

private:
    std::vector<int> lignes() const {
        const PlateauLu* p = plateau();
        // Without a board there are no drawn lines, so only the widget children are listed.
        return p == nullptr ? std::vector<int>{} : Fn_LignesDessinees(p->partie());
    }

    std::array<AccesLigne*, kLignesParFiche> m_lignes{};
    std::array<QAccessible::Id, kLignesParFiche> m_ids{};
};

AccesLigne::AccesLigne(AccesCarte& carte, int ligne)
    : ElementDeListe(carte), m_carte(carte), m_ligne(ligne) {}

QString AccesLigne::text(QAccessible::Text genre) const {
    const PlateauLu* plateau = m_carte.plateau();
    if (genre != QAccessible::Name || plateau == nullptr) {
        // Any text but the name is empty here, since a line has no widget of its own to fall back
        // on.
        return {};
    }
    return lu(Fn_MotsLigne(plateau->partie(), m_ligne));
}

QRect AccesLigne::rect() const {
    // Rows of 43 pixels, one every 48, from 5 pixels down; the board's own pixels,
    // drawn to scale on screen.
    const QRect carte = m_carte.rect();
    const int rang = m_carte.rang(m_ligne);
    if (rang < 0 || carte.isEmpty()) {
        return {};
    }
    // For a sheet 1074 pixels high the scale is 2. The line of rank 2 then starts (5 + 96) * 2 =
    // 202 pixels down and is 86 pixels high.
    const double echelle = carte.height() / 537.0;
    return QRect(carte.left(), carte.top() + static_cast<int>((5 + 48 * rang) * echelle),
                 carte.width(), static_cast<int>(43 * echelle));
}

QAccessible::State AccesLigne::state() const {
    QAccessible::State etat;
    etat.selectable = true;
    const PlateauLu* plateau = m_carte.plateau();
    // Without a board, or for a line not drawn, only selectable and invisible are set.
    if (plateau == nullptr || m_carte.rang(m_ligne) < 0) {
        etat.invisible = true;
        return etat;
    }
    // A drawn line is visible exactly when the sheet is.
    etat.invisible = m_carte.state().invisible;
    etat.focused =
        plateau->clavier().zone() == ZoneClavier::Fiche && plateau->clavier().ligne() == m_ligne;
    return etat;
}

// ------------------------------------------------------------ the score and the marks

// The six digits are read as one: "score : 27", the score the session holds; the
// other five stay silent. A mark is said with its line.
class AccesChiffre : public QAccessibleWidget, public NomSuivi {
public:
    AccesChiffre(QLabel* chiffre, bool premier)
        : QAccessibleWidget(chiffre, QAccessible::StaticText), m_premier(premier) {}

    QString text(QAccessible::Text genre) const override {
        const PlateauLu* plateau = Fn_PlateauDe(widget());
        if (genre != QAccessible::Name || plateau == nullptr) {
            return QAccessibleWidget::text(genre);
        }
        // All six digits compute the same text, but only the first records it through lu. The
        // others keep an empty m_nomLu, so signaleSiChange never fires for them, and the score is
        // announced once.
        const QString nom = QStringLiteral("score : %1").arg(plateau->partie().progression().score);
        // Only the digit that is read tells of a change: the score is said once.
        return m_premier ? lu(nom) : nom;
    }
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        // The other digits are always hidden; the first keeps the widget's own visibility.
        etat.invisible = etat.invisible || !m_premier;
        return etat;
    }

private:
    bool m_premier;
};

class AccesMarque : public QAccessibleWidget {
public:
    AccesMarque(QLabel* marque, int ligne)
        : QAccessibleWidget(marque, QAccessible::Graphic), m_ligne(ligne) {}

    QString text(QAccessible::Text genre) const override {
        const PlateauLu* plateau = Fn_PlateauDe(widget());
        if (genre != QAccessible::Name || plateau == nullptr) {
            return QAccessibleWidget::text(genre);
        }
        // Not a NomSuivi, so SignaleNomsChanges never announces a change in a mark.
        return Fn_MotsMarque(plateau->partie(), m_ligne);
    }
    // Said with its line: the mark alone is read only where the line is out of reach.
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.invisible = true;
        return etat;
    }

private:
    int m_ligne;
};

// "etiq_score(1)" -> 1: the number in a control array's name.
int Fn_IndiceDuNom(const QString& nom) {
    const auto debut = nom.indexOf(u'(');
    // "etiq_score(12)": '(' is at 10, so the text from 11 with length 14 - 10 - 2 = 2 gives "12".
    // toInt gives 0 for text that is no number.
    return nom.mid(debut + 1, nom.size() - debut - 2).toInt();
}

QAccessibleInterface* Fn_InterfacePlateau(const QString&, QObject* objet) {
    // Each board type gets its own interface. The index comes from the widget's object name, in
    // the same form as the labels' names.
    if (auto* scene = qobject_cast<VueScene*>(objet)) {
        return new AccesScene(scene, Fn_IndiceDuNom(scene->objectName()));
    }
    if (auto* boite = qobject_cast<VuePersonnage*>(objet)) {
        return new AccesPersonnage(boite, Fn_IndiceDuNom(boite->objectName()));
    }
    if (auto* carte = qobject_cast<VueCarte*>(objet)) {
        return new AccesCarte(carte);
    }
    // Known by their names alone: while the board is built, its surface has no
    // window yet.
    auto* etiquette = qobject_cast<QLabel*>(objet);
    if (etiquette == nullptr) {
        return nullptr;
    }
    const QString nom = etiquette->objectName();
    if (nom.startsWith(QStringLiteral("etiq_score("))) {
        // Only digit 1 reads the score aloud.
        return new AccesChiffre(etiquette, Fn_IndiceDuNom(nom) == 1);
    }
    if (nom.startsWith(QStringLiteral("Image_Valide("))) {
        return new AccesMarque(etiquette, Fn_IndiceDuNom(nom));
    }
    return nullptr;
}

} // namespace

void InstalleAccesPlateau() {
    // Qt keeps an interface once it has made one for an object, so the factory must be installed
    // before the board's widgets are first queried.
    QAccessible::installFactory(Fn_InterfacePlateau);
}

QString Fn_MotsPersonnage(const Partie& partie, char lettre) {
    const QString nom = Fn_VersQString(partie.nomPersonnage(lettre)).trimmed();
    // A character without a name in the level reads as its letter, "le personnage B".
    return nom.isEmpty() ? QStringLiteral("le personnage %1").arg(QLatin1Char(lettre)) : nom;
}

QString Fn_MotsScene(const Partie& partie, int s) {
    const ModelePlateau& modele = partie.modele();
    QString nom = Fn_Place(s);
    const int etat = modele.etatScene(s);
    // A scene out of play says only that, for example "arbre 2, en bas, hors du jeu", and none of
    // the details below.
    if (modele.horsDuJeu(s)) {
        return nom + QStringLiteral(", hors du jeu");
    }
    // etat is the box index of the character standing there. A negative value, or one past the
    // cast, means the scene is free.
    if (etat >= 0 && etat < modele.nombreBoites()) {
        nom += QStringLiteral(", ") + Fn_MotsPersonnage(partie, modele.lettre(etat));
        if (modele.indice().genre == GenreIndice::Deplace && modele.indice().scene == s) {
            nom += QStringLiteral(", pas à sa place");
        }
    } else {
        nom += QStringLiteral(", libre");
    }
    if (modele.sceneBarree(s)) {
        nom += QStringLiteral(", barré par l'indice");
    }
    // For example "arbre 1, en bas, libre, tu peux y poser Zapelo" while Zapelo is picked and may
    // go there.
    if (const int choisi = modele.personnageChoisi(); choisi >= 0 && modele.placeraitSur(s)) {
        nom +=
            QStringLiteral(", tu peux y poser ") + Fn_MotsPersonnage(partie, modele.lettre(choisi));
    }
    return nom;
}

QString Fn_MotsLigne(const Partie& partie, int ligne) {
    QString nom = Fn_Phrase(partie, ligne);
    if (const QString marque = Fn_MotMarque(partie.modele().marque(ligne)); !marque.isEmpty()) {
        nom += QStringLiteral(", ") + marque;
    }
    if (partie.modele().ligneEncadree(ligne)) {
        nom += QStringLiteral(", c'est une ligne de l'indice");
    }
    return nom;
}

QString Fn_MotsIndice(const Partie& partie) {
    const Indice& indice = partie.modele().indice();
    switch (indice.genre) {
    case GenreIndice::Place: {
        QString mots = QStringLiteral("Indice : ");
        // A placement hint reads each of its lines as a sentence, then where the character goes.
        for (const int ligne : indice.lignes) {
            mots += Fn_Phrase(partie, ligne) + QStringLiteral(". ");
        }
        return mots +
               QStringLiteral("%1 va : %2.")
                   .arg(Fn_MotsPersonnage(partie, indice.personnage), Fn_Place(indice.scene));
    }
    case GenreIndice::Deplace:
        return QStringLiteral("Indice : %1 n'est pas à sa place, %2.")
            .arg(Fn_MotsPersonnage(partie, indice.personnage), Fn_Place(indice.scene));
    case GenreIndice::ToutPlace:
        return QStringLiteral("Indice : tout est à sa place, tu peux vérifier.");
    case GenreIndice::Aucun:
        // No hint gives an empty string.
        break;
    }
    return {};
}

QString Fn_MotsMarque(const Partie& partie, int ligne) {
    // An unmarked line reads "ligne 3 : " with nothing after.
    return QStringLiteral("ligne %1 : %2")
        .arg(ligne)
        .arg(Fn_MotMarque(partie.modele().marque(ligne)));
}

void SignaleNomsChanges(QWidget* toile) {
    // With no assistive technology listening, no interface is queried or built.
    if (!QAccessible::isActive()) {
        return;
    }
    // The surface's drawn parts, and the sheet's lines one level down.
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(toile);
    // The sheet's own interface is no NomSuivi, so its lines are reached by number. A line never
    // read keeps an empty m_nomLu and stays silent.
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface* enfant = surface->child(i);
        if (auto* carte = dynamic_cast<AccesCarte*>(enfant)) {
            for (int ligne = 1; ligne <= kLignesParFiche; ++ligne) {
                // ligne returns the stored AccesLigne as a base pointer; the cast gets back its
                // NomSuivi side.
                static_cast<AccesLigne*>(carte->ligne(ligne))->signaleSiChange(carte->ligne(ligne));
            }
        } else if (auto* suivi = dynamic_cast<NomSuivi*>(enfant)) {
            suivi->signaleSiChange(enfant);
        }
    }
}

void SignaleFocusClavier(QWidget* vue, int ligne) {
    if (!QAccessible::isActive() || vue == nullptr) {
        return;
    }
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(vue);
    // On the sheet, a line number above 0 moves the focus to that line's interface; 0, or any
    // other view, announces the view itself.
    if (auto* carte = dynamic_cast<AccesCarte*>(interface); carte != nullptr && ligne > 0) {
        interface = carte->ligne(ligne);
    }
    // queryAccessibleInterface can give null for a widget with no interface, and then there is
    // nothing to announce.
    if (interface == nullptr) {
        return;
    }
    QAccessibleEvent focus(interface, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
