// Drawing the class's picture.
#include "dessin_classe.hpp"

#include "catalogue.hpp"
#include "libelles.hpp"
#include "texte_qt.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

const QColor kEncre(40, 40, 40);
const QColor kGris(140, 140, 140);
const QColor kFiletClair(225, 225, 225);
// The background of a row whose pupil looks stuck, under the red of its state column.
const QColor kFondBloque(253, 222, 222);
const QColor kRougeBloque(190, 30, 30);
const QColor kVertEnJeu(30, 140, 60);
// A board left open without a gesture: not at play, not gone either.
const QColor kOrangePause(190, 110, 0);
const QColor kBleuSelection(40, 90, 200);

// One colour per cast size, from the first levels to the last.
QColor Fn_CouleurDistribution(int distribution) {
    // Any size other than 3, 4, 6, 8 or 9, 12 included, falls to the last colour.
    switch (distribution) {
    case 3:
        return {122, 193, 66};
    case 4:
        return {38, 166, 154};
    case 6:
        return {66, 133, 244};
    case 8:
        return {149, 97, 226};
    case 9:
        return {236, 112, 160};
    default:
        return {244, 143, 36};
    }
}

struct Colonne {
    // Windows-1252 bytes, turned into Qt text by Fn_Texte when drawn.
    const char* titre;
    double part; // of the table's width
    Qt::Alignment alignement;
};

// The table's width on the A4 page. The parts below are of that width: wide enough
// for every heading and for "aujourd'hui" and "bloqué" in full. A wider table (the
// window) gives what it has more to the track.
constexpr double kMargePage = 36;
// The page's width minus both margins.
constexpr double kLargeurPage = kPageA4.width() - 2 * kMargePage;
// The track's column, whose width is whatever the text columns leave.
constexpr std::size_t kColonnePiste = 1;
// The parts add up to 1.0, so at page width the track keeps its 0.15; the heading split into two
// literals stops the hex escape from swallowing the hex letters that follow it.
constexpr std::array<Colonne, 10> kColonnes{{
    {"\xC9l\xE8ve", 0.15, Qt::AlignLeft},
    {"Niveaux 1 \xE0 88", 0.15, Qt::AlignLeft},
    {"Niveau", 0.08, Qt::AlignRight},
    {"Score", 0.08, Qt::AlignRight},
    {"Dernier jeu", 0.12, Qt::AlignRight},
    {"Temps", 0.07, Qt::AlignRight},
    {"\xC9"
     "checs",
     0.08, Qt::AlignRight},
    {"Indices", 0.08, Qt::AlignRight},
    {"7 jours", 0.08, Qt::AlignRight},
    {"\xC9tat", 0.11, Qt::AlignRight},
}};

// The size is cut to whole pixels and never goes below 1, so a very small row still gets a usable
// font.
QFont Fn_Police(double pixels, bool gras = false) {
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(std::max(1, static_cast<int>(pixels)));
    police.setBold(gras);
    return police;
}

// The colour a quarter strong on white: the stretch not reached yet, in the same
// hue as once reached (QColor::lighter saturates some of them instead).
QColor Fn_Pale(const QColor& couleur) {
    // Each channel moves three quarters of the way to white: 66 becomes 255 − 189 / 4 = 255 − 47 =
    // 208.
    const auto quart = [](int c) { return 255 - (255 - c) / 4; };
    return {quart(couleur.red()), quart(couleur.green()), quart(couleur.blue())};
}

