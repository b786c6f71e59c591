// The plot of the levels' grades.
#include "courbe.hpp"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

// Canvas size and margins in SVG units: the plot area is 960-60-20 = 880 wide and 440-70-50 = 320
// high.
constexpr double kLargeur = 960;
constexpr double kHauteur = 440;
constexpr double kGauche = 60;
constexpr double kDroite = 20;
constexpr double kHaut = 70;
constexpr double kBas = 50;

// One colour per reasoning model, shared by the points and the legend.
constexpr const char* kCouleurEtapes = "#2a8a4a";
constexpr const char* kCouleurPaires = "#d9730d";
constexpr const char* kCouleurEssai = "#c0262d";

// One decimal place, so "12.345" becomes "12.3"; this keeps the coordinates short.
std::string Fn_Nombre(double valeur) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.1f", valeur);
    return texte;
}

// Maps level numbers and rounds to SVG coordinates for one plot.
class Courbe {
public:
    // Each level gets an equal slot of the plot width: 88 levels give 880/88 = 10 units per level.
    Courbe(std::size_t niveaux, int toursMax)
        : m_pasX((kLargeur - kGauche - kDroite) / static_cast<double>(niveaux)),
          m_toursMax(toursMax) {}

    // Level numbers start at 1, and each point sits in the middle of its slot: level 1 with a slot
    // of 10 lands at 60+0.5*10 = 65.
    double Fn_X(double numero) const { return kGauche + (numero - 0.5) * m_pasX; }
    // Zero rounds sit on the bottom line, y = 390, and toursMax on the top line, y = 70: with
    // toursMax 10, 5 rounds give 390-5*32 = 230.
    double Fn_Y(double tours) const {
        return kHauteur - kBas - tours * (kHauteur - kHaut - kBas) / m_toursMax;
    }
    double Fn_PasX() const { return m_pasX; }
    int Fn_ToursMax() const { return m_toursMax; }

private:
    double m_pasX;
    int m_toursMax;
};

// For each run of levels of one cast size, this draws a band in alternating greys, a dashed line
// at the mean rounds of its levels, and a label with the cast size of the run's first level.
void DessineGroupes(std::ostringstream& svg, const Courbe& courbe,
                    const std::vector<NiveauGrade>& niveaux) {
    bool sombre = false;
    for (const auto& groupe : Fn_GroupesParTaille(niveaux)) {
        const double x0 = courbe.Fn_X(groupe.premier) - courbe.Fn_PasX() / 2;
        const double x1 = courbe.Fn_X(groupe.dernier) + courbe.Fn_PasX() / 2;
        svg << "<rect x=\"" << Fn_Nombre(x0) << "\" y=\"" << kHaut << "\" width=\""
            << Fn_Nombre(x1 - x0) << "\" height=\"" << kHauteur - kHaut - kBas << "\" fill=\""
            << (sombre ? "#ececec" : "#f7f7f7") << "\"/>\n";
        sombre = !sombre;
        double tours = 0;
        for (int n = groupe.premier; n <= groupe.dernier; ++n) {
            // Group bounds are level numbers from 1, hence the index n-1 into niveaux.
            tours += niveaux[static_cast<std::size_t>(n - 1)].grade.tours;
        }
        const double moyenne = tours / (groupe.dernier - groupe.premier + 1);
        svg << "<line x1=\"" << Fn_Nombre(x0) << "\" x2=\"" << Fn_Nombre(x1) << "\" y1=\""
            << Fn_Nombre(courbe.Fn_Y(moyenne)) << "\" y2=\"" << Fn_Nombre(courbe.Fn_Y(moyenne))
            << "\" stroke=\"#777\" stroke-dasharray=\"5,4\"/>\n";
        svg << "<text x=\"" << Fn_Nombre((x0 + x1) / 2) << "\" y=\"" << kHaut + 14
            << "\" text-anchor=\"middle\" font-size=\"12\" fill=\"#555\">cast of "
            << niveaux[static_cast<std::size_t>(groupe.premier - 1)].probleme.distribution.size()
            << "</text>\n";
    }
}

// Horizontal grid lines every 2 rounds from 0 up to toursMax, which is even so a line lands on the
// top; the level axis is labelled at level 1 and at each multiple of 8.
void DessineAxes(std::ostringstream& svg, const Courbe& courbe, std::size_t nombre) {
    for (int t = 0; t <= courbe.Fn_ToursMax(); t += 2) {
        const double y = courbe.Fn_Y(t);
        svg << "<line x1=\"" << kGauche << "\" x2=\"" << kLargeur - kDroite << "\" y1=\""
            << Fn_Nombre(y) << "\" y2=\"" << Fn_Nombre(y) << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << kGauche - 6 << "\" y=\"" << Fn_Nombre(y + 4)
            << "\" text-anchor=\"end\" font-size=\"11\">" << t << "</text>\n";
    }
    for (std::size_t n = 1; n <= nombre; ++n) {
        if (n != 1 && n % 8 != 0) {
            continue;
        }
        svg << "<text x=\"" << Fn_Nombre(courbe.Fn_X(static_cast<double>(n))) << "\" y=\""
            << kHauteur - kBas + 16 << "\" text-anchor=\"middle\" font-size=\"11\">" << n
            << "</text>\n";
    }
    svg << "<text x=\"" << (kGauche + kLargeur - kDroite) / 2 << "\" y=\"" << kHauteur - 12
        << "\" text-anchor=\"middle\" font-size=\"13\">level</text>\n"
        << "<text x=\"16\" y=\"" << (kHaut + kHauteur - kBas) / 2
        << "\" text-anchor=\"middle\" font-size=\"13\" transform=\"rotate(-90 16 "
        << (kHaut + kHauteur - kBas) / 2 << ")\">rounds of reasoning</text>\n";
}

