// The board window's controls.
#include "controles_plateau.hpp"

#include "acces.hpp"
#include "controles.hpp"
#include "polices_qt.hpp"
#include "ressources_qt.hpp"
#include "score_plateau.hpp"
#include "style_texte_qt.hpp"
#include "vues_plateau.hpp"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The frame of the keyboard: blue, apart from the yellow of the mouse's markers.
const QColor kBleuClavier(21, 101, 192);

// The grey border marks the gauge's full height. The gauge gets no geometry here: Logique::Jauger
// sizes it from the bottom up at each level's start and gives it its accessible name.
void ConstruitJauge(QWidget* toile, ControlesPlateau& c) {
    auto* limite = new QFrame(toile);
    limite->setObjectName(QStringLiteral("Limite"));
    limite->setGeometry(Fn_Rect(kDisposition.limite));
    limite->setStyleSheet(QStringLiteral("border: 1px solid rgb(224, 224, 224);"));
    // The gauge inside says the way gone.
    MasqueAuLecteur(limite);
    c.jauge = new QFrame(toile);
    c.jauge->setObjectName(QStringLiteral("Jauge"));
    c.jauge->setStyleSheet(QStringLiteral("background: rgb(0, 255, 255); border: none;"));
}

// Any style other than the default counts as readable. The help label is then made on the surface
// in the wider aideLisible place; otherwise it is a child of the sheet itself. afficheAide shows
// it only while the level has help.
void ConstruitCarte(QWidget* toile, int finesse, const StyleTexte& style, ControlesPlateau& c) {
    c.carte = new VueCarte(finesse, toile);
    c.carte->move(kDisposition.carte.x, kDisposition.carte.y);
    const bool lisible = style != StyleTexte{};
    c.aide = new QLabel(lisible ? toile : c.carte);
    c.aide->setObjectName(QStringLiteral("Etiq_Aide"));
    c.aide->setGeometry(Fn_Rect(lisible ? kDisposition.aideLisible : kDisposition.aide));
    c.aide->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.aide->setWordWrap(true);
    c.aide->setFont(Fn_PoliceLue(Fn_PoliceArial(12), style));
    // Presses and hovers pass through the label to what lies under it, so the sheet still reports
    // them when the help covers it.
    c.aide->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.aide->hide();
}

// Only the first box is made here, at box place 0. The yellow selection frame stays hidden until a
// character is chosen.
void ConstruitRangee(QWidget* toile, int finesse, ControlesPlateau& c) {
    c.premiereBoite = new VuePersonnage(0, finesse, toile);
    c.premiereBoite->move(kDisposition.boite.x, kDisposition.boite.y);
    c.selection = new Cadre(QColor(255, 255, 0), 3, 8, toile);
    c.selection->setObjectName(QStringLiteral("Cadre_Selection"));
    c.selection->setGeometry(Fn_Rect(kDisposition.selection));
    c.selection->hide();
}

// Commencer and Vérifier share the kDisposition.suite place. The window shows Vérifier once every
// character is placed and hides it on a check, and it shows Commencer only after a check's Suite
// effect. The bulb has no text, so it gets its accessible name explicitly.
void ConstruitBoutons(QWidget* toile, const std::string& ressources, ControlesPlateau& c) {
    c.commencer =
        Fn_BoutonImage(toile, QStringLiteral("Btn_Commencer"), QStringLiteral("Suite"),
                       Fn_IconeRessource(ressources, "suite.gif"), Fn_Rect(kDisposition.suite));
    c.verifier =
        Fn_BoutonImage(toile, QStringLiteral("Btn_Vérifier"), QStringLiteral("Vérifier"),
                       Fn_IconeRessource(ressources, "verifier.gif"), Fn_Rect(kDisposition.suite));
    c.quitter =
        Fn_BoutonImage(toile, QStringLiteral("Btn_Quitter"), QStringLiteral("Quitter"),
                       Fn_IconeRessource(ressources, "stop.gif"), Fn_Rect(kDisposition.quitter));
    c.verifier->setAccessibleName(QStringLiteral("Vérifier"));
    c.indice =
        Fn_BoutonImage(toile, QStringLiteral("Btn_Indice"), QString(),
                       Fn_IconeRessource(ressources, "ampoule.gif"), Fn_Rect(kDisposition.ampoule));
    c.indice->setAccessibleName(QStringLiteral("Indice"));
    // All four start hidden; the level start and the effects show the ones that apply.
    for (auto* bouton : {c.commencer, c.verifier, c.quitter, c.indice}) {
        // The keyboard reaches the buttons through the board's own keys, never by focus.
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->hide();
    }
}