// The track: each stretch in its colour, pale beyond the level reached, and a mark
// at the level in play.
void DessinePiste(QPainter& peintre, const QRectF& zone, const std::vector<Troncon>& troncons,
                  int niveau) {
    // The width is split into kNombreNiveaux equal steps; level n covers the span from step n − 1
    // to step n.
    const double pas = zone.width() / kNombreNiveaux;
    for (const Troncon& t : troncons) {
        const QColor couleur = Fn_CouleurDistribution(t.distribution);
        const double gauche = zone.left() + (t.premier - 1) * pas;
        const double droite = zone.left() + t.dernier * pas;
        peintre.fillRect(QRectF(gauche, zone.top(), droite - gauche, zone.height()),
                         Fn_Pale(couleur));
        // The level is clamped to 1..kNombreNiveaux + 1, so a level past the last fills every
        // stretch and one below 1 fills none. With level 10 and a stretch of levels 1 to 12,
        // levels 1 to 9 are drawn strong and the rest pale.
        const double atteint = zone.left() + (std::clamp(niveau, 1, kNombreNiveaux + 1) - 1) * pas;
        if (atteint > gauche) {
            peintre.fillRect(
                QRectF(gauche, zone.top(), std::min(atteint, droite) - gauche, zone.height()),
                couleur);
        }
    }
    // The mark appears only for a level on the track, centred on its step and standing 3 beyond it
    // at the top and the bottom.
    if (niveau >= 1 && niveau <= kNombreNiveaux) {
        const double x = zone.left() + (niveau - 0.5) * pas;
        peintre.fillRect(QRectF(x - 1.5, zone.top() - 3, 3, zone.height() + 6), kEncre);
    }
}

QString Fn_Texte(const std::string& cp1252) {
    return Fn_VersQString(cp1252);
}

} // namespace

void DessineTableau(QPainter& peintre, double largeur, double hauteurLigne,
                    const ImageClasse& image) {
    peintre.save();
    std::array<double, kColonnes.size()> largeurs{};
    // In a space narrower than the page every text column shrinks in proportion; in a wider one
    // they keep their page width.
    const double echelle = std::min(1.0, largeur / kLargeurPage);
    double textes = 0;
    for (std::size_t c = 0; c < kColonnes.size(); ++c) {
        largeurs[c] = kColonnes[c].part * kLargeurPage * echelle;
        textes += c == kColonnePiste ? 0 : largeurs[c];
    }
    // The track gets the rest: exactly its 0.15 at page width, and 200 more in a window 200 wider
    // than the page.
    largeurs[kColonnePiste] = largeur - textes;
    std::array<QRectF, kColonnes.size()> cases{};
    double x = 0;
    for (std::size_t c = 0; c < kColonnes.size(); ++c) {
        // Each cell leaves 4 of padding on each side inside its column.
        cases[c] = QRectF(x + 4, 0, largeurs[c] - 8, kHauteurEntete);
        x += largeurs[c];
    }
    peintre.setFont(Fn_Police(kHauteurEntete * 0.37, true));
    peintre.setPen(kEncre);
    for (std::size_t c = 0; c < kColonnes.size(); ++c) {
        peintre.drawText(cases[c], kColonnes[c].alignement | Qt::AlignVCenter,
                         Fn_Texte(kColonnes[c].titre));
    }
    // The 1.5-thick rule ends exactly at the header's height, where the first row begins.
    peintre.fillRect(QRectF(0, kHauteurEntete - 1.5, largeur, 1.5), kEncre);

    const QFont police = Fn_Police(hauteurLigne * 0.46);
    const QFont gras = Fn_Police(hauteurLigne * 0.46, true);
    double y = kHauteurEntete;
    for (const LigneClasse& ligne : image.lignes) {
        const QRectF rangee(0, y, largeur, hauteurLigne);
        const bool bloque = ligne.blocage != Blocage::Aucun;
        if (bloque) {
            peintre.fillRect(rangee, kFondBloque);
        }
        peintre.fillRect(QRectF(0, y + hauteurLigne - 0.5, largeur, 0.5), kFiletClair);
        // An idle row is greyed unless it looks stuck, in which case it keeps the ink.
        const QColor couleur = ligne.inactif && !bloque ? kGris : kEncre;
        const bool enCours = ligne.niveau.enJeu();
        // One text per column, in the columns' order; the track's is empty because it is drawn,
        // and time, checks and hints stay blank without a level in play.
        const std::array<QString, kColonnes.size()> textes{
            Fn_Texte(ligne.nom),
            QString(),
            Fn_Texte(Fn_LibelleNiveau(ligne)),
            QString::number(ligne.score),
            Fn_Texte(Fn_LibelleJour(ligne.dernierJeu, image.maintenant)),
            enCours ? Fn_Texte(Fn_LibelleDuree(ligne.secondesNiveau)) : QString(),
            enCours ? QString::number(ligne.echecsNiveau) : QString(),
            enCours ? QString::number(ligne.indicesNiveau) : QString(),
            QString::number(ligne.niveauxSemaine),
            Fn_Texte(Fn_LibelleEtat(ligne)),
        };
        for (std::size_t c = 0; c < kColonnes.size(); ++c) {
            const QRectF zone(cases[c].left(), y, cases[c].width(), hauteurLigne);
            if (c == kColonnePiste) {
                DessinePiste(peintre, zone.adjusted(0, hauteurLigne * 0.3, 0, -hauteurLigne * 0.3),
                             image.troncons, ligne.niveau.numero());
                continue;
            }
            // The last column holds the state.
            const bool etat = c + 1 == kColonnes.size();
            peintre.setFont(c == 0 || (etat && bloque) ? gras : police);
            // The state's colour follows a priority: stuck is red, then paused is orange, then
            // playing is green; the other columns take the row's ink or grey.
            peintre.setPen(etat && bloque          ? kRougeBloque
                           : etat && ligne.enPause ? kOrangePause
                           : etat && ligne.enJeu   ? kVertEnJeu
                                                   : couleur);
            // A name longer than its column ends in "…" rather than under the track.
            peintre.drawText(
                zone, kColonnes[c].alignement | Qt::AlignVCenter,
                QFontMetricsF(peintre.font()).elidedText(textes[c], Qt::ElideRight, zone.width()));
        }
        // An empty selection matches no row, not even one with an empty file name.
        if (!image.selection.empty() && ligne.fichier == image.selection) {
            peintre.setPen(QPen(kBleuSelection, 2));
            peintre.setBrush(Qt::NoBrush);
            // The frame is inset by 1 so that its 2-wide pen stays inside the row.
            peintre.drawRect(rangee.adjusted(1, 1, -1, -1));
        }
        y += hauteurLigne;
    }
    peintre.restore();
}