// The model picks the mark: a circle for steps, a diamond with its count of pair steps above it
// for pairs, and a cross when a guess is needed.
void DessinePoint(std::ostringstream& svg, double x, double y, const Grade& grade) {
    switch (grade.modele) {
    case Modele::Etapes:
        svg << "<circle cx=\"" << Fn_Nombre(x) << "\" cy=\"" << Fn_Nombre(y) << "\" r=\"4\" fill=\""
            << kCouleurEtapes << "\"/>\n";
        return;
    case Modele::Paires:
        svg << "<path d=\"M" << Fn_Nombre(x) << " " << Fn_Nombre(y - 5.5) << " l5 5.5 l-5 5.5 l-5 "
            << "-5.5 z\" fill=\"" << kCouleurPaires << "\"/>\n"
            << "<text x=\"" << Fn_Nombre(x) << "\" y=\"" << Fn_Nombre(y - 8)
            << "\" text-anchor=\"middle\" font-size=\"9\" fill=\"" << kCouleurPaires << "\">"
            << grade.etapesPaires << "</text>\n";
        return;
    case Modele::Aucun:
        svg << "<path d=\"M" << Fn_Nombre(x - 4) << " " << Fn_Nombre(y - 4) << " l8 8 m0 -8 l-8 8\""
            << " stroke=\"" << kCouleurEssai << "\" stroke-width=\"2\"/>\n";
        return;
    }
}

// Fixed positions along the top margin, matching the marks DessinePoint draws.
void DessineLegende(std::ostringstream& svg) {
    svg << "<text x=\"" << kGauche << "\" y=\"24\" font-size=\"15\" font-weight=\"bold\">"
        << "Grade of each level: the weakest reasoning that solves it, and its rounds</text>\n"
        << "<circle cx=\"" << kGauche + 6 << "\" cy=\"46\" r=\"4\" fill=\"" << kCouleurEtapes
        << "\"/><text x=\"" << kGauche + 16 << "\" y=\"50\" font-size=\"12\">step reasoning"
        << "</text>\n"
        << "<path d=\"M" << kGauche + 146 << " 40.5 l5 5.5 l-5 5.5 l-5 -5.5 z\" fill=\""
        << kCouleurPaires << "\"/><text x=\"" << kGauche + 156
        << "\" y=\"50\" font-size=\"12\">pair reasoning (number: pair steps)</text>\n"
        << "<path d=\"M" << kGauche + 386 << " 42 l8 8 m0 -8 l-8 8\" stroke=\"" << kCouleurEssai
        << "\" stroke-width=\"2\"/><text x=\"" << kGauche + 400
        << "\" y=\"50\" font-size=\"12\">a guess is needed</text>\n"
        << "<line x1=\"" << kGauche + 540 << "\" x2=\"" << kGauche + 570
        << "\" y1=\"46\" y2=\"46\" stroke=\"#777\" stroke-dasharray=\"5,4\"/><text x=\""
        << kGauche + 576 << "\" y=\"50\" font-size=\"12\">mean rounds of the cast size</text>\n";
}

} // namespace

// The scale reaches at least 10 rounds, and 2 above the highest level, rounded up to even: a
// highest of 11 rounds gives 13, then 14.
std::string Fn_CourbeSvg(const std::vector<NiveauGrade>& niveaux) {
    int toursMax = 10;
    for (const auto& niveau : niveaux) {
        toursMax = std::max(toursMax, niveau.grade.tours + 2);
    }
    toursMax += toursMax % 2;
    // At least one slot, so an empty list does not divide by zero in the slot width.
    const Courbe courbe(std::max<std::size_t>(niveaux.size(), 1), toursMax);
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kLargeur << "\" height=\""
        << kHauteur << "\" viewBox=\"0 0 " << kLargeur << " " << kHauteur
        << "\" font-family=\"DejaVu Sans, sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    // Drawing order sets what lies on top: the bands first, then the grid lines over them, then
    // the points last.
    DessineLegende(svg);
    DessineGroupes(svg, courbe, niveaux);
    DessineAxes(svg, courbe, niveaux.size());
    for (std::size_t i = 0; i < niveaux.size(); ++i) {
        const auto& grade = niveaux[i].grade;
        DessinePoint(svg, courbe.Fn_X(static_cast<double>(i + 1)), courbe.Fn_Y(grade.tours), grade);
    }
    svg << "</svg>\n";
    return svg.str();
}