// A child who cannot read would otherwise click the sheet and hear nothing, and
// never know why: the sign stays while the sound player finds no output device.
void ConstruitSansSon(QWidget* toile, const ImagesPlateau& images, ControlesPlateau& c) {
    // The window sets this sign's visibility from the sound player and follows its changes.
    // adapteFinesse reloads the picture when the finesse changes.
    c.sansSon = new QLabel(toile);
    c.sansSon->setObjectName(QStringLiteral("Sans_Son"));
    c.sansSon->setGeometry(Fn_Rect(kDisposition.sansSon));
    c.sansSon->setPixmap(Fn_ImageRessource(images.ressources, "sans_son.gif", images.finesse));
    c.sansSon->setAccessibleName(QStringLiteral("Pas de son"));
    c.sansSon->setToolTip(QStringLiteral("Le son ne marche pas sur cet ordinateur : les lignes "
                                         "ne se font pas entendre. Pose la souris sur une ligne "
                                         "pour la lire, ou appelle ton enseignant."));
}

// A pupil whose class folder is on a share that has stopped answering plays on:
// the work is saved once the share answers, and meanwhile the board says so.
void ConstruitEnregistrement(QWidget* toile, const StyleTexte& style, ControlesPlateau& c) {
    // It stays hidden until releveEnvois finds the writes slow.
    c.enregistrement = new QLabel(
        QStringLiteral("Ton travail s'enregistre : le dossier de la classe répond lentement. "
                       "Tu peux continuer à jouer."),
        toile);
    c.enregistrement->setObjectName(QStringLiteral("Etiq_Enregistrement"));
    const QRect place = Fn_Rect(kDisposition.enregistrement);
    c.enregistrement->setGeometry(place);
    c.enregistrement->setAlignment(Qt::AlignCenter);
    c.enregistrement->setFont(Fn_PoliceLue(Fn_PoliceArial(9), style));
    // Larger or spaced, it takes the lines it needs, over the trees' tops; in the
    // design's style it keeps its one line, whatever the system's fonts measure.
    if (style != StyleTexte{}) {
        c.enregistrement->setWordWrap(true);
        // The label keeps the place's width and takes the taller of the place's height and what
        // the wrapped text needs. For example, a 20-pixel place whose text needs 34 pixels at that
        // width becomes 34 pixels high.
        c.enregistrement->resize(
            place.width(),
            std::max(place.height(), c.enregistrement->heightForWidth(place.width())));
        AjusteALaPlace(c.enregistrement);
    }
    c.enregistrement->setStyleSheet(QStringLiteral("background: rgb(255, 243, 176);"));
    c.enregistrement->hide();
}

} // namespace

// Children made later stack above earlier ones. The scenes therefore lie over the sheet and gauge,
// and the keyboard frame and announcer lie above everything made before them.
ControlesPlateau Fn_ControlesPlateau(QWidget* toile, const ImagesPlateau& images,
                                     const StyleTexte& style) {
    ControlesPlateau c;
    ConstruitJauge(toile, c);
    ConstruitCarte(toile, images.finesse, style, c);
    for (int s = 0; s < kNombreScenes; ++s) {
        c.fonds[static_cast<std::size_t>(s)] = new VueScene(s, images.finesse, toile);
    }
    ConstruitRangee(toile, images.finesse, c);
    c.score = new ScorePlateau(toile);
    ConstruitBoutons(toile, images.ressources, c);
    ConstruitSansSon(toile, images, c);
    ConstruitEnregistrement(toile, style, c);
    // The keyboard frame is made after every control it may surround, so it draws over them;
    // montreClavier also raises it each time it moves.
    c.clavier = new Cadre(kBleuClavier, 4, 10, toile);
    c.clavier->setObjectName(QStringLiteral("Cadre_Clavier"));
    c.clavier->hide();
    c.annonce = new Annonceur(toile);
    return c;
}

// Quitter, and any value outside the four cases, returns the Quitter button.
QPushButton* ControlesPlateau::bouton(BoutonPlateau quel) const {
    switch (quel) {
    case BoutonPlateau::Verifier:
        return verifier;
    case BoutonPlateau::Commencer:
        return commencer;
    case BoutonPlateau::Indice:
        return indice;
    case BoutonPlateau::Quitter:
        break;
    }
    return quitter;
}

// The order here, Vérifier, Commencer, Quitter, Indice, is the order the keyboard's button index
// walks.
std::vector<BoutonPlateau> ControlesPlateau::boutonsVisibles() const {
    std::vector<BoutonPlateau> boutons;
    for (const auto b : {BoutonPlateau::Verifier, BoutonPlateau::Commencer, BoutonPlateau::Quitter,
                         BoutonPlateau::Indice}) {
        // Qt's isVisible is false for a hidden button and also while the window holding it is not
        // shown, so an unshown board lists no buttons.
        if (bouton(b)->isVisible()) {
            boutons.push_back(b);
        }
    }
    return boutons;
}