// Gives the row under `y`, or −1 on the header or below the last row: y = kHauteurEntete + 2.5 ×
// hauteurLigne gives row 2.
int Fn_LigneSous(double y, double hauteurLigne, std::size_t lignes) {
    if (y < kHauteurEntete) {
        return -1;
    }
    const auto indice = static_cast<std::size_t>((y - kHauteurEntete) / hauteurLigne);
    return indice < lignes ? static_cast<int>(indice) : -1;
}

void DessinePage(QPainter& peintre, const ImageClasse& image) {
    constexpr double kMarge = kMargePage;
    const double largeur = kLargeurPage;
    peintre.save();
    peintre.fillRect(QRectF(QPointF(0, 0), kPageA4), Qt::white);
    peintre.setPen(kEncre);
    peintre.setFont(Fn_Police(20, true));
    peintre.drawText(QRectF(kMarge, kMarge, largeur, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Zapelo — suivi de la classe"));
    // Counts for the summary line; a pupil who is both stuck and idle is counted in both.
    const auto bloques =
        std::count_if(image.lignes.begin(), image.lignes.end(),
                      [](const LigneClasse& l) { return l.blocage != Blocage::Aucun; });
    const auto inactifs = std::count_if(image.lignes.begin(), image.lignes.end(),
                                        [](const LigneClasse& l) { return l.inactif; });
    peintre.setFont(Fn_Police(11));
    peintre.drawText(
        QRectF(kMarge, kMarge + 30, largeur, 16), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("%1 · %2").arg(
            Fn_Texte(Fn_LibelleMoment(image.maintenant)),
            Fn_Texte(Fn_LibelleEffectifs(static_cast<int>(image.lignes.size()),
                                         static_cast<int>(bloques), static_cast<int>(inactifs)))));
    peintre.setPen(kGris);
    peintre.drawText(QRectF(kMarge, kMarge + 46, largeur, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     image.dossier);

    // Thirty rows fill the page; a larger class gets smaller rows.
    constexpr double kHautTableau = 70;
    constexpr double kLegende = 78;
    // The height left for rows once the margins, the title block, the legend and the header are
    // taken away.
    const double place = kPageA4.height() - 2 * kMarge - kHautTableau - kLegende - kHauteurEntete;
    // Rows are at most 28 high, and every class of up to 30 pupils gets the same height, place /
    // 30; with 40 pupils each row gets place / 40.
    const double hauteurLigne =
        std::min(28.0, place / std::max<double>(30, static_cast<double>(image.lignes.size())));
    // From here on drawing uses the table's coordinates, with the origin at its top left.
    peintre.translate(kMarge, kMarge + kHautTableau);
    DessineTableau(peintre, largeur, hauteurLigne, image);

    // The legend starts 14 below the last row, whatever the row height.
    double y = kHauteurEntete + hauteurLigne * static_cast<double>(image.lignes.size()) + 14;
    // The legend of the track, each entry as wide as its words.
    peintre.setFont(Fn_Police(10));
    const QFontMetricsF mesure(peintre.font());
    peintre.setPen(kEncre);
    const QString titre = QStringLiteral("Personnages à placer (niveaux) :");
    peintre.drawText(QRectF(0, y, largeur, 14), Qt::AlignLeft | Qt::AlignVCenter, titre);
    // Entries follow the title, each taking 18 for its swatch and gap, then its words' width, then
    // 14 before the next.
    double x = mesure.horizontalAdvance(titre) + 12;
    for (const Troncon& t : image.troncons) {
        peintre.fillRect(QRectF(x, y + 2, 14, 10), Fn_CouleurDistribution(t.distribution));
        const QString texte =
            QStringLiteral("%1 (%2–%3)").arg(t.distribution).arg(t.premier).arg(t.dernier);
        const double large = mesure.horizontalAdvance(texte);
        peintre.drawText(QRectF(x + 18, y, large + 2, 14), Qt::AlignLeft | Qt::AlignVCenter, texte);
        x += 18 + large + 14;
    }
    peintre.setPen(kEncre);
    // The rules' text wraps within a 40-high box under the legend.
    peintre.drawText(QRectF(0, y + 20, largeur, 40), Qt::AlignLeft | Qt::TextWordWrap,
                     Fn_Texte(Fn_LibelleRegles()));
    peintre.restore();
}

void DessineParcours(QPainter& peintre, const QRectF& zone, const LigneClasse& ligne,
                     const std::vector<EtapeParcours>& parcours, const ImageClasse& image) {
    peintre.save();
    peintre.fillRect(zone, Qt::white);
    peintre.setPen(kEncre);
    peintre.setFont(Fn_Police(14, true));
    peintre.drawText(zone.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Parcours de %1").arg(Fn_Texte(ligne.nom)));
    peintre.setFont(Fn_Police(11));
    // Left: the level reached over time; right: the failed checks of each level.
    const QRectF courbe(zone.left() + 40, zone.top() + 34, zone.width() * 0.45 - 50,
                        zone.height() - 60);
    const QRectF barres(zone.left() + zone.width() * 0.5 + 30, zone.top() + 34,
                        zone.width() * 0.5 - 46, zone.height() - 60);
    // With no path the time axis covers the last hour, so the curve still has a width to draw in.
    const Moment debutParcours =
        parcours.empty()
            ? Moment{image.maintenant.instant - std::chrono::hours(1), image.maintenant.decalage}
            : parcours.front().debut;
    const auto debut = debutParcours.instant;
    // Without a journal (erased, or a class that played before journals were kept),
    // the record's level stands for the path.
    if (parcours.empty()) {
        peintre.setPen(kGris);
        peintre.drawText(courbe.adjusted(6, 4, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QStringLiteral("Rien de joué depuis que le journal est tenu : niveau %1 "
                                        "d'après sa fiche.")
                             .arg(Fn_Texte(Fn_LibelleNiveau(ligne))));
    }
    // The axis spans at least an hour, so a path begun minutes ago is not squeezed and `duree` is
    // never zero.
    const auto fin = std::max(image.maintenant.instant, debut + std::chrono::hours(1));
    const auto duree = std::chrono::duration<double>(fin - debut).count();
    const auto xDe = [&](std::chrono::system_clock::time_point t) {
        return courbe.left() +
               courbe.width() * std::chrono::duration<double>(t - debut).count() / duree;
    };
    // Level 0 sits at the bottom of the curve and kNombreNiveaux at the top.
    const auto yDe = [&](int niveau) {
        return courbe.bottom() - courbe.height() * niveau / kNombreNiveaux;
    };
    peintre.setPen(kFiletClair);
    for (int n : {22, 44, 66, 88}) {
        peintre.drawLine(QPointF(courbe.left(), yDe(n)), QPointF(courbe.right(), yDe(n)));
    }
    peintre.setPen(kGris);
    peintre.setFont(Fn_Police(9));
    for (int n : {0, 22, 44, 66, 88}) {
        peintre.drawText(QRectF(courbe.left() - 36, yDe(n) - 7, 30, 14),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
    }
    peintre.drawText(QRectF(courbe.left(), courbe.bottom() + 4, courbe.width(), 14), Qt::AlignLeft,
                     Fn_Texte(Fn_LibelleJour(debutParcours, image.maintenant)));
    peintre.drawText(QRectF(courbe.left(), courbe.bottom() + 4, courbe.width(), 14), Qt::AlignRight,
                     QStringLiteral("maintenant"));
    // A journal begun after the first levels (erased, or kept only since an update)
    // starts where the record stood: its first level's earlier ones were passed.
    int atteint =
        std::clamp((parcours.empty() ? ligne.niveau.numero() : parcours.front().niveau) - 1, 0,
                   kNombreNiveaux);
    // The curve starts one level below the first level of the journal, clamped to
    // 0..kNombreNiveaux: a journal whose first level is 12 starts at 11.
    QPainterPath chemin(QPointF(courbe.left(), yDe(atteint)));
    // Each first pass draws a step up at its time; `atteint` only grows, so a pass of a level
    // below the one reached leaves the line flat.
    for (const EtapeParcours& etape : parcours) {
        if (etape.reussite) {
            const double x = xDe(etape.reussite->instant);
            chemin.lineTo(x, yDe(atteint));
            atteint = std::max(atteint, etape.niveau);
            chemin.lineTo(x, yDe(atteint));
        }
    }
    // The line then runs flat to the right edge, which stands for now.
    chemin.lineTo(courbe.right(), yDe(atteint));
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(kBleuSelection, 2));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawPath(chemin);

    // The tallest bar is the largest failure count of any level, and at least 1, so the scale
    // never divides by zero.
    int plus = 1;
    for (const EtapeParcours& etape : parcours) {
        plus = std::max(plus, etape.echecs);
    }
    const double pas = barres.width() / kNombreNiveaux;
    peintre.setPen(Qt::NoPen);
    for (const EtapeParcours& etape : parcours) {
        // Levels off the track and levels with no failed check get no bar.
        if (etape.niveau < 1 || etape.niveau > kNombreNiveaux || etape.echecs == 0) {
            continue;
        }
        const double h = barres.height() * etape.echecs / plus;
        // Grey for a level since passed, red for one not passed yet.
        peintre.setBrush(etape.reussite ? kGris : kRougeBloque);
        // Each bar is at least 1 wide and leaves a 1-wide gap before the next level.
        peintre.drawRect(QRectF(barres.left() + (etape.niveau - 1) * pas, barres.bottom() - h,
                                std::max(1.0, pas - 1), h));
    }
    peintre.setPen(kEncre);
    peintre.drawLine(barres.bottomLeft(), barres.bottomRight());
    peintre.setPen(kGris);
    peintre.drawText(QRectF(barres.left(), barres.bottom() + 4, barres.width(), 14), Qt::AlignLeft,
                     QStringLiteral("niveau 1"));
    peintre.drawText(QRectF(barres.left(), barres.bottom() + 4, barres.width(), 14), Qt::AlignRight,
                     QStringLiteral("88"));
    peintre.drawText(QRectF(barres.left(), barres.top() - 18, barres.width(), 14), Qt::AlignLeft,
                     QStringLiteral("Vérifications fausses par niveau (au plus %1)").arg(plus));
    peintre.restore();
}
